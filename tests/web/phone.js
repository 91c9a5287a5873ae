// The page on a phone: touch only, at a phone's size and pixel ratio. Sound from the first tap,
// and what the page shows when an address asks for something the game cannot do.
'use strict';
const path = require('path');
const { parseDump, probeScript } = require('./session.js');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Upright and on its side, at a phone's pixel ratio, with a touch screen and no mouse.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PHONE_SIDEWAYS = { ...PHONE, width: 844, height: 390, isLandscape: true };

// Reads the page without lending it a gesture: puppeteer's evaluate counts as the player's own
// action (sticky activation, which lets sound start), a CDP evaluate asked not to does not.
async function quietly(page, expression) {
  if (!page.quiet) page.quiet = await page.createCDPSession();
  const { result, exceptionDetails } = await page.quiet.send('Runtime.evaluate',
    { expression, returnByValue: true, userGesture: false, awaitPromise: true });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
  return result.value;
}

// The page's latest dump (probeScript's file) once `test` holds for it, read quietly.
async function waitQuietly(page, file, test, what, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const dump = parseDump(await quietly(page, `(() => { try { return Module.FS.readFile(` +
      `${JSON.stringify(file)}, { encoding: 'utf8' }); } catch (e) { return null; } })()`));
    if (test(dump)) return dump;
    if (Date.now() > end) throw new Error(`no ${what} within ${seconds} s (screenMode=` +
      `${dump.screenMode} loadStep=${dump.loadStep})`);
    await sleep(100);
  }
}

// A phone page: the device set before the page loads, the probe's files put in.
async function openPhone(browser, site, query, device, files = {}) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') page.problems.push(`console error: ${m.text()}`);
  });
  await page.emulate({ viewport: device, userAgent: await browser.userAgent() });
  await page.evaluateOnNewDocument((f) => {
    window.gobbloxFiles = f;
    window.gobbloxNoServiceWorker = true;
  }, files);
  await page.goto(site + 'index.html' + (query ? '?' + query : ''), { waitUntil: 'load' });
  return page;
}

const visible = (id) => `!document.getElementById(${JSON.stringify(id)}).classList.contains('hidden')`;

// Sound from the first tap: before it, the page is silent and says so; a tap (touch only, no
// key, no mouse, no gesture lent by the test) starts the sound and the note goes.
async function soundCase({ serve, launch, check, opts }) {
  const site = await serve(opts.web);
  // Chrome's own policy, as a player's browser has it: Web Audio waits for the player's gesture.
  const browser = await launch(null, ['--autoplay-policy=document-user-activation-required']);
  try {
    for (const device of [PHONE, PHONE_SIDEWAYS]) {
      const shape = `${device.width} x ${device.height}`;
      const page = await openPhone(browser, site.url, '--script&/run/probe.txt', device,
        { '/run/probe.txt': probeScript('/run/now.txt') });
      await waitQuietly(page, '/run/now.txt', (d) => d.loadStep === '0' &&
        d.screenMode === '1', `main menu at ${shape}`);
      await sleep(1000);
      check(await quietly(page, 'window.gobbloxSound') !== 'running',
        `${shape}: no sound before the first tap (${await quietly(page, 'window.gobbloxSound')})`);
      check(await quietly(page, visible('sound-note')), `${shape}: the page says sound waits for a tap`);
      check(!await quietly(page, 'navigator.userActivation.hasBeenActive'),
        `${shape}: the test lent the page no gesture`);
      // A tap on an empty part of the menu's backdrop: the top edge, in the middle.
      await page.touchscreen.tap(device.width / 2, 3);
      let state = '';
      for (let i = 0; i < 40 && state !== 'running'; ++i) {
        await sleep(100);
        state = await quietly(page, 'window.gobbloxSound');
      }
      check(state === 'running', `${shape}: sound plays after the first tap (${state})`);
      await sleep(400);
      check(!await quietly(page, visible('sound-note')), `${shape}: the note goes once sound plays`);
      page.problems.forEach((p) => check(false, `${shape}: ${p}`));
      await page.close();
    }
    console.log('a tap starts the sound upright and on its side; the note goes');
  } finally {
    await browser.close();
    site.close();
  }
}

