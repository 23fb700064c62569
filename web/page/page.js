// Loads the game into the page: checks what the browser can do, downloads the code and data with a bar and
// an integrity check, keeps the saves in IndexedDB, and pauses sound while the page cannot be seen.
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  // The game keeps its settings file in SDL's preferences folder, which is this one in the browser.
  const saveFolder = "/libsdl/hopshot";
  const scriptFile = "/play.txt";
  const el = (id) => document.getElementById(id);
  const canvas = el("canvas");
  let stopped = false;

  function fail(text, canRetry) {
    if (stopped) return;
    stopped = true;
    console.error("hopshot: " + text);
    el("loading").hidden = true;
    canvas.style.visibility = "hidden";
    el("message-text").textContent = text;
    el("retry").hidden = !canRetry;
    el("message").hidden = false;
  }
  el("retry").addEventListener("click", () => location.reload());

  let noticeTimer = 0;
  function notice(text) {
    console.warn("hopshot: " + text);
    el("notice").textContent = text;
    el("notice").hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { el("notice").hidden = true; }, 8000);
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("This browser cannot run WebAssembly, which Hopshot needs. A current Chrome, Firefox, Safari or Edge can.", false);
    return;
  }
  const webgl = !!document.createElement("canvas").getContext("webgl");
  const software = !webgl || params.get("renderer") === "software";
  if (!webgl) notice("WebGL is not available: Hopshot draws without the graphics chip, which may be slower.");

  if ("serviceWorker" in navigator && params.get("offline") !== "off") {
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("hopshot: no offline copy: " + e));
  }

  // Saves: the settings folder lives in memory over IndexedDB, copied in before the game starts and out
  // after every change of the store and whenever the page is hidden. One IndexedDB transaction carries
  // each copy, so a failure mid-write loses that change only.
  let storage = true;
  let syncing = false;
  let syncAgain = false;
  function storageRefused(error) {
    if (!storage) return;
    storage = false;
    console.warn("hopshot: browser storage refused: " + error);
    notice("This browser does not let Hopshot save: progress lasts until the page is closed.");
  }
  function saveToBrowser() {
    if (!storage || typeof FS === "undefined") return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) storageRefused(error);
      else if (syncAgain) { syncAgain = false; saveToBrowser(); }
    });
  }
  function mountSaves() {
    FS.mkdirTree(saveFolder);
    if (!window.indexedDB) {
      storageRefused("no IndexedDB");
      return;
    }
    try {
      FS.mount(IDBFS, {}, saveFolder);
    } catch (error) {
      storageRefused(error);
      return;
    }
    addRunDependency("saves");
    FS.syncfs(true, (error) => {
      if (error) storageRefused(error);
      removeRunDependency("saves");
    });
  }

  // The page hidden: the game pauses a running level (it gets no more frames until the page shows again),
  // the saves are written and the sound is silenced.
  let resumeSound = false;
  document.addEventListener("visibilitychange", () => {
    if (document.hidden && window.Module && Module._hopshot_page_hidden) Module._hopshot_page_hidden();
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (document.hidden) {
      saveToBrowser();
      resumeSound = !!audio && audio.state === "running";
      if (resumeSound) audio.suspend();
    } else if (audio && resumeSound) {
      audio.resume();
    }
  });
  window.addEventListener("pagehide", saveToBrowser);
  for (const name of ["gesturestart", "dblclick"]) document.addEventListener(name, (e) => e.preventDefault());
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });

  // What the game is started with. Test hooks: ?play=FILE (a headless input file on this site, played in
  // fixed frames on a fresh store from the loading scene, scene loads printed), ?scene=NAME, ?fps.
  const args = [];
  const scene = params.get("scene");
  if (scene && /^[A-Za-z0-9_]+$/.test(scene)) args.push("--scene", scene);
  if (params.has("fps")) args.push("--fps");
  let playUrl = null;
  if (params.get("play")) {
    playUrl = new URL(params.get("play"), location.href);
    if (playUrl.origin !== location.origin) { fail("The input file must come from this site.", false); return; }
    args.push("--scene", "Load_0", "--fresh-store", "--input", scriptFile, "--trace");
  }

  // Downloads one file of the build with progress, and checks it is the one the build describes.
  async function download(name, expected, progress) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
    const reader = response.body.getReader();
    const bytes = new Uint8Array(expected.size);
    let got = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (got + value.length > bytes.length) throw new Error(name + " is larger than this build's");
      bytes.set(value, got);
      got += value.length;
      progress(value.length);
    }
    if (got !== expected.size) throw new Error(name + " is " + got + " bytes, this build's is " + expected.size);
    if (window.crypto && crypto.subtle) {
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      const hex = Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
      if (hex !== expected.sha256) throw new Error(name + " is damaged");
    }
    return bytes.buffer;
  }

  async function start() {
    const buildResponse = await fetch("build.json", { cache: "no-cache" });
    if (!buildResponse.ok) throw new Error("build.json: " + buildResponse.status);
    const build = await buildResponse.json();
    const total = build.files["hopshot.wasm"].size + build.files["hopshot.data"].size;
    let loaded = 0;
    const progress = (n) => { loaded += n; el("bar-fill").style.width = (100 * loaded / total).toFixed(1) + "%"; };
    const [wasm, data, script] = await Promise.all([
      download("hopshot.wasm", build.files["hopshot.wasm"], progress),
      download("hopshot.data", build.files["hopshot.data"], progress),
      playUrl ? fetch(playUrl).then((r) => { if (!r.ok) throw new Error("input file: " + r.status); return r.text(); }) : null,
    ]);
    window.Module = {
      canvas: canvas,
      arguments: args,
      wasmBinary: wasm,
      getPreloadedPackage: () => data,
      preRun: [() => {
        mountSaves();
        if (software) ENV.SDL_RENDER_DRIVER = "software";
        if (script !== null) FS.writeFile(scriptFile, script);
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => fail("Hopshot could not load (" + what + "). Check the connection and try again.", true),
      onExit: (status) => { if (status !== 0) fail("Hopshot could not start (its files may be damaged). Try again.", true); },
      hopshotStoreWritten: saveToBrowser,
    };
    const code = document.createElement("script");
    code.src = "hopshot.js";
    code.onerror = () => fail("Hopshot could not load its code. Check the connection and try again.", true);
    document.body.appendChild(code);
    waitForFirstFrame();
  }

  // The loading screen stays until the game has drawn its first frame.
  function waitForFirstFrame() {
    if (stopped) return;
    if (typeof Browser !== "undefined" && Browser.mainLoop && Browser.mainLoop.currentFrameNumber > 0) {
      window.hopshotFirstFrameMs = performance.now();
      el("loading").hidden = true;
      return;
    }
    requestAnimationFrame(waitForFirstFrame);
  }

  window.addEventListener("error", (e) => fail("Hopshot could not load (" + e.message + "). Try again.", true));
  window.addEventListener("unhandledrejection", (e) => fail("Hopshot could not load (" + e.reason + "). Try again.", true));
  start().catch((e) => fail("Hopshot could not load (" + e.message + "). Check the connection and try again.", true));
})();
