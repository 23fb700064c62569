#include "app/PictureRunner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/HeadlessSession.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/sdl/LoadError.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace app {

namespace {

constexpr const char* kFontFile = "fonts/hopshot.png";

// A picture the size of the window's first frame, and what draws into it.
struct Canvas {
    ~Canvas() {
        drawer.reset();
        text.reset();
        sprites.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (sdlStarted) {
            IMG_Quit();
            SDL_Quit();
        }
    }

    // Prints one line and returns false when SDL, the picture, a sprite or the font fails.
    bool open(const Options& options, const engine::Content& content) {
        if (SDL_Init(0) != 0) return fail(std::string("cannot start SDL: ") + SDL_GetError());
        sdlStarted = true;
        IMG_Init(IMG_INIT_PNG);
        surface =
            SDL_CreateRGBSurfaceWithFormat(0, WindowRunner::kWidth, WindowRunner::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) return fail(std::string("cannot draw a picture: ") + SDL_GetError());
        try {
            sprites = std::make_unique<engine::TextureCache>(renderer);
            sprites->loadFolder(options.content / "sprites",
                                [&content](const std::string& name) { return content.hasSprite(name); });
            text = std::make_unique<engine::TextCache>(renderer, options.content / kFontFile);
        } catch (const engine::LoadError& e) {
            return fail(e.what());
        }
        drawer = std::make_unique<engine::SdlRenderer>(renderer, *sprites, *text);
        return true;
    }

    // A scene that has not run a frame yet draws nothing: the picture keeps the last one drawn.
    void draw(const engine::Scene& scene) {
        drawer->drawScene(scene);
        SDL_RenderFlush(renderer);
    }

    bool save(const std::filesystem::path& file) {
        // Encoded in memory first: SDL_image does not report a failed write, and a full disk would leave a
        // short picture behind with success reported.
        std::string png;
        SDL_RWops* out = SDL_AllocRW();
        if (!out) return fail(std::string("cannot encode the picture: ") + SDL_GetError());
        out->type = SDL_RWOPS_UNKNOWN;
        out->hidden.unknown.data1 = &png;
        out->size = [](SDL_RWops*) -> Sint64 { return -1; };
        out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) {
            static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
            return count;
        };
        out->close = [](SDL_RWops*) { return 0; };
        const bool encoded = IMG_SavePNG_RW(surface, out, 0) == 0;
        SDL_FreeRW(out);
        if (!encoded) return fail("cannot encode the picture " + file.string() + ": " + SDL_GetError());
        if (const auto problem = engine::writeWholeFile(file, png))
            return fail("the picture " + file.string() + " " + *problem);
        return true;
    }

    static bool fail(const std::string& why) {
        engine::logError(why);
        return false;
    }

    bool sdlStarted = false;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::TextureCache> sprites;
    std::unique_ptr<engine::TextCache> text;
    std::unique_ptr<engine::SdlRenderer> drawer;
};

std::filesystem::path recordedFrame(const std::filesystem::path& folder, int frame) {
    char name[32];
    // Frame 42 becomes frame_00042.png; the zeros keep names in frame order up to 99999.
    std::snprintf(name, sizeof name, "frame_%05d.png", frame);
    return folder / name;
}

}  // namespace

int runPictures(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
                engine::SettingsStore& store) {
    Canvas canvas;
    if (!canvas.open(options, content)) return 2;
    if (options.record) {
        std::error_code error;
        std::filesystem::create_directories(*options.record, error);
        if (error) {
            engine::logError("cannot make the folder " + options.record->string() + ": " + error.message());
            return 1;
        }
    }
    const int every = options.recordEvery.value_or(1);
    auto watch = [&](engine::HeadlessSession& session, int frame, bool last) {
        if (frame == 0) session.engine().setViewport(WindowRunner::kWidth, WindowRunner::kHeight);
        const bool recorded = options.record && frame > 0 && frame % every == 0;
        const bool shot = options.screenshot && last;
        // The frame before the last is drawn too: when a scene load takes effect at the end of the last
        // frame, the screenshot shows what the window shows then, the picture of the frame before.
        if (recorded || shot || (options.screenshot && frame == *options.frames - 1)) canvas.draw(session.scene());
        if (recorded && !canvas.save(recordedFrame(*options.record, frame))) return false;
        return !shot || canvas.save(*options.screenshot);
    };
    return runHeadless(options, content, registry, store, watch);
}

}  // namespace app
