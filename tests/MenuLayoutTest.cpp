// The menus' pieces keep apart: on the main menu (with the gift panel up), the level select and the shop,
// no text and no picture of the screen's own layers (buttons, icons, panels, labels) overlaps another
// unless one holds the other whole, as a panel holds its label. Boxes are what is drawn: a sprite's
// opaque pixels (its drop shadow left out), a text's letters and outline. The notices, which flash up over
// everything for a moment, are left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "WindowSupport.h"
#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "engine/sdl/PixelFont.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

constexpr int kScreenLayer = 49;  // the lowest layer of what the menus lay out (the shop's item panels)

struct Box {
    std::string what;
    float left, top, right, bottom;  // screen pixels at 540x960
    std::string sprite;              // what a sprite's box is cut from, drawn from (x, y) at k screen pixels a pixel
    float x = 0, y = 0, k = 0;
};

bool overlap(const Box& a, const Box& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) &&
           std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
}

const testing_support::Picture& picture(const std::string& sprite) {
    static std::map<std::string, testing_support::Picture> loaded;
    auto it = loaded.find(sprite);
    if (it == loaded.end()) it = loaded.emplace(sprite, testing_support::Picture::sprite(sprite)).first;
    return it->second;
}

// A sprite holds what lies on its opaque pixels only (a panel's cut-away corner holds nothing).
bool holds(const Box& outer, const Box& inner) {
    if (!(outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
          outer.bottom >= inner.bottom))
        return false;
    if (outer.sprite.empty()) return true;
    const testing_support::Picture& image = picture(outer.sprite);
    for (float y = inner.top; y < inner.bottom; y += 1.0f)
        for (float x = inner.left; x < inner.right; x += 1.0f) {
            const int sx = std::clamp(static_cast<int>((x - outer.x) / outer.k), 0, image.width - 1);
            const int sy = std::clamp(static_cast<int>((y - outer.y) / outer.k), 0, image.height - 1);
            if (image.at(sx, sy).a != 255) return false;
        }
    return true;
}

