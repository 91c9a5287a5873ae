// Real-clock page sessions: keys through the browser, saves kept across a reload, and a recorded
// session replayed by the native build.
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function parseDump(text) {
  const out = {};
  for (const line of (text || '').split('\n')) {
    const at = line.indexOf('=');
    if (at > 0) out[line.slice(0, at)] = line.slice(at + 1);
  }
  return out;
}

async function readText(page, file) {
  return page.evaluate((f) => {
    try {
      return Module.FS.readFile(f, { encoding: 'utf8' });
    } catch (e) {
      return null;
    }
  }, file);
}

// Polls the page's latest dump until `test` holds for it; returns it.
async function waitForDump(page, file, test, what, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const dump = parseDump(await readText(page, file));
    if (test(dump)) return dump;
    if (Date.now() > end) throw new Error(`no ${what} within ${seconds} s (last dump: ` +
      `screenMode=${dump.screenMode} loadStep=${dump.loadStep} player.x=${dump['player.x']})`);
    await sleep(100);
  }
}

// A dump every ten updates for a minute, always into the same file: the state as it goes.
function probeScript(file) {
  let text = '';
  for (let t = 10; t <= 3600; t += 10) text += `${t} dump ${file}\n`;
  return text;
}

const STATE = '/libsdl/Gobblox/Gobblox/state.txt';
const menuUp = (d) => d.loadStep === '0' && d.screenMode === '1';

