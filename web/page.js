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
  // --generate only prints its lines, as --help and --version do: the run ends there.
  var printsOnly = ['--generate', '--help', '--version', '--check-room'].some(function (a) {
    return args.indexOf(a) >= 0;
  });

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

  // A save the game could not read whole: said on the page, with a copy of it to keep (Export
  // save) and a way to start afresh.
  var damageShown = false;
  function damagedSave(line) {
    if (damageShown || !running || headless) return;
    damageShown = true;
    window.gobbloxDamaged = line;
    $('damaged-box').classList.remove('hidden');
  }
  function startAfresh() {
    running = false;
    try { Module.FS.unlink(STATE); } catch (e) { /* not there */ }
    var reload = function () { location.reload(); };
    if (!store.ok) return reload();
    withStore('readwrite', function (records) { records.delete(STATE); }, reload);
  }

  function gameLine(text) {
    log.push(text);
    if (/^(Settings|Badge|Highscore \d+|Practice) Checksum Invalid$/.test(text)) damagedSave(text);
    // F12's screenshot lands in the browser's memory: hand it over as a download.
    var shot = /^gobblox: screenshot saved to (.*)$/.exec(text);
    if (shot) download(shot[1], shot[1].replace(/.*\//, ''));
    console.log(text);
  }

  // Saved files: SDL's preference folder (/libsdl) lives in IndexedDB, in IDBFS's own records
  // (one a path). Loaded before the game starts; after every file the game writes, this tab's
  // changed files go out, one exchange at a time, under a lock every tab of the page shares: what
  // another tab wrote since this one last looked comes in first (its save merged into this one's
  // by the game itself), and nothing another tab wrote is removed.
  var ROOT = '/libsdl', STATE = ROOT + '/Gobblox/Gobblox/state.txt';
  var store = { ok: false, known: {}, channel: null };  // known: path -> bytes last seen stored
  var syncing = false, again = false;

  function storageNote(text) {
    window.gobbloxStorage = text;
    $('store-note').textContent = text;
    $('store-note').classList.remove('hidden');
  }
  function storageFailed(e) {
    if (!store.ok) return;
    store.ok = false;
    console.warn('gobblox: the saved game could not be stored in this browser', e);
    storageNote('This browser refused to store the game (' + ((e && e.message) || e) + '): ' +
                'progress will not be kept after this page closes. Export save keeps a copy.');
  }
  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }
  // Every file below /libsdl but the save locks: path -> bytes.
  function localFiles() {
    var FS = Module.FS, out = {};
    var walk = function (dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) walk(path);
        else if (!/\.lock$/.test(name)) out[path] = FS.readFile(path);
      });
    };
    walk(ROOT);
    return out;
  }
  function withStore(mode, work, done) {
    Module.IDBFS.getDB(ROOT, function (err, db) {
      if (err) return done(err);
      try {
        var transaction = db.transaction([Module.IDBFS.DB_STORE_NAME], mode);
        transaction.oncomplete = function () { done(null); };
        transaction.onerror = transaction.onabort = function (e) {
          e.preventDefault();
          done(transaction.error || 'the transaction failed');
        };
        work(transaction.objectStore(Module.IDBFS.DB_STORE_NAME));
      } catch (e) {
        done(e);
      }
    });
  }
  // The stored files (path -> bytes), and the folders stored (path -> true).
  function readStored(done) {
    var files = {}, folders = {};
    withStore('readonly', function (records) {
      records.openCursor().onsuccess = function (event) {
        var cursor = event.target.result;
        if (!cursor) return;
        if (cursor.value && cursor.value.contents) files[cursor.key] = cursor.value.contents;
        else folders[cursor.key] = true;
        cursor.continue();
      };
    }, function (err) { done(err, files, folders); });
  }
  function writeLocal(path, bytes) {
    Module.FS.mkdirTree(path.replace(/\/[^/]*$/, ''));
    Module.FS.writeFile(path, bytes);
  }
  function exchange(done) {
    readStored(function (err, stored, folders) {
      if (err) return done(err);
      var local = localFiles(), mergeAgain = false;
      Object.keys(stored).forEach(function (path) {
        var theirs = stored[path], seen = store.known[path];
        if (sameBytes(theirs, seen)) return;  // nobody else changed it
        var changedHere = local[path] && !sameBytes(local[path], seen);
        store.known[path] = theirs;
        if (!changedHere) {
          writeLocal(path, theirs);
          local[path] = theirs;
        } else if (path === STATE) {
          // Both tabs saved: the other's save in place, this tab's results filed into it again.
          writeLocal(path, theirs);
          mergeAgain = true;
        }  // any other file both changed: this tab's write is the newer and stands
      });
      if (mergeAgain && running && Module._gobblox_save_again) {
        Module._gobblox_save_again();
        local = localFiles();
      }
      var out = Object.keys(local).filter(function (path) {
        return !sameBytes(local[path], store.known[path]);
      });
      // Removed here and left as it was there: removed there too.
      var gone = Object.keys(store.known).filter(function (path) {
        return !local[path] && stored[path] && sameBytes(stored[path], store.known[path]);
      });
      if (!out.length && !gone.length) return done(null);
      withStore('readwrite', function (records) {
        // A file's folders first, as the next load makes them before the files in them.
        out.forEach(function (path) {
          for (var dir = path.replace(/\/[^/]*$/, ''); dir !== ROOT && !folders[dir];
               dir = dir.replace(/\/[^/]*$/, '')) {
            var at = Module.FS.stat(dir);
            records.put({ timestamp: at.mtime, mode: at.mode }, dir);
            folders[dir] = true;
          }
        });
        out.forEach(function (path) {
          var stat = Module.FS.stat(path);
          records.put({ timestamp: stat.mtime, mode: stat.mode, contents: local[path] }, path);
        });
        gone.forEach(function (path) { records.delete(path); });
      }, function (err) {
        if (err) return done(err);
        out.forEach(function (path) { store.known[path] = local[path]; });
        gone.forEach(function (path) { delete store.known[path]; });
        if (store.channel) store.channel.postMessage('saved');
        done(null);
      });
    });
  }
  function keepFiles() {
    if (!store.ok) return;
    if (syncing) { again = true; return; }
    syncing = true;
    var finish = function (err) {
      syncing = false;
      if (err) storageFailed(err);
      else window.gobbloxKept = (window.gobbloxKept || 0) + 1;
      if (again) { again = false; keepFiles(); }
    };
    var work = function () { return new Promise(function (resolve) { exchange(resolve); }); };
    if (navigator.locks && navigator.locks.request)
      navigator.locks.request('gobblox-saves', work).then(finish, finish);
    else work().then(finish);
  }

  function mountSaves() {
    var FS = Module.FS;
    FS.mkdir(ROOT);
    var idb = null;
    try { idb = window.indexedDB; } catch (e) { idb = null; }
    if (!idb) {
      storageNote('This browser offers the page no storage (IndexedDB): the game plays, but ' +
                  'progress will not be kept after this page closes.');
    } else {
      FS.mount(Module.IDBFS, {}, ROOT);
      Module.addRunDependency('saves');
      var loaded = function (err) {
        if (err) {
          console.warn('gobblox: no saved game from this browser', err);
          storageNote('This browser refused the page its storage (IndexedDB): the game plays, ' +
                      'but progress will not be kept after this page closes.');
        } else {
          store.ok = true;
          store.known = localFiles();
          if (window.BroadcastChannel) {
            store.channel = new BroadcastChannel('gobblox-saves');
            store.channel.onmessage = keepFiles;  // another tab saved: its files come in
          }
        }
        Module.removeRunDependency('saves');
      };
      try { FS.syncfs(true, loaded); } catch (e) { loaded(e); }
    }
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
    if ((headless || printsOnly) && window.gobbloxExit === undefined) ended(status);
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
    }).then(keepForOffline);
  }

  // Once the game runs on its finer sheets, the service worker keeps the page's files for the
  // next start without a network (service-worker.js), and the browser is asked to keep the saved
  // game when it clears storage. A test or benchmark may keep the page to itself
  // (window.gobbloxNoServiceWorker).
  function keepForOffline() {
    if (navigator.serviceWorker && !window.gobbloxNoServiceWorker) {
      navigator.serviceWorker.register('service-worker.js').then(function (registration) {
        window.gobbloxOffline = 'registered';
        return navigator.serviceWorker.ready;
      }).then(function () {
        window.gobbloxOffline = 'ready';
      }).catch(function (e) {
        window.gobbloxOffline = 'refused';
        console.warn('gobblox: this page cannot be kept for offline play (' + e.message + ')');
      });
    }
    var said = function (kept) {
      window.gobbloxPersisted = kept;
      $('storage-note').textContent = kept
        ? 'This browser keeps your saved game until you remove it yourself.'
        : 'This browser may clear your saved game when it runs short of space: Export save ' +
          'keeps a copy as a file.';
    };
    if (!navigator.storage || !navigator.storage.persist) return said(false);
    navigator.storage.persisted().then(function (kept) {
      return kept || navigator.storage.persist();
    }).then(said, function () { said(false); });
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
    if (printsOnly) {  // what it printed, shown where the game would be
      problem(log.join('\n'));
      return;
    }
    ['fullscreen', 'screenshot', 'quit'].forEach(function (id) { $(id).classList.add('hidden'); });
    $('tool-list').classList.remove('hidden');
    $('thanks').classList.remove('hidden');
  }

  // Export save and Import save: every file of the saved game's folder in one JSON file, and back.
  var SAVES = '/libsdl/Gobblox/Gobblox';
  var KEEP_OUT = /(^|\/)(window\.txt|[^/]*\.lock)$/;  // this browser's window, the tabs' locks
  function savedFiles() {
    var FS = Module.FS, out = {};
    var walk = function (dir, prefix) {
      var names;
      try { names = FS.readdir(dir); } catch (e) { return; }
      names.forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name, rel = prefix + name;
        if (FS.isDir(FS.stat(path).mode)) walk(path, rel + '/');
        else if (!KEEP_OUT.test(rel)) out[rel] = FS.readFile(path, { encoding: 'utf8' });
      });
    };
    walk(SAVES, '');
    return out;
  }
  function exportSave() {
    var files = savedFiles();
    if (!files['state.txt']) return say('There is no saved game to export yet.');
    var text = JSON.stringify({ gobbloxSave: 1, files: files }, null, 1);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    link.download = 'gobblox-save.json';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    window.gobbloxExported = text;
  }
  // The reason a chosen file cannot replace the save, or '' with its files in `into`.
  function importProblem(text, into) {
    var save;
    try { save = JSON.parse(text); } catch (e) { return 'it is not a saved game exported from here'; }
    if (!save || save.gobbloxSave !== 1 || typeof save.files !== 'object' ||
        typeof save.files['state.txt'] !== 'string')
      return 'it is not a saved game exported from here';
    var names = Object.keys(save.files);
    for (var i = 0; i < names.length; ++i) {
      var name = names[i];
      if (!/^[A-Za-z0-9_-][A-Za-z0-9._-]*(\/[A-Za-z0-9_-][A-Za-z0-9._-]*)*$/.test(name) ||
          KEEP_OUT.test(name) || typeof save.files[name] !== 'string')
        return 'it holds a file the game does not keep (' + name + ')';
    }
    Module.FS.mkdirTree('/tmp');
    Module.FS.writeFile('/tmp/gobblox-import.txt', save.files['state.txt']);
    Module._gobblox_check_save();
    if (window.gobbloxSaveProblem) return window.gobbloxSaveProblem;
    names.forEach(function (name) { into[name] = save.files[name]; });
    return '';
  }
  var offered = null;
  function importChosen(file) {
    file.text().then(function (text) {
      var files = {};
      var why = importProblem(text, files);
      if (why) return say('This file cannot replace your saved game: ' + why + '.');
      offered = files;
      $('import-text').textContent = 'Replace the saved game in this browser with the one in ' +
          file.name + '? What this browser has saved now is lost, unless you export it first.';
      $('import-box').classList.remove('hidden');
    });
  }
  // The chosen save in place of this one; the game starts again on it. The running game saves
  // nothing over it meanwhile (the page counts as hidden no more).
  function replaceSave() {
    var FS = Module.FS, files = offered;
    offered = null;
    $('import-box').classList.add('hidden');
    running = false;
    Object.keys(savedFiles()).forEach(function (name) { FS.unlink(SAVES + '/' + name); });
    Object.keys(files).forEach(function (name) {
      var path = SAVES + '/' + name;
      FS.mkdirTree(path.replace(/\/[^/]*$/, ''));
      FS.writeFile(path, files[name]);
    });
    Module.FS.syncfs(false, function (err) {
      if (err) return say('The saved game could not be replaced: this browser refused to store it.');
      window.gobbloxImported = true;
      location.reload();
    });
  }
  function say(text) {
    $('say-text').textContent = text;
    $('say-box').classList.remove('hidden');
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
  $('export').onclick = exportSave;
  $('import').onclick = function () { $('import-file').click(); };
  $('import-file').onchange = function () {
    var file = this.files && this.files[0];
    this.value = '';
    if (file) importChosen(file);
  };
  $('import-replace').onclick = replaceSave;
  $('import-cancel').onclick = function () { offered = null; $('import-box').classList.add('hidden'); };
  $('damaged-export').onclick = exportSave;
  $('damaged-afresh').onclick = startAfresh;
  $('damaged-close').onclick = function () { $('damaged-box').classList.add('hidden'); canvas.focus(); };
  $('say-close').onclick = function () { $('say-box').classList.add('hidden'); canvas.focus(); };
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
