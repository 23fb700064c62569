#include "app/WindowRunner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <nlohmann/json.hpp>
#endif

#include "app/FirstScene.h"
#include "app/InputScript.h"
#include "app/KeyBindings.h"
#include "app/SavesFolder.h"
#include "app/ScriptPlayer.h"
#include "app/WindowInput.h"
#include "app/WindowPlacement.h"
#include "editor/MyLevels.h"
#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/sdl/LoadError.h"
#include "engine/sdl/LocalAdService.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlGamepads.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program starts up (before main), so the first-frame figure includes loading the content.
const Clock::time_point kProgramStart = Clock::now();

// A scripted run plays the headless runner's frames.
constexpr double kScriptStep = 1.0 / 60.0;
// Movement takes at most this much real time per frame, as many physics ticks as the engine allows.
constexpr double kLongestStep = engine::Engine::kMaxTicksPerFrame * engine::Engine::kFixedStep;
// Scripted taps use fingers of their own, well clear of the ones SDL numbers.
constexpr int kFirstScriptFinger = 1 << 20;
// While the player is away the loop only looks for events this often, once the game has had the frames
// it needs to act on being suspended (a level's pause lands two frames after it hears of it).
constexpr int kSuspendedWaitMs = 100;
constexpr int kFramesToSettle = 3;
constexpr const char* kFontFile = "fonts/hopshot.png";
constexpr const char* kIconFile = "icon.png";
// The window's class (X11's WM_CLASS, Wayland's app id), by which a desktop matches the window to its
// launcher: StartupWMClass in packaging/org.hopshot.Hopshot.desktop. SDL takes it from the environment,
// and otherwise from the program's file name ("hopshot-window"); a class the user set is kept.
constexpr const char* kWindowClass = "hopshot";
// The store key that remembers the player's last choice of full screen (1) or a window (0).
constexpr const char* kFullScreenKey = "Window_FullScreen";

// On a Linux desktop a window needs X11 or Wayland; elsewhere, or when SDL_VIDEODRIVER names one, let SDL try.
bool displayNamed() {
#if defined(__linux__) && !defined(__ANDROID__)
    return std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// SDL falls back to drawing nowhere when no display answers; that counts as none unless asked for.
bool drawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    const bool headlessDriver =
        driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
    return headlessDriver && !(wanted && SDL_strcasecmp(wanted, driver) == 0);
}

int noDisplay(const char* why) {
    engine::logError(std::string("no display to open a window on (") + why + "); use --headless to run without one");
    return 2;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

struct WindowRunner::Parts {
    Parts(const Options& o, const engine::Content& c, const engine::BehaviourRegistry& r, engine::SettingsStore& s)
        : options(o), content(c), registry(r), store(s) {}
    ~Parts() {
        // The game first, then what it draws and plays with, then SDL itself.
        input.reset();
        game.reset();
        myLevels.reset();
        drawer.reset();
        ads.reset();
        device.reset();
        pads.reset();
        audio.reset();
        text.reset();
        sprites.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) {
            IMG_Quit();
            SDL_Quit();
        }
    }

    int openWindow();
    SDL_Rect firstWindow() const;
    void setIcon();
    void setFullScreen(bool full);
    std::optional<std::filesystem::path> keysFile() const;
    void loadFiles();
    void updateViewport();
    bool pumpEvents();
    bool draw();
    void pace(Clock::time_point frameStart);
    void playScript();
    void traceScenes();
    void reportFps();

    const Options& options;
    const engine::Content& content;
    const engine::BehaviourRegistry& registry;
    engine::SettingsStore& store;
    engine::SystemClock systemClock;
    engine::VirtualClock scriptClock{options.clockMs};
    std::vector<InputLine> script;  // with --input: taps at their frames, fixed steps, the virtual clock
    std::size_t nextLine = 0;
    ScriptPlayer scriptPlayer{kFirstScriptFinger};
    std::size_t tracedLoads = 0;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    double pacedFrameSeconds = 0.0;  // above 0 when vsync is wanted but the renderer does not wait for it
    std::unique_ptr<engine::TextureCache> sprites;
    std::unique_ptr<engine::TextCache> text;
    std::unique_ptr<engine::SdlAudio> audio;
    std::unique_ptr<engine::SdlGamepads> pads;
    std::unique_ptr<engine::SdlDevice> device;
    std::unique_ptr<engine::LocalAdService> ads;
    std::unique_ptr<engine::EntryStore> myLevels;
    std::unique_ptr<engine::SdlRenderer> drawer;
    std::unique_ptr<engine::Engine> game;
    std::unique_ptr<WindowInput> input;
    Clock::time_point lastFrame = Clock::now();
    int framesSuspended = 0;
    int framesDrawn = 0;
    int fpsFrames = 0;
    Clock::time_point fpsSince = Clock::now();
};

