// The page's frames while the practice room select makes its row of rooms, beside the same
// screen at rest once the row is made:
//   node bench/web/generating_frames.js [--rounds N] [--beside DIR]
// --beside DIR: another browser build (the one before a change, say), measured the same way,
// interleaved round by round.
// Each round opens the page in a fresh browser (800 x 600); its script presses P on the main menu
// at update 300 (the practice room select, whose row starts making its four rooms at once, in
// slices between frames); the bench records every display frame from just before until the dumps
// show the four rooms made, then as many seconds more with the select at rest. A frame is one call of the game's loop from
// requestAnimationFrame: its interval (from the frame before) and its work (the time the game's
// frame took: updates, the slice of the room being made, drawing). A frame "waits" when its
// interval is more than 1.5 display periods (the median interval): a display frame was missed.
// The Easy, Medium and Hard seeds come from the game's random numbers, the same at update 300 of
// every run, so every round and both builds make the same rooms (their codes end each round's
// line); the room of the day is the date's.
// Needs build-web/ (scripts/web/build.sh); run from the repository.
'use strict';
const path = require('path');
const root = path.resolve(__dirname, '../..');
const { serve, launch, openPage } = require(path.join(root, 'tests/web/browser.js'));
const { parseDump } = require(path.join(root, 'tests/web/session.js'));

const option = (name) => (process.argv.includes(name) ? process.argv[process.argv.indexOf(name) + 1] : null);
const rounds = +(option('--rounds') || 3) || 3;
const builds = [['this build', path.join(root, 'build-web')]];
if (option('--beside')) builds.push([`beside it (${option('--beside')})`, path.resolve(option('--beside'))]);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const at = (v, percent) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(s.length * percent / 100))] : NaN;
};
const median = (v) => at(v, 50);

// P at update kPressP (the menu's random numbers drawn by then are the same every run, so every
// round makes the same rooms), and a dump every ten updates for three minutes: the state as it
// goes.
const kPressP = 300;
function probe(file) {
  let text = `${kPressP - 20} dump /run/before.txt\n${kPressP} tap P\n`;
  for (let t = 10; t <= 10800; t += 10) text += `${t} dump ${file}\n`;
  return text;
}

async function dumpOf(page) {
  return parseDump(await page.evaluate(() => {
    try { return Module.FS.readFile('/run/now.txt', { encoding: 'utf8' }); } catch (e) { return null; }
  }));
}

async function waitFor(page, test, what, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const d = await dumpOf(page);
    if (test(d)) return d;
    if (Date.now() > end) throw new Error(`no ${what} within ${seconds} s`);
    await sleep(250);
  }
}

// The frames recorded since the last call: [interval ms, work ms] each.
async function takeFrames(page) {
  return page.evaluate(() => {
    const f = window.benchFrames;
    window.benchFrames = [];
    return f;
  });
}

function summary(frames) {
  const gaps = frames.map((f) => f[0]).filter((g) => g > 0);
  const work = frames.map((f) => f[1]);
  const period = median(gaps);
  const worst = work.indexOf(Math.max(...work));
  return { frames: frames.length, period, gapP99: at(gaps, 99), gapMax: at(gaps, 100), worstAt: worst,
    waited: gaps.filter((g) => g > 1.5 * period).length, workMedian: median(work),
    workP99: at(work, 99), workMax: at(work, 100) };
}

async function round(site) {
  const browser = await launch();
  try {
    const page = await openPage(browser, site.url, '--script&/run/probe.txt',
      { '/run/probe.txt': probe('/run/now.txt') }, async (p) => {
        await p.setViewport({ width: 800, height: 600 });
        await p.evaluateOnNewDocument(() => {
          window.benchFrames = [];
          let last = 0;
          const ask = window.requestAnimationFrame.bind(window);
          window.requestAnimationFrame = (callback) => ask((t) => {
            const t0 = performance.now();
            callback(t);
            window.benchFrames.push([last ? t - last : 0, performance.now() - t0]);
            last = t;
          });
        });
      });
    await waitFor(page, (d) => d.loadStep === '0' && d.screenMode === '1', 'main menu', 60);
    await page.waitForFunction(() => {
      try { return Module.FS.stat('/run/before.txt') !== null; } catch (e) { return false; }
    }, { polling: 5, timeout: 60000 });
    await takeFrames(page);
    await waitFor(page, (d) => d.screenMode === '5', 'the practice room select', 60);
    const t0 = Date.now();
    const made = await waitFor(page, (d) => d.screenMode === '5' &&
      d['generated.ready'] === '1,1,1,1' && d['generated.making'] === '0', 'row made', 120);
    const making = await takeFrames(page);
    const seconds = (Date.now() - t0) / 1000;
    await sleep(Math.max(2000, seconds * 1000));
    const rest = await takeFrames(page);
    page.problems.forEach((p) => console.error(p));
    const codes = [0, 1, 2, 3].map((i) => made[`generated.row.${i}`]);
    return { seconds, making: summary(making), rest: summary(rest), codes };
  } finally {
    await browser.close();
  }
}

function line(name, all) {
  const m = (key) => median(all.map((s) => s[key]));
  const worst = (key) => Math.max(...all.map((s) => s[key]));
  return `${name}: ${m('frames')} frames, interval median ${m('period').toFixed(1)} ms, p99 ` +
    `${m('gapP99').toFixed(1)} ms, worst ${worst('gapMax').toFixed(1)} ms; frames that waited ` +
    `(interval > 1.5 periods) ${m('waited')} (worst round ${worst('waited')}); the game's work a ` +
    `frame median ${m('workMedian').toFixed(2)} ms, p99 ${m('workP99').toFixed(2)} ms, worst ` +
    `${worst('workMax').toFixed(2)} ms`;
}

async function main() {
  const sites = [];
  for (const [name, dir] of builds) sites.push({ name, site: await serve(dir), results: [] });
  try {
    for (let i = 0; i < rounds; ++i) {
      for (const b of sites) {
        const r = await round(b.site);
        b.results.push(r);
        console.error(`${b.name}, round ${i + 1} of ${rounds}: row made in ${r.seconds.toFixed(1)} s ` +
          `(rooms ${r.codes.map((c) => (c || '').slice(-8)).join(' ')}); ` +
          `${JSON.stringify(r.making)} at rest ${JSON.stringify(r.rest)}`);
      }
    }
  } finally {
    sites.forEach((b) => b.site.close());
  }
  for (const b of sites) {
    console.log(`${b.name}: ${rounds} rounds; the row made in (median) ` +
      `${median(b.results.map((r) => r.seconds)).toFixed(1)} s after P`);
    console.log('  ' + line('while the row is made', b.results.map((r) => r.making)));
    console.log('  ' + line('the same screen at rest', b.results.map((r) => r.rest)));
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