// Addresses the game refuses: the page shows the game's own words and a way to the main menu,
// which starts the game without that command line.
const BAD_ADDRESSES = [
  ['a damaged share code', '--room=GBX1%3Azz%3A00000000', /--room: the code is damaged/],
  ['a code cut short', '--editor=GBX1%3Azz%3A1', /--editor: the code is cut short/],
  ['a pack that is not there', '--warp=99', /--warp: pack '99' is not 1 to 9/],
  ['a room that is not there', '--warp=3&9', /--warp: level '9' is not 1 to 5/],
  ['an unknown option', '--nonsense', /unknown argument '--nonsense'/],
  ['a missing pack file', '--pack=/nope.pack', /--pack: cannot read '\/nope.pack'/],
  ['a missing script', '--script=/nope.txt', /cannot read the script '\/nope.txt'/],
];

async function addressCase({ serve, launch, check, opts }) {
  const site = await serve(opts.web);
  const browser = await launch();
  try {
    for (const [what, query, said] of BAD_ADDRESSES) {
      const page = await openPhone(browser, site.url, query, PHONE);
      await page.waitForFunction(() => window.gobbloxExit !== undefined, { timeout: 60000 });
      const text = await page.evaluate(() => document.getElementById('problem').innerText);
      check(await page.evaluate(visible('problem')) && said.test(text),
        `${what} (?${query}): the page says why (${JSON.stringify(text)})`);
      check(await page.evaluate(visible('menu')), `${what}: the page offers the main menu`);
      if (what === 'a damaged share code')
        await page.screenshot({ path: path.join(process.env.TEST_TMPDIR || '/tmp', 'web-bad-address.png') });
      const tapped = page.waitForNavigation({ waitUntil: 'load' });
      await page.tap('#menu');
      await tapped;
      check(new URL(page.url()).search === '', `${what}: the main menu's address has no command line`);
      await page.waitForFunction(() => window.gobbloxStarted !== undefined, { timeout: 60000 });
      await sleep(300);
      check(await page.evaluate(() => window.gobbloxExit === undefined && !document.getElementById(
        'canvas').classList.contains('hidden')), `${what}: the game runs after Main menu`);
      page.problems.forEach((p) => check(false, `${what}: ${p}`));
      await page.close();
    }
    console.log(`${BAD_ADDRESSES.length} bad addresses said on the page, each with the way back`);
  } finally {
    await browser.close();
    site.close();
  }
}

// Each phone shape in turn: a page of `query` with the probe's dumps in /run/now.txt, then
// `body(page, device, shape)`, then the page's own errors; the browser and the site closed after.
async function onEachPhone({ serve, launch, check, opts }, query, body) {
  const site = await serve(opts.web);
  const browser = await launch();
  try {
    for (const device of [PHONE, PHONE_SIDEWAYS]) {
      const shape = `${device.width} x ${device.height}`;
      const page = await openPhone(browser, site.url, `${query}&--script&/run/probe.txt`, device,
        { '/run/probe.txt': probeScript('/run/now.txt') });
      await body(page, device, shape);
      page.problems.forEach((p) => check(false, `${shape}: ${p}`));
      await page.close();
    }
  } finally {
    await browser.close();
    site.close();
  }
}

// The editor by finger: a stroke across the grid paints its cells, and a finger on the on-screen
// pad (which moves the cursor) paints nothing under it.
async function fingerCase(ctx) {
  const { check } = ctx;
  await onEachPhone(ctx, '--editor', async (page, device, shape) => {
    const opened = await waitQuietly(page, '/run/now.txt', (d) => d.loadStep === '0' &&
      d.screenMode === '30', `the editor at ${shape}`);
    await sleep(500);
    const changed = (d) => [...d.editorGrid].filter((c, i) => c !== opened.editorGrid[i]).length;
    // The pad's centre, from the game's own numbers (its screen scaled to the page's size).
    const scale = device.width / +opened.jscrw;
    await page.touchscreen.touchStart(+opened.padX * scale, +opened.padY * scale);
    await sleep(300);
    await page.touchscreen.touchEnd();
    await sleep(300);
    const onPad = await waitQuietly(page, '/run/now.txt', () => true, 'a dump');
    check(changed(onPad) === 0, `${shape}: a finger on the pad paints nothing (${changed(onPad)} cells)`);
    // Across the grid's middle row, a cell a step, where the editor has laid the grid out.
    const cell = +opened.editorCell * scale;
    const from = { x: (+opened.editorGridX + 4.5 * +opened.editorCell) * scale,
      y: (+opened.editorGridY + 9.5 * +opened.editorCell) * scale };
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 10; ++i) {
      await page.touchscreen.touchMove(from.x + i * cell, from.y);
      await sleep(40);
    }
    // Held at its end until the game has seen it there (a busy machine runs fewer updates).
    await sleep(400);
    await page.touchscreen.touchEnd();
    const painted = await waitQuietly(page, '/run/now.txt', (d) => changed(d) >= 4,
      `cells painted by a finger at ${shape}`, 10);
    check(changed(painted) >= 4, `${shape}: a stroke of a finger paints a row (${changed(painted)} cells)`);
  });
  console.log('a finger paints the editor\'s grid upright and on its side, and not through the pad');
}