// The opaque part of a sprite, in its own pixels.
struct Opaque {
    int width = 0, height = 0, x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

Opaque opaqueOf(const std::string& sprite) {
    static std::map<std::string, Opaque> known;
    if (auto it = known.find(sprite); it != known.end()) return it->second;
    const testing_support::Picture& image = picture(sprite);
    Opaque o{image.width, image.height, image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a == 255) {
                o.x0 = std::min(o.x0, x);
                o.y0 = std::min(o.y0, y);
                o.x1 = std::max(o.x1, x);
                o.y1 = std::max(o.y1, y);
            }
    return known[sprite] = o;
}

std::vector<Box> drawnBoxes(engine::Scene& scene, const engine::PixelFont& font) {
    const engine::Camera& camera = scene.camera();
    std::vector<Box> boxes;
    for (const auto& object : scene.objects()) {
        if (!object->alive() || !object->activeSelf()) continue;
        const engine::SpriteRenderer* sprite = object->sprite();
        if (sprite && sprite->visible() && sprite->layer() >= kScreenLayer && !sprite->sprite().empty()) {
            const Opaque o = opaqueOf(sprite->sprite());
            const float k = camera.pixelsPerUnit() * sprite->scale() / engine::SdlRenderer::kImagePixelsPerUnit;
            const engine::Vec2 c = camera.worldToScreen(object->position().xy());
            const float left = c.x - static_cast<float>(o.width) * k * 0.5f;
            const float top = c.y - static_cast<float>(o.height) * k * 0.5f;
            if (o.x1 >= 0)
                boxes.push_back({object->name() + " (" + sprite->sprite() + ")", left + static_cast<float>(o.x0) * k,
                                 top + static_cast<float>(o.y0) * k, left + static_cast<float>(o.x1 + 1) * k,
                                 top + static_cast<float>(o.y1 + 1) * k, sprite->sprite(), left, top, k});
        }
        const engine::TextRenderer* text = object->text();
        if (text && !text->text().empty()) {
            SDL_Surface* line = font.draw(text->text(), {255, 255, 255, 255},
                                          {0, 0, 0, text->outline().empty() ? Uint8{0} : Uint8{255}});
            const float k = text->size() * camera.pixelsPerUnit() / static_cast<float>(font.height());
            const engine::Vec2 c = camera.worldToScreen(object->position().xy() + text->offset());
            const float w = static_cast<float>(line->w) * k;
            const float h = static_cast<float>(line->h) * k;
            boxes.push_back({object->name() + " \"" + text->text() + "\"", c.x - w * 0.5f, c.y - h * 0.5f,
                             c.x + w * 0.5f, c.y + h * 0.5f, "", 0, 0, 0});
            SDL_FreeSurface(line);
        }
    }
    return boxes;
}

TEST(MenuLayout, NothingOverlapsWhatItDoesNotHold) {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    SDL_Init(0);
    const engine::PixelFont font(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "fonts/hopshot.png");
    struct Case {
        const char* scene;
        std::vector<std::pair<std::string, int>> store;
    };
    const Case cases[] = {
        {"Main", {{"Zahod", 7}}},  // the eighth visit: the gift panel is up
        {"Levels", {{"MaxLevel", 39}}},
        {"Shop", {{"Schet", 40}}},  // every buy button
        {"Shop", {{"Schet", 0}}},   // every disabled one
        {"Editor", {}},             // the bar and the status lines under the grid
    };
    for (const Case& k : cases) {
        engine::MemorySettingsStore store;
        for (const auto& [key, value] : k.store) store.set(key, value);
        engine::HeadlessSession session(content, registry, store, {});
        session.engine().setViewport(540, 960);
        session.start(k.scene);
        for (int frame = 0; frame < 3; ++frame) session.runFrame();
        const std::vector<Box> boxes = drawnBoxes(session.scene(), font);
        EXPECT_GT(boxes.size(), 8u) << k.scene;
        if (std::string(k.scene) == "Main") {
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const Box& b) {
                return b.what.rfind("But_OK", 0) == 0;
            })) << "the gift panel is measured";
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                EXPECT_TRUE(!overlap(a, b) || holds(a, b) || holds(b, a))
                    << k.scene << ": " << a.what << " [" << a.left << "," << a.top << " - " << a.right << ","
                    << a.bottom << "] and " << b.what << " [" << b.left << "," << b.top << " - " << b.right << ","
                    << b.bottom << "]";
            }
    }
    SDL_Quit();
}

// The scenery (falling leaves, drops, snow, stars, the moon, the spinning objects, the trees) is drawn under
// every number, icon, button and text that the screens show, whatever it passes over.
TEST(MenuLayout, SceneryIsDrawnBehindTheScreensPieces) {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    const char* scenery[] = {"List_1", "List_2", "Kaplia_1", "Kaplia_2", "zvezda_1", "zvezda_2", "Sneg_1", "Sneg_2",
                             "UK_1",   "UK_2",   "UK_3",     "UK_4",     "UK_5",     "UK_6",     "UK_7",   "UK_8",
                             "UK_9",   "Derevo", "Derevo_2", "Derevo_3", "Derevo_4", "Derevo_5", "Luna"};
    const char* pieces[] = {"Chislo",      "HUD_Icon",   "HUD_Button",   "Panel_Button",
                            "Menu_button", "Menu_label", "Level_button", "Menu_notice"};
    int top = -1000000;
    for (const char* name : scenery) {
        const engine::ObjectDef* def = content.findTemplate(name);
        ASSERT_TRUE(def && def->sprite) << name;
        top = std::max(top, def->sprite->layer);
    }
    for (const char* name : pieces) {
        const engine::ObjectDef* def = content.findTemplate(name);
        ASSERT_TRUE(def && (def->sprite || def->text)) << name;
        if (def->sprite) {
            EXPECT_GT(def->sprite->layer, top) << name;
        }
        if (def->text) {
            EXPECT_GT(def->text->layer, top) << name;
        }
    }
}

}  // namespace
