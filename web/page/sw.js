// Keeps this build's files for playing offline. A new build has a new name here, so the browser installs
// this worker afresh, which keeps the new files and drops the old build's cache.
//
// Each file moves over the network once. The worker takes a file from an older build's cache when it is
// the same there, else from the browser's HTTP cache, where the page's own download of it (finished or
// still arriving) leaves it, and fetches it anew only when neither holds this build's bytes. Every copy is
// checked against the size and SHA-256 below before it is kept. The music is not part of the install: the
// page fetches it after the first frame through this worker, which keeps each track as it passes.
"use strict";
const BUILD = "@BUILD@";
const FILES = @FILES@;
// Named after the site's folder too, so that builds served side by side on one host keep their own.
const CACHE_PREFIX = "hopshot " + self.registration.scope + " ";
const CACHE = CACHE_PREFIX + BUILD;
const isTrack = (name) => name.startsWith("music/");

async function matches(name, bytes) {
  if (bytes.byteLength !== FILES[name].size) return false;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("") === FILES[name].sha256;
}

async function keepBytes(cache, name, bytes, type) {
  await cache.put(name, new Response(bytes, { headers: { "Content-Type": type || "application/octet-stream" } }));
}

// This build's copy of one file from an older build's cache of this site, if one holds the same bytes.
async function fromOlderBuild(cache, name) {
  for (const older of await caches.keys()) {
    if (!older.startsWith(CACHE_PREFIX) || older === CACHE) continue;
    const hit = await (await caches.open(older)).match(name);
    if (!hit) continue;
    const bytes = await hit.arrayBuffer();
    if (await matches(name, bytes)) {
      await keepBytes(cache, name, bytes, hit.headers.get("Content-Type"));
      return true;
    }
  }
  return false;
}

async function keep(cache, name) {
  if (await cache.match(name)) return;
  if (await fromOlderBuild(cache, name)) return;
  if (isTrack(name)) return;
  for (const mode of ["force-cache", "reload"]) {
    const response = await fetch(name, { cache: mode });
    if (!response.ok) throw new Error(name + ": " + response.status);
    const bytes = await response.arrayBuffer();
    if (await matches(name, bytes)) return keepBytes(cache, name, bytes, response.headers.get("Content-Type"));
  }
  throw new Error(name + " is not this build's");
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(Object.keys(FILES).map((name) => keep(cache, name))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(CACHE_PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A file of this build that is not kept yet (a track): fetched, and kept once it proves to be this build's.
async function fetchAndKeep(request, name) {
  const response = await fetch(request);
  if (!response.ok) return response;
  const copy = response.clone();
  copy.arrayBuffer().then(async (bytes) => {
    if (await matches(name, bytes)) await keepBytes(await caches.open(CACHE), name, bytes, copy.headers.get("Content-Type"));
  }).catch(() => {});
  return response;
}

// Everything from this build's cache, then the network: the files always come from one build together.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  let name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (name === "" || name === "index.html") name = "./";
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(name && FILES[name] ? name : event.request, { ignoreSearch: true }).then((hit) =>
      hit || (name && FILES[name] ? fetchAndKeep(event.request, name) : fetch(event.request)))));
});
