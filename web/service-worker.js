// Offline use: every answer from this folder is kept, and used when the network fails.
// The network comes first, so a page on a server always shows the current files.
const CACHE = 'orvani';
const SITE = ['./', 'index.html', 'style.css', 'orvani.js', 'controls.js', 'texts.js',
              'orvani_engine.js', 'orvani_engine.wasm', 'title.html', 'title_en.html',
              'icon.svg', 'manifest.webmanifest'];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(SITE)));
});

self.addEventListener('fetch', event => {
    if (new URL(event.request.url).origin !== self.location.origin)
        return;
    event.respondWith(fetch(event.request).then(response => {
        const copy = response.clone();
        caches.open(CACHE).then(cache => cache.put(event.request, copy));
        return response;
    }).catch(() => caches.match(event.request)));
});
