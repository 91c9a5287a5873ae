// The browser build's tests, each a ctest case (cmake/web_tests.cmake):
//   node run.js --web BUILD-WEB --native GOBBLOX [--source DIR] scripts FILE.txt
//       an end-to-end play script in the page's headless mode beside the native headless run:
//       the same dumps, screenshots within 2/255 a channel, the same sound within 8 LSB (the two libm and vorbis builds round apart)
//   node run.js ... session   a real-clock page: keys start pack 1 and move the creature, the
//       state is saved on blur and back after a reload, sound runs after the first key
//   node run.js ... record    a session recorded in the page (--record, offered as a download)
//       replays natively to the same state
//   node run.js ... gamepad   a pad through the Gamepad API walks the creature
//   node run.js ... links     ?--room= plays the room; the editor copies its link (Ctrl+L)
//   node run.js ... generated ?--generate=BAND&SEED makes the rooms the native tests pin
//   node run.js ... finer     the -hd sheets arrive after the start and the game takes them up
//   node run.js ... notices   without WebGL the page says so and plays; without WebAssembly it
//       says so
//   node run.js ... sound     a phone page, touch only: sound starts with the first tap
//   node run.js ... addresses a refused address is said on the page, with the way to the menu
//   node run.js ... finger    a phone page's editor painted by finger, not through the pad
//   node run.js ... practice  a phone page's practice buttons do what the practice keys do
//   node run.js ... pause     a phone page's pause panel: the pad walks its highlight, quit tapped
//   node run.js ... select    a phone page's room select: its buttons to the own packs, back, the editor
//   node run.js ... renderer  WebGL on the CPU (SwiftShader) draws with the software renderer
//   node run.js ... offline   loaded once, the page plays pack 1 and keeps its save offline
//   node run.js ... export    Export save, IndexedDB cleared, Import save: the same bests
//   node run.js ... tabs      two tabs keep both results; the editor's room through a killed browser
//   node run.js ... storage   no IndexedDB, or one that fails: the game plays and the page says so
// Exits 77 (skipped) with the reason when the browser build or chromium is not there.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(77);
}

const opts = { source: path.resolve(__dirname, '../..') };
const rest = [];
for (let i = 2; i < process.argv.length; ++i) {
  const a = process.argv[i];
  if (a === '--web' || a === '--native' || a === '--source') opts[a.slice(2)] = path.resolve(process.argv[++i]);
  else rest.push(a);
}
if (process.env.GOBBLOX_TEST_WEB === '0') skip('GOBBLOX_TEST_WEB=0');
if (!opts.web || !fs.existsSync(path.join(opts.web, 'gobblox.wasm')))
  skip(`no browser build in ${opts.web} (scripts/web/setup.sh could not install its tool chain)`);
let browserLib;
try {
  browserLib = require('./browser.js');
} catch (e) {
  skip('puppeteer-core is not installed in tests/web (npm ci there)');
}
if (!browserLib.findChromium()) skip('no chromium on PATH (nor GOBBLOX_CHROMIUM)');
const { serve, launch, openPage } = browserLib;
const { decodePng, largestChannelDifference } = require('./png.js');

const failures = [];
function check(ok, what) {
  if (!ok) failures.push(what);
  return ok;
}

function tempDir() {
  return fs.mkdtempSync(path.join(process.env.TEST_TMPDIR || os.tmpdir(), 'gobblox-web-'));
}

// The page's query from a command line.
function query(args) {
  return args.map(encodeURIComponent).join('&');
}

// Files out of the page's memory, as Buffers (the page ends its run first).
async function readPageFiles(page, names) {
  const encoded = await page.evaluate((list) => list.map((name) => {
    try {
      const bytes = Module.FS.readFile(name);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    } catch (e) {
      return null;
    }
  }), names);
  return encoded.map((b) => (b === null ? null : Buffer.from(b, 'base64')));
}

function wavSamples(buffer) {
  const at = buffer.indexOf('data');
  return new Int16Array(buffer.buffer.slice(buffer.byteOffset + at + 8,
    buffer.byteOffset + buffer.length - ((buffer.length - at - 8) % 2)));
}

