// The saved game as safe in a page as on a desktop: two tabs of one browser each file their
// results into the other's (whichever saves first), a room saved in the editor is in IndexedDB at
// once (a browser killed right after keeps it) and no other tab's save removes it, and where
// IndexedDB is missing or fails the game still plays and the page says progress is not kept.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { clearRoomOneScript } = require('./offline.js');
const { killBrowser } = require('./browser.js');
const { sleep, readFile, waitForFile, waitForStored, openGame } = require('./game_page.js');
const { parseDump, probeScript } = require('./session.js');

const SAVES = '/libsdl/Gobblox/Gobblox';
const STATE = `${SAVES}/state.txt`;
const PACK = `${SAVES}/packs/my-rooms.pack`;
const ROOM = 'GBX1:z1z1z1B1ACD0X1B0Q1ACG0R1C0W1ASD0ACz1z1z1d1:625c1ba7';  // pack 1, room 1



// The first bests of pack 1 in a fresh tab's probe of the stored save.
async function storedBests(browser, site) {
  const page = await openGame(browser, site, '--script&/run/probe.txt',
    { '/run/probe.txt': probeScript('/run/now.txt') });
  const dump = parseDump(await waitForFile(page, '/run/now.txt', (d) => /^screenMode=1$/m.test(d),
    'main menu'));
  const pack = await readFile(page, PACK);
  await page.close();
  return { bests: dump.scoreTable.split(',').slice(0, 3).join(','), pack };
}

