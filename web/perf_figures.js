// Figures of what the browser build costs a phone, for notes and issues: it prints and checks nothing.
//   first-visit  a first visit over a slow link that the page and its service worker share (150 ms round
//                trips, 1.6384 Mbit/s), behind a plain static host and behind one that gzips: the time to
//                the first frame, the bytes over the link before it and in all
//   menu         at N x CPU throttling (DevTools Emulation.setCPUThrottlingRate), the share of the page's
//                main thread that tasks take over 10 s on the main menu, next to a trivial WebGL page that
//                clears its canvas every frame, measured just before it (the browser's own cost of a frame)
//   switches     at N x CPU from the first frame on, the frames dropped around each change of scene of a
//                scripted route (first play into level 1, its pause panel to the level select, the main
//                menu, the shop and back, the play button, the level select into level 1): the animation
//                frames from two before the new scene to five after it, each dropping the 60 Hz frames it
//                spans beyond one
// Every figure is taken --rounds times (default 3), each in a fresh browser on an emulated phone (390x844
// at 3 device pixels per CSS pixel, touch), and the median is printed with every round's value. The
// machine should be quiet: a busy one starves the browser's software GPU and drops frames of its own.
//   node web/perf_figures.js SITE_DIR [--cpu N] [--rounds N] [first-visit] [menu] [switches]
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const WebSocket = require("ws");
const { slowLink } = require("./slow_link.js");

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf("--" + name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
};
const site = args[0] && path.resolve(args[0]);
if (!site || !fs.existsSync(path.join(site, "index.html"))) {
  console.error("usage: node web/perf_figures.js SITE_DIR [--cpu N] [--rounds N] [first-visit] [menu] [switches]");
  process.exit(2);
}
const cpu = option("cpu", 4);
const rounds = option("rounds", 3);
const named = ["first-visit", "menu", "switches"].filter((f) => args.includes(f));
const wanted = named.length ? named : ["first-visit", "menu", "switches"];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const frameMs = 1000 / 60;
const dropped = (gaps) => gaps.reduce((n, g) => n + Math.max(0, Math.round(g / frameMs) - 1), 0);

// The route of the switches, as a headless input file played through the page's ?play= hook (frames of
// 1/60 s from the first play's loading scene, Load_0; level 1 starts at frame 127).
const ROUTE = `300 tap But_Pause
340 tap But_Menu
480 tap But_Exit
620 tap But_Shop
760 tap But_Exit
900 tap But_Play
1150 tap But_Pause
1190 tap But_Menu
1330 tap B_level_1
`;
const ROUTE_END_FRAME = 1600;

const TRIVIAL = `<!doctype html><meta name="viewport" content="width=device-width,initial-scale=1">
<style>html,body{margin:0;height:100%;background:#000;overflow:hidden}canvas{display:block;width:100vw;height:100vh}</style>
<canvas id="canvas"></canvas><script>
const c = document.getElementById("canvas");
c.width = innerWidth * devicePixelRatio;
c.height = innerHeight * devicePixelRatio;
const gl = c.getContext("webgl");
let n = 0;
(function frame() { n++; gl.clearColor((n % 60) / 60, 0.2, 0.4, 1); gl.clear(gl.COLOR_BUFFER_BIT); requestAnimationFrame(frame); })();
window.hopshotFirstFrameMs = performance.now();
</script>`;