int WindowRunner::Parts::openWindow() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The software renderer is only used where there is no GPU: presenting its frames through OpenGL would
    // then be emulated too, at well under half the speed of plain shared memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!displayNamed()) return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return noDisplay(SDL_GetError());
    // A picture of sprites needs no depth buffer, which SDL asks for by default: the graphics chip (in the
    // browser, a WebGL canvas) would clear and keep one the size of the window every frame for nothing.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Without game controllers the game still plays with everything else.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::logWarning(std::string("no game controllers: ") + SDL_GetError());
    pads = std::make_unique<engine::SdlGamepads>();
    sdlStarted = true;
    if (drawsNowhere()) return noDisplay("no video driver but SDL's own offscreen one");
    IMG_Init(IMG_INIT_PNG);
    const SDL_Rect first = firstWindow();
    window = SDL_CreateWindow(WindowRunner::kTitle, first.x, first.y, first.w, first.h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        engine::logError(std::string("cannot open a window (") + SDL_GetError() +
                         "); use --headless to run without one");
        return 2;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!renderer) {
        engine::logError(std::string("cannot draw in the window (") + SDL_GetError() + ")");
        return 2;
    }
    // After the renderer, which may make the window anew for OpenGL and so drop its size hints, and
    // before full screen, under which SDL keeps the hint from the window manager.
    SDL_SetWindowMinimumSize(window, WindowPlacement::kMinimumWidth, WindowPlacement::kMinimumHeight);
    setIcon();
    setFullScreen(options.fullScreen.value_or(store.get(kFullScreenKey) == 1));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // SDL's software renderer says it has vsync but never waits for the display.
    const bool waitsForDisplay = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
    if (vsync && !waitsForDisplay) {
        SDL_DisplayMode mode{};
        const int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
        pacedFrameSeconds = 1.0 / hz;
    }
    if (options.showFps)
        std::printf("hopshot: renderer %s%s\n", info.name,
                    vsync ? (pacedFrameSeconds > 0.0 ? ", paced" : ", vsync") : "");
    return 0;
}

SDL_Rect WindowRunner::Parts::firstWindow() const {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                WindowRunner::kWidth, WindowRunner::kHeight};
    return WindowPlacement::fit(usable).rect;
}