async function twoTabsCase({ serve, launch, check, opts }) {
  const site = await serve(opts.web);
  const dir = fs.mkdtempSync(path.join(process.env.TEST_TMPDIR || os.tmpdir(), 'gobblox-tabs-'));
  try {
    // Both tabs open on the same (empty) save, then each in turn, in front (a tab behind another
    // gets no display frames), clears room 1 of pack 1 and quits to the menu, which saves: in
    // either order, both results are kept. A tab counts as saved once IndexedDB holds its save as
    // its memory does (the page also keeps files when hidden, or when the other tab saved).
    for (const [what, firstSavesFirst] of [['the tab opened first saves first', true],
      ['the tab opened first saves last', false]]) {
      const browser = await launch(path.join(dir, `profile-${firstSavesFirst}`));
      try {
        const script = { '/run/clear.txt': clearRoomOneScript(opts.source, 300) };
        const first = await openGame(browser, site, '--script&/run/clear.txt', script);
        const second = await openGame(browser, site, '--script&/run/clear.txt', script);
        for (const page of firstSavesFirst ? [first, second] : [second, first]) {
          await page.bringToFront();
          await waitForFile(page, '/run/end.txt', () => true, `${what}: the end of a tab's run`);
          await waitForStored(page, [STATE], `${what}: a tab's save`);
        }
        const stored = await storedBests(browser, site);
        check(stored.bests === '1,1,0', `${what}: both tabs' results are kept (bests ${stored.bests})`);
        for (const page of [first, second]) page.problems.forEach((p) => check(false, `${what}: ${p}`));
      } finally {
        await browser.close();
      }
    }

    // A room saved in the editor (Ctrl+S) is in IndexedDB at once: the browser killed right
    // after keeps it. A tab opened before it then saves a result of its own: the room stays.
    const profile = path.join(dir, 'profile-editor');
    let browser = await launch(profile);
    const other = await openGame(browser, site, '--script&/run/clear.txt',
      { '/run/clear.txt': clearRoomOneScript(opts.source, 300) });
    const editor = await openGame(browser, site, '--editor=' + encodeURIComponent(ROOM) +
      '&--script=/run/probe.txt', { '/run/probe.txt': probeScript('/run/now.txt') });
    await waitForFile(editor, '/run/now.txt', (d) => /^screenMode=30$/m.test(d) && /^loadStep=0$/m.test(d),
      'the editor');
    await editor.bringToFront();
    await editor.keyboard.down('Control');
    await sleep(60);
    await editor.keyboard.press('KeyS', { delay: 60 });
    await sleep(60);
    await editor.keyboard.up('Control');
    await waitForStored(editor, [PACK], 'the own pack after Ctrl+S in the editor');
    const pack = await readFile(editor, PACK);
    await other.bringToFront();
    await waitForFile(other, '/run/end.txt', () => true, 'the end of the other tab\'s run');
    await waitForStored(other, [STATE], 'the other tab\'s save');
    await killBrowser(browser);
    browser = await launch(profile);
    try {
      const stored = await storedBests(browser, site);
      check(pack !== null && stored.pack === pack,
        'the editor\'s room is kept through a killed browser and the other tab\'s save');
      check(stored.bests === '1,0,0', `the other tab's result is kept too (bests ${stored.bests})`);
    } finally {
      await browser.close();
    }
    console.log('two tabs keep both results in either order; the editor\'s room survives a ' +
      'killed browser and another tab\'s save');
  } finally {
    site.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Storage taken away: no IndexedDB at all, one that refuses to open, one that fails on writing.
async function storageCase({ serve, launch, check, opts }) {
  const site = await serve(opts.web);
  const browser = await launch();
  try {
    const cases = [
      ['no IndexedDB', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); },
        /no storage/],
      ['IndexedDB that will not open', () => {
        IDBFactory.prototype.open = () => { throw new Error('refused'); };
      }, /refused the page its storage/],
      ['IndexedDB that fails on writing', () => {
        IDBObjectStore.prototype.put = () => { throw new Error('the disk is full'); };
      }, /refused to store the game \(the disk is full\)/],
    ];
    for (const [what, takeAway, said] of cases) {
      const page = await openGame(browser, site, '--script&/run/probe.txt',
        { '/run/probe.txt': probeScript('/run/now.txt') }, (p) => p.evaluateOnNewDocument(takeAway));
      await waitForFile(page, '/run/now.txt', (d) => /^screenMode=1$/m.test(d), `${what}: main menu`);
      // A save: the page hidden.
      await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
      await sleep(500);
      const note = await page.evaluate(() => {
        const p = document.getElementById('store-note');
        return p.classList.contains('hidden') ? '' : p.textContent;
      });
      check(said.test(note) && /will not be kept/.test(note), `${what}: the page says so (${note})`);
      check(await page.evaluate(() => window.gobbloxExit === undefined), `${what}: the game plays on`);
      page.problems.forEach((p) => check(false, `${what}: ${p}`));
      await page.close();
    }

    // A damaged save (put in before the first load only): said on the page, with Export and
    // Start afresh.
    const damaged = '1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|';
    const page = await openGame(browser, site, '--script&/run/probe.txt',
      { '/run/probe.txt': probeScript('/run/now.txt') }, (p) => p.evaluateOnNewDocument((file, text) => {
        if (sessionStorage.getItem('seeded')) return;
        sessionStorage.setItem('seeded', '1');
        window.gobbloxFiles[file] = text;
      }, `${SAVES}/state.txt`, damaged));
    await waitForFile(page, '/run/now.txt', (d) => /^screenMode=1$/m.test(d), 'main menu on a damaged save');
    check(await page.evaluate(() => !document.getElementById('damaged-box').classList.contains('hidden')),
      'a damaged save is said on the page');
    const reloaded = page.waitForNavigation({ waitUntil: 'load' });
    await page.click('#damaged-afresh');
    await reloaded;
    await page.waitForFunction(() => window.gobbloxStarted !== undefined, { timeout: 60000 });
    await sleep(500);
    check(await page.evaluate(() => document.getElementById('damaged-box').classList.contains('hidden')),
      'Start afresh starts on no save');
    console.log('without IndexedDB, with one that will not open or fails, the game plays and the ' +
      'page says progress is not kept; a damaged save is said, and Start afresh starts anew');
  } finally {
    await browser.close();
    site.close();
  }
}

module.exports = { twoTabsCase, storageCase };
