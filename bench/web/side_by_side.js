// The browser build beside the native one, interleaved round by round, medians:
//   xvfb-run -a -s "-screen 0 1024x768x24" node bench/web/side_by_side.js [--rounds N]
// - first: seconds from the start (the process; the page's navigation) to the first update of
//   the main menu
// - fps: frames presented per second in play (the game's own meter, pack 1 room 1, update 600)
// - cpu: % of one core on the main menu over 5 s: the page (all chromium processes; WebGL, and
//   SDL's software renderer through GOBBLOX_RENDERER=software) beside a
//   page drawing one full-screen image a frame, the native game beside bench_backdrop_loop
// - memory: proportional set size (MB) of the same, at the end of that span
// - rest: % of one core on the main menu at rest (from 8 s after its first update, the page's start
//   over), at a desktop's shape (1280 x 800) and a phone's
//   (390 x 844 at pixel ratio 3, touch), the page with the renderer it chooses here and with
//   GOBBLOX_RENDERER=gl, each beside a blank page of the same canvas and renderer kind
//   (reference.html?pixels: a picture put into a 2D canvas every frame, as SDL's software
//   renderer presents; reference.html?webgl: a WebGL canvas cleared every frame)
// --part rest measures only the last. --before DIR puts the page of another browser build (DIR, a
// copy of build-web/ from before a change) into the same rounds, with the renderer it chooses.
// Needs build/ (native) and build-web/ (scripts/web/build.sh); run from the repository.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, execFileSync } = require('child_process');
const root = path.resolve(__dirname, '../..');
const { serve, launch, processTree: tree } = require(path.join(root, 'tests/web/browser.js'));

const rounds = +(process.argv[process.argv.indexOf('--rounds') + 1] || 5) || 5;
const onlyRest = process.argv.includes('--part') &&
  process.argv[process.argv.indexOf('--part') + 1] === 'rest';
const beforeAt = process.argv.indexOf('--before');
const beforeDir = beforeAt > 0 ? path.resolve(process.argv[beforeAt + 1]) : null;
const SHAPES = [
  { name: 'desktop 1280 x 800', view: { width: 1280, height: 800 } },
  { name: 'phone 390 x 844 at 3x', view: { width: 390, height: 844, deviceScaleFactor: 3,
    isMobile: true, hasTouch: true } },
];
const native = path.join(root, 'build/gobblox');
const backdrop = path.join(root, 'build/bench_backdrop_loop');
const data = path.join(root, 'build-web/web-data');
const W = 800, H = 600, WARM = 2000, SPAN = 5000;
// The menu at rest is measured this long after its first update: the page's start goes on for
// some seconds after the menu shows (a few % of a core in the browser's own process, over by
// about 6 s after the page opened, where a blank page has none).
const REST_WARM = 8000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[s.length >> 1]; };

// The sum of read(pid) over the processes still there.
function sumOver(pids, read) {
  let sum = 0;
  for (const p of pids) {
    try {
      sum += read(p);
    } catch (e) { /* gone */ }
  }
  return sum;
}
const cpuTicks = (pids) => sumOver(pids, (p) => {
  const f = fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(')').pop().trim().split(/\s+/);
  return +f[11] + +f[12];  // user and system time
});
const pssMb = (pids) => sumOver(pids, (p) =>
  +/Pss:\s+(\d+)/.exec(fs.readFileSync(`/proc/${p}/smaps_rollup`, 'utf8'))[1]) / 1024;
// `page`, when given, counts its display frames (window.shownFrames, kept by the page or by the
// count put in before it loaded) over the same span, and the frames the game presented in them
// (window.gobbloxPresented; a blank page presents every frame).
async function cpuAndMemory(pidsOf, page, warm = WARM) {
  await sleep(warm);
  const frames = () => (page ? page.evaluate(() => [window.shownFrames || 0,
    window.gobbloxPresented === undefined ? window.shownFrames || 0 : window.gobbloxPresented])
    : [0, 0]);
  const f0 = await frames();
  const c0 = cpuTicks(pidsOf()), t0 = Date.now();
  await sleep(SPAN);
  const c1 = cpuTicks(pidsOf()), t1 = Date.now();
  const f1 = await frames();
  const seconds = (t1 - t0) / 1000;
  return { cpu: (100 * (c1 - c0) / 100) / seconds, mem: pssMb(pidsOf()),
    fps: (f1[0] - f0[0]) / seconds, presented: (f1[1] - f0[1]) / seconds };
}

function probeFirstMenuUpdate() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gobblox-probe-'));
  let script = '';
  for (let t = 1; t <= 120; ++t) script += `${t} dump d${t}.txt\n`;
  fs.writeFileSync(path.join(dir, 's.txt'), script);
  execFileSync(native, ['--headless', '--data', data, '--save-file', 'save.txt', '--script', 's.txt',
    '--window', `${W}x${H}`], { cwd: dir });
  for (let t = 1; t <= 120; ++t) {
    const d = fs.readFileSync(path.join(dir, `d${t}.txt`), 'utf8');
    if (/^loadStep=0$/m.test(d) && /^screenMode=1$/m.test(d)) return t;
  }
  throw new Error('no menu in 120 updates');
}

