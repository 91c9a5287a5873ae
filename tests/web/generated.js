// The generator in the page: every pinned room of tests/generator/pinned_rooms.txt, asked for in
// the page's address (?--generate=BAND&SEED), comes out with the share code the native tests pin.
'use strict';
const fs = require('fs');
const path = require('path');

async function generatedCase({ serve, launch, openPage, check, opts }) {
  const rows = fs.readFileSync(path.join(opts.source, 'tests/generator/pinned_rooms.txt'), 'utf8')
    .split('\n').filter((l) => l.trim() !== '' && !l.startsWith('#'))
    .map((l) => l.trim().split(/\s+/));
  const site = await serve(opts.web);
  const browser = await launch();
  try {
    for (const [band, seed, code] of rows) {
      const lines = [];
      const page = await openPage(browser, site.url,
        `--headless&--generate=${encodeURIComponent(band)}&${seed}`, {},
        async (p) => p.on('console', (m) => lines.push(m.text())));
      await page.waitForFunction(() => window.gobbloxExit !== undefined, { timeout: 60000, polling: 100 });
      check(await page.evaluate(() => window.gobbloxExit) === 0, `${band} ${seed}: the run ended with status 0`);
      const printed = lines.find((l) => l.startsWith('code '));
      check(printed === `code ${code}`, `${band} ${seed}: the page made ${printed}, not ${code}`);
      page.problems.forEach((p) => check(false, p));
      await page.close();
    }
    console.log(`${rows.length} pinned rooms made in the page`);
  } finally {
    await browser.close();
    site.close();
  }
}

module.exports = { generatedCase };