async function sessionCase({ serve, launch, openPage, check, opts }) {
  const site = await serve(opts.web);
  const profile = fs.mkdtempSync(path.join(process.env.TEST_TMPDIR || require('os').tmpdir(),
    'gobblox-profile-'));
  const browser = await launch(profile);
  try {
    const files = { '/run/probe.txt': probeScript('/run/now.txt') };
    const query = '--script&/run/probe.txt';
    let page = await openPage(browser, site.url, query, files);
    await waitForDump(page, '/run/now.txt', menuUp, 'main menu');
    await page.keyboard.press('Enter');
    const play = await waitForDump(page, '/run/now.txt',
      (d) => d.loadStep === '0' && d.screenMode === '10' && d.packNumber === '1', 'run of pack 1');
    check(play.levelNumber === '1', `the run starts in room 1, not ${play.levelNumber}`);
    check(await page.evaluate(() => window.gobbloxSound) === 'running',
      'sound is running after the first key');
    const startX = (await waitForDump(page, '/run/now.txt', (d) => d['player.x'] === '28',
      'creature at its start cell'))['player.x'];
    await page.keyboard.down('ArrowRight');
    await sleep(700);
    await page.keyboard.up('ArrowRight');
    const moved = await waitForDump(page, '/run/now.txt', (d) => d['player.x'] !== startX,
      'creature moved by the Right key', 10);
    console.log(`pack 1 started and the creature walked from x=${startX} to ${moved['player.x']}`);

    const kept = await page.evaluate(() => window.gobbloxKept || 0);
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    await page.waitForFunction((n) => (window.gobbloxKept || 0) > n, { timeout: 10000 }, kept);
    const saved = await readText(page, STATE);
    const blurred = await waitForDump(page, '/run/now.txt', (d) => d.savedState === saved,
      'dump after the save on blur', 10);
    check(saved && saved.length > 0, 'the blur saved the game');
    const problems = page.problems.slice();

    await page.reload({ waitUntil: 'load' });
    page.problems = problems;
    const again = await waitForDump(page, '/run/now.txt', menuUp, 'main menu after the reload');
    check(await readText(page, STATE) === saved, 'the saved game is back after the reload');
    check(again.options === blurred.options, 'the reloaded game has the saved options');
    check(again.scoreTable === blurred.scoreTable, 'the reloaded game has the saved results');
    // The page's own state, seen by a person: no loading screen, no thanks screen.
    const shown = await page.evaluate(() => ['loading', 'thanks', 'problem'].filter(
      (id) => !document.getElementById(id).classList.contains('hidden')));
    check(shown.length === 0, `screens left over the game: ${shown}`);
    await page.screenshot({ path: path.join(process.env.TEST_TMPDIR || '/tmp', 'web-menu.png') });
    problems.forEach((p) => check(false, p));
    page.problems.forEach((p) => check(false, p));
  } finally {
    await browser.close();
    site.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function recordCase({ serve, launch, openPage, check, opts, tempDir }) {
  const site = await serve(opts.web);
  const browser = await launch();
  const dir = tempDir();
  try {
    const files = { '/run/events.txt': probeScript('/run/now.txt').split('\n').filter(
      (l) => +l.split(' ')[0] < 600).join('\n') + '\n600 dump /run/session.txt\n600 quit\n' };
    const page = await openPage(browser, site.url,
      '--warp&1&1&--record&/run/rec.txt&--script&/run/events.txt', files);
    await waitForDump(page, '/run/now.txt', (d) => d.loadStep === '0' && d.screenMode === '10',
      'run of pack 1');
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight', 'x', 'ArrowLeft']) {
      await page.keyboard.press(key, { delay: 60 });
      await sleep(150);
    }
    await page.keyboard.down('z');
    await page.keyboard.press('ArrowLeft', { delay: 80 });
    await page.keyboard.up('z');
    await page.mouse.click(300, 200);
    await page.waitForFunction(() => window.gobbloxExit !== undefined, { timeout: 60000 });
    check(await page.evaluate(() => window.gobbloxExit) === 0, 'the session ended with status 0');
    const thanks = await page.evaluate(() => {
      const box = document.getElementById('thanks');
      return box.classList.contains('hidden') ? '' : box.innerText;
    });
    check(/Thanks for playing/.test(thanks) && /Play again/.test(thanks),
      `quitting shows the thanks screen (${JSON.stringify(thanks)})`);
    await page.screenshot({ path: path.join(dir, 'thanks.png') });

    // The recording, through the page's own download button.
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
    await page.click('#recording');
    const file = path.join(dir, 'rec.txt');
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await sleep(100);
    check(fs.existsSync(file), 'the recording is offered as a download');
    const recording = fs.readFileSync(file, 'utf8');
    for (const line of [' down Right\n', ' down X\n', ' down Z\n', ' down Left\n', ' down Mouse\n',
      ' clock '])
      check(recording.includes(line), `the recording holds "${line.trim()}"`);
    const sessionText = await page.evaluate(() =>
      Module.FS.readFile('/run/session.txt', { encoding: 'utf8' }));
    fs.writeFileSync(path.join(dir, 'session.txt'), sessionText);
    const session = parseDump(sessionText);

    fs.writeFileSync(path.join(dir, 'replay-script.txt'), recording + '600 dump replay.txt\n');
    // The page's canvas had its size from the start: the replay starts at it too.
    const size = /^1 size (\d+) (\d+)$/m.exec(recording);
    const window = size ? ['--window', `${size[1]}x${size[2]}`] : [];
    execFileSync(opts.native, ['--headless', '--data', path.join(opts.web, 'web-data'),
      '--save-file', 'save.txt', '--script', 'replay-script.txt', '--warp', '1', '1', ...window],
    { cwd: dir, stdio: ['ignore', 'ignore', 'inherit'] });
    const replay = parseDump(fs.readFileSync(path.join(dir, 'replay.txt'), 'utf8'));
    check(Object.keys(session).length > 100, 'the page dumped its state at update 600');
    // A page's updates come at real times, a replay's at the virtual clock's: the rate meters
    // and the times they keep are the page's own.
    const clocks = new Set(['updateLastMs', 'updateRateNow', 'updateRateAvg', 'renderLastMs',
      'renderFpsNow', 'renderFps']);
    for (const [field, value] of Object.entries(session))
      if (!clocks.has(field)) check(replay[field] === value,
        `replayed natively, ${field} is ${replay[field]}, in the page ${value}`);
    check(session['player.x'] !== '28', 'the keys reached the creature');
    console.log(`recorded ${recording.split('\n').length} lines; the native replay reaches the ` +
      `page's state at update 600 (player.x=${session['player.x']})`);
    page.problems.forEach((p) => check(false, p));
  } finally {
    await browser.close();
    site.close();
    if (process.env.GOBBLOX_WEB_KEEP) console.log(`kept: ${dir}`);
    else fs.rmSync(dir, { recursive: true, force: true });
  }
}

// A browser without WebGL: the page says so and the game still plays (SDL's software renderer);
// without WebAssembly (V8 without its compilers has none): the page says what is missing; a link
// whose outputs would land on the saved game is refused.
async function noticesCase({ serve, launch, openPage, check, opts }) {
  const site = await serve(opts.web);
  try {
    let browser = await launch(null, ['--disable-webgl']);
    try {
      const page = await openPage(browser, site.url, '--script&/run/probe.txt',
        { '/run/probe.txt': probeScript('/run/now.txt') });
      await waitForDump(page, '/run/now.txt', menuUp, 'main menu without WebGL');
      check(await page.evaluate(() => !document.getElementById('gl-note').classList.contains(
        'hidden')), 'the page says that WebGL is missing');
      page.problems.forEach((p) => check(false, p));
    } finally {
      await browser.close();
    }
    // A link cannot aim the game's outputs at the saved game.
    browser = await launch();
    try {
      const page = await browser.newPage();
      await page.goto(site.url + 'index.html?--record=/run/../libsdl/Gobblox/Gobblox/state.txt',
        { waitUntil: 'load' });
      const text = await page.evaluate(() => document.getElementById('problem').innerText);
      check(/saved game/.test(text) && await page.evaluate(() => !window.gobbloxStarted),
        `a link that would record over the saved game is refused (${text})`);
    } finally {
      await browser.close();
    }
    browser = await launch(null, ['--js-flags=--jitless']);
    try {
      const page = await browser.newPage();
      await page.goto(site.url + 'index.html', { waitUntil: 'load' });
      const text = await page.evaluate(() => {
        const box = document.getElementById('problem');
        return box.classList.contains('hidden') ? '' : box.innerText;
      });
      check(/WebAssembly/.test(text), `the page says that WebAssembly is missing (${text})`);
    } finally {
      await browser.close();
    }
  } finally {
    site.close();
  }
}

// A gamepad through the browser's Gamepad API (SDL's standard mapping): here a stand-in pad that
// the page's navigator.getGamepads() reports; its d-pad moves the creature.
async function gamepadCase({ serve, launch, openPage, check, opts }) {
  const site = await serve(opts.web);
  const browser = await launch();
  try {
    const standInPad = (page) => page.evaluateOnNewDocument(() => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      const pad = { id: 'Stand-in pad (STANDARD GAMEPAD)', index: 0, connected: true,
        mapping: 'standard', axes: [0, 0, 0, 0], buttons, timestamp: 0 };
      let connected = false;
      navigator.getGamepads = () => [connected ? pad : null, null, null, null];
      window.padConnect = () => {
        connected = true;
        const e = new Event('gamepadconnected');
        e.gamepad = pad;
        window.dispatchEvent(e);
      };
      window.padButton = (i, down) => {
        buttons[i].pressed = down;
        buttons[i].value = down ? 1 : 0;
        pad.timestamp = performance.now();
      };
    });
    const game = await openPage(browser, site.url, '--warp&1&1&--script&/run/probe.txt',
      { '/run/probe.txt': probeScript('/run/now.txt') }, standInPad);
    await waitForDump(game, '/run/now.txt', (d) => d.loadStep === '0' && d.screenMode === '10' &&
      d['player.x'] === '28', 'run of pack 1');
    await game.evaluate(() => window.padConnect());
    await sleep(300);
    await game.evaluate(() => window.padButton(15, true));  // d-pad right
    await sleep(700);
    await game.evaluate(() => window.padButton(15, false));
    const moved = await waitForDump(game, '/run/now.txt', (d) => d['player.x'] !== '28',
      'creature moved by the pad', 10);
    console.log(`the pad's d-pad walked the creature to x=${moved['player.x']}`);
    game.problems.forEach((p) => check(false, p));
  } finally {
    await browser.close();
    site.close();
  }
}

