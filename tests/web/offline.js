// The page without a network: loaded once, it starts again from its service worker's cache with
// the server gone, plays pack 1 to the clear of room 1, and keeps the result across a reload.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { readFile } = require('./game_page.js');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const STATE = '/libsdl/Gobblox/Gobblox/state.txt';

// Pack 1 from the main menu (Enter at update 60 or `later` updates after, which starts it at the
// next), then the play script that clears room 1 (written for a run warped to start at update 29),
// then the pause panel's quit (Escape, Left twice, A), which files the result and saves.
function clearRoomOneScript(source, later = 0) {
  const at = (t) => String(+t + later);
  const moves = fs.readFileSync(path.join(source, 'tests/e2e_play/scripts/pack1_room1.txt'), 'utf8')
    .split('\n').filter((line) => /^\d+ (tap|down|up) /.test(line))
    .map((line) => line.replace(/^\d+/, (t) => at(+t + 32)));
  return [`${at(60)} tap Enter`, ...moves, `${at(800)} tap Escape`, `${at(840)} tap Left`,
    `${at(850)} tap Left`, `${at(860)} tap Z`, `${at(960)} dump /run/end.txt`].join('\n') + '\n';
}

async function offlineCase({ serve, launch, check, opts }) {
  const site = await serve(opts.web);
  const profile = fs.mkdtempSync(path.join(process.env.TEST_TMPDIR || os.tmpdir(), 'gobblox-offline-'));
  const browser = await launch(profile);
  try {
    let page = await browser.newPage();
    page.problems = [];
    page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
    await page.goto(site.url + 'index.html', { waitUntil: 'load' });
    await page.waitForFunction(() => window.gobbloxOffline === 'ready' && window.gobbloxFinerArt,
      { timeout: 120000, polling: 200 });
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
    });
    check(kept.names.length === 1 && /^gobblox-[0-9a-f]{16}$/.test(kept.names[0]),
      `one cache named after the build (${kept.names})`);
    for (const file of ['/index.html', '/gobblox.wasm', '/gobblox.data', '/gobblox-hd.data',
      '/gobblox.webmanifest'])
      check(kept.files.includes(file), `the cache keeps ${file}`);
    const manifest = await page.evaluate(() => fetch('gobblox.webmanifest').then((r) => r.json()));
    check(manifest.name === 'Gobblox' && manifest.icons.length >= 2 && manifest.theme_color &&
      manifest.orientation, 'the manifest names the game, its icons, orientation and colour');
    check(typeof await page.evaluate(() => window.gobbloxPersisted) === 'boolean' &&
      /saved game/.test(await page.evaluate(() => document.getElementById('storage-note').textContent)),
      'the help says whether the browser keeps the saved game');

    // No network from here on: the server cuts off every request, and the page is offline, so
    // whatever loads comes from the service worker's cache.
    site.down(true);
    await page.setOfflineMode(true);
    await page.evaluateOnNewDocument((f) => { window.gobbloxFiles = f; },
      { '/run/clear.txt': clearRoomOneScript(opts.source) });
    await page.goto(site.url + 'index.html?--script&/run/clear.txt', { waitUntil: 'load' });
    await page.waitForFunction(() => window.gobbloxStarted !== undefined, { timeout: 60000 });
    const end = Date.now() + 90000;
    let dump = null;
    while (Date.now() < end && !dump) {
      dump = await readFile(page, '/run/end.txt');
      if (!dump) await sleep(250);
    }
    check(dump !== null, 'the run offline reached its end');
    check(/^screenMode=1$/m.test(dump || '') && /^scoreTable=1,/m.test(dump || ''),
      'offline, pack 1 is played to the clear of room 1 and its best filed');
    await page.waitForFunction(() => (window.gobbloxKept || 0) > 0, { timeout: 10000 });
    const saved = await readFile(page, STATE);

    // Reloaded, still offline: the save is there.
    await page.goto(site.url + 'index.html', { waitUntil: 'load' });
    await page.waitForFunction(() => window.gobbloxStarted !== undefined, { timeout: 60000 });
    const again = await readFile(page, STATE);
    check(saved !== null && again === saved, 'the saved game is kept across an offline reload');
    page.problems.forEach((p) => check(false, p));
    console.log(`offline: ${kept.files.length} files kept in ${kept.names[0]}; pack 1 room 1 ` +
      `cleared and kept with the server down (${site.refused} requests cut off)`);
  } finally {
    await browser.close();
    site.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

module.exports = { offlineCase, clearRoomOneScript };
