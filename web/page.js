// The page around the game: loading screen, the command line from the address, saved files in
// IndexedDB, sound and WebGL notes, the buttons for what the browser keeps, and the way out.
(function () {
  'use strict';
  var $ = function (id) { return document.getElementById(id); };

  function problem(text) {
    $('loading').classList.add('hidden');
    $('problem-text').textContent = text;
    $('problem').classList.remove('hidden');
  }

  // The query is the command line: arguments between '&', each URL-decoded; '--name=value' is
  // '--name' then 'value'. ?--warp&3, ?--warp=3&2, ?--headless&--script&/in/run.txt.
  function commandLine(query) {
    var args = [];
    query.replace(/^\?/, '').split('&').forEach(function (part) {
      if (part === '') return;
      var arg = decodeURIComponent(part.replace(/\+/g, ' '));
      var named = /^(--[a-z-]+)=(.*)$/.exec(arg);
      if (named) args.push(named[1], named[2]);
      else args.push(arg);
    });
    return args;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    problem('This browser cannot run WebAssembly, which the game needs. ' +
            'A current Firefox, Chrome, Edge or Safari runs it.');
    return;
  }

  var args = commandLine(location.search);
  var headless = args.indexOf('--headless') >= 0;

  // A link is anyone's: the files it may have written (a recording, a sound file, a save file of
  // its own) stay out of the folder that holds this browser's saved game.
  function absolute(file) {
    var parts = [];
    ('/' + file).split('/').forEach(function (part) {
      if (part === '..') parts.pop();
      else if (part !== '' && part !== '.') parts.push(part);
    });
    return '/' + parts.join('/');
  }
  for (var i = 0; i + 1 < args.length; ++i) {
    if (['--record', '--audio-out', '--save-file'].indexOf(args[i]) < 0) continue;
    var target = absolute(args[i + 1]);
    if (target === '/libsdl' || target.indexOf('/libsdl/') === 0) {
      problem('This address asks the game to write ' + target + ', where this browser keeps ' +
              'the saved game; the game is not started.');
      return;
    }
  }
  var canvas = $('canvas');
  var probe = document.createElement('canvas');
  if (!headless && !(probe.getContext('webgl2') || probe.getContext('webgl')))
    $('gl-note').classList.remove('hidden');

  // What the page shows of the game's own lines, and what a test reads.
  var log = window.gobbloxLog = [];
  var running = false;

  function valueOf(name) {
    var i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : null;
  }

  function download(path, name) {
    var bytes;
    try { bytes = Module.FS.readFile(path); } catch (e) { return false; }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes]));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    return true;
  }

  function gameLine(text) {
    log.push(text);
    // F12's screenshot lands in the browser's memory: hand it over as a download.
    var shot = /^gobblox: screenshot saved to (.*)$/.exec(text);
    if (shot) download(shot[1], shot[1].replace(/.*\//, ''));
    console.log(text);
  }

  // Saved files: SDL's preference folder lives in IndexedDB. Loaded before the game starts;
  // written back after every save (one write at a time, the last one always follows).
  var syncing = false, again = false;
  function keepFiles() {
    if (syncing) { again = true; return; }
    syncing = true;
    Module.FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('gobblox: the saved game could not be stored in this browser', err);
      else window.gobbloxKept = (window.gobbloxKept || 0) + 1;
      if (again) { again = false; keepFiles(); }
    });
  }

  function mountSaves() {
    var FS = Module.FS;
    FS.mkdir('/libsdl');
    FS.mount(Module.IDBFS, {}, '/libsdl');
    Module.addRunDependency('saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('gobblox: no saved game from this browser', err);
      Module.removeRunDependency('saves');
    });
    // Environment variables a test or benchmark set before the start (GOBBLOX_RENDERER).
    var env = window.gobbloxEnv || {};
    Object.keys(env).forEach(function (name) { Module.ENV[name] = env[name]; });
    // Files a test or a link's caller put in before the start (scripts, save files).
    var files = window.gobbloxFiles || {};
    Object.keys(files).forEach(function (path) {
      var dir = path.replace(/\/[^/]*$/, '');
      if (dir) FS.mkdirTree(dir);
      FS.writeFile(path, files[path]);
    });
  }

  function showProgress(text) {
    var bytes = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (!bytes) return;
    var done = +bytes[1], total = +bytes[2];
    $('bar-fill').style.width = (total > 0 ? 100 * done / total : 0) + '%';
    $('loading-text').textContent = 'Loading ' + (done / 1048576).toFixed(1) + ' of ' +
        (total / 1048576).toFixed(1) + ' MB';
  }

  // The browser lets sound start only in the handler of an event it counts as the player's own:
  // a key, a click, or the end of a tap (touchend, pointerup), not touchstart. SDL holds back the
  // click a tap would make, and resumes the audio context on its first touchstart only, so the
  // page asks again at every such event (caught on the way down, before SDL sees it) until it
  // plays.
  function wakeSound() {
    var sdl = Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (!context || context.state === 'running' || !context.resume) return;
    context.resume().then(soundNote, function () { /* not this event: the next one */ });
  }
  ['keydown', 'mousedown', 'pointerup', 'touchend', 'click'].forEach(function (type) {
    window.addEventListener(type, wakeSound, true);
  });

  function soundNote() {
    var sdl = Module.SDL2;
    var context = sdl && sdl.audioContext;
    var waiting = running && !headless && (!context || context.state !== 'running');
    $('sound-note').classList.toggle('hidden', !waiting);
    window.gobbloxSound = context ? context.state : 'none';
  }

  function start() {
    $('loading').classList.add('hidden');
    if (!headless) $('tools').classList.remove('hidden');
    running = true;
    window.gobbloxStarted = performance.now();
    if (valueOf('--record')) $('recording').classList.remove('hidden');
    setInterval(soundNote, 250);
    canvas.focus();
    // A headless run ends here, with its status; a window's run goes on in frame callbacks,
    // unless the game refused to start (a bad option, code or file): what it said is shown. (A
    // run that goes on into frames returns no status.)
    var firstLine = log.length;
    var status = Module.callMain(args);
    if (headless && window.gobbloxExit === undefined) ended(status);
    else if (!headless && typeof status === 'number' && status !== 0) refused(log.slice(firstLine));
    else if (!headless) fetchFiner();
  }

  // The game's own words on why it did not start, without its name before each line, and the way
  // to the game without this address's command line.
  function refused(lines) {
    running = false;
    window.gobbloxExit = 2;
    soundNote();
    canvas.classList.add('hidden');
    $('tools').classList.add('hidden');
    var said = lines.map(function (line) { return line.replace(/^gobblox: /, ''); }).join('\n');
    problem('The game could not start with this address: ' + (said || 'it gave no reason') + '.');
    $('menu').classList.remove('hidden');
  }

  // The finer sheets come after the start: once their files are in /data, the game cuts the
  // sheets it drew from the density below again from them. A headless run has them from the
  // start, so that its pictures are those of a native run on the same data.
  var FINER = 'gobblox-hd-data.js';
  var finerAsked = false;
  // Fetched by the page itself, so that a failure only leaves the game on the base sheets; the
  // package's loader then takes the bytes from here (getPreloadedPackage).
  var finerBytes = null;
  function fetchFiner() {
    fetch('gobblox-hd.data').then(function (response) {
      if (!response.ok) throw new Error('status ' + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      finerBytes = bytes;
      loadScript(FINER);
    }).catch(function (e) {
      console.warn('gobblox: the finer sheets could not be loaded (' + e.message + '): ' +
                   'the game goes on with the base ones');
    });
  }
  function preloaded(name, size) {
    if (!/gobblox-hd\.data$/.test(name) || !finerBytes || finerBytes.byteLength !== size) return null;
    var bytes = finerBytes;
    finerBytes = null;
    return bytes;
  }
  function finerLanded(left) {
    if (!finerAsked || left !== 0 || window.gobbloxFinerArt) return;
    window.gobbloxFinerArt = true;
    if (running && Module._gobblox_finer_art) Module._gobblox_finer_art();
  }

  function ended(status) {
    if (!running) return;
    running = false;
    window.gobbloxExit = status;
    soundNote();
    if (headless) return;
    canvas.classList.add('hidden');
    if (status !== 0) {  // the game's own error, as its last line says
      problem('The game stopped: ' + (log.length ? log[log.length - 1] : 'status ' + status));
      $('retry').classList.remove('hidden');
      $('menu').classList.remove('hidden');
      return;
    }
    ['fullscreen', 'screenshot', 'quit'].forEach(function (id) { $(id).classList.add('hidden'); });
    $('tool-list').classList.remove('hidden');
    $('thanks').classList.remove('hidden');
  }

  function hidden() {
    if (running && Module._gobblox_page_hidden) Module._gobblox_page_hidden();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);

  // The game's own keys for what the browser keeps (F11, F12) or has no place for (F4). The key
  // goes up a little later: the game has taken the press by then, and a fullscreen it asked for
  // is granted in that event's handler, while the click still counts as the player's gesture.
  var keyCodes = { F4: 115, F11: 122, F12: 123 };
  function gameKey(name) {
    var send = function (type) {
      window.dispatchEvent(new KeyboardEvent(type, {
        key: name, code: name, keyCode: keyCodes[name], which: keyCodes[name], bubbles: true }));
    };
    send('keydown');
    setTimeout(function () { send('keyup'); }, 100);
  }
  $('fullscreen').onclick = function () { gameKey('F11'); };
  $('screenshot').onclick = function () { gameKey('F12'); };
  $('quit').onclick = function () { gameKey('F4'); };
  $('recording').onclick = function () {
    var path = valueOf('--record');
    download(path.charAt(0) === '/' ? path : '/' + path, path.replace(/.*\//, ''));
  };
  // The game's copies reach the browser's clipboard from here (SDL keeps its own in a page). The
  // browser allows it shortly after a key or click, which is when the game copies; where it will
  // not, the text is shown to be copied by hand.
  function copy(text) {
    var byHand = function () {
      $('clip-text').value = text;
      $('clip-box').classList.remove('hidden');
      $('clip-text').select();
    };
    if (!navigator.clipboard || !navigator.clipboard.writeText) return byHand();
    navigator.clipboard.writeText(text).then(function () {
      window.gobbloxCopied = text;
      $('clip-box').classList.add('hidden');
    }, byHand);
  }
  $('clip-close').onclick = function () { $('clip-box').classList.add('hidden'); canvas.focus(); };
  // The keys that copy from the box are the player's, not the game's (its Ctrl+C would copy again).
  ['keydown', 'keyup', 'keypress'].forEach(function (type) {
    $('clip-box').addEventListener(type, function (e) { e.stopPropagation(); });
  });
  // Ctrl+V is the browser's paste first: SDL would cancel it (it keeps every Ctrl key from the
  // browser), so the page holds the key back from SDL, lets the browser paste (its paste event
  // needs no permission), keeps the text for the game's paste to read, and then hands the key on.
  window.addEventListener('keydown', function (e) {
    if (!e.ctrlKey || e.code !== 'KeyV' || !e.isTrusted) return;
    e.stopImmediatePropagation();
    setTimeout(function () {
      window.dispatchEvent(new KeyboardEvent('keydown', {
        key: e.key, code: e.code, keyCode: e.keyCode, which: e.which, ctrlKey: true,
        shiftKey: e.shiftKey, bubbles: true }));
    }, 0);
  }, true);
  document.addEventListener('paste', function (e) {
    var text = e.clipboardData && e.clipboardData.getData('text/plain');
    if (text) window.gobbloxClipboard = text;
  });
  $('help').onclick = function () { $('help-box').classList.toggle('hidden'); };
  $('tools-button').onclick = function () {
    $('tool-list').classList.toggle('hidden');
    $('help-box').classList.add('hidden');
  };
  $('again').onclick = $('retry').onclick = function () { location.reload(); };
  $('menu').onclick = function () { location.href = location.pathname; };
  // Keys go on reaching the game, not the button last clicked (Space or Enter would press it).
  $('tools').addEventListener('click', function () { canvas.focus(); });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  window.Module = {
    thisProgram: 'gobblox',
    canvas: canvas,
    print: gameLine,
    printErr: gameLine,
    setStatus: function (text) { if (!running) showProgress(text); },
    monitorRunDependencies: finerLanded,
    getPreloadedPackage: preloaded,
    preRun: [mountSaves],
    onRuntimeInitialized: start,
    onExit: ended,
    onAbort: function (what) { problem('The game stopped: ' + what); },
    gobbloxKeepFiles: keepFiles,
    gobbloxCopy: copy,
  };

  function loadScript(src) {
    if (src === FINER) finerAsked = true;
    var script = document.createElement('script');
    script.src = src;
    script.async = false;
    script.onerror = function () {
      if (src === FINER) console.warn('gobblox: the finer sheets could not be loaded');
      else problem('The game could not be loaded (' + src + ').');
    };
    document.body.appendChild(script);
  }

  // The data package's loader, then the game.
  (headless ? ['gobblox-data.js', FINER, 'gobblox.js'] : ['gobblox-data.js', 'gobblox.js'])
      .forEach(loadScript);
})();
