// A static server on 127.0.0.1 behind one slow link, as a phone's radio is: every response waits a round
// trip, then its bytes share the link's bandwidth with every other response in flight (round robin in
// small chunks), whoever asked for them, the page or its service worker. It answers as a plain static
// host does (Last-Modified, If-Modified-Since, no Cache-Control); with `gzip` it compresses text and wasm
// as most hosts do, but not the packed data, pictures or sound. It logs each response: path, status,
// bytes to send, bytes sent and when the last byte left; and every chunk that left, with its time.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const TYPES = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".wasm": "application/wasm", ".png": "image/png",
  ".ogg": "audio/ogg", ".data": "application/octet-stream", ".txt": "text/plain",
};
const COMPRESSED = new Set([".html", ".js", ".css", ".json", ".webmanifest", ".wasm", ".txt"]);
const CHUNK = 4096;

// options: { rttMs, bitsPerSecond, gzip }. Resolves with { port, log, close(), stop() }: stop() refuses
// every later request (the host gone) while keeping the port.
function slowLink(root, options) {
  const bytesPerMs = options.bitsPerSecond / 8 / 1000;
  const log = [];
  const sent = [];      // every chunk that left: { at, bytes }
  const sending = [];   // responses with bytes left: { res, body, offset, entry }
  let pumping = false;
  let stopped = false;

  function pump() {
    if (pumping) return;
    pumping = true;
    let turn = 0;
    const next = () => {
      if (sending.length === 0) { pumping = false; return; }
      turn %= sending.length;
      const s = sending[turn];
      const piece = s.body.subarray(s.offset, s.offset + CHUNK);
      s.offset += piece.length;
      s.entry.sent = s.offset;
      s.res.write(piece);
      sent.push({ at: Date.now(), bytes: piece.length });
      if (s.offset >= s.body.length) {
        s.res.end();
        s.entry.doneAt = Date.now();
        sending.splice(turn, 1);
      } else {
        turn++;
      }
      setTimeout(next, piece.length / bytesPerMs);
    };
    next();
  }

  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    const entry = { path: url.pathname, status: 0, bytes: 0, sent: 0, at: Date.now(), doneAt: 0 };
    log.push(entry);
    const answer = (status, headers, body) => {
      entry.status = status;
      entry.bytes = body.length;
      setTimeout(() => {
        res.writeHead(status, headers);
        if (body.length === 0) { res.end(); entry.doneAt = Date.now(); return; }
        sending.push({ res, body, offset: 0, entry });
        pump();
      }, options.rttMs);
    };
    if (stopped) { req.socket.destroy(); entry.status = -1; return; }
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) return answer(403, {}, Buffer.alloc(0));
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
    if (!fs.existsSync(file)) return answer(404, { "Content-Length": 0 }, Buffer.alloc(0));
    const modified = fs.statSync(file).mtime;
    modified.setMilliseconds(0);
    const since = req.headers["if-modified-since"];
    if (since && new Date(since) >= modified) return answer(304, { "Last-Modified": modified.toUTCString() }, Buffer.alloc(0));
    const extension = path.extname(file);
    let body = fs.readFileSync(file);
    const headers = { "Content-Type": TYPES[extension] || "application/octet-stream", "Last-Modified": modified.toUTCString() };
    if (options.gzip && COMPRESSED.has(extension) && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
      body = zlib.gzipSync(body);
      headers["Content-Encoding"] = "gzip";
      headers["Vary"] = "Accept-Encoding";
    }
    headers["Content-Length"] = body.length;
    if (req.method === "HEAD") return answer(200, headers, Buffer.alloc(0));
    answer(200, headers, body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    port: server.address().port,
    log,
    sent,
    busy: () => sending.length > 0,
    stop() { stopped = true; },
    close() { server.closeAllConnections(); server.close(); },
  })));
}

module.exports = { slowLink };