// The -hd sheets come in a package of their own after the start: held back until the menu is up
// (drawn from the base sheets meanwhile), then let through; the game cuts its sheets again from
// them and plays on.
async function finerArtCase({ serve, launch, openPage, check, opts }) {
  const site = await serve(opts.web);
  const browser = await launch();
  try {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    let asked = 0;
    const holdFinerArt = async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (!request.url().endsWith('/gobblox-hd.data')) return request.continue();
        ++asked;
        return held.then(() => request.continue());
      });
    };
    const page = await openPage(browser, site.url, '--script&/run/probe.txt',
      { '/run/probe.txt': probeScript('/run/now.txt') }, holdFinerArt);
    const menu = await waitForDump(page, '/run/now.txt', menuUp, 'main menu on the base sheets');
    check(menu.artFactor === '2', `an 800 x 600 page wants the -hd sheets (artFactor ${menu.artFactor})`);
    check(asked === 1, `the finer sheets are asked for once the game runs (${asked} requests)`);
    check(await page.evaluate(() => window.gobbloxFinerArt === undefined),
      'the finer sheets are not there before they are let through');
    const dir = process.env.TEST_TMPDIR || '/tmp';
    await sleep(1500);  // the menu slides in
    await page.screenshot({ path: path.join(dir, 'web-base-sheets.png') });
    release();
    await page.waitForFunction(() => window.gobbloxFinerSheets !== undefined, { timeout: 30000 });
    const refined = await page.evaluate(() => window.gobbloxFinerSheets);
    check(refined >= 8, `the sheets drawn from the base density are cut again (${refined})`);
    // The game goes on: its dumps go on changing.
    const then = await readText(page, '/run/now.txt');
    let running = false;
    for (let i = 0; i < 50 && !running; ++i) {
      await sleep(100);
      running = (await readText(page, '/run/now.txt')) !== then;
    }
    check(running, 'the game runs on after the finer sheets');
    await page.screenshot({ path: path.join(dir, 'web-finer-sheets.png') });
    console.log(`${refined} sheets cut again from the -hd package; the game runs on`);
    page.problems.forEach((p) => check(false, p));
    await page.close();

    // A server without the package: the game plays on with the base sheets, and says no error.
    const missing = await openPage(browser, site.url, '--script&/run/probe.txt',
      { '/run/probe.txt': probeScript('/run/now.txt') }, async (p) => {
        await p.setRequestInterception(true);
        p.on('request', (request) => (request.url().endsWith('/gobblox-hd.data')
          ? request.respond({ status: 404, body: '' }) : request.continue()));
      });
    await waitForDump(missing, '/run/now.txt', menuUp, 'main menu without the finer sheets');
    await sleep(500);
    check(await missing.evaluate(() => window.gobbloxFinerArt === undefined),
      'no finer sheets where the server has none');
    // The browser's own word on the missing file is no fault of the page's.
    missing.problems.filter((p) => !/gobblox-hd\.data|Failed to load resource/.test(p))
      .forEach((p) => check(false, `without the finer sheets, ${p}`));
  } finally {
    await browser.close();
    site.close();
  }
}

