// Pictures of the page on a phone, touch only, upright and on its side: a run, its pause panel,
// practice with its touch buttons and a hint, the practice room select, the editor painted by
// finger. Run after scripts/web/build.sh:
//   node scripts/web/phone_shots.js [BUILD-WEB] [OUT-DIR]
// The page is driven by taps and strokes only, at the places the game's own dumps give.
'use strict';
const fs = require('fs');
const path = require('path');
const root = path.resolve(__dirname, '../..');
const web = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const out = path.resolve(process.argv[3] || path.join(root, 'build', 'phone-shots'));
const { serve, launch } = require(path.join(root, 'tests/web/browser.js'));
const { openPhone, waitQuietly, probeScript, touchButton, PHONE, PHONE_SIDEWAYS } =
  require(path.join(root, 'tests/web/phone.js'));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const NOW = '/run/now.txt';
const files = { '/run/probe.txt': probeScript(NOW) };

async function shoot(browser, site, device, name, query, act) {
  const page = await openPhone(browser, site.url, query + '&--script&/run/probe.txt', device, files);
  const d = await waitQuietly(page, NOW, (x) => x.loadStep === '0' && +x.screenMode > 1, name);
  const scale = device.width / +d.jscrw;
  const tap = async (x, y, wait = 500) => {
    await page.touchscreen.tap(x * scale, y * scale);
    await sleep(wait);
  };
  await sleep(800);
  await act({ page, d, scale, tap });
  const file = path.join(out, `${name}-${device.height > device.width ? 'portrait' : 'landscape'}.png`);
  await page.screenshot({ path: file });
  console.log(file);
  page.problems.forEach((p) => console.log(`  ${p}`));
  await page.close();
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const site = await serve(web);
  const browser = await launch();
  try {
    for (const device of [PHONE, PHONE_SIDEWAYS]) {
      await shoot(browser, site, device, 'run', '--warp&1&1', async () => sleep(500));
      await shoot(browser, site, device, 'pause', '--warp&1&1', async ({ page, tap }) => {
        await tap(24, 24);
        await waitQuietly(page, NOW, (x) => x.pauseOpen === '1' && +x.pauseY >= +x.jscrh / 2, 'pause');
      });
      await shoot(browser, site, device, 'practice', '--practice&1&1', async ({ page, d, tap }) => {
        const row = await waitQuietly(page, NOW, (x) => !!x.touchRow, 'the touch buttons');
        const at = touchButton(row, { width: +d.jscrw }, 'Hint');
        await tap(at.x, at.y, 1500);
      });
      await shoot(browser, site, device, 'practice-select', '--practice&1&1', async ({ page, d, tap }) => {
        const row = await waitQuietly(page, NOW, (x) => !!x.touchRow, 'the touch buttons');
        const at = touchButton(row, { width: +d.jscrw }, 'Back');
        await tap(at.x, at.y, 800);
        const p = await waitQuietly(page, NOW, (x) => x.pauseOpen === '1' && +x.pauseY >= +x.jscrh / 2, 'pause');
        const half = +p.jscrw / 2, across = p.landscape === '1';
        await tap(across ? half - 240 : half < 166 ? 24 : half - 166, +p.pauseY - (across ? 64 : 96), 1500);
        await waitQuietly(page, NOW, (x) => x.screenMode === '5', 'the room select');
      });
      await shoot(browser, site, device, 'editor', '--editor', async ({ page, d, scale }) => {
        const cell = +d.editorCell * scale;
        const stroke = async (c0, r0, c1, r1) => {
          const x = (+d.editorGridX + (c0 + 0.5) * +d.editorCell) * scale;
          const y = (+d.editorGridY + (r0 + 0.5) * +d.editorCell) * scale;
          await page.touchscreen.touchStart(x, y);
          const steps = Math.max(Math.abs(c1 - c0), Math.abs(r1 - r0));
          for (let i = 1; i <= steps; ++i) {
            await page.touchscreen.touchMove(x + cell * (c1 - c0) * i / steps,
              y + cell * (r1 - r0) * i / steps);
            await sleep(40);
          }
          await sleep(300);
          await page.touchscreen.touchEnd();
          await sleep(200);
        };
        await stroke(3, 12, 12, 12);
        await stroke(14, 8, 20, 8);
        await stroke(8, 4, 8, 11);
        await sleep(500);
      });
    }
  } finally {
    await browser.close();
    site.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
