// Loads the game into the page: checks what the browser can do, downloads the code and data with a bar and
// an integrity check, keeps the saves in IndexedDB, and pauses sound while the page cannot be seen.
"use strict";
(function () {
  // The query is outside input: only its first few kilobytes are read at all.
  const params = new URLSearchParams(location.search.slice(0, 4096));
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
  // The game tells the page of each change of the store from inside a frame (a level's first frame writes
  // one, and has its level to build): the copy waits for time the page has to spare, a second at most.
  let saveQueued = false;
  function saveSoon() {
    if (saveQueued) return;
    saveQueued = true;
    const run = () => { saveQueued = false; saveToBrowser(); };
    if (window.requestIdleCallback) requestIdleCallback(run, { timeout: 1000 });
    else setTimeout(run, 0);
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

  // The picture at whole device pixels: the largest 9:16 rectangle of them the viewport holds, its corner
  // on a device pixel, so that the game's pixels map one to one onto the screen's at any pixel ratio (a
  // canvas stretched by a fraction of a pixel repeats a row or a column). The size in CSS pixels is a
  // quarter of a device pixel over, so that the game, which takes the canvas's CSS size times the ratio
  // and drops the fraction, makes exactly that many.
  function layOut() {
    const ratio = window.devicePixelRatio || 1;
    const across = Math.round(innerWidth * ratio);
    const down = Math.round(innerHeight * ratio);
    const width = Math.min(across, Math.floor(down * 9 / 16));
    const height = Math.min(down, Math.floor(width * 16 / 9));
    for (const box of [canvas, el("loading")]) {
      box.style.left = Math.floor((across - width) / 2) / ratio + "px";
      box.style.top = Math.floor((down - height) / 2) / ratio + "px";
      box.style.width = (width + 0.25) / ratio + "px";
      box.style.height = (height + 0.25) / ratio + "px";
      box.style.transform = "none";
    }
  }
  window.addEventListener("resize", layOut);
  layOut();

  // A phone: after the first tap the page fills the screen and holds portrait where the browser lets it.
  // Wherever the phone still lies on its side, a picture asks to turn it, and a running level pauses as
  // it would when the page is hidden. A desktop's landscape window keeps the picture between bars.
  const touchFirst = matchMedia("(pointer: coarse)");
  const sidewaysPhone = () => touchFirst.matches && innerWidth > innerHeight && innerHeight < 600;
  let sideways = false;
  function checkSideways() {
    const now = sidewaysPhone();
    if (now === sideways) return;
    sideways = now;
    document.documentElement.classList.toggle("sideways", now);
    if (now && window.Module && Module._hopshot_page_hidden) Module._hopshot_page_hidden();
  }
  window.addEventListener("resize", checkSideways);
  touchFirst.addEventListener("change", checkSideways);
  checkSideways();
  document.addEventListener("touchend", () => {
    const root = document.documentElement;
    if (!touchFirst.matches || document.fullscreenElement || !root.requestFullscreen ||
        matchMedia("(display-mode: fullscreen)").matches) return;
    root.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock("portrait") : null)
      .catch(() => {});
  }, { once: true, capture: true });
  for (const name of ["gesturestart", "dblclick"]) document.addEventListener(name, (e) => e.preventDefault());
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });

  // What the game is started with. Test hooks: ?play=FILE (a headless input file on this site, played in
  // fixed frames on a fresh store from the loading scene, scene loads printed), ?scene=NAME, ?fps.
  const args = [];
  const scene = params.get("scene");
  if (scene && /^[A-Za-z0-9_]+$/.test(scene)) args.push("--scene", scene);
  if (params.has("fps")) args.push("--fps");
  // A shared level: ?map=CODE opens it on the game's screen for it (Play, Edit a copy). The code reaches
  // the game as an argument, data only: URL-decoded, cut one past the longest code there is (so an overlong
  // one is still refused as such), never part of a path or of anything run. The game checks it whole and
  // shows a bad one's message itself.
  const sharedCode = params.get("map");
  if (sharedCode !== null && !scene && !params.get("play")) args.push("--link", sharedCode.slice(0, 401));
  let playUrl = null;
  if (params.get("play")) {
    playUrl = new URL(params.get("play"), location.href);
    if (playUrl.origin !== location.origin) { fail("The input file must come from this site.", false); return; }
    args.push("--scene", "Load_0", "--fresh-store", "--input", scriptFile, "--trace");
  }

  // Downloads one file of the build with progress, and checks it is the one the build describes.
  // `progress(left, all)` hears how many of its bytes are still to come over the network, of how many: a
  // compressed download counts its compressed bytes.
  async function download(name, expected, progress) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
    const sent = response.headers.get("Content-Encoding") ? Number(response.headers.get("Content-Length")) || expected.size : expected.size;
    progress(sent, sent);
    const reader = response.body.getReader();
    const bytes = new Uint8Array(expected.size);
    let got = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (got + value.length > bytes.length) throw new Error(name + " is larger than this build's");
      bytes.set(value, got);
      got += value.length;
      progress(sent * (1 - got / expected.size), sent);
    }
    if (got !== expected.size) throw new Error(name + " is " + got + " bytes, this build's is " + expected.size);
    if (window.crypto && crypto.subtle) {
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      const hex = Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
      if (hex !== expected.sha256) throw new Error(name + " is damaged");
    }
    return bytes.buffer;
  }

  // The bar: the part still to come, and how many megabytes that is.
  function showProgress(left, total) {
    el("bar-fill").style.width = (100 * (1 - left / total)).toFixed(1) + "%";
    el("bar").setAttribute("aria-valuenow", Math.round(100 * (1 - left / total)));
    el("bar-text").textContent = left > 0 ? (left / 1e6).toFixed(1) + " MB left" : "Starting";
  }

  const musicFolder = "/content/music/";
  let build = null;

  async function start() {
    const buildResponse = await fetch("build.json", { cache: "no-cache" });
    if (!buildResponse.ok) throw new Error("build.json: " + buildResponse.status);
    build = await buildResponse.json();
    // The code, the program and the data come together; the sizes are known once each answers.
    const names = ["hopshot.js", "hopshot.wasm", "hopshot.data"];
    const left = {};
    const all = {};
    for (const name of names) left[name] = all[name] = build.files[name].size;
    const sum = (counts) => Object.values(counts).reduce((a, b) => a + b, 0);
    const progress = (name) => (bytesLeft, bytesInAll) => {
      left[name] = bytesLeft;
      all[name] = bytesInAll;
      showProgress(sum(left), sum(all));
    };
    const [code, wasm, data, script] = await Promise.all([
      ...names.map((name) => download(name, build.files[name], progress(name))),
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
        // The tracks arrive after the first frame: until then each is an empty file the game knows by name.
        FS.mkdirTree(musicFolder);
        for (const track of build.music) FS.writeFile(musicFolder + track.slice(track.lastIndexOf("/") + 1), new Uint8Array(0));
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => fail("Hopshot could not load (" + what + "). Check the connection and try again.", true),
      onExit: (status) => { if (status !== 0) fail("Hopshot could not start (its files may be damaged). Try again.", true); },
      hopshotStoreWritten: saveSoon,
    };
    const tag = document.createElement("script");
    tag.src = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
    tag.onerror = () => fail("Hopshot could not load its code. Check the connection and try again.", true);
    document.body.appendChild(tag);
    waitForFirstFrame();
  }

  // The music, after the first frame: the track the game wants first, then the rest, one at a time. Through
  // the service worker once it is in charge, which keeps each track for offline play.
  async function fetchMusic() {
    if ("serviceWorker" in navigator && params.get("offline") !== "off" && !navigator.serviceWorker.controller) {
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true });
        setTimeout(resolve, 10000);
      });
    }
    const state = JSON.parse(Module.UTF8ToString(Module._hopshot_state()));
    const wanted = "music/" + (state && state.music) + ".ogg";
    const tracks = build.music.slice().sort((a, b) => (b === wanted) - (a === wanted));
    for (const track of tracks) {
      let bytes;
      try {
        bytes = await download(track, build.files[track], () => {});
      } catch (e) {
        console.warn("hopshot: no music " + track + ": " + e.message);
        continue;
      }
      FS.writeFile(musicFolder + track.slice(track.lastIndexOf("/") + 1), new Uint8Array(bytes));
      Module._hopshot_music_arrived();
    }
  }

  // The loading screen stays until the game has drawn its first frame.
  function waitForFirstFrame() {
    if (stopped) return;
    if (typeof Browser !== "undefined" && Browser.mainLoop && Browser.mainLoop.currentFrameNumber > 0) {
      window.hopshotFirstFrameMs = performance.now();
      el("loading").hidden = true;
      if (sideways) Module._hopshot_page_hidden();
      fetchMusic().catch((e) => console.warn("hopshot: no music: " + e));
      return;
    }
    requestAnimationFrame(waitForFirstFrame);
  }

  window.addEventListener("error", (e) => fail("Hopshot could not load (" + e.message + "). Try again.", true));
  window.addEventListener("unhandledrejection", (e) => fail("Hopshot could not load (" + e.reason + "). Try again.", true));
  start().catch((e) => fail("Hopshot could not load (" + e.message + "). Check the connection and try again.", true));
})();