// Share links: the page's address with ?--room= and a code plays that room, as the native
// --room does; in the editor Ctrl+L copies that link for the room on the grid (through the
// browser's clipboard), and a paste into the page is what Ctrl+V pastes.
async function linksCase({ serve, launch, openPage, check, opts, tempDir }) {
  const code = 'GBX1:z1z1z1B1ACD0X1B0Q1ACG0R1C0W1ASD0ACz1z1z1d1:625c1ba7';  // pack 1, room 1
  const dir = tempDir();
  const site = await serve(opts.web);
  const browser = await launch();
  const tiles = (d) => Object.keys(d).filter((k) => k.startsWith('tiles.')).map((k) => d[k]).join('/');
  const nativeRoom = (roomCode) => {
    fs.writeFileSync(path.join(dir, 'script.txt'), '60 dump room.txt\n60 quit\n');
    execFileSync(opts.native, ['--headless', '--data', path.join(opts.web, 'web-data'),
      '--save-file', 'save.txt', '--script', 'script.txt', '--room', roomCode],
    { cwd: dir, stdio: ['ignore', 'ignore', 'inherit'] });
    return parseDump(fs.readFileSync(path.join(dir, 'room.txt'), 'utf8'));
  };
  const probe = { '/run/probe.txt': probeScript('/run/now.txt') };
  const playing = (d) => d.loadStep === '0' && d.screenMode === '12';
  try {
    // The address, URL-encoded, through the page's query.
    const link = site.url + 'index.html?--room=' + encodeURIComponent(code);
    let page = await openPage(browser, site.url, '--room=' + encodeURIComponent(code) +
      '&--script=/run/probe.txt', probe);
    const played = await waitForDump(page, '/run/now.txt', playing, 'the linked room in practice');
    check(tiles(played) === tiles(nativeRoom(code)), 'the linked room is the one --room plays natively');
    page.problems.forEach((p) => check(false, p));
    await page.close();

    // The editor: a grid pasted into the page, then its code (Ctrl+C) and its link (Ctrl+L).
    await browser.defaultBrowserContext().overridePermissions(site.url.replace(/\/$/, ''),
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    // A 4:3 page, where the editor lays itself out as on a 640 x 480 screen (its buttons in two
    // rows under the grid).
    page = await openPage(browser, site.url, '--editor=' + encodeURIComponent(code) +
      '&--script=/run/probe.txt', probe, (p) => p.setViewport({ width: 800, height: 600 }));
    const opened = await waitForDump(page, '/run/now.txt',
      (d) => d.loadStep === '0' && d.screenMode === '30', 'the editor');
    const at = opened.editorGrid.indexOf('0');  // a wall more, on the first empty cell
    const grid = opened.editorGrid.slice(0, at) + '1' + opened.editorGrid.slice(at + 1);
    const lines = grid.match(/.{25}/g).join('\n') + '\n';
    // Held over a few frames: the game reads Control as it stands at the key's update.
    const ctrl = async (key, commands) => {
      await page.keyboard.down('Control');
      await sleep(60);
      await page.keyboard.press(key, { delay: 60, commands });
      await sleep(60);
      await page.keyboard.up('Control');
    };
    // The grid on the browser's clipboard, then Ctrl+V with the editing command a real one runs:
    // the browser's own paste, which the game's paste takes.
    await page.evaluate((text) => navigator.clipboard.writeText(text), lines);
    await ctrl('KeyV', ['Paste']);
    const pasted = await waitForDump(page, '/run/now.txt', (d) => d.editorLine !== opened.editorLine,
      'the editor\'s word on the paste', 10);
    check(pasted.editorLine === 'Room pasted', `the editor says "${pasted.editorLine}"`);
    check(pasted.editorGrid === grid, 'the pasted grid is in the editor');
    const copied = () => page.evaluate(() => window.gobbloxCopied);
    await ctrl('KeyC');
    await page.waitForFunction(() => window.gobbloxCopied !== undefined, { timeout: 10000 });
    const pastedCode = await copied();
    check(/^GBX1:[A-Za-z0-9]+:[0-9a-f]{8}$/.test(pastedCode), `Ctrl+C copies a code (${pastedCode})`);
    await ctrl('KeyL');
    await page.waitForFunction((c) => window.gobbloxCopied !== c, { timeout: 10000 }, pastedCode);
    const pastedLink = await copied();
    check(pastedLink === site.url + 'index.html?--room=' + encodeURIComponent(pastedCode),
      `Ctrl+L copies the page's link to the room (${pastedLink})`);
    check(await page.evaluate(() => navigator.clipboard.readText()) === pastedLink,
      'the link is on the browser\'s clipboard');
    const said = await waitForDump(page, '/run/now.txt',
      (d) => d.editorLine === 'Link to this room copied to the clipboard', 'the editor\'s word', 10);
    check(said.editorGrid === grid, 'the link leaves the room as it was');
    // The Link button at the end of the first row does the same (its middle at 531, 337 on the
    // game's 640 x 480 screen).
    await page.evaluate(() => { window.gobbloxCopied = undefined; });
    const scale = +said.scaleX / await page.evaluate(() => window.devicePixelRatio);
    await page.mouse.click(531 * scale, 337 * scale, { delay: 80 });
    await page.waitForFunction(() => window.gobbloxCopied !== undefined, { timeout: 10000 });
    check(await copied() === pastedLink, 'the Link button copies the same link');
    await page.screenshot({ path: path.join(process.env.TEST_TMPDIR || '/tmp', 'web-editor-link.png') });
    page.problems.forEach((p) => check(false, p));
    await page.close();

    // The copied link opens the pasted room.
    check(pastedLink.startsWith(site.url + 'index.html?'), 'the link is this page\'s address');
    page = await openPage(browser, site.url, new URL(pastedLink).search.slice(1) +
      '&--script=/run/probe.txt', probe);
    const linked = await waitForDump(page, '/run/now.txt', playing, 'the room of the copied link');
    check(tiles(linked) === tiles(nativeRoom(pastedCode)), 'the copied link plays the pasted room');
    check(tiles(linked) !== tiles(played), 'the pasted room is not the first one');
    page.problems.forEach((p) => check(false, p));
    await page.close();

    // A browser that will not let the page write its clipboard: the link is shown to copy by hand.
    page = await openPage(browser, site.url, '--editor=' + encodeURIComponent(code) +
      '&--script=/run/probe.txt', probe, (p) => p.evaluateOnNewDocument(() => {
      navigator.clipboard.writeText = () => Promise.reject(new Error('not allowed'));
    }));
    await waitForDump(page, '/run/now.txt', (d) => d.loadStep === '0' && d.screenMode === '30',
      'the editor');
    await ctrl('KeyL');
    await page.waitForFunction(() => !document.getElementById('clip-box').classList.contains('hidden'),
      { timeout: 10000 });
    check(await page.evaluate(() => document.getElementById('clip-text').value) === link,
      'the refused link is shown to copy by hand');
    await page.screenshot({ path: path.join(process.env.TEST_TMPDIR || '/tmp', 'web-link-by-hand.png') });
    page.problems.forEach((p) => check(false, p));
    console.log(`${link} plays its room; the editor's Ctrl+L copied ${pastedLink}, which plays the pasted room`);
  } finally {
    await browser.close();
    site.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { sessionCase, recordCase, noticesCase, gamepadCase, finerArtCase, linksCase,
  parseDump, probeScript };
