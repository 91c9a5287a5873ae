// The saved game in and out of the page: Export save downloads it, Import save puts it back in
// a browser whose IndexedDB was cleared (after the player confirms), and a damaged file is refused
// with the game's word on it.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { clearRoomOneScript } = require('./offline.js');
const { sleep, readFile, waitForFile, openGame } = require('./game_page.js');
const { probeScript } = require('./session.js');

const STATE = '/libsdl/Gobblox/Gobblox/state.txt';


const probe = () => probeScript('/run/now.txt');
const best = (dump) => (/^scoreTable=(.*)$/m.exec(dump) || [])[1];
const visible = (id) => `!document.getElementById(${JSON.stringify(id)}).classList.contains('hidden')`;


async function tool(page, id) {
  if (!await page.evaluate(visible('tool-list'))) await page.click('#tools-button');
  await page.click('#' + id);
}

async function importFile(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), tool(page, 'import')]);
  await chooser.accept([file]);
}

async function exportImportCase({ serve, launch, check, opts }) {
  const site = await serve(opts.web);
  const dir = fs.mkdtempSync(path.join(process.env.TEST_TMPDIR || os.tmpdir(), 'gobblox-saves-'));
  const browser = await launch(path.join(dir, 'profile'));
  try {
    // A result to keep: pack 1 played to the clear of room 1.
    let page = await openGame(browser, site, '--script&/run/clear.txt',
      { '/run/clear.txt': clearRoomOneScript(opts.source) });
    const played = await waitForFile(page, '/run/end.txt', () => true, 'end of the run of pack 1');
    check(/^scoreTable=1,/m.test(played), 'the run filed a best of 1 for pack 1');
    await page.waitForFunction(() => (window.gobbloxKept || 0) > 0, { timeout: 10000 });
    const saved = await readFile(page, STATE);

    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
    await tool(page, 'export');
    const file = path.join(dir, 'gobblox-save.json');
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await sleep(100);
    await sleep(200);
    const exported = fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : {};
    check(exported.files && exported.files['state.txt'] === saved,
      'Export save downloads the saved game as it is in the browser');
    await page.close();

    // The browser forgets it: its IndexedDB cleared.
    const blank = await browser.newPage();
    await blank.goto(site.url + 'page.css');
    check(await blank.evaluate(() => new Promise((resolve) => {
      const asked = indexedDB.deleteDatabase('/libsdl');
      asked.onsuccess = () => resolve(true);
      asked.onerror = asked.onblocked = () => resolve(false);
    })), 'the saved game is removed from IndexedDB');
    await blank.close();
    page = await openGame(browser, site, '--script&/run/probe.txt', { '/run/probe.txt': probe() });
    const fresh = await waitForFile(page, '/run/now.txt', (d) => /^screenMode=1$/m.test(d), 'main menu');
    check(/^scoreTable=0,/m.test(fresh), 'without its save the game has no best for pack 1');

    // A damaged file is refused, the game's word on it said; nothing is offered to replace.
    const damaged = JSON.parse(JSON.stringify(exported));
    const tokens = damaged.files['state.txt'].split('|');
    tokens[35] = String(+tokens[35] + 1);  // pack 1's first best
    damaged.files['state.txt'] = tokens.join('|');
    const damagedFile = path.join(dir, 'damaged.json');
    fs.writeFileSync(damagedFile, JSON.stringify(damaged));
    await importFile(page, damagedFile);
    await page.waitForFunction(visible('say-box'), { timeout: 10000 });
    const refusal = await page.evaluate(() => document.getElementById('say-text').textContent);
    check(/the results of pack 1 are damaged/.test(refusal), `a damaged save is refused (${refusal})`);
    check(!await page.evaluate(visible('import-box')), 'nothing is offered to replace with it');
    await page.click('#say-close');
    const notASave = path.join(dir, 'picture.json');
    fs.writeFileSync(notASave, '{"a": 1}');
    await importFile(page, notASave);
    await page.waitForFunction(visible('say-box'), { timeout: 10000 });
    check(/not a saved game exported from here/.test(await page.evaluate(() =>
      document.getElementById('say-text').textContent)), 'a file that is no save is refused');
    await page.click('#say-close');

    // The exported file: offered, cancelled (nothing changes), offered again and confirmed.
    await importFile(page, file);
    await page.waitForFunction(visible('import-box'), { timeout: 10000 });
    await page.click('#import-cancel');
    await sleep(300);
    check(await readFile(page, STATE) !== saved, 'a cancelled import leaves the save as it was');
    await importFile(page, file);
    await page.waitForFunction(visible('import-box'), { timeout: 10000 });
    await page.screenshot({ path: path.join(process.env.TEST_TMPDIR || '/tmp', 'web-import-save.png') });
    const reloaded = page.waitForNavigation({ waitUntil: 'load' });
    await page.click('#import-replace');
    await reloaded;
    await page.waitForFunction(() => window.gobbloxStarted !== undefined, { timeout: 60000 });
    const back = await waitForFile(page, '/run/now.txt', (d) => /^screenMode=1$/m.test(d), 'main menu');
    check(best(back) === best(played), 'after the import the game has the same bests as before');
    check(await readFile(page, STATE) === saved, 'the imported save is the exported one');
    page.problems.forEach((p) => check(false, p));
    console.log('exported, cleared, imported: the same bests; a damaged save and a file that is ' +
      'no save are refused');
  } finally {
    await browser.close();
    site.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { exportImportCase };
