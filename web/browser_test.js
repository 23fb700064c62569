// The browser build in a real browser: headless Chromium, driven over its DevTools protocol, opens the
// page served on 127.0.0.1 and checks that
//   - the first-play script, fed through the page's ?play= hook, reaches the same scenes in the same
//     frames as the native headless runner;
//   - a setting changed with a touch is still set after a reload (IndexedDB);
//   - a first visit over a slow link shared by the page and its service worker (the test's own server)
//     moves each file once, reaches the first frame, starts the music once it has arrived and plays
//     offline after it; the time to the first frame is printed;
//   - a desktop's landscape window shows the 9:16 picture between bars, drawn at the device's pixels,
//     and a phone on its side asks to be turned and pauses a running level;
//   - hiding the page pauses a running level;
//   - a browser that refuses storage still plays, with one notice;
//   - a damaged .data or a missing .wasm shows a message with a retry button, not a blank canvas;
//   - a new build replaces the one the service worker keeps;
//   - after the first visit the page starts offline;
//   - a link ?map=CODE opens the level's screen (offline too) and plays it, a bad one shows its message,
//     writes nothing and leads to the menu, and the editor pastes a link and copies its own.
// It saves screenshots of the menu and of a level next to the site. With --figures it also prints the time
// to the first frame and the frames per second on Level_8 with WebGL and with the software renderer.
//   node web/browser_test.js SITE_DIR NATIVE_HOPSHOT [--figures]
"use strict";
const { spawn, spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const WebSocket = require("ws");
const { slowLink } = require("./slow_link.js");

const root = path.resolve(__dirname, "..");
const [siteArg, nativeArg, ...flags] = process.argv.slice(2);
if (!siteArg || !nativeArg) {
  console.error("usage: node web/browser_test.js SITE_DIR NATIVE_HOPSHOT [--figures]");
  process.exit(2);
}
const site = path.resolve(siteArg);
const figures = flags.includes("--figures");
const children = [];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
let lastTab = null;

function check(ok, what) {
  console.log((ok ? "ok    " : "FAIL  ") + what);
  if (!ok) failures++;
}

// Starts a program and resolves with the first match of `pattern` in its output.
function start(command, args, pattern, stream) {
  const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
  children.push(child);
  return new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error(command + " did not start: " + text)), 30000);
    child[stream].on("data", (chunk) => {
      text += chunk;
      const m = text.match(pattern);
      if (m) { clearTimeout(timer); resolve({ child, match: m }); }
    });
    child.on("exit", (code) => reject(new Error(command + " exited with " + code + ": " + text)));
  });
}

class DevTools {
  constructor(url) {
    this.socket = new WebSocket(url, { perMessageDeflate: false });
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.socket.on("message", (data) => {
      const message = JSON.parse(data);
      if (message.id && this.waiting.has(message.id)) {
        const { resolve, reject } = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error)));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    });
    this.opened = new Promise((resolve, reject) => { this.socket.on("open", resolve); this.socket.on("error", reject); });
  }
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }
}