// The site, the route and the trivial page from one plain server on 127.0.0.1.
function serve() {
  const files = { "/route.txt": ROUTE, "/trivial.html": TRIVIAL };
  const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".json": "application/json",
                  ".wasm": "application/wasm", ".png": "image/png", ".ogg": "audio/ogg", ".txt": "text/plain",
                  ".webmanifest": "application/manifest+json" };
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split("?")[0]);
    if (files[url] !== undefined) return res.writeHead(200, { "Content-Type": types[path.extname(url)] }).end(files[url]);
    const file = path.join(site, url.endsWith("/") ? url + "index.html" : url);
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return res.writeHead(404).end();
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// A fresh headless Chromium with one tab on the emulated phone.
async function browser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hopshot-figures-"));
  const flags = ["--headless=new", "--no-first-run", "--mute-audio", "--remote-debugging-port=0", "--user-data-dir=" + profile,
                 "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "about:blank"];
  if (process.getuid && process.getuid() === 0) flags.unshift("--no-sandbox");
  const child = spawn("chromium", flags, { stdio: ["ignore", "ignore", "pipe"] });
  const url = await new Promise((resolve, reject) => {
    let text = "";
    child.stderr.on("data", (chunk) => {
      text += chunk;
      const m = text.match(/DevTools listening on (ws:\S+)/);
      if (m) resolve(m[1]);
    });
    child.on("exit", (code) => reject(new Error("chromium exited with " + code)));
  });
  const socket = new WebSocket(url, { perMessageDeflate: false });
  await new Promise((resolve) => socket.on("open", resolve));
  let nextId = 1;
  const waiting = new Map();
  const consoleLines = [];
  socket.on("message", (data) => {
    const m = JSON.parse(data);
    if (m.id && waiting.has(m.id)) { waiting.get(m.id)(m); waiting.delete(m.id); }
    if (m.method === "Runtime.consoleAPICalled") consoleLines.push(m.params.args.map((a) => String(a.value)).join(" "));
  });
  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    const id = nextId++;
    waiting.set(id, (m) => (m.error ? reject(new Error(method + ": " + JSON.stringify(m.error))) : resolve(m.result)));
    socket.send(JSON.stringify({ id, method, params, sessionId }));
  });
  const { targetId } = await send("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
  const tab = (method, params) => send(method, params, sessionId);
  await tab("Page.enable");
  await tab("Performance.enable");
  await tab("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await tab("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await tab("Emulation.setUserAgentOverride", { userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Mobile Safari/537.36" });
  const evaluate = async (expression) => {
    const r = await tab("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(expression + ": " + r.exceptionDetails.text);
    return r.result.value;
  };
  const firstFrame = async () => {
    for (let i = 0; i < 1200; i++) {
      const ms = await evaluate("window.hopshotFirstFrameMs || 0").catch(() => 0);
      if (ms) return ms;
      await sleep(100);
    }
    const shown = await evaluate("document.getElementById('message').hidden ? '' : document.getElementById('message-text').textContent").catch((e) => e.message);
    throw new Error("no first frame in 120 s" + (shown ? ": " + shown : ""));
  };
  const close = async () => {
    socket.close();
    const exited = new Promise((resolve) => child.on("exit", resolve));
    child.kill();
    await exited;
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { tab, evaluate, firstFrame, close, consoleLines };
}

async function firstVisit(gzip) {
  const link = await slowLink(site, { rttMs: 150, bitsPerSecond: 1638400, gzip });
  const b = await browser();
  try {
    await b.tab("Page.navigate", { url: "http://127.0.0.1:" + link.port + "/" });
    const firstMs = await b.firstFrame();
    const firstAt = await b.evaluate("performance.timeOrigin + window.hopshotFirstFrameMs");
    // Until the link has been idle for 4 s: the music and the service worker's copies are in.
    for (let idle = 0, i = 0; idle < 40 && i < 1200; i++) {
      await sleep(100);
      idle = link.busy() ? 0 : idle + 1;
    }
    const bytes = (chunks) => chunks.reduce((sum, c) => sum + c.bytes, 0);
    return { firstS: firstMs / 1000, beforeMB: bytes(link.sent.filter((c) => c.at <= firstAt)) / 1e6,
             allMB: bytes(link.sent) / 1e6 };
  } finally {
    await b.close();
    link.close();
  }
}

// The share of the main thread that tasks took over 10 s of `url`, at `cpu` x throttling.
async function mainThreadShare(url) {
  const b = await browser();
  try {
    await b.tab("Page.navigate", { url });
    await b.firstFrame();
    await sleep(3000);
    await b.tab("Emulation.setCPUThrottlingRate", { rate: cpu });
    await sleep(2000);
    const metrics = async () => Object.fromEntries((await b.tab("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
    await b.evaluate("window.frames_ = 0; (function count() { window.frames_++; requestAnimationFrame(count); })(); 1");
    const before = await metrics();
    const frames0 = await b.evaluate("window.frames_");
    await sleep(10000);
    const after = await metrics();
    const frames1 = await b.evaluate("window.frames_");
    const seconds = after.Timestamp - before.Timestamp;
    return { share: (100 * (after.TaskDuration - before.TaskDuration)) / seconds, fps: (frames1 - frames0) / seconds };
  } finally {
    await b.close();
  }
}

// The frames dropped around each change of scene of the route, at `cpu` x throttling from the start.
async function switches(base) {
  const b = await browser();
  try {
    // Each animation frame's time and the number of the game's main loop then, kept in arrays made once
    // so that looking makes no garbage for the collector.
    await b.tab("Page.addScriptToEvaluateOnNewDocument", { source: `
      window.frameTimes_ = new Float64Array(20000); window.loopFrames_ = new Int32Array(20000); window.looked_ = 0;
      requestAnimationFrame(function look(t) {
        if (window.hopshotFirstFrameMs && looked_ < frameTimes_.length) {
          frameTimes_[looked_] = t;
          loopFrames_[looked_++] = Browser.mainLoop.currentFrameNumber;
        }
        requestAnimationFrame(look);
      });` });
    await b.tab("Page.navigate", { url: base + "?offline=off&play=route.txt" });
    await b.firstFrame();
    // Throttled from the first frame on (a throttled start takes minutes): two seconds before level 1.
    await b.tab("Emulation.setCPUThrottlingRate", { rate: cpu });
    for (let i = 0; i < 1800; i++) {
      await sleep(100);
      const frame = await b.evaluate("JSON.parse(Module.UTF8ToString(Module._hopshot_state())).frame").catch(() => 0);
      if (frame >= ROUTE_END_FRAME) break;
    }
    const times = await b.evaluate("Array.from(frameTimes_.subarray(0, looked_))");
    const loops = await b.evaluate("Array.from(loopFrames_.subarray(0, looked_))");
    // The game's frame is its main loop's count less a constant: both read at once give it.
    const [gameFrame, loopFrame] = await b.evaluate(
      "[JSON.parse(Module.UTF8ToString(Module._hopshot_state())).frame, Browser.mainLoop.currentFrameNumber]");
    // The scene loads the page printed (the ?play= hook prints them), read only now: the console, reported
    // as it is written, would cost the frames something.
    await b.tab("Runtime.enable");
    await sleep(500);
    const loads = b.consoleLines.map((l) => l.match(/^frame (\d+): scene "(.*)"$/)).filter(Boolean).map((m) => [Number(m[1]), m[2]]);
    const sceneAt = (frame) => (loads.filter(([from]) => frame >= from).pop() || [0, "?"])[1];
    const scenes = loops.map((loop) => sceneAt(loop - loopFrame + gameFrame));
    const changes = [];
    for (let i = 1; i < scenes.length; i++) {
      if (scenes[i] === scenes[i - 1]) continue;
      const gaps = [];
      for (let j = Math.max(1, i - 2); j <= Math.min(times.length - 1, i + 5); j++) gaps.push(times[j] - times[j - 1]);
      changes.push({ change: scenes[i - 1] + " -> " + scenes[i], dropped: dropped(gaps), gaps });
    }
    return changes;
  } finally {
    await b.close();
  }
}

async function main() {
  console.log(`figures of ${site} (${new Date().toISOString()}, load ${os.loadavg().map((l) => l.toFixed(1)).join(" ")})`);
  if (wanted.includes("first-visit")) {
    for (const gzip of [false, true]) {
      const runs = [];
      for (let i = 0; i < rounds; i++) runs.push(await firstVisit(gzip));
      const list = (key, digits) => runs.map((r) => r[key].toFixed(digits)).join(", ");
      console.log(`first visit, ${gzip ? "gzipping" : "plain"} host: first frame ${median(runs.map((r) => r.firstS)).toFixed(2)} s ` +
                  `(${list("firstS", 2)}), ${median(runs.map((r) => r.beforeMB)).toFixed(3)} MB before it (${list("beforeMB", 3)}), ` +
                  `${median(runs.map((r) => r.allMB)).toFixed(3)} MB in all (${list("allMB", 3)})`);
    }
  }
  const server = await serve();
  const base = "http://127.0.0.1:" + server.address().port + "/";
  if (wanted.includes("menu")) {
    const game = [];
    const trivial = [];
    for (let i = 0; i < rounds; i++) {
      trivial.push(await mainThreadShare(base + "trivial.html"));
      game.push(await mainThreadShare(base + "?offline=off"));
    }
    const list = (runs) => runs.map((r) => r.share.toFixed(1) + "% at " + r.fps.toFixed(0) + " fps").join(", ");
    console.log(`main menu at ${cpu}x CPU: ${median(game.map((r) => r.share)).toFixed(1)}% of the main thread (${list(game)}); ` +
                `trivial WebGL page ${median(trivial.map((r) => r.share)).toFixed(1)}% (${list(trivial)})`);
  }
  if (wanted.includes("switches")) {
    const byChange = new Map();
    for (let i = 0; i < rounds; i++) {
      for (const c of await switches(base)) {
        if (!byChange.has(c.change)) byChange.set(c.change, []);
        byChange.get(c.change).push(c);
      }
    }
    for (const [change, runs] of byChange) {
      console.log(`${change} at ${cpu}x CPU: ${median(runs.map((r) => r.dropped))} frames dropped (` +
                  runs.map((r) => r.dropped + " [" + r.gaps.map((g) => g.toFixed(0)).join(" ") + " ms]").join(", ") + ")");
    }
  }
  server.close();
}

main().catch((e) => {
  console.error("perf_figures: " + e.message);
  process.exit(1);
});