// The middle of a touch button on the page, where the game's dump says it drew the row (its
// screen fills the page, one scale both ways); null when the row has no such button.
function touchButton(dump, device, label) {
  const labels = (dump.touchRowLabels || '').split(',');
  const boxes = (dump.touchRow || '').split(',').map(Number);
  const i = labels.indexOf(label);
  if (i < 0) return null;
  const scale = device.width / +dump.jscrw;
  return { x: (boxes[4 * i] + boxes[4 * i + 2] / 2) * scale, y: (boxes[4 * i + 1] + boxes[4 * i + 3] / 2) * scale };
}

// Practice by touch: the row of buttons under the heads-up line does what the keys do (undo,
// redo, restart, hint, the solution, back to the pause panel).
async function practiceCase(ctx) {
  const { check } = ctx;
  await onEachPhone(ctx, '--practice&1&1', async (page, device, shape) => {
    const file = '/run/now.txt';
    let d = await waitQuietly(page, file, (x) => x.loadStep === '0' && x.screenMode === '12' &&
      x['practice.started'] === '1', `practice at ${shape}`);
    const tap = async (name) => {
      const at = touchButton(d, device, name);
      check(at !== null, `${shape}: practice shows ${name}`);
      if (at) await page.touchscreen.tap(at.x, at.y);
      await sleep(400);
    };
    // A move by the pad's right arrow, then the buttons.
    const scale = device.width / +d.jscrw;
    await page.touchscreen.touchStart((+d.padX + 32 * +d.padScale) * scale, +d.padY * scale);
    await sleep(500);
    await page.touchscreen.touchEnd();
    const moved = await waitQuietly(page, file, (x) => +x['practice.moves'] > 0 &&
      x['practice.position'] !== d['practice.position'], `a move at ${shape}`, 10);
    await sleep(800);
    d = await waitQuietly(page, file, () => true, 'a dump');
    await tap('Undo');
    const undone = await waitQuietly(page, file, (x) => +x['practice.position'] < +d['practice.position'],
      `Undo at ${shape}`, 5);
    await tap('Redo');
    await waitQuietly(page, file, (x) => x['practice.position'] === d['practice.position'],
      `Redo at ${shape}`, 5);
    await tap('Restart');
    await waitQuietly(page, file, (x) => x['practice.moves'] === '0', `Restart at ${shape}`, 5);
    await tap('Hint');
    await waitQuietly(page, file, (x) => x['practice.hintShown'] === '1', `Hint at ${shape}`, 5);
    if (device === PHONE) await page.screenshot({ path: path.join(process.env.TEST_TMPDIR || '/tmp', 'web-practice-touch.png') });
    await tap('Solution');
    await waitQuietly(page, file, (x) => x['practice.demo'] !== '0', `Solution at ${shape}`, 10);
    await tap('Solution');  // stops it, as H does
    await sleep(400);
    await tap('Back');
    await waitQuietly(page, file, (x) => x.pauseOpen === '1', `Back at ${shape}`, 5);
    check(+moved['practice.moves'] > 0 && +undone['practice.position'] >= 0,
      `${shape}: the pad moved the creature and the buttons did their keys' work`);
  });
  console.log('practice by touch: Undo, Redo, Restart, Hint, Solution and Back, upright and on its side');
}