async function nativeRun(program, args, waitFile, measure) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gobblox-native-'));
  fs.writeFileSync(path.join(dir, 's.txt'), args.script);
  const t0 = process.hrtime.bigint();
  const child = spawn(program, ['--data', data, '--save-file', path.join(dir, 'save.txt'),
    '--window', `${W}x${H}`, '--script', 's.txt', ...args.extra], { cwd: dir, stdio: 'ignore',
    env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  const out = {};
  try {
    const file = path.join(dir, waitFile);
    while (!fs.existsSync(file)) await sleep(1);
    out.first = Number(process.hrtime.bigint() - t0) / 1e9;
    if (measure === 'cpu') Object.assign(out, await cpuAndMemory(() => [child.pid]));
    if (measure === 'dump') {
      await sleep(50);
      out.dump = fs.readFileSync(file, 'utf8');
    }
  } finally {
    child.kill('SIGKILL');
    fs.rmSync(dir, { recursive: true, force: true });
  }
  return out;
}

async function pageRun(site, query, files, waitFile, measure, env = {}, view = { width: W, height: H },
  warm = WARM) {
  const browser = await launch();
  const out = {};
  try {
    const page = await browser.newPage();
    await page.setViewport(view);
    await page.evaluateOnNewDocument((f, e) => {
      window.gobbloxFiles = f;
      window.gobbloxEnv = e;
      window.gobbloxNoServiceWorker = true;  // the menu at rest, not the first load's caching
      // The frames the game's loop is called for (it asks for each display frame in turn).
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => ask((t) => {
        window.shownFrames = (window.shownFrames || 0) + 1;
        callback(t);
      });
    }, files, env);
    page.goto(site + 'index.html?' + query);
    out.first = await (await page.waitForFunction((f) => {
      try { Module.FS.stat(f); return performance.now() / 1000; } catch (e) { return false; }
    }, { polling: 2, timeout: 60000 }, waitFile)).jsonValue();
    const pids = () => tree(browser.process().pid);
    if (measure === 'cpu') Object.assign(out, await cpuAndMemory(pids, page, warm));
    out.canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return `${c.width}x${c.height}`;
    });
    if (measure === 'dump') out.dump = await page.evaluate((f) => Module.FS.readFile(f, { encoding: 'utf8' }), waitFile);
  } finally {
    await browser.close();
  }
  return out;
}

async function referenceRun(site, way = '', view = { width: W, height: H }, canvas = '',
  warm = WARM) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport(view);
    await page.goto(site + 'reference.html' + (way ? '?' + way : '') + (canvas ? '&' + canvas : ''));
    return await cpuAndMemory(() => tree(browser.process().pid), page, warm);
  } finally {
    await browser.close();
  }
}

// The menu at rest at each shape, interleaved round by round with the blank pages.
async function restRuns(web, ref, menuScript, before) {
  const kinds = [['page', {}, web], ['page, GOBBLOX_RENDERER=gl', { GOBBLOX_RENDERER: 'gl' }, web]];
  if (before) kinds.push(['page before', {}, before]);
  const blanks = [['blank 2D page', 'pixels'], ['blank WebGL page', 'webgl']];
  const r = {};
  for (let i = 0; i < rounds; ++i) {
    for (const shape of SHAPES) {
      const at = r[shape.name] = r[shape.name] || {};
      const canvases = {};
      for (const [name, env, site] of kinds) {
        const run = await pageRun(site.url, '--script&/run/s.txt', { '/run/s.txt': menuScript },
          '/first.txt', 'cpu', env, shape.view, REST_WARM);
        (at[name] = at[name] || []).push(run.cpu);
        (at[name + ' fps'] = at[name + ' fps'] || []).push(run.fps);
        (at[name + ' presented'] = at[name + ' presented'] || []).push(run.presented);
        canvases[name] = run.canvas;
      }
      // Each blank page at the canvas size of the page of its kind.
      for (const [name, way] of blanks) {
        const canvas = canvases[way === 'pixels' ? 'page' : 'page, GOBBLOX_RENDERER=gl'];
        shape.canvas = shape.canvas || {};
        shape.canvas[way] = canvas;
        const run = await referenceRun(ref.url, way, shape.view, canvas, REST_WARM);
        (at[name] = at[name] || []).push(run.cpu);
        (at[name + ' fps'] = at[name + ' fps'] || []).push(run.fps);
        (at[name + ' presented'] = at[name + ' presented'] || []).push(run.presented);
      }
    }
    console.error(`rest: round ${i + 1} of ${rounds} done`);
  }
  for (const shape of SHAPES) {
    const m = {};
    for (const [name, values] of Object.entries(r[shape.name])) m[name] = median(values);
    const at = (name) => `${m[name].toFixed(1)} (${m[name + ' fps'].toFixed(0)} fps, ` +
      `${m[name + ' presented'].toFixed(0)} presented)`;
    console.log(`menu at rest, ${shape.name} (canvas ${shape.canvas.pixels}, with GL ` +
      `${shape.canvas.webgl}), % of a core: page ${at('page')} beside the ` +
      `blank 2D page ${at('blank 2D page')}: ${(m.page / m['blank 2D page']).toFixed(2)}x; ` +
      `with GOBBLOX_RENDERER=gl ${at('page, GOBBLOX_RENDERER=gl')} beside the blank WebGL page ` +
      `${at('blank WebGL page')}: ` +
      `${(m['page, GOBBLOX_RENDERER=gl'] / m['blank WebGL page']).toFixed(2)}x`);
    if (before) {
      console.log(`  the page of ${beforeDir}: ${at('page before')}: ` +
        `${(m['page before'] / m['blank 2D page']).toFixed(2)}x the blank 2D page`);
    }
  }
}

