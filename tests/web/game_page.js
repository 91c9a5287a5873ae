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

// Whether each of `files` is in the page's IndexedDB just as it is in the game's memory: the
// page's keeping of them has landed (a file missing on either side is not stored).
async function stored(page, files) {
  return page.evaluate((paths) => new Promise((resolve) => {
    Module.IDBFS.getDB('/libsdl', (err, db) => {
      if (err) return resolve(false);
      const records = db.transaction([Module.IDBFS.DB_STORE_NAME], 'readonly')
        .objectStore(Module.IDBFS.DB_STORE_NAME);
      let left = paths.length, same = true;
      for (const file of paths) {
        const request = records.get(file);
        request.onsuccess = () => {
          let here = null;
          try { here = Module.FS.readFile(file); } catch (e) { /* not written */ }
          const there = request.result && request.result.contents;
          same = same && !!here && !!there && here.length === there.length &&
            here.every((b, i) => b === there[i]);
          if (--left === 0) resolve(same);
        };
        request.onerror = () => resolve(false);
      }
    });
  }), files);
}

async function waitForStored(page, files, what, seconds = 120) {
  const end = Date.now() + seconds * 1000;
  while (!(await stored(page, files))) {
    if (Date.now() > end) throw new Error(`${what}: not in IndexedDB within ${seconds} s`);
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

module.exports = { sleep, readFile, waitForFile, waitForStored, openGame };