void WindowRunner::Parts::setIcon() {
    const std::filesystem::path file = options.content / kIconFile;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;  // content without one
    SDL_Surface* icon = nullptr;
    try {
        icon = engine::TextureCache::readPng(file);
    } catch (const engine::LoadError& e) {
        return engine::logWarning(std::string(e.what()) + " (the window icon)");
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void WindowRunner::Parts::setFullScreen(bool full) {
    SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::optional<std::filesystem::path> WindowRunner::Parts::keysFile() const {
    // The bindings live beside the settings in use; a store kept in memory has none.
    const std::optional<std::filesystem::path> folder = savesFolder(options);
    if (!folder) return std::nullopt;
    return *folder / "keys.txt";
}

void WindowRunner::Parts::loadFiles() {
    auto spriteNamed = [this](const std::string& name) { return content.hasSprite(name); };
    auto clipNamed = [this](const std::string& name) { return content.hasClip(name); };
    auto trackNamed = [this](const std::string& name) { return content.hasTrack(name); };
    sprites = std::make_unique<engine::TextureCache>(renderer);
    sprites->loadFolder(options.content / "sprites", spriteNamed);
    audio = std::make_unique<engine::SdlAudio>();
    audio->loadFolder(options.content / "sounds", clipNamed);
#ifdef __EMSCRIPTEN__
    audio->nameLateMusicFolder(options.content / "music", trackNamed);  // the page fetches it after the first frame
#else
    audio->loadMusicFolder(options.content / "music", trackNamed);
#endif
    text = std::make_unique<engine::TextCache>(renderer, options.content / kFontFile);
}

void WindowRunner::Parts::updateViewport() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    game->setViewport(w, h);
}

bool WindowRunner::Parts::pumpEvents() {
    int windowW = 1;
    int windowH = 1;
    int outputW = 1;
    int outputH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    const float pixelScale = static_cast<float>(outputW) / static_cast<float>(std::max(windowW, 1));
    const engine::Vec2 output{static_cast<float>(outputW), static_cast<float>(outputH)};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        pads->handle(event);
        switch (input->handle(event, pixelScale, output)) {
            case WindowInput::Action::Quit: return false;
            case WindowInput::Action::ToggleFullScreen: {
                const bool full =
                    (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != SDL_WINDOW_FULLSCREEN_DESKTOP;
                setFullScreen(full);
                store.set(kFullScreenKey, full ? 1 : 0);
                break;
            }
            case WindowInput::Action::Resized: updateViewport(); break;
            case WindowInput::Action::None: break;
        }
    }
    return true;
}

bool WindowRunner::Parts::draw() {
    const engine::Scene& scene = game->scene();
    const engine::Vec2 shake = device->shakeOffset() * scene.camera().pixelsPerUnit();
    const bool drawn = drawer->drawScene(scene, {shake.x, -shake.y});  // world y points up, the screen's down
    drawer->drawAdvert(scene, *ads);
    return drawn || ads->blocking();
}

void WindowRunner::Parts::pace(Clock::time_point frameStart) {
    framesSuspended = game->suspended() ? framesSuspended + 1 : 0;
    if (framesSuspended > kFramesToSettle) {
        SDL_WaitEventTimeout(nullptr, kSuspendedWaitMs);
        return;
    }
    if (pacedFrameSeconds <= 0.0) return;
    std::this_thread::sleep_until(
        frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pacedFrameSeconds)));
}

void WindowRunner::Parts::playScript() {
    const int frame = game->frame() + 1;
    for (; nextLine < script.size() && script[nextLine].frame == frame; ++nextLine) {
        scriptPlayer.play(*game, script[nextLine], frame);
    }
}

void WindowRunner::Parts::traceScenes() {
    const auto& loads = game->sceneLoads();
    for (; tracedLoads < loads.size(); ++tracedLoads)
        std::printf("frame %d: scene \"%s\"\n", loads[tracedLoads].frame, loads[tracedLoads].scene.c_str());
    std::fflush(stdout);
}

void WindowRunner::Parts::reportFps() {
    ++framesDrawn;
    if (!options.showFps) return;
    if (framesDrawn == 1)
        std::printf("hopshot: first frame drawn %.0f ms after start\n", millisecondsSince(kProgramStart));
    ++fpsFrames;
    const double ms = millisecondsSince(fpsSince);
    if (ms >= 1000.0) {
        std::printf("hopshot: %.1f fps\n", fpsFrames * 1000.0 / ms);
        fpsFrames = 0;
        fpsSince = Clock::now();
    }
    std::fflush(stdout);
}

WindowRunner::WindowRunner(const Options& options, const engine::Content& content,
                           const engine::BehaviourRegistry& registry, engine::SettingsStore& store)
    : parts_(std::make_unique<Parts>(options, content, registry, store)) {}

WindowRunner::~WindowRunner() = default;

engine::Engine& WindowRunner::engine() { return *parts_->game; }

void WindowRunner::tracksArrived() { parts_->audio->tracksArrived(); }

bool WindowRunner::musicPlaying() const { return parts_->audio->musicPlaying(); }

