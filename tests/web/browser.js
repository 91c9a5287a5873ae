// Shared by the browser tests: a static server for the web build on 127.0.0.1, and Debian's
// chromium started headless on a profile of its own, driven through puppeteer-core.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of `root` (nothing above it) until closed; resolves to its address.
// `down(true)` stands for a lost network: every request is cut off (and counted in `refused`).
function serve(root) {
  let down = false;
  const site = { refused: 0 };
  const server = http.createServer((req, res) => {
    if (down) {
      ++site.refused;
      req.socket.destroy();
      return;
    }
    const url = new URL(req.url, 'http://127.0.0.1');
    const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
    if (!file.startsWith(root + path.sep) && file !== root) {
      res.writeHead(403).end();
      return;
    }
    const target = url.pathname.endsWith('/') ? path.join(file, 'index.html') : file;
    fs.readFile(target, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(target)] || 'application/octet-stream',
        'Cache-Control': 'no-store' });
      res.end(body);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      Object.assign(site, { url: `http://127.0.0.1:${server.address().port}/`,
        close: () => server.close(),
        down: (on) => {
          down = on;
          if (on) server.closeAllConnections();
        } });
      resolve(site);
    });
  });
}

// GOBBLOX_CHROMIUM, else chromium (or chromium-browser) on PATH; null when there is none.
function findChromium() {
  if (process.env.GOBBLOX_CHROMIUM) return process.env.GOBBLOX_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  return null;
}

// A fresh profile every time; `profile` names one to keep across launches (a reload test);
// `extra` adds chromium switches. The autoplay switch lets Web Audio start with no gesture at all;
// an --autoplay-policy in `extra` stands instead of it (a browser's own, to test the first tap).
async function launch(profile, extra = []) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'gobblox-chromium-'));
  const autoplay = extra.some((a) => a.startsWith('--autoplay-policy=')) ? []
    : ['--autoplay-policy=user-gesture-required'];
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ...autoplay, `--user-data-dir=${userDataDir}`, '--window-size=800,600', ...extra];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, args, ignoreDefaultArgs: true,
    defaultViewport: null, protocolTimeout: 600000,
  });
  browser.userDataDir = userDataDir;
  if (!profile) {  // a profile of its own goes with it
    const close = browser.close.bind(browser);
    browser.close = async () => {
      try {
        await close();
      } finally {
        fs.rmSync(userDataDir, { recursive: true, force: true });
      }
    };
  }
  return browser;
}

// The process and all it started, and they in turn (as the children of each of its threads).
function processTree(pid) {
  const all = [pid];
  for (let i = 0; i < all.length; ++i) {
    let threads = [];
    try { threads = fs.readdirSync(`/proc/${all[i]}/task`); } catch (e) { /* gone */ }
    for (const thread of threads) {
      try {
        const kids = fs.readFileSync(`/proc/${all[i]}/task/${thread}/children`, 'utf8').trim();
        if (kids) all.push(...kids.split(/\s+/).map(Number));
      } catch (e) { /* gone */ }
    }
  }
  return all;
}

// The browser killed as a crash would end it; resolves once none of its processes is left (a
// zombie counts as gone), so that the next launch on its profile finds its files let go.
async function killBrowser(browser) {
  const all = processTree(browser.process().pid);
  for (const pid of all) {
    try { process.kill(pid, 'SIGKILL'); } catch (e) { /* gone */ }
  }
  const alive = (pid) => {
    try {
      return !/^\S+ \(.*\) Z/.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8'));
    } catch (e) {
      return false;
    }
  };
  while (all.some(alive)) await new Promise((resolve) => setTimeout(resolve, 50));
}

// Opens the page with its query; files written into the game's file system before it starts;
// every page error and console error collected in `problems`. `before(page)` runs before the
// page loads (to stand in for a device).
async function openPage(browser, site, query, files, before) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') page.problems.push(`console error: ${m.text()}`);
  });
  page.on('requestfailed', (r) => page.problems.push(`request failed: ${r.url()}`));
  const wrapped = {};
  for (const [name, text] of Object.entries(files || {})) wrapped[name] = text;
  // The page's service worker would answer later pages of the same browser from its cache (a
  // test of a missing file would find it there): the test of offline play lets it in itself.
  await page.evaluateOnNewDocument((f) => {
    window.gobbloxFiles = f;
    window.gobbloxNoServiceWorker = true;
  }, wrapped);
  if (before) await before(page);
  await page.goto(site + 'index.html' + (query ? '?' + query : ''), { waitUntil: 'load' });
  return page;
}

module.exports = { serve, launch, killBrowser, processTree, openPage, findChromium };