async function main() {
  const menuTick = probeFirstMenuUpdate();
  const web = await serve(path.join(root, 'build-web'));
  const refDir = fs.mkdtempSync(path.join(os.tmpdir(), 'gobblox-reference-'));
  fs.copyFileSync(path.join(__dirname, 'reference.html'), path.join(refDir, 'reference.html'));
  fs.copyFileSync(path.join(data, 'menu-hd.png'), path.join(refDir, 'menu-hd.png'));
  const ref = await serve(refDir);
  const before = beforeDir ? await serve(beforeDir) : null;
  const menuScript = `${menuTick} dump first.txt\n`;
  if (onlyRest) {
    await restRuns(web, ref, menuScript, before);
    web.close();
    ref.close();
    if (before) before.close();
    return;
  }
  const playScript = '600 dump play.txt\n';
  const r = { first: { native: [], page: [] }, fps: { native: [], page: [] },
    cpu: { native: [], backdrop: [], page: [], soft: [], reference: [] },
    mem: { native: [], backdrop: [], page: [], soft: [], reference: [] } };
  for (let i = 0; i < rounds; ++i) {
    const n = await nativeRun(native, { script: menuScript, extra: [] }, 'first.txt', 'cpu');
    const pg = await pageRun(web.url, '--script&/run/s.txt', { '/run/s.txt': menuScript },
      '/first.txt', 'cpu');
    const ps = await pageRun(web.url, '--script&/run/s.txt', { '/run/s.txt': menuScript },
      '/first.txt', 'cpu', { GOBBLOX_RENDERER: 'software' });
    const b = await (async () => {
      const child = spawn(backdrop, ['--data', data, '--window', `${W}x${H}`], { stdio: 'ignore',
        env: { ...process.env, GOBBLOX_BENCH_LAYERS: '1', SDL_AUDIODRIVER: 'dummy' } });
      try { return await cpuAndMemory(() => [child.pid]); } finally { child.kill('SIGKILL'); }
    })();
    const rf = await referenceRun(ref.url);
    const nf = await nativeRun(native, { script: playScript, extra: ['--warp', '1', '1'] }, 'play.txt', 'dump');
    const pf = await pageRun(web.url, '--warp&1&1&--script&/run/s.txt', { '/run/s.txt': playScript },
      '/play.txt', 'dump');
    r.first.native.push(n.first); r.first.page.push(pg.first);
    r.cpu.native.push(n.cpu); r.cpu.page.push(pg.cpu); r.cpu.soft.push(ps.cpu); r.mem.soft.push(ps.mem); r.cpu.backdrop.push(b.cpu); r.cpu.reference.push(rf.cpu);
    r.mem.native.push(n.mem); r.mem.page.push(pg.mem); r.mem.backdrop.push(b.mem); r.mem.reference.push(rf.mem);
    r.fps.native.push(+/^renderFps=(\S+)/m.exec(nf.dump)[1]);
    r.fps.page.push(+/^renderFps=(\S+)/m.exec(pf.dump)[1]);
    console.error(`round ${i + 1} of ${rounds} done`);
  }
  console.log(`first menu update (update ${menuTick}), s: native ${median(r.first.native).toFixed(3)}, ` +
    `page ${median(r.first.page).toFixed(3)}`);
  console.log(`frames per second in play: native ${median(r.fps.native)}, page ${median(r.fps.page)}`);
  console.log(`CPU on the menu, % of a core: native ${median(r.cpu.native).toFixed(1)} (backdrop ` +
    `loop ${median(r.cpu.backdrop).toFixed(1)}); page ${median(r.cpu.page).toFixed(1)} (with ` +
    `GOBBLOX_RENDERER=software ${median(r.cpu.soft).toFixed(1)}) ` +
    `(reference page ${median(r.cpu.reference).toFixed(1)})`);
  console.log(`memory (PSS), MB: native ${median(r.mem.native).toFixed(1)} (backdrop loop ` +
    `${median(r.mem.backdrop).toFixed(1)}); page ${median(r.mem.page).toFixed(1)} (software ` +
    `${median(r.mem.soft).toFixed(1)}; reference page ` +
    `${median(r.mem.reference).toFixed(1)})`);
  await restRuns(web, ref, menuScript, before);
  web.close();
  ref.close();
  if (before) before.close();
}

main().catch((e) => { console.error(e); process.exit(1); });