// The pause panel by touch, upright too: the pad's arrows walk its highlight through every entry
// (the pad's drag handle does not take them), its quit button is on the screen, and a tap on it,
// or Eat on the highlighted quit, ends the run (the main menu comes back).
async function pauseCase(ctx) {
  const { check } = ctx;
  await onEachPhone(ctx, '--warp&1&1', async (page, device, shape) => {
    let d = await waitQuietly(page, '/run/now.txt', (x) => x.loadStep === '0' &&
      x.screenMode === '10', `a run at ${shape}`);
    const scale = device.width / +d.jscrw, half = +d.jscrw / 2, across = d.landscape === '1';
    await page.touchscreen.tap(24 * scale, 24 * scale);  // the pause icon
    d = await waitQuietly(page, '/run/now.txt', (x) => x.pauseOpen === '1' &&
      +x.pauseY >= +x.jscrh / 2, `the pause panel at ${shape}`, 10);
    // A press of a pad control, where the game draws it.
    const u = 32 * +d.padScale, v = 24 * +d.padScale;
    const press = async (x, y) => {
      await page.touchscreen.touchStart(x * scale, y * scale);
      await sleep(250);
      await page.touchscreen.touchEnd();
      await sleep(250);
    };
    const arrow = { Left: [+d.padX - u, +d.padY], Right: [+d.padX + u, +d.padY] };
    // Resume, retry, quit, back to resume, the options cog, and back.
    const walk = [['Left', -1], ['Left', -2], ['Right', -1], ['Right', 0], ['Right', 1], ['Left', 0]];
    const seen = [];
    for (const [name, entry] of walk) {
      await press(...arrow[name]);
      const now = await waitQuietly(page, '/run/now.txt', (x) => +x.pauseCursor === entry,
        `the highlight on ${entry} after ${name} at ${shape}`, 5).catch(() => null);
      seen.push(now ? now.pauseCursor : '?');
    }
    check(seen.join(' ') === walk.map((w) => w[1]).join(' '),
      `${shape}: the pad's arrows walk the pause highlight (${seen.join(' ')})`);
    if (device === PHONE) {
      // The quit button: left of the panel's middle, above it.
      const quitX = across ? half - 240 : half < 166 ? 24 : half - 166;
      const quitY = +d.pauseY - (across ? 64 : 96);
      check(quitX * scale > 0 && quitX * scale < device.width, `${shape}: the quit button is on the screen`);
      await page.touchscreen.tap(quitX * scale, quitY * scale);
    } else {
      await press(...arrow.Left);
      await press(...arrow.Left);
      await press(+d.jscrw - +d.padX + v, +d.padY - v);  // Eat, the pad's A
    }
    await waitQuietly(page, '/run/now.txt', (x) => x.screenMode === '1', `the main menu after quit at ${shape}`, 10);
  });
  console.log('the pause panel by the pad\'s arrows and by a tap on quit, upright and on its side');
}

// The practice room select by touch, upright and on its side: reached from practice by its
// Back button and the pause panel's quit, then its own buttons: the own packs and back, the
// main menu, and (through the main menu's practice button) a new room in the editor.
async function selectCase(ctx) {
  const { check } = ctx;
  await onEachPhone(ctx, '--practice&1&1', async (page, device, shape) => {
    const file = '/run/now.txt';
    let d = await waitQuietly(page, file, (x) => x.loadStep === '0' && x.screenMode === '12' &&
      !!x.touchRow, `practice at ${shape}`);
    const scale = device.width / +d.jscrw;
    // A tap on a button of the row the game drew last, once it shows: in a dump later than the
    // one that showed this screen first (the update that changed screens drew the last one's row).
    const tap = async (label, mode) => {
      const since = +d.updateLastMs;
      d = await waitQuietly(page, file, (x) => +x.updateLastMs > since &&
        (x.touchRowLabels || '').split(',').includes(label), `${label} at ${shape}`, 10);
      const at = touchButton(d, device, label);
      await page.touchscreen.tap(at.x, at.y);
      d = await waitQuietly(page, file, (x) => x.screenMode === mode,
        `screen ${mode} after ${label} at ${shape}`, 10);
    };
    await tap('Back', '12');
    d = await waitQuietly(page, file, (x) => x.pauseOpen === '1' && +x.pauseY >= +x.jscrh / 2,
      `the pause panel at ${shape}`, 10);
    const half = +d.jscrw / 2, across = d.landscape === '1';
    await page.touchscreen.tap((across ? half - 240 : half < 166 ? 24 : half - 166) * scale,
      (+d.pauseY - (across ? 64 : 96)) * scale);
    d = await waitQuietly(page, file, (x) => x.screenMode === '5', `the room select at ${shape}`, 10);
    await tap('Your packs', '31');
    await tap('Back', '5');
    await tap('Back', '1');
    // The main menu's practice button, at its place once the menu has slid in.
    d = await waitQuietly(page, file, (x) => x.menuSlide === '0', `the menu at ${shape}`, 10);
    await page.touchscreen.tap(70 * scale, 32 * scale);
    d = await waitQuietly(page, file, (x) => x.screenMode === '5', `the room select again at ${shape}`,
      10);
    await tap('New room', '30');
  });
  console.log('the room select by touch: own packs and back, the main menu, a new room');
}

module.exports = { selectCase, pauseCase, practiceCase, fingerCase, soundCase, addressCase, quietly, openPhone, waitQuietly, probeScript,
  touchButton,
  PHONE, PHONE_SIDEWAYS };