bool WindowRunner::fullScreen() const {
    return (SDL_GetWindowFlags(parts_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

int WindowRunner::open() {
    Parts& p = *parts_;
    const std::optional<FirstScene> first = firstScene(p.options, p.content, true);
    if (!first) return 2;
    if (p.options.input) {
        try {
            p.script = readInputScript(*p.options.input);
        } catch (const std::exception& e) {
            engine::logError(e.what());
            return 2;
        }
    }
    if (const int failed = p.openWindow()) return failed;
    try {
        p.loadFiles();
    } catch (const engine::LoadError& e) {
        engine::logError(e.what());
        return 2;
    }
    p.device = std::make_unique<engine::SdlDevice>(
        engine::SdlDevice::Settings{p.options.android, p.options.network, p.options.shake}, *p.pads);
    p.ads = std::make_unique<engine::LocalAdService>(*p.audio);
    p.myLevels = openMyLevels(p.options, editor::kMyLevelLimits);
    p.drawer = std::make_unique<engine::SdlRenderer>(p.renderer, *p.sprites, *p.text);
    engine::Clock& clock = p.options.input ? static_cast<engine::Clock&>(p.scriptClock) : p.systemClock;
    p.game = std::make_unique<engine::Engine>(
        p.content, p.registry, engine::Platform{p.store, *p.device, *p.ads, *p.audio, clock, *p.myLevels},
        static_cast<std::uint32_t>(clock.milliseconds()));
    const std::optional<std::filesystem::path> keys = p.keysFile();
    p.input = std::make_unique<WindowInput>(*p.game, *p.ads, keys ? KeyBindings::fromFile(*keys) : KeyBindings());
    p.updateViewport();
    p.game->startScene(first->name, first->prepare);
    p.lastFrame = Clock::now();
    return 0;
}

int WindowRunner::run(const FrameHook& hook) {
    Parts& p = *parts_;
    for (;;) {
        const Clock::time_point frameStart = Clock::now();
        if (!frame()) return 0;
        if (hook && !hook(*p.game)) return 0;
        p.pace(frameStart);
    }
}

bool WindowRunner::frame() {
    Parts& p = *parts_;
    const Clock::time_point now = Clock::now();
    if (!p.pumpEvents()) return false;
    const double real = std::chrono::duration<double>(now - p.lastFrame).count();
    p.lastFrame = now;
    const double dt = p.options.input ? kScriptStep : std::clamp(real, 0.0, kLongestStep);
    if (p.options.input) p.playScript();
    p.audio->newFrame();
    p.game->step(dt);
    p.scriptClock.advance(dt);
    if (p.options.trace) p.traceScenes();
    p.device->update(static_cast<float>(dt));
    if (p.device->quitRequested()) return false;
    // A scene loaded at the end of this frame is not drawn before its first frame step: the window keeps
    // the last picture one frame longer.
    if (!p.draw()) return true;
    SDL_RenderPresent(p.renderer);
    p.reportFps();
    return true;
}

#ifdef __EMSCRIPTEN__
namespace {
WindowRunner* browserRunner = nullptr;
}  // namespace

// The page calls this as it is hidden, or covered (a phone on its side). A hidden page gets no animation
// frames, so the game is told here and given the frames it needs to pause a running level before the loop
// stops.
extern "C" EMSCRIPTEN_KEEPALIVE void hopshot_page_hidden() {
    if (!browserRunner) return;
    browserRunner->engine().setSuspended(true);
    for (int i = 0; i < kFramesToSettle; ++i) browserRunner->frame();
}

// The page calls this each time it has written a music track into the content folder.
extern "C" EMSCRIPTEN_KEEPALIVE void hopshot_music_arrived() {
    if (browserRunner) browserRunner->tracksArrived();
}

// For the page: the running game's scene, frame, time scale, whether it is suspended, the music track it
// wants and whether a track plays, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hopshot_state() {
    static std::string text;
    if (!browserRunner) return "null";
    engine::Engine& game = browserRunner->engine();
    text = nlohmann::json{{"scene", game.scene().name()},   {"frame", game.frame()},
                          {"time_scale", game.timeScale()}, {"suspended", game.suspended()},
                          {"music", game.music().wanted()}, {"music_playing", browserRunner->musicPlaying()}}
               .dump();
    return text.c_str();
}

// The browser owns the loop: it calls one frame per animation frame once main has returned to the page.
// The stack is reused by then, so the runner lives on the heap (as what main passes in does).
int runWindow(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
              engine::SettingsStore& store) {
    static std::unique_ptr<WindowRunner> runner;
    runner = std::make_unique<WindowRunner>(options, content, registry, store);
    if (const int failed = runner->open()) return failed;
    browserRunner = runner.get();
    auto frame = [](void* running) {
        if (!static_cast<WindowRunner*>(running)->frame()) {
            emscripten_cancel_main_loop();
            emscripten_force_exit(0);
        }
    };
    emscripten_set_main_loop_arg(frame, runner.get(), 0, true);
    return 0;
}
#else
int runWindow(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
              engine::SettingsStore& store) {
    WindowRunner runner(options, content, registry, store);
    if (const int failed = runner.open()) return failed;
    return runner.run();
}
#endif

}  // namespace app
