// Keeps this build's files for playing offline. A new build has a new name here, so the browser installs
// this worker afresh, which fetches the new files and drops the old build's cache.
"use strict";
const BUILD = "@BUILD@";
// Named after the site's folder too, so that builds served side by side on one host keep their own.
const CACHE_PREFIX = "hopshot " + self.registration.scope + " ";
const CACHE = CACHE_PREFIX + BUILD;
const FILES = ["./", "index.html", "hopshot.css", "page.js", "hopshot.js", "hopshot.wasm", "hopshot.data",
               "build.json", "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(CACHE_PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// Everything from this build's cache, then the network: the files always come from one build together.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