// The outputs a script names, in its order: [kind, file].
function scriptOutputs(text) {
  const out = [];
  for (const line of text.split('\n')) {
    const m = /^\s*\S+\s+(shot|dump)\s+(\S+)/.exec(line.replace(/#.*/, ''));
    if (m) out.push([m[1], m[2]]);
  }
  return out;
}

async function scriptsCase(file) {
  const scriptPath = path.isAbsolute(file) ? file : path.join(opts.source, file);
  const text = fs.readFileSync(scriptPath, 'utf8');
  const room = /pack(\d+)_room(\d+)/.exec(path.basename(scriptPath));
  const warp = room ? ['--warp', room[1], room[2]] : [];
  const outputs = scriptOutputs(text);
  // Natively, on the very data the page loads.
  const dir = tempDir();
  fs.writeFileSync(path.join(dir, 'script.txt'), text);
  const started = Date.now();
  execFileSync(opts.native, ['--headless', '--data', path.join(opts.web, 'web-data'),
    '--save-file', 'save.txt', '--script', 'script.txt', ...warp, '--audio-out', 'mix.wav'],
  { cwd: dir, stdio: ['ignore', 'ignore', 'inherit'] });
  const nativeSeconds = (Date.now() - started) / 1000;

  const site = await serve(opts.web);
  const browser = await launch();
  try {
    const args = ['--headless', '--save-file', '/run/save.txt', '--script', '/run/script.txt',
      ...warp, '--audio-out', '/run/mix.wav'];
    const page = await openPage(browser, site.url, query(args), { '/run/script.txt': text });
    await page.waitForFunction(() => window.gobbloxExit !== undefined,
      { timeout: 280000, polling: 200 });
    const browserSeconds = await page.evaluate(() => (performance.now() - window.gobbloxStarted) / 1000);
    check(await page.evaluate(() => window.gobbloxExit) === 0, 'the page\'s run ended with a status');
    const names = outputs.map(([, name]) => (name.startsWith('/') ? name : '/' + name));
    const files = await readPageFiles(page, [...names, '/run/mix.wav']);
    outputs.forEach(([kind, name], i) => {
      const mine = fs.readFileSync(path.join(dir, name));
      const theirs = files[i];
      if (!check(theirs !== null, `${name}: not written in the page`)) return;
      if (kind === 'dump') {
        check(mine.equals(theirs), `${name}: the page's dump differs from the native one`);
      } else {
        const d = largestChannelDifference(decodePng(mine), decodePng(theirs));
        check(d <= 2, `${name}: the page's picture differs by ${d}/255 in a channel`);
      }
    });
    const a = wavSamples(fs.readFileSync(path.join(dir, 'mix.wav')));
    const b = files[files.length - 1] ? wavSamples(files[files.length - 1]) : new Int16Array();
    let most = a.length === b.length ? 0 : Infinity, differing = 0;
    for (let i = 0; i < a.length && most !== Infinity; ++i) {
      const d = Math.abs(a[i] - b[i]);
      most = Math.max(most, d);
      if (d > 0) ++differing;
    }
    check(most <= 8, `the page's sound differs from the native one by ${most} LSB`);
    page.problems.forEach((p) => failures.push(p));
    console.log(`${path.basename(scriptPath)}: ${outputs.length} outputs compared, sound ` +
      `${a.length / 2} frames, ${differing} samples differ, by ${most} LSB at most; native ${nativeSeconds.toFixed(1)} s, ` +
      `page ${browserSeconds.toFixed(1)} s`);
  } finally {
    await browser.close();
    site.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

async function main() {
  const [kind, arg] = rest;
  if (kind === 'scripts') await scriptsCase(arg);
  else if (kind === 'session') await require('./session.js').sessionCase({ serve, launch, openPage, check, opts });
  else if (kind === 'gamepad') await require('./session.js').gamepadCase({ serve, launch, openPage, check, opts });
  else if (kind === 'links') await require('./session.js').linksCase({ serve, launch, openPage, check, opts, tempDir });
  else if (kind === 'generated') await require('./generated.js').generatedCase({ serve, launch, openPage, check, opts });
  else if (kind === 'finer') await require('./session.js').finerArtCase({ serve, launch, openPage, check, opts });
  else if (kind === 'notices') await require('./session.js').noticesCase({ serve, launch, openPage, check, opts });
  else if (kind === 'record') await require('./session.js').recordCase({ serve, launch, openPage, check, opts, readPageFiles, tempDir, query });
  else if (kind === 'sound') await require('./phone.js').soundCase({ serve, launch, check, opts });
  else if (kind === 'addresses') await require('./phone.js').addressCase({ serve, launch, check, opts });
  else if (kind === 'renderer') await require('./renderer.js').rendererCase({ serve, launch, check, opts });
  else if (kind === 'offline') await require('./offline.js').offlineCase({ serve, launch, check, opts });
  else if (kind === 'export') await require('./saves.js').exportImportCase({ serve, launch, check, opts });
  else if (kind === 'tabs') await require('./tabs.js').twoTabsCase({ serve, launch, check, opts });
  else if (kind === 'storage') await require('./tabs.js').storageCase({ serve, launch, check, opts });
  else if (kind === 'finger') await require('./phone.js').fingerCase({ serve, launch, check, opts });
  else if (kind === 'pause') await require('./phone.js').pauseCase({ serve, launch, check, opts });
  else if (kind === 'practice') await require('./phone.js').practiceCase({ serve, launch, check, opts });
  else if (kind === 'select') await require('./phone.js').selectCase({ serve, launch, check, opts });
  else throw new Error(`unknown case ${kind}`);
  if (failures.length) {
    failures.forEach((f) => console.log(`FAILED: ${f}`));
    process.exit(1);
  }
  console.log('passed');
}

main().catch((e) => {
  console.log(`FAILED: ${e.stack || e}`);
  process.exit(1);
});
