// A page of the game for the tests of its saved game: opened on a command line with files put in
// before the start (no service worker), and the files of its memory read as they come.
'use strict';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function readFile(page, file) {
  return page.evaluate((f) => {
    try { return Module.FS.readFile(f, { encoding: 'utf8' }); } catch (e) { return null; }
  }, file);
}

// The file once it is there and `test` holds for its text.
async function waitForFile(page, file, test, what, seconds = 120) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const text = await readFile(page, file);
    if (text !== null && test(text)) return text;
    if (Date.now() > end) throw new Error(`no ${what} within ${seconds} s`);
    await sleep(200);
  }
}

// `before(page)` runs before the page loads (to take something away from it).
async function openGame(browser, site, query, files, before) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
  await page.evaluateOnNewDocument((f) => {
    window.gobbloxFiles = f;
    window.gobbloxNoServiceWorker = true;
  }, files || {});
  if (before) await before(page);
  await page.goto(site.url + 'index.html' + (query ? '?' + query : ''), { waitUntil: 'load' });
  await page.waitForFunction(() => window.gobbloxStarted !== undefined, { timeout: 60000 });
  return page;
}

module.exports = { sleep, readFile, waitForFile, openGame };
