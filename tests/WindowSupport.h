#pragma once

// Helpers for the window tests: PNG pixels, an offscreen SDL window with the software renderer, and an
// engine over a fixture's content with our own advert service.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/EventLog.h"
#include "engine/HeadlessDevice.h"
#include "engine/MemoryEntryStore.h"
#include "engine/MemorySettingsStore.h"
#include "engine/RecordingAudio.h"
#include "engine/sdl/LocalAdService.h"

namespace testing_support {

/// An RGBA picture read from a PNG file or from a renderer.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<SDL_Color> pixels;

    SDL_Color at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

    static Picture fromSurface(SDL_Surface* surface) {
        Picture p;
        if (!surface) return p;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        p.width = rgba->w;
        p.height = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x)
                p.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        }
        SDL_FreeSurface(rgba);
        return p;
    }
    static Picture load(const std::filesystem::path& file) {
        SDL_Surface* surface = IMG_Load(file.c_str());
        Picture p = fromSurface(surface);
        SDL_FreeSurface(surface);
        return p;
    }
    static Picture sprite(const std::string& name) {
        return load(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sprites" / (name + ".png"));
    }
};

inline bool sameColor(SDL_Color a, SDL_Color b, int tolerance = 0) {
    auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

inline std::string describe(SDL_Color c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

/// SDL with the offscreen video driver, one window and the software renderer, as screenshots use.
class OffscreenWindow {
public:
    OffscreenWindow(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the window runner draws
        SDL_Init(SDL_INIT_VIDEO);
        IMG_Init(IMG_INIT_PNG);
        window = SDL_CreateWindow("test", 0, 0, width, height, 0);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    ~OffscreenWindow() {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        IMG_Quit();
        SDL_Quit();
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    Picture read() const {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        Picture p = Picture::fromSurface(shot);
        SDL_FreeSurface(shot);
        return p;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

/// An engine over a fixture's content with our own advert service and a virtual clock; other services
/// record what they are asked.
struct AdvertRig {
    explicit AdvertRig(const engine::Content& content, const engine::BehaviourRegistry& registry, bool android = false)
        : device(log, android, true),
          audio(log),
          ads(audio),
          game(content, registry, engine::Platform{store, device, ads, audio, clock, myLevels}, 1) {}

    engine::MemorySettingsStore store;
    engine::MemoryEntryStore myLevels{{1, 1}};
    engine::EventLog log;
    engine::VirtualClock clock{1000};
    engine::HeadlessDevice device;
    engine::RecordingAudio audio;
    engine::LocalAdService ads;
    engine::Engine game;
};

}  // namespace testing_support