// One tab with its console collected.
class Tab {
  constructor(devtools, sessionId) {
    this.devtools = devtools;
    this.sessionId = sessionId;
    this.console = [];
    devtools.listeners.push((m) => {
      if (m.sessionId !== sessionId || m.method !== "Runtime.consoleAPICalled") return;
      this.console.push(m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || "")).join(" "));
    });
  }
  send(method, params) { return this.devtools.send(method, params, this.sessionId); }
  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails) throw new Error(expression + ": " + result.exceptionDetails.text);
    return result.result.value;
  }
  async open(url) {
    this.console = [];
    await this.send("Page.navigate", { url });
  }
  async until(what, test, seconds = 60) {
    for (let waited = 0; waited < seconds * 10; waited++) {
      const value = await Promise.resolve().then(test).catch(() => undefined);
      if (value) return value;
      await sleep(100);
    }
    throw new Error("timed out waiting for " + what);
  }
  firstFrame() { return this.until("the first frame", () => this.evaluate("window.hopshotFirstFrameMs || 0")); }
  state() { return this.evaluate("JSON.parse(Module.UTF8ToString(Module._hopshot_state()))"); }
  async screenshot(file) {
    const shot = await this.send("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(file, Buffer.from(shot.data, "base64"));
  }
  // A tap on the canvas at a fraction of its width and height.
  async tap(fx, fy) {
    const box = await this.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()");
    const point = { x: box[0] + fx * box[2], y: box[1] + fy * box[3], id: 1 };
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    await sleep(100);
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  messageShown() { return this.evaluate("!document.getElementById('message').hidden && document.getElementById('message-text').textContent"); }
}

function nativeScenes(script) {
  const run = spawnSync(nativeArg, ["--headless", "--scene", "Load_0", "--fresh-store", "--frames", "1200", "--input", script, "--trace"], { encoding: "utf8" });
  if (run.status !== 0) throw new Error("native run failed: " + run.stderr);
  return run.stderr.split("\n").filter((l) => l.startsWith("frame "));
}

function upToLevel2(lines) {
  const end = lines.findIndex((l) => l.includes('"Level_2"'));
  return end < 0 ? lines : lines.slice(0, end + 1);
}

// A copy of the site with one file damaged or missing, for the load failure checks.
function brokenCopy(into, change) {
  fs.mkdirSync(into, { recursive: true });
  fs.cpSync(site, into, { recursive: true });
  change(into);
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "hopshot-browser-"));
  const served = path.join(work, "site");
  fs.mkdirSync(served);
  fs.symlinkSync(site, path.join(served, "game"));
  fs.mkdirSync(path.join(served, "test"));
  const script = path.join(root, "tests", "replays", "first_play.txt");
  fs.copyFileSync(script, path.join(served, "test", "first_play.txt"));
  brokenCopy(path.join(served, "bad-data"), (dir) => {
    const data = fs.readFileSync(path.join(dir, "hopshot.data"));
    for (let i = 1000; i < data.length; i += 997) data[i] ^= 0x5a;
    fs.writeFileSync(path.join(dir, "hopshot.data"), data);
  });
  brokenCopy(path.join(served, "no-wasm"), (dir) => fs.unlinkSync(path.join(dir, "hopshot.wasm")));
  const renewed = path.join(served, "renewed");
  brokenCopy(renewed, () => {});

  const server = await start("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "0", "--directory", served],
                             /port (\d+)/, "stdout");
  const base = "http://127.0.0.1:" + server.match[1] + "/";
  const browser = await start("chromium", ["--headless=new", "--no-sandbox", "--no-first-run", "--mute-audio",
                                           "--remote-debugging-port=0", "--user-data-dir=" + path.join(work, "profile"),
                                           "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "about:blank"],
                              /DevTools listening on (ws:\S+)/, "stderr");
  const devtools = new DevTools(browser.match[1]);
  await devtools.opened;
  const newTab = async (browserContextId) => {
    const { targetId } = await devtools.send("Target.createTarget", { url: "about:blank", browserContextId });
    const { sessionId } = await devtools.send("Target.attachToTarget", { targetId, flatten: true });
    const tab = new Tab(devtools, sessionId);
    await tab.send("Runtime.enable");
    await tab.send("Page.enable");
    await tab.send("Emulation.setDeviceMetricsOverride", { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });
    await tab.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    tab.targetId = targetId;
    lastTab = tab;
    return tab;
  };
  const tab = await newTab();
  devtools.listeners.push((m) => {
    if (m.method === "Runtime.exceptionThrown") tab.console.push("exception: " + m.params.exceptionDetails.exception?.description);
  });

  // A first visit over a slow link (150 ms round trips, 1.6384 Mbit/s down) that the page and its service
  // worker share, behind a host that gzips as most do, in a browser context of its own (nothing cached): each file crosses the link once, the
  // music comes after the first frame and plays once it is there, and the page then starts offline.
  const link = await slowLink(site, { rttMs: 150, bitsPerSecond: 1638400, gzip: true });
  const { browserContextId } = await devtools.send("Target.createBrowserContext");
  const visitor = await newTab(browserContextId);
  await visitor.send("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  const linkBase = "http://127.0.0.1:" + link.port + "/";
  await visitor.open(linkBase);
  const visitFirstFrame = await visitor.until("the first frame over the slow link", () => visitor.evaluate("window.hopshotFirstFrameMs || 0"), 180);
  const visitBuild = JSON.parse(fs.readFileSync(path.join(site, "build.json"), "utf8"));
  const wanted = ["/", "/hopshot.css", "/page.js", "/build.json", "/sw.js", "/manifest.webmanifest", "/title.png", "/icon-192.png", "/icon-512.png",
                  "/icon-maskable-192.png", "/icon-maskable-512.png", ...Object.keys(visitBuild.files).map((f) => "/" + f)];
  const fetched = (p) => link.log.filter((e) => e.path === p && e.status === 200 && e.doneAt).length;
  await visitor.until("every file over the link", () => wanted.every((p) => fetched(p) > 0) && !link.busy(), 120).catch(() => {});
  const visitState = await visitor.until("the music", async () => { const st = await visitor.state(); return st.music_playing && st; }, 30)
    .catch(() => visitor.state());
  await visitor.until("the offline copy", () => visitor.evaluate("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)"), 30)
    .catch(() => {});
  await sleep(1000);
  const counts = {};
  for (const e of link.log) if (e.status === 200) counts[e.path] = (counts[e.path] || 0) + 1;
  const notOnce = wanted.filter((p) => counts[p] !== 1).concat(Object.keys(counts).filter((p) => !wanted.includes(p) && counts[p] > 1));
  const sent = link.sent.reduce((a, c) => a + c.bytes, 0);
  console.log("figure: first visit over the slow link: first frame " + (visitFirstFrame / 1000).toFixed(1) + " s, " +
              (sent / 1e6).toFixed(2) + " MB over the link in all");
  check(notOnce.length === 0, "a first visit moves each file over the link once: " +
        (notOnce.length ? "not once: " + notOnce.map((p) => p + " " + (counts[p] || 0) + "x").join(", ") : wanted.length + " files"));
  check(visitState && visitState.scene === "Main" && visitState.music === "menus" && visitState.music_playing,
        "the first frame is the menu and its music plays once it has arrived: " + JSON.stringify(visitState));
  link.stop();
  await visitor.open(linkBase);
  const offlineVisit = await visitor.firstFrame().catch(() => 0);
  check(offlineVisit > 0 && (await visitor.state()).music_playing, "after the first visit the page and its music start with the host gone");
  await devtools.send("Target.disposeBrowserContext", { browserContextId });
  link.close();
  lastTab = tab;

  // The first play, through the page's hook, against the native run.
  const expected = upToLevel2(nativeScenes(script));
  await tab.open(base + "game/?offline=off&play=../test/first_play.txt");
  await tab.firstFrame();
  await tab.until("level 1", () => tab.console.some((l) => l.includes('"Level_1"')));
  await sleep(3000);
  await tab.screenshot(path.join(site, "..", "level.png"));
  await tab.until("level 2", () => tab.console.some((l) => l.includes('"Level_2"')), 120);
  const played = upToLevel2(tab.console.filter((l) => l.startsWith("frame ")));
  check(JSON.stringify(played) === JSON.stringify(expected),
        "first play reaches the native run's scenes in the same frames: " + played.join(", "));

  // A setting changed with a touch survives a reload.
  await tab.open(base + "game/");
  await tab.firstFrame();
  await sleep(1500);
  await tab.screenshot(path.join(site, "..", "menu.png"));
  const settings = "FS.analyzePath('/libsdl/hopshot/settings.txt').exists ? " +
                   "FS.readFile('/libsdl/hopshot/settings.txt', { encoding: 'utf8' }) : ''";
  const songBefore = /Song=0/.test(await tab.evaluate(settings)) ? 0 : 1;
  await tab.tap(0.5, 0.526);  // the sound switch of the main menu
  await tab.until("the switch saved", async () => /Song=\d/.test(await tab.evaluate(settings)) &&
                                                 /Song=0/.test(await tab.evaluate(settings)) !== (songBefore === 0), 10);
  await sleep(500);
  await tab.open(base + "game/");
  await tab.firstFrame();
  const after = await tab.evaluate(settings);
  check(/Song=(\d)/.test(after) && Number(after.match(/Song=(\d)/)[1]) === 1 - songBefore,
        "the sound switch turned by touch is still turned after a reload: " + JSON.stringify(after.trim()));

  // A shared link at a phone's 360x640: ?map=CODE opens the level's own screen and its Play the level; a bad
  // code shows its message there, writes nothing and leads to the menu. (Offline: at the end.)
  const sharedCode = spawnSync(nativeArg, ["--map-code", "7"], { encoding: "utf8" }).stdout.trim();
  const screenAt = (worldY) => 0.5 - worldY / 10.4;  // the menus' camera is 10.4 units high
  const scene = async () => (await tab.state()).scene;
  await tab.send("Emulation.setDeviceMetricsOverride", { width: 360, height: 640, deviceScaleFactor: 2, mobile: true });
  await tab.open(base + "game/?map=" + sharedCode);
  await tab.firstFrame();
  const linkScreen = await tab.until("the link's screen", async () => (await scene()) === "MapLink" && "MapLink", 20).catch(() => scene());
  await sleep(800);
  await tab.screenshot(path.join(site, "..", "link.png"));
  await tab.tap(0.5, screenAt(0.7));  // Play
  const linkLevel = await tab.until("the shared level", async () => (await scene()) === "Level_1" && "Level_1", 20).catch(() => scene());
  check(linkScreen === "MapLink" && linkLevel === "Level_1", "a link ?map=CODE opens the level's screen and Play plays it: " + linkScreen + " then " + linkLevel);
  const savesBefore = await tab.evaluate(settings);
  await tab.open(base + "game/?map=" + encodeURIComponent(sharedCode.slice(0, 40) + "<b>"));
  await tab.firstFrame();
  const badScreen = await tab.until("the bad link's screen", async () => (await scene()) === "MapLink" && "MapLink", 20).catch(() => scene());
  await sleep(800);
  await tab.screenshot(path.join(site, "..", "link-bad.png"));
  const untouched = (await tab.evaluate(settings)) === savesBefore && !(await tab.evaluate("FS.analyzePath('/libsdl/hopshot/my-levels').exists"));
  await tab.tap(0.5, screenAt(-0.3));  // Main menu
  const afterBad = await tab.until("the menu", async () => (await scene()) === "Main" && "Main", 20).catch(() => scene());
  check(badScreen === "MapLink" && untouched && afterBad === "Main",
        "a bad ?map= shows its message, writes nothing, then the menu: " + badScreen + ", saves untouched " + untouched + ", then " + afterBad);

  // The editor's Paste reads the clipboard from the tap, and Copy link puts the page's link to the map there.
  await devtools.send("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"], origin: base.slice(0, -1) });
  await tab.open(base + "game/?scene=Editor");
  await tab.firstFrame();
  await sleep(500);
  await tab.evaluate("navigator.clipboard.writeText(" + JSON.stringify("see https://example.org/?map=" + sharedCode) + ")").catch(() => {});
  const moreAt = [(2.49 + 2.925) / 5.85, 0.95];  // the menu: the last of the bar's seven buttons (the check is there)
  await tab.tap(...moreAt);
  await sleep(300);
  await tab.tap(0.5 + 1.4 / 5.85, screenAt(1.05));  // Paste code
  await sleep(800);
  await tab.tap(0.5 - 1.4 / 5.85, screenAt(1.05));  // Copy link
  await sleep(800);
  await tab.screenshot(path.join(site, "..", "editor-link.png"));
  const copied = await tab.evaluate("navigator.clipboard.readText()").catch((e) => "(" + e.message + ")");
  check(copied === base + "game/?map=" + sharedCode, "the editor pastes a link from the clipboard and copies the page's link to it: " + JSON.stringify(copied));
  // Save keeps it in My levels, which a reload finds in IndexedDB.
  await tab.tap(0.5 - 1.4 / 5.85, screenAt(1.95));  // Save
  const kept = "FS.analyzePath('/libsdl/hopshot/my-levels/level-0001.txt').exists ? " +
               "FS.readFile('/libsdl/hopshot/my-levels/level-0001.txt', { encoding: 'utf8' }) : ''";
  await tab.until("the level saved", async () => (await tab.evaluate(kept)) !== "", 10).catch(() => {});
  await sleep(1500);  // the copy to IndexedDB waits for the page's spare time, a second at most
  await tab.open(base + "game/?scene=MyLevels");
  await tab.firstFrame();
  await sleep(800);
  await tab.screenshot(path.join(site, "..", "my-levels.png"));
  const keptAfter = await tab.evaluate(kept);
  check(keptAfter === sharedCode + "\n", "a level saved in the editor is in My levels after a reload: " + JSON.stringify(keptAfter.slice(0, 40)));
  await tab.send("Emulation.setDeviceMetricsOverride", { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });

  // The picture keeps 9:16 in a desktop's landscape window (bars beside it) and draws with every device pixel.
  await tab.send("Emulation.setTouchEmulationEnabled", { enabled: false });
  await tab.send("Emulation.setDeviceMetricsOverride", { width: 960, height: 540, deviceScaleFactor: 2, mobile: false });
  await sleep(1000);
  const layout = await tab.evaluate("(() => { const c = document.getElementById('canvas'); const r = c.getBoundingClientRect(); " +
                                    "return { left: r.left, top: r.top, width: r.width, height: r.height, pixels: [c.width, c.height], " +
                                    "scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight], " +
                                    "turn: getComputedStyle(document.getElementById('turn')).display }; })()");
  await tab.screenshot(path.join(site, "..", "landscape.png"));
  check(Math.abs(layout.height - 540) < 1 && Math.abs(layout.width - 540 * 9 / 16) < 1 &&
        Math.abs(layout.left - (960 - layout.width) / 2) < 1 && Math.abs(layout.pixels[0] - 2 * layout.width) <= 2 &&
        Math.abs(layout.pixels[1] - 2 * layout.height) <= 2 && layout.scroll[0] <= 960 && layout.scroll[1] <= 540 &&
        layout.turn === "none",
        "a desktop's landscape window shows the 9:16 picture between bars, at the device's pixels: " + JSON.stringify(layout));
  // At any pixel ratio the canvas has exactly the device pixels it covers, its corner on one, so the
  // browser never stretches it by a fraction of a pixel (which repeats a row or a column).
  const unexact = [];
  for (const [width, height, ratio] of [[393, 852, 3], [844, 390, 3], [412, 915, 2.625], [360, 640, 2], [1280, 800, 1.25]]) {
    await tab.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: ratio, mobile: false });
    await sleep(300);
    const fit = await tab.evaluate("(() => { const c = document.getElementById('canvas'); const r = c.getBoundingClientRect(); " +
                                   "const d = devicePixelRatio; return [r.left * d, r.top * d, r.width * d, r.height * d, c.width, c.height]; })()");
    const whole = (v) => Math.abs(v - Math.round(v)) < 0.1;
    if (!(whole(fit[0]) && whole(fit[1]) && Math.round(fit[2]) === fit[4] && Math.round(fit[3]) === fit[5]))
      unexact.push(width + "x" + height + "@" + ratio + ": " + JSON.stringify(fit.map((v) => +v.toFixed(3))));
  }
  check(unexact.length === 0, "the canvas covers whole device pixels one to one at every pixel ratio" + (unexact.length ? ": " + unexact.join("; ") : ""));
  await tab.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await tab.send("Emulation.setDeviceMetricsOverride", { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });

  // A phone on its side: the page asks to turn it, and a running level pauses behind the picture.
  await tab.open(base + "game/?offline=off&scene=Level_1");
  await tab.firstFrame();
  await sleep(500);
  await tab.send("Emulation.setDeviceMetricsOverride", { width: 844, height: 390, deviceScaleFactor: 3, mobile: true });
  await tab.until("the turn screen", () => tab.evaluate("getComputedStyle(document.getElementById('turn')).display === 'flex'"), 10)
    .catch(() => {});
  await sleep(500);
  const sidewaysState = await tab.state();
  const turnShown = await tab.evaluate("getComputedStyle(document.getElementById('turn')).display");
  await tab.screenshot(path.join(site, "..", "sideways.png"));
  await tab.send("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await sleep(500);
  const uprightState = await tab.state();
  check(turnShown === "flex" && sidewaysState.time_scale === 0 && !uprightState.suspended &&
        await tab.evaluate("getComputedStyle(document.getElementById('turn')).display") === "none",
        "a phone on its side is asked to turn, with the level paused behind: " + JSON.stringify(sidewaysState) +
        ", upright again " + JSON.stringify(uprightState));
  await tab.send("Emulation.setDeviceMetricsOverride", { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });

  // Hiding the page pauses a running level: the level in a tab of its own, hidden by bringing the first
  // tab back to the front.
  const levelTab = await newTab();
  await devtools.send("Target.activateTarget", { targetId: levelTab.targetId });
  await levelTab.open(base + "game/?scene=Level_1");
  await levelTab.firstFrame();
  await sleep(1000);
  const running = await levelTab.state();
  await devtools.send("Target.activateTarget", { targetId: tab.targetId });
  await levelTab.until("the page hidden", () => levelTab.evaluate("document.hidden"), 10).catch(() => {});
  const hidden = await levelTab.evaluate("document.visibilityState");
  await sleep(1000);
  const paused = await levelTab.state();
  check(running.scene === "Level_1" && running.time_scale === 1 && hidden === "hidden" &&
        paused.suspended && paused.time_scale === 0,
        "hiding the page pauses a running level: before " + JSON.stringify(running) + ", page " + hidden +
        ", then " + JSON.stringify(paused));
  await devtools.send("Target.closeTarget", { targetId: levelTab.targetId });
  lastTab = tab;

  // Storage refused: the game plays from memory, with one notice.
  const refuse = await tab.send("Page.addScriptToEvaluateOnNewDocument",
                                { source: "Object.defineProperty(window, 'indexedDB', { get() { return undefined; } });" });
  await tab.open(base + "game/?offline=off&scene=Level_1");
  await tab.firstFrame();
  await sleep(1000);
  const refusedState = await tab.state();
  const noticeText = await tab.evaluate("document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent");
  const notices = tab.console.filter((l) => l.includes("does not let Hopshot save")).length;
  check(refusedState.scene === "Level_1" && refusedState.frame > 10 && /save/.test(noticeText) && notices === 1,
        "with storage refused the level plays and the page says so once: " + JSON.stringify(noticeText));
  await tab.send("Page.removeScriptToEvaluateOnNewDocument", { identifier: refuse.identifier });

  // Damaged or missing downloads.
  for (const [dir, what] of [["bad-data", "a damaged hopshot.data"], ["no-wasm", "a missing hopshot.wasm"]]) {
    await tab.open(base + dir + "/?offline=off");
    const text = await tab.until("the message", () => tab.messageShown(), 30);
    const retry = await tab.evaluate("!document.getElementById('retry').hidden");
    check(/could not/.test(text) && retry, what + " shows a message with a retry button: " + JSON.stringify(text));
  }

  // Offline after the first visit: the service worker has the build.
  await tab.open(base + "game/");
  await tab.firstFrame();
  await tab.until("the offline copy", () => tab.evaluate("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)"), 30);
  // A new build replaces the cached one: the visit that finds a new worker fetches the new files, the
  // next one runs them, and the old build's cache is gone.
  await tab.open(base + "renewed/");
  await tab.firstFrame();
  await tab.until("the renewed site's offline copy", () => tab.evaluate("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)"), 30);
  const cachesBefore = await tab.evaluate("caches.keys()");
  const marker = "// build " + Date.now();
  fs.appendFileSync(path.join(renewed, "page.js"), "\n" + marker + "\n");
  const page = fs.readFileSync(path.join(renewed, "page.js"));
  const pageRecord = JSON.stringify({ size: page.length, sha256: require("crypto").createHash("sha256").update(page).digest("hex") });
  const worker = fs.readFileSync(path.join(renewed, "sw.js"), "utf8");
  fs.writeFileSync(path.join(renewed, "sw.js"), worker.replace(/const BUILD = "([^"]+)"/, 'const BUILD = "$1-next"')
    .replace(/"page\.js": \{[^}]*\}/, '"page.js": ' + pageRecord));
  await tab.open(base + "renewed/");
  await tab.firstFrame();
  const renewedCaches = (keys) => keys.filter((k) => k.includes("/renewed/"));
  await tab.until("the new build's worker in charge", async () => {
    const keys = renewedCaches(await tab.evaluate("caches.keys()"));
    return keys.length === 1 && keys[0].endsWith("-next");
  }, 30).catch(() => {});
  await tab.open(base + "renewed/");
  await tab.firstFrame();
  const served2 = await tab.evaluate("fetch('page.js').then((r) => r.text())");
  const cachesAfter = await tab.evaluate("caches.keys()");
  check(served2.includes(marker) && renewedCaches(cachesBefore).length === 1 && renewedCaches(cachesAfter).length === 1 &&
        renewedCaches(cachesAfter)[0].endsWith("-next") && cachesAfter.some((k) => k.includes("/game/")),
        "a new build replaces the cached one on the next visit: caches " + JSON.stringify(cachesBefore) + " then " + JSON.stringify(cachesAfter));

  let offlineFirstFrame = 0;
  if (figures) {
    for (const [name, query] of [["WebGL", "?scene=Level_8&fps"], ["software", "?scene=Level_8&fps&renderer=software"]]) {
      await tab.open(base + "game/" + query);
      await tab.firstFrame();
      await sleep(6000);
      const rates = tab.console.filter((l) => / fps$/.test(l)).map((l) => parseFloat(l.split(" ")[1]));
      const renderer = tab.console.find((l) => l.includes("renderer")) || "";
      console.log("figure: Level_8 " + name + " (" + renderer + "): fps " + rates.join(", "));
    }
    for (const [how, query] of [["from the service worker's copy", ""], ["from the local server", "?offline=off"]]) {
      await tab.send("Network.enable");
      await tab.send("Network.setCacheDisabled", { cacheDisabled: query !== "" });
      await tab.send("Network.setBypassServiceWorker", { bypass: query !== "" });
      await tab.open(base + "game/" + query);
      const firstFrameMs = await tab.firstFrame();
      console.log("figure: first frame " + firstFrameMs.toFixed(0) + " ms after opening the page, " + how);
      await tab.send("Network.setCacheDisabled", { cacheDisabled: false });
      await tab.send("Network.setBypassServiceWorker", { bypass: false });
    }
  }
  server.child.kill();
  await sleep(300);
  await tab.open(base + "game/");
  offlineFirstFrame = await tab.firstFrame().catch(() => 0);
  check(offlineFirstFrame > 0, "with the server stopped the page starts from the offline copy");
  await tab.open(base + "game/?map=" + sharedCode);
  const offlineLink = await tab.firstFrame().then(() => tab.until("the link's screen", async () => (await tab.state()).scene === "MapLink", 20)).catch(() => false);
  check(offlineLink === true, "with the server stopped a link ?map=CODE still opens the level's screen");

  await devtools.send("Browser.close").catch(() => {});
}

main()
  .catch((e) => {
    console.error("FAIL  " + e.message);
    if (lastTab) console.error("the page's console ended with:\n  " + lastTab.console.slice(-15).join("\n  "));
    failures++;
  })
  .finally(() => {
    for (const child of children) if (child.exitCode === null) child.kill();
    console.log(failures ? failures + " browser check(s) failed" : "every browser check passed");
    process.exit(failures ? 1 : 0);
  });
