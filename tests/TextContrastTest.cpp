// Every text of every scene reads: its letters have a contrast of at least 4.5:1 (WCAG 2's relative
// luminance) with what touches them on screen, which is its outline where it has one and otherwise the
// scene drawn behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "WindowSupport.h"
#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/sdl/PixelFont.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace {

using testing_support::Picture;

// Starts each scene of the game's content, lets it run briefly and measures the WCAG contrast of
// the texts it shows. Colour strings are parsed to SDL colours, turned into relative luminance and
// compared as a ratio. An outlined text needs only its two colours; a plain one needs the scene
// rendered offscreen without it, then sampled around its letters. Both branches count what they
// measured, and the totals are checked at the end.
constexpr double kLeast = 4.5;

double luminance(SDL_Color c) {
    // Undoes the sRGB curve, which is linear near black: 10 (0.039) is divided by 12.92, while 11
    // (0.043) already takes the power branch.
    auto channel = [](Uint8 v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Symmetric in its arguments, since the lighter one goes on top. Black and white give (1 + 0.05) /
// (0 + 0.05) = 21, equal colours give 1.
double contrast(SDL_Color a, SDL_Color b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Takes #RRGGBB or #RRGGBBAA; without the last pair alpha is 255. Another length or a missing #
// gives nullopt.
std::optional<SDL_Color> color(const std::string& hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
    auto byte = [&](size_t at) { return static_cast<Uint8>(std::stoul(hex.substr(at, 2), nullptr, 16)); };
    return SDL_Color{byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : Uint8{255}};
}

TEST(TextContrast, LettersStandOutFromWhatTouchesThem) {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    testing_support::OffscreenWindow window(540, 960);
    engine::TextureCache sprites(window.renderer);
    sprites.loadFolder(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sprites", [](const std::string&) { return true; });
    engine::TextCache text(window.renderer, std::filesystem::path(HOPSHOT_CONTENT_DIR) / "fonts/hopshot.png");
    engine::SdlRenderer renderer(window.renderer, sprites, text);
    const engine::PixelFont& font = text.font();

    int outlined = 0;
    int plain = 0;
    for (const std::string& name : content.sceneNames()) {
        testing_support::AdvertRig rig(content, registry);
        // Matches the window's size, so that positions from worldToScreen are pixels of the
        // picture read back.
        rig.game.setViewport(540, 960);
        rig.game.startScene(name);
        for (int frame = 0; frame < 3; ++frame) rig.game.step(1.0 / 60.0);  // the loading captions are written
        engine::Scene& scene = rig.game.scene();
        for (const auto& object : scene.objects()) {
            engine::TextRenderer* label = object->text();
            // Inactive objects are not skipped: their texts are measured too.
            if (!object->alive() || !label || label->text().empty()) continue;
            const std::string where = name + " " + object->name() + " \"" + label->text() + "\"";
            const std::optional<SDL_Color> fill = color(label->color());
            // Luminance ignores alpha, so the ratio only holds for opaque colours.
            ASSERT_TRUE(fill && fill->a == 255) << where << ": an opaque colour";
            if (!label->outline().empty()) {
                // The outline rings every letter pixel, corners included, so it is all a letter touches.
                const std::optional<SDL_Color> ring = color(label->outline());
                ASSERT_TRUE(ring && ring->a == 255) << where << ": an opaque outline";
                EXPECT_GE(contrast(*fill, *ring), kLeast) << where << " against its outline " << label->outline();
                ++outlined;
                continue;
            }
            // Without one, each letter pixel meets the scene where the pixels beside it are not ink: drawn
            // without this text (its own object's sprite still shown), that is what the player sees there.
            const bool wasActive = object->activeSelf();
            // A copy, because the label is emptied before the text is put back and drawn with the
            // font.
            const std::string value = label->text();
            object->setActive(true);
            label->setText("");
            renderer.drawScene(scene);
            const Picture behind = window.read();
            // Restored only after the picture is read, so this text is again part of the
            // background for the labels that follow.
            label->setText(value);
            object->setActive(wasActive);

            SDL_Surface* line = font.draw(value, *fill, {0, 0, 0, 0});
            ASSERT_NE(line, nullptr) << where;
            const engine::Camera& camera = scene.camera();
            // Screen pixels per font pixel: a label 50 screen pixels high in a font 10 pixels high
            // gives 5.
            const float k = label->size() * camera.pixelsPerUnit() / static_cast<float>(font.height());
            const engine::Vec2 centre = camera.worldToScreen(object->position().xy() + label->offset());
            const float left = centre.x - static_cast<float>(line->w) * k * 0.5f;
            const float top = centre.y - static_cast<float>(line->h) * k * 0.5f;
            // Ink is a nonzero alpha byte; positions off the surface count as empty, so neighbours
            // can be asked for at its edges.
            auto inked = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < line->w && y < line->h &&
                       static_cast<const Uint8*>(line->pixels)[y * line->pitch + 4 * x + 3] != 0;
            };
            double least = 1e9;
            // Runs one pixel beyond each side, as letters may reach the surface's edge.
            for (int y = -1; y <= line->h; ++y)
                for (int x = -1; x <= line->w; ++x) {
                    // Keeps empty pixels with ink directly left, right, above or below; diagonal
                    // contact does not count.
                    if (inked(x, y) || !(inked(x - 1, y) || inked(x + 1, y) || inked(x, y - 1) || inked(x, y + 1)))
                        continue;
                    // Samples the middle of the scaled font pixel: with left 100 and k 5, x = -1
                    // gives 97.5, so column 97.
                    const int sx = static_cast<int>(left + (static_cast<float>(x) + 0.5f) * k);
                    const int sy = static_cast<int>(top + (static_cast<float>(y) + 0.5f) * k);
                    least = std::min(least, contrast(*fill, behind.at(sx, sy)));
                }
            SDL_FreeSurface(line);
            EXPECT_GE(least, kLeast) << where << " against the scene behind it";
            ++plain;
        }
    }
    // Floors on both counts, so the test cannot pass by having skipped the texts.
    EXPECT_GT(outlined, 10);
    EXPECT_GE(plain, 39) << "the level buttons' numbers are measured against their plates";
}

}  // namespace
