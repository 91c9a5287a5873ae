// Which renderer draws the page: where WebGL rasterises on the CPU (this machine's headless
// chromium has SwiftShader), SDL's software renderer draws into a 2D canvas; GOBBLOX_RENDERER=gl
// keeps WebGL.
'use strict';
const { probeScript } = require('./session.js');

async function rendererCase({ serve, launch, check, opts }) {
  const site = await serve(opts.web);
  const browser = await launch();
  try {
    // At a phone's pixel ratio too: the software renderer's picture covers the whole canvas (its
    // surface the canvas's size), not its top left corner.
    const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const cases = [
      ['chosen for this browser', {}, '2d', /WebGL draws on the CPU here \(.*SwiftShader/, null],
      ['chosen for this browser, on a phone', {}, '2d', /WebGL draws on the CPU here/, phone],
      ['GOBBLOX_RENDERER=gl', { GOBBLOX_RENDERER: 'gl' }, 'webgl', null, null],
    ];
    for (const [what, env, kind, said, view] of cases) {
      const page = await browser.newPage();
      if (view) await page.setViewport(view);
      page.problems = [];
      page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
      await page.evaluateOnNewDocument((e, f) => {
        window.gobbloxEnv = e;
        window.gobbloxFiles = f;
        window.gobbloxNoServiceWorker = true;
      }, env, { '/run/probe.txt': probeScript('/run/now.txt') });
      await page.goto(site.url + 'index.html?--script&/run/probe.txt', { waitUntil: 'load' });
      await page.waitForFunction(() => {
        try { return /^screenMode=1$/m.test(Module.FS.readFile('/run/now.txt', { encoding: 'utf8' })); } catch (e) { return false; }
      }, { timeout: 60000, polling: 100 });
      const seen = await page.evaluate(() => ({
        renderer: window.gobbloxWebGlRenderer,
        kind: (() => {
          const c = document.getElementById('canvas');
          // The canvas keeps the kind of context it was first given.
          return c.getContext('2d') ? '2d' : 'webgl';
        })(),
        log: window.gobbloxLog.join('\n'),
        canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height],
        surface: Module.SDL2 && Module.SDL2.image ? [Module.SDL2.image.width, Module.SDL2.image.height] : null,
      }));
      if (kind === '2d')
        check(seen.surface && seen.surface.join('x') === seen.canvas.join('x'),
          `${what}: the picture covers the canvas (${seen.surface} on ${seen.canvas})`);
      check(seen.kind === kind, `${what}: the canvas is drawn by ${kind}, not ${seen.kind}`);
      if (said) {
        check(/SwiftShader/.test(seen.renderer),
          `${what}: the page reads the unmasked renderer (${seen.renderer})`);
        check(said.test(seen.log), `${what}: the game says why (${seen.log})`);
      }
      page.problems.forEach((p) => check(false, `${what}: ${p}`));
      await page.close();
    }
    console.log('SwiftShader is seen through the mask: the software renderer draws, unless ' +
      'GOBBLOX_RENDERER=gl');
  } finally {
    await browser.close();
    site.close();
  }
}

module.exports = { rendererCase };
