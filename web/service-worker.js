// The page offline: every file of the first load and the finer sheets' package, kept in a cache
// named after this build (the build writes VERSION from the files' own hashes), answered from
// there before the network. A new build is a new cache; once it is in place the old ones go.
'use strict';
var VERSION = 'unbuilt';
var CACHE = 'gobblox-' + VERSION;
var FILES = ['./', 'index.html', 'page.js', 'page.css', 'favicon.png', 'gobblox.webmanifest',
  'icon-128.png', 'icon-256.png', 'gobblox.js', 'gobblox.wasm', 'gobblox-data.js', 'gobblox.data',
  'gobblox-hd-data.js', 'gobblox-hd.data'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('gobblox-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own files, whatever the command line in the address (?--warp=3): the cache's copy.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  var scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return;
  var name = url.pathname.slice(scope.pathname.length) || './';
  if (FILES.indexOf(name) < 0) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name === './' ? 'index.html' : name, { ignoreSearch: true });
  }).then(function (kept) { return kept || fetch(request); }));
});
