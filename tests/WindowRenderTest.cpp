// What the window draws: a fixture scene rendered by the screenshot path (a headless run drawn by the
// window's renderer into memory), checked pixel by pixel against the sprites' own images; letterbox bars;
// the advert screen.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <unistd.h>
#include <utility>

#include "Fixture.h"
#include "WindowSupport.h"
#include "app/GameBehaviours.h"
#include "app/PictureRunner.h"
#include "app/WindowInput.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "engine/sdl/PixelFont.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace {

using testing_support::Picture;

// Objects that share a position test the draw order. Top is listed before Below, and Second before
// First, so drawing in list order would leave Block_3 on top of both pairs, while layer 5 over 0
// and order 2 over 1 must leave Block_6 there. Faded has nothing behind it, so its half
// transparency mixes with black alone.
constexpr const char* kScene = R"({"name": "Render", "camera": {"center": [0, 0], "height": 10.4}, "objects": [
    {"name": "Tile", "position": [-2.0, 3.0], "sprite": {"name": "Block_3"}},
    {"name": "Hero", "position": [1.0, 3.0], "sprite": {"name": "hero_idle_0", "flip_x": true, "layer": 6}},
    {"name": "Top", "position": [0, 0], "sprite": {"name": "Block_6", "layer": 5}},
    {"name": "Below", "position": [0, 0], "sprite": {"name": "Block_3", "layer": 0}},
    {"name": "Second", "position": [-1.0, 0], "sprite": {"name": "Block_6", "order": 2}},
    {"name": "First", "position": [-1.0, 0], "sprite": {"name": "Block_3", "order": 1}},
    {"name": "Faded", "position": [1.0, 0], "sprite": {"name": "Block_6", "alpha": 0.5}},
    {"name": "Big", "position": [-1.5, -1.5], "sprite": {"name": "Block_3", "scale": 2}},
    {"name": "Ghost", "active": false, "position": [1.5, -1.5], "sprite": {"name": "Block_3"}},
    {"name": "Blink", "position": [2.0, -2.5], "sprite": {"name": "Block_3"}, "animator": {"set": "blink"}},
    {"name": "Label", "position": [0, -3.5], "text": {"value": "HOP", "size": 0.5, "color": "#ff2020"}}
  ]})";

/// Where the renderer puts the centre of image pixel (sx, sy) of a sprite drawn at `world`.
struct Placement {
    // Held by reference, so the camera must outlive the Placement. The tests keep it in a local,
    // or in a scene that stays loaded while the Placement is used.
    const engine::Camera& camera;
    // Rounds the sprite's top left corner to a whole screen pixel first and only then steps to the
    // middle of the image pixel. For a 16 pixel wide image centred on x = 270 at k = 2.31, left is
    // round(270 - 18.46) = 252, and image column 1 is looked up at 252 + 1.5 * 2.31 = 255.46, so
    // 255.
    SDL_Point pixel(const Picture& image, engine::Vec2 world, int sx, int sy, float scale = 1.0f,
                    bool flip = false) const {
        // Screen pixels per image pixel. With 960 pixels showing 10.4 units that is 92.3 / 40,
        // about 2.31, at scale 1.
        const float k = camera.pixelsPerUnit() * scale / engine::SdlRenderer::kImagePixelsPerUnit;
        const engine::Vec2 c = camera.worldToScreen(world);
        const float left = std::round(c.x - static_cast<float>(image.width) * k * 0.5f);
        const float top = std::round(c.y - static_cast<float>(image.height) * k * 0.5f);
        // A flipped sprite shows its columns in reverse: in a 16 pixel wide image, column 0
        // appears where column 15 would be. The caller still names the pixel by its place in the
        // unflipped image.
        const int column = flip ? image.width - 1 - sx : sx;
        return {static_cast<int>(left + (static_cast<float>(column) + 0.5f) * k),
                static_cast<int>(top + (static_cast<float>(sy) + 0.5f) * k)};
    }
};

/// Checks every opaque image pixel on a coarse grid of the sprite against the frame.
void expectSprite(const Picture& frame, const Placement& at, const std::string& sprite, engine::Vec2 world,
                  float scale = 1.0f, bool flip = false, float alpha = 1.0f) {
    const Picture image = Picture::sprite(sprite);
    // In a helper, ASSERT ends only this function; the calling test goes on to its next check.
    ASSERT_GT(image.width, 0) << sprite;
    int checked = 0;
    // The grid starts one pixel in and takes every third pixel, so a 16 by 16 image gives columns
    // and rows 1, 4, 7, 10 and 13, at most 25 checks.
    for (int sy = 1; sy < image.height; sy += 3)
        for (int sx = 1; sx < image.width; sx += 3) {
            const SDL_Color want = image.at(sx, sy);
            // A see-through pixel mixes with whatever lies behind the sprite, so its colour on
            // screen can't be foretold from the image alone.
            if (want.a != 255) continue;
            // Multiplying by alpha gives the right colour over black only: 200 at alpha 0.5
            // becomes 100. A faded sprite over anything else can't be checked with this helper.
            const SDL_Color expected{static_cast<Uint8>(std::lround(want.r * alpha)),
                                     static_cast<Uint8>(std::lround(want.g * alpha)),
                                     static_cast<Uint8>(std::lround(want.b * alpha)), 255};
            const SDL_Point p = at.pixel(image, world, sx, sy, scale, flip);
            const SDL_Color got = frame.at(p.x, p.y);
            // Blending may round differently from lround, hence a tolerance of 2 for faded
            // sprites. Unfaded ones must match exactly.
            EXPECT_TRUE(testing_support::sameColor(got, expected, alpha < 1.0f ? 2 : 0))
                << sprite << " image pixel (" << sx << "," << sy << ") at screen (" << p.x << "," << p.y
                << "): " << testing_support::describe(got) << " instead of " << testing_support::describe(expected);
            ++checked;
        }
    // Without this, an image with hardly an opaque pixel on the grid would pass with nothing
    // compared.
    EXPECT_GT(checked, 4) << sprite;
}

/// An offscreen window of the given size that draws a fixture's scenes with the game's sprites (those
/// `wanted`, every one by default) and its font.
struct SceneDrawing {
    // The default for wanted is a temporary bound to a reference. That is fine because it is used
    // only while the constructor runs and is not kept.
    explicit SceneDrawing(
        testing_support::Fixture& fx, int width = 540, int height = 960,
        const std::function<bool(const std::string&)>& wanted = [](const std::string&) { return true; })
        : window(width, height),
          sprites(window.renderer),
          text(window.renderer, std::filesystem::path(HOPSHOT_CONTENT_DIR) / "fonts/hopshot.png"),
          renderer(window.renderer, sprites, text),
          rig(fx.content, fx.registry) {
        // Runs after the members are built, because it fills the texture cache made for this
        // window's renderer. A test that needs one picture passes a narrower filter to spare
        // loading the whole folder.
        sprites.loadFolder(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sprites", wanted);
    }
    // The order of these members matters twice. The caches and the renderer are built from
    // window.renderer, so the window must be made first and destroyed last. Two tests also unpack
    // the struct by position as window, sprites, text, renderer, rig, so a member added or moved
    // here changes those bindings.
    testing_support::OffscreenWindow window;
    engine::TextureCache sprites;
    engine::TextCache text;
    engine::SdlRenderer renderer;
    testing_support::AdvertRig rig;
};

// GoogleTest makes a new object of this class for every test, so scenes and templates added to fx
// by one test are not there in the next.
class WindowRender : public ::testing::Test {
protected:
    WindowRender() {
        // SDL's dummy audio driver lets the tests run on a machine without a sound device. It has
        // to be set before SDL opens its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // At 10 frames per second Block_3 shows for the first 0.1 s and Block_6 for the next 0.1
        // s. The scenes with a Blink object name this set, so it is registered before any test
        // body runs.
        fx.animations(
            R"({"animations": [{"name": "blink", "states": {"0": {"frames": ["Block_3", "Block_6"], "fps": 10}}}]})");
    }
    testing_support::Fixture fx;
};

TEST_F(WindowRender, ScreenshotShowsTheSceneAfterItsFrames) {
    fx.scene(kScene);
    fx.content.validate(fx.registry);
    // The process id keeps test processes running at the same time from writing over one another's
    // picture.
    const auto png = std::filesystem::temp_directory_path() / ("hopshot-render-" + std::to_string(::getpid()) + ".png");
    app::Options options;
    options.content = HOPSHOT_CONTENT_DIR;
    options.scene = "Render";
    options.screenshot = png;
    options.frames = 9;  // 0.15 s: the blinking tile has moved on to its second frame
    ASSERT_EQ(app::runPictures(options, fx.content, fx.registry, fx.store), 0);
    const Picture frame = Picture::load(png);
    // Removed before the checks on its content, so a failed check doesn't leave the file behind.
    std::filesystem::remove(png);
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);

    // Built from the default CameraDef and not taken from the scene. The two must describe the
    // same view, centre (0, 0) and height 10.4, or all the expected positions below are off.
    const engine::Camera camera(engine::CameraDef{}, 540, 960);
    const Placement at{camera};
    expectSprite(frame, at, "Block_3", {-2.0f, 3.0f});
    expectSprite(frame, at, "hero_idle_0", {1.0f, 3.0f}, 1.0f, true);
    expectSprite(frame, at, "Block_6", {0.0f, 0.0f});                     // higher layer on top, though made first
    expectSprite(frame, at, "Block_6", {-1.0f, 0.0f});                    // same layer: higher order on top
    expectSprite(frame, at, "Block_6", {1.0f, 0.0f}, 1.0f, false, 0.5f);  // half faded over black
    expectSprite(frame, at, "Block_3", {-1.5f, -1.5f}, 2.0f);
    expectSprite(frame, at, "Block_6", {2.0f, -2.5f});  // the animation's second frame

    // Ghost lies apart from the other objects, so the pixel at its centre stays black unless the
    // inactive object is drawn.
    const engine::Vec2 ghost = camera.worldToScreen({1.5f, -1.5f});
    EXPECT_TRUE(
        testing_support::sameColor(frame.at(static_cast<int>(ghost.x), static_cast<int>(ghost.y)), {0, 0, 0, 255}))
        << "inactive objects are not drawn";

    // At size 0.5 the label is about 46 pixels high (0.5 * 92.3), so it fits in the 60 pixel high
    // box searched here. The limits accept #ff2020, which is 255, 32, 32. Only the amount of red
    // is checked, not the shapes of the letters.
    const engine::Vec2 label = camera.worldToScreen({0.0f, -3.5f});
    int red = 0;
    for (int y = static_cast<int>(label.y) - 30; y < static_cast<int>(label.y) + 30; ++y)
        for (int x = static_cast<int>(label.x) - 80; x < static_cast<int>(label.x) + 80; ++x) {
            const SDL_Color c = frame.at(x, y);
            red += c.r > 200 && c.g < 80 && c.b < 80;
        }
    EXPECT_GT(red, 100) << "the label's letters are drawn in its colour";
}

TEST_F(WindowRender, BarsKeepTheDesignAreaWhateverTheWindowShape) {
    // At scale 20 one image pixel covers about 46 screen pixels in a 540 by 960 window, so the
    // picture reaches well past the design area. Black at a bar point then means that the area's
    // edge cut it off, not that the sprite ended there.
    fx.scene(R"({"name": "Wall", "objects": [{"name": "Sky", "sprite": {"name": "bg_meadow", "scale": 20}}]})");
    fx.content.validate(fx.registry);
    struct Case {
        int width;
        int height;
        SDL_Rect area;
        SDL_Point bar;
    };
    // The area is centred, so the bars on both sides are equal: 180 + 540 + 180 = 900 across, and
    // 116 + 968 + 116 = 1200 down. A bar point of (-1, -1) marks a window without bars and skips
    // that check.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}, {-1, -1}},
        {900, 960, {180, 0, 540, 960}, {90, 480}},   // wider: bars left and right
        {540, 1200, {0, 116, 540, 968}, {270, 50}},  // taller: bars above and below
    };
    for (const Case& k : cases) {
        SceneDrawing drawing(fx, k.width, k.height, [](const std::string& n) { return n == "bg_meadow"; });
        // Names the members of SceneDrawing in the order of their declaration; they are references
        // to them, not copies.
        auto& [window, sprites, text, renderer, rig] = drawing;
        // gameArea is given only the scene, so the window's size has to reach it through the game.
        // The viewport is therefore set to the same numbers as the offscreen window, before the
        // scene starts.
        rig.game.setViewport(k.width, k.height);
        rig.game.startScene("Wall");
        rig.game.step(1.0 / 60.0);  // a scene is drawn from its first frame on
        const SDL_Rect area = engine::SdlRenderer::gameArea(rig.game.scene());
        EXPECT_EQ(area.x, k.area.x) << k.width << "x" << k.height;
        EXPECT_EQ(area.y, k.area.y) << k.width << "x" << k.height;
        EXPECT_EQ(area.w, k.area.w) << k.width << "x" << k.height;
        EXPECT_EQ(area.h, k.area.h) << k.width << "x" << k.height;
        renderer.drawScene(rig.game.scene());
        const Picture frame = window.read();
        ASSERT_EQ(frame.width, k.width);
        // Guards against a wholly black frame, which would pass the bar check below.
        EXPECT_FALSE(testing_support::sameColor(frame.at(k.width / 2, k.height / 2), {0, 0, 0, 255}))
            << "the background fills the area";
        if (k.bar.x >= 0) {
            EXPECT_TRUE(testing_support::sameColor(frame.at(k.bar.x, k.bar.y), {0, 0, 0, 255}))
                << k.width << "x" << k.height;
        }
    }
}

// Sprites that nothing moves are kept drawn in a texture between frames: whatever changes about them, the
// next frame must show what a renderer drawing that frame from scratch shows.
TEST_F(WindowRender, KeptBackgroundFollowsEveryChangeOfItsSprites) {
    // Blink is animated and lies one layer above the still sprites, so the scene mixes sprites
    // that can be kept with one that can't. The game isn't stepped after the first frame, so
    // between two draws only the change under test differs.
    fx.scene(R"({"name": "Still", "objects": [
        {"name": "Sky", "sprite": {"name": "bg_meadow", "layer": -100, "scale": 1.8}},
        {"name": "Tile", "position": [-1.0, 1.0], "sprite": {"name": "Block_3"}},
        {"name": "Other", "position": [1.0, 1.0], "sprite": {"name": "Block_1"}},
        {"name": "Blink", "position": [0, -1.0], "sprite": {"name": "Block_3", "layer": 1}, "animator": {"set": "blink"}}
      ]})");
    fx.content.validate(fx.registry);
    SceneDrawing drawing(fx);
    drawing.rig.game.startScene("Still");
    drawing.rig.game.step(1.0 / 60.0);  // a scene is drawn from its first frame on
    engine::Scene& scene = drawing.rig.game.scene();
    // This reference is used by most of the cases below, so Tile is only ever deactivated. The
    // object that gets destroyed is Other, which is looked up at that moment.
    engine::GameObject& tile = *scene.find("Tile");

    // One change and the shake to draw with. changesPicture is false where the picture should
    // equal the one before.
    struct Case {
        const char* change;
        std::function<void()> apply;
        engine::Vec2 shake;
        bool changesPicture = true;
    };
    // The cases build on one another and their order counts: Tile is still moved, turned and faded
    // when its sprite is swapped and flipped. It must be shown again before the cases that change
    // its look, and Other is destroyed last, with Tile already gone. "still again" repeats the
    // shake of the case before it, so nothing may change.
    const Case cases[] = {
        {"nothing", [] {}, {}, false},
        {"moved",
         [&] {
             tile.setPosition({-2.0f, 2.0f, 0.0f});
         },
         {}},
        {"turned", [&] { tile.setRotation(30.0f); }, {}},
        {"hidden", [&] { tile.sprite()->setVisible(false); }, {}},
        {"shown again", [&] { tile.sprite()->setVisible(true); }, {}},
        {"faded", [&] { tile.sprite()->setAlpha(0.4f); }, {}},
        {"other sprite", [&] { tile.sprite()->setSprite("Block_6"); }, {}},
        {"flipped", [&] { tile.sprite()->setFlipX(true); }, {}},
        {"shaken", [] {}, {6.0f, -4.0f}},
        {"still again", [] {}, {6.0f, -4.0f}, false},
        {"unshaken", [] {}, {}},
        {"deactivated", [&] { tile.setActive(false); }, {}},
        {"destroyed", [&] { scene.destroy(*scene.find("Other")); }, {}},
    };
    // Counts the pixels that differ, index by index, so both pictures must have the same size.
    auto differing = [](const Picture& a, const Picture& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) count += !testing_support::sameColor(a.pixels[i], b.pixels[i]);
        return count;
    };
    drawing.renderer.drawScene(scene);
    Picture before = drawing.window.read();
    for (const Case& k : cases) {
        k.apply();
        drawing.renderer.drawScene(scene, k.shake);
        // Has to be read before the fresh renderer draws, because both renderers share one window
        // and the second picture replaces the first.
        const Picture shown = drawing.window.read();
        // A new renderer has kept nothing from earlier frames, so its picture is the reference. It
        // shares the texture and text caches, which leaves the kept background as the thing being
        // compared.
        engine::SdlRenderer fresh(drawing.window.renderer, drawing.sprites, drawing.text);
        fresh.drawScene(scene, k.shake);
        const Picture expected = drawing.window.read();
        EXPECT_EQ(differing(shown, expected), 0) << k.change;
        // Agreeing with the fresh renderer proves little if the change can't be seen, so the
        // picture must also differ from that of the case before.
        if (k.changesPicture) {
            EXPECT_GT(differing(shown, before), 0) << k.change << ": the picture changes";
        }
        before = shown;
    }
}

// Opaque images are copied without blending; turned ones must still leave what is behind their corners.
TEST_F(WindowRender, TurnedOpaqueTileLeavesTheBackgroundAtItsCorners) {
    fx.scene(R"({"name": "Turned", "objects": [
        {"name": "Sky", "sprite": {"name": "bg_meadow", "layer": -100, "scale": 1.8}},
        {"name": "Tile", "rotation": 45, "sprite": {"name": "Block_6", "scale": 4, "flip_x": true}}
      ]})");
    fx.content.validate(fx.registry);
    SceneDrawing drawing(fx);
    drawing.rig.game.startScene("Turned");
    drawing.rig.game.step(1.0 / 60.0);  // a scene is drawn from its first frame on
    drawing.renderer.drawScene(drawing.rig.game.scene());
    const Picture turned = drawing.window.read();
    // With the tile switched off and no step in between, the second picture is the same scene
    // showing only the sky, which gives the colours expected behind the corners.
    drawing.rig.game.scene().find("Tile")->setActive(false);
    drawing.renderer.drawScene(drawing.rig.game.scene());
    const Picture sky = drawing.window.read();
    // The unturned tile would span 16 x 4 image pixels at 92.3 / 40 screen pixels each about the centre.
    const int half = static_cast<int>(16 * 4 * (960.0f / 10.4f) / 40.0f / 2.0f);
    for (const SDL_Point corner :
         {SDL_Point{270 - half + 3, 480 - half + 3}, SDL_Point{270 + half - 3, 480 + half - 3}})
        EXPECT_TRUE(testing_support::sameColor(turned.at(corner.x, corner.y), sky.at(corner.x, corner.y)))
            << testing_support::describe(turned.at(corner.x, corner.y)) << " instead of the sky's "
            << testing_support::describe(sky.at(corner.x, corner.y));
    // The corner checks would also pass if the tile were missing, so its middle must differ from
    // the sky.
    EXPECT_FALSE(testing_support::sameColor(turned.at(270, 480), sky.at(270, 480))) << "the tile itself is drawn";
}

TEST_F(WindowRender, AButtonAFingerIsOnSinksIntoItsShadowDarkened) {
    fx.scene(R"({"name": "Press", "objects": [
        {"name": "But_Jump", "position": [0, 0], "sprite": {"name": "btn_jump", "layer": 50}, "collider": {"size": [1, 1], "ui": true}},
        {"name": "Tile", "position": [0, 3], "sprite": {"name": "Block_3"}, "collider": {"size": [0.4, 0.4]}}]})");
    fx.content.validate(fx.registry);
    SceneDrawing drawing(fx);
    drawing.rig.game.startScene("Press");
    engine::Engine& game = drawing.rig.game;
    const engine::Camera& camera = game.scene().camera();
    // Takes one picture with a finger down at a world position, or with none. The press comes
    // before the step so that the frame drawn already knows of it. The release is followed by a
    // step of its own, so the next call starts with the button up again.
    auto drawWithTouchAt = [&](std::optional<engine::Vec2> world) {
        if (world) game.input().pressTouch(1, camera.worldToScreen(*world));
        game.step(1.0 / 60.0);
        drawing.renderer.drawScene(game.scene());
        const Picture frame = drawing.window.read();
        if (world) game.input().releaseTouch(1);
        game.step(1.0 / 60.0);
        return frame;
    };
    const Picture button = Picture::sprite("btn_jump");
    const Placement at{camera};
    // Two image pixels in screen pixels, rounded as a whole: 2 * 92.3 / 40 = 4.6, so 5.
    const int sink =
        static_cast<int>(std::lround(2.0f * camera.pixelsPerUnit() / engine::SdlRenderer::kImagePixelsPerUnit));
    // Which frame shows the sprite unpressed, and which shows it sunk and darkened.
    auto count = [&](const Picture& frame, bool pressed) {
        int matching = 0;
        for (int sy = 2; sy < 30; sy += 3)
            for (int sx = 2; sx < button.width; sx += 3) {
                const SDL_Color c = button.at(sx, sy);
                if (c.a != 255) continue;
                const SDL_Point p = at.pixel(button, {0, 0}, sx, sy);
                const SDL_Color want =
                    pressed ? SDL_Color{static_cast<Uint8>(c.r * 190 / 255), static_cast<Uint8>(c.g * 190 / 255),
                                        static_cast<Uint8>(c.b * 190 / 255), 255}
                            : c;
                matching += testing_support::sameColor(frame.at(p.x, p.y + (pressed ? sink : 0)), want, 2);
            }
        return matching;
    };
    // The picture without a touch sets the count that the others are measured against.
    const Picture still = drawWithTouchAt(std::nullopt);
    const Picture held = drawWithTouchAt(engine::Vec2{0.1f, 0.1f});
    const Picture elsewhere = drawWithTouchAt(engine::Vec2{0.0f, 3.0f});  // on a tile, which is no button
    const int all = count(still, false);
    EXPECT_GT(all, 40);
    EXPECT_EQ(count(held, true), all) << "held: sunk by two image pixels and darkened";
    // The held picture must also fail to look unpressed; otherwise a loose match could satisfy
    // both counts.
    EXPECT_LT(count(held, false), all / 2);
    EXPECT_EQ(count(elsewhere, false), all) << "a touch off the button leaves it as it is";
}

// A scene load takes effect at the end of a frame, before the new scene's first start and frame steps: the
// picture of that frame is the one before, and the new scene is first drawn as its first frame step left it.
TEST_F(WindowRender, ALoadedSceneIsFirstDrawnAfterItsFirstFrameStep) {
    // The template's own sprite is icon_coin, and the behaviour replaces it with a digit. Drawing
    // the new scene too early would therefore show a coin, which the digit_5 check at the end
    // would catch.
    fx.templates(
        R"({"templates": [{"name": "Digit", "sprite": {"name": "icon_coin", "scale": 4}, "behaviours": [{"class": "Chisla",
        "fields": {"type_chisla": 4, "c0": "digit_0", "c1": "digit_1", "c2": "digit_2", "c3": "digit_3", "c4": "digit_4",
                   "c5": "digit_5", "c6": "digit_6", "c7": "digit_7", "c8": "digit_8", "c9": "digit_9"}}]}]})");
    fx.scene(R"({"name": "Old", "objects": [{"name": "Wall", "sprite": {"name": "Block_3", "scale": 30}}]})");
    fx.scene(R"({"name": "New", "objects": [{"name": "Lives", "template": "Digit"}]})");
    fx.content.validate(fx.registry);
    SceneDrawing drawing(fx);
    engine::Engine& game = drawing.rig.game;
    // The stored 5 is what turns into digit_5 below. It is set before either scene starts, so it
    // is there when the new scene's behaviour reads it.
    drawing.rig.store.set("Schet_Live", 5);
    game.startScene("Old");
    game.step(1.0 / 60.0);
    ASSERT_TRUE(drawing.renderer.drawScene(game.scene()));
    const Picture old = drawing.window.read();

    game.loadScene("New");
    // This step still belongs to Old and swaps the scenes at its end, so scene() already returns
    // New while New has not yet had a frame step.
    game.step(1.0 / 60.0);
    ASSERT_EQ(game.scene().name(), "New");
    // drawScene returns false and leaves the window as it was. A caller can tell from the result
    // that there is no new picture.
    EXPECT_FALSE(drawing.renderer.drawScene(game.scene())) << "the new scene has not had its first frame step";
    const Picture held = drawing.window.read();
    int changed = 0;
    for (size_t i = 0; i < old.pixels.size(); ++i)
        changed += !testing_support::sameColor(old.pixels[i], held.pixels[i]);
    EXPECT_EQ(changed, 0) << "the picture of the load's frame is the old scene's";

    game.step(1.0 / 60.0);
    ASSERT_TRUE(drawing.renderer.drawScene(game.scene()));
    const engine::Camera camera(engine::CameraDef{}, 540, 960);
    expectSprite(drawing.window.read(), Placement{camera}, "digit_5", {0.0f, 0.0f}, 4.0f);
}

// The same through the screenshot path, on the game's own loading scene: the load into Level_2 takes
// effect at the end of frame 126.
TEST_F(WindowRender, ScreenshotOfTheFrameOfALoadShowsTheSceneBefore) {
    // The real content refers to the game's own behaviours, so these are registered before the
    // directory is loaded, in place of the fixture's registry and content.
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    // Plays the loading scene from its start for the given number of frames and returns the last
    // picture. Nothing carries over between calls, as the settings store is new each time, so the
    // three pictures are comparable only because equal runs give equal frames.
    auto shot = [&](int frames) {
        const auto png = std::filesystem::temp_directory_path() /
                         ("hopshot-load-" + std::to_string(::getpid()) + "-" + std::to_string(frames) + ".png");
        app::Options options;
        options.content = HOPSHOT_CONTENT_DIR;
        options.scene = "Load_2";
        options.screenshot = png;
        options.frames = frames;
        engine::MemorySettingsStore store;
        store.set("MaxLevel", 2);
        // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a
        // value.
        EXPECT_EQ(app::runPictures(options, content, registry, store), 0);
        Picture picture = Picture::load(png);
        std::filesystem::remove(png);
        return picture;
    };
    auto differing = [](const Picture& a, const Picture& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) count += !testing_support::sameColor(a.pixels[i], b.pixels[i]);
        return count;
    };
    // One frame before the load, the frame of the load and one after. The first two can be equal
    // only if the loading screen stands still between them.
    const Picture loading = shot(125);
    const Picture loadFrame = shot(126);
    const Picture level = shot(127);
    // differing indexes both pictures by the size of the first, so the sizes are settled before it
    // is called.
    ASSERT_EQ(loadFrame.pixels.size(), loading.pixels.size());
    ASSERT_EQ(level.pixels.size(), loading.pixels.size());
    EXPECT_EQ(differing(loadFrame, loading), 0) << "frame 126 shows the loading screen still";
    EXPECT_GT(differing(level, loading), 10000) << "frame 127 shows the level";
}

// A text is its font's line scaled as sprites are (`size` world units for the font's full height), centred
// on its object moved by its offset (unturned), in its colours: each font pixel's middle on screen shows
// that pixel, at any window size.
TEST_F(WindowRender, TextIsTheFontsLineScaledToItsSizeAboutItsObject) {
    fx.scene(R"({"name": "Words", "objects": [
        {"name": "Sky", "sprite": {"name": "bg_meadow", "layer": -100, "scale": 1.8}},
        {"name": "Big", "position": [-0.6, 1.5], "text": {"value": "Hg", "size": 1.3, "color": "#ff2010", "outline": "#102080"}},
        {"name": "Small", "position": [0.7, -2.0], "rotation": 30,
         "text": {"value": "+5!", "size": 0.27, "color": "#20e040", "outline": "#14121c", "offset": [-0.5, 0.25]}},
        {"name": "Plain", "position": [0.2, -3.8], "text": {"value": "39", "size": 0.36, "color": "#4a2e22"}}
      ]})");
    fx.content.validate(fx.registry);
    struct Case {
        const char* object;
        SDL_Color fill;
        SDL_Color outline;
    };
    // These repeat the scene's hex colours as numbers, #ff2010 being 255, 32, 16, and must be
    // changed along with them. Plain has no outline, which is given as a colour with alpha 0.
    const Case cases[] = {
        {"Big", {255, 32, 16, 255}, {16, 32, 128, 255}},
        {"Small", {32, 224, 64, 255}, {20, 18, 28, 255}},
        {"Plain", {74, 46, 34, 255}, {0, 0, 0, 0}},
    };
    const engine::PixelFont font(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "fonts/hopshot.png");
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{360, 640}}) {
        SceneDrawing drawing(fx, width, height, [](const std::string& n) { return n == "bg_meadow"; });
        auto& [window, sprites, text, renderer, rig] = drawing;
        rig.game.setViewport(width, height);
        rig.game.startScene("Words");
        rig.game.step(1.0 / 60.0);  // a scene is drawn from its first frame on
        renderer.drawScene(rig.game.scene());
        const Picture frame = window.read();
        const engine::Camera& camera = rig.game.scene().camera();
        for (const Case& k : cases) {
            engine::GameObject& object = *rig.game.scene().find(k.object);
            // The expected text comes from the font itself at one surface pixel per font pixel,
            // with no scaling. The test owns the surface and frees it after the comparison.
            SDL_Surface* line = font.draw(object.text()->text(), k.fill, k.outline);
            ASSERT_NE(line, nullptr);
            // Screen pixels per font pixel. Big has size 1.3, so in the 960 pixel high window the
            // font's full height covers 1.3 * 92.3 = 120 pixels.
            const float scale = object.text()->size() * camera.pixelsPerUnit() / static_cast<float>(font.height());
            // The offset is added as it stands, without the object's rotation. Small is turned by
            // 30 degrees, yet its text is centred on (0.7 - 0.5, -2.0 + 0.25) = (0.2, -1.75).
            const engine::Vec2 centre = camera.worldToScreen(object.position().xy() + object.text()->offset());
            // The edges are rounded one by one, as a sprite's are.
            const float w = static_cast<float>(line->w) * scale;
            const float h = static_cast<float>(line->h) * scale;
            const float left = std::round(centre.x - w * 0.5f);
            const float top = std::round(centre.y - h * 0.5f);
            const float kx = (std::round(centre.x - w * 0.5f + w) - left) / static_cast<float>(line->w);
            const float ky = (std::round(centre.y - h * 0.5f + h) - top) / static_cast<float>(line->h);
            int inked = 0;
            int wrong = 0;
            // Inside these loops fx is the font pixel's column and hides the fixture of the same
            // name.
            for (int fy = 0; fy < line->h; ++fy)
                for (int fx = 0; fx < line->w; ++fx) {
                    // The surface holds four bytes per pixel, read as red, green, blue, alpha.
                    // Rows are found by pitch, since SDL may pad them beyond the width.
                    const Uint8* p = static_cast<const Uint8*>(line->pixels) + fy * line->pitch + 4 * fx;
                    // Pixels without ink show the sky behind the text, so there is no fixed colour
                    // to expect.
                    if (p[3] == 0) continue;
                    ++inked;
                    const SDL_Color want{p[0], p[1], p[2], 255};
                    const SDL_Color got = frame.at(static_cast<int>(left + (static_cast<float>(fx) + 0.5f) * kx),
                                                   static_cast<int>(top + (static_cast<float>(fy) + 0.5f) * ky));
                    wrong += !testing_support::sameColor(got, want);
                }
            SDL_FreeSurface(line);
            // Makes sure that the zero count of wrong pixels rests on a real number of
            // comparisons.
            EXPECT_GT(inked, 20) << k.object;
            EXPECT_EQ(wrong, 0) << k.object << " at " << width << "x" << height << ": " << wrong << " of " << inked
                                << " font pixels";
        }
    }
}

TEST_F(WindowRender, AdvertCoversTheScreenCountsDownAndOffersSkipFromTheSecondSecond) {
    fx.scene(R"({"name": "Play", "objects": [{"name": "Tile", "sprite": {"name": "Block_3", "scale": 30}}]})");
    fx.content.validate(fx.registry);
    SceneDrawing drawing(fx);
    testing_support::OffscreenWindow& window = drawing.window;
    engine::SdlRenderer& renderer = drawing.renderer;
    testing_support::AdvertRig& rig = drawing.rig;
    app::WindowInput input(rig.game, rig.ads);
    rig.game.startScene("Play");
    rig.ads.initialize("id", false);
    // Stays empty until the callback runs, which lets the test tell apart an advert still running
    // and one that has ended.
    std::optional<engine::ShowResult> result;
    rig.ads.show("video", [&](engine::ShowResult r) { result = r; });

    const Picture panel = Picture::sprite("panel_ad");
    const Picture skip = Picture::sprite("btn_skip");
    const SDL_Rect button = engine::SdlRenderer::skipButton({0, 0, 540, 960});
    // The advert goes over the scene, so it is drawn second. Drawing doesn't advance the time;
    // only the steps do.
    auto draw = [&] {
        renderer.drawScene(rig.game.scene());
        renderer.drawAdvert(rig.game.scene(), rig.ads);
        return window.read();
    };
    // Sends a press and a release of the left button at the same point through the window's input,
    // the way real clicks arrive. The release reuses the event, so it keeps the button and the
    // position.
    auto click = [&](SDL_Point at) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = at.x;
        e.button.y = at.y;
        input.handle(e, 1.0f, {540, 960});
        e.type = SDL_MOUSEBUTTONUP;
        input.handle(e, 1.0f, {540, 960});
    };
    // The panel is drawn 4 screen pixels per image pixel (540 / 135).
    auto panelPixel = [&](const Picture& frame, int sx, int sy) { return frame.at(sx * 4 + 2, sy * 4 + 2); };
    const SDL_Point skipCentre{button.x + button.w / 2, button.y + button.h / 2};

    const Picture early = draw();
    for (const SDL_Point p : {SDL_Point{20, 30}, SDL_Point{60, 120}, SDL_Point{100, 180}, SDL_Point{90, 220}})
        EXPECT_TRUE(testing_support::sameColor(panelPixel(early, p.x, p.y), panel.at(p.x, p.y))) << p.x << "," << p.y;
    // Turns the button's centre back into panel pixels. As long as the button isn't offered, the
    // panel itself must show there.
    const SDL_Point underSkip{skipCentre.x / 4, skipCentre.y / 4};
    EXPECT_TRUE(
        testing_support::sameColor(panelPixel(early, underSkip.x, underSkip.y), panel.at(underSkip.x, underSkip.y)))
        << "no skip button in the first seconds";
    // The coins in its sky spin and bob: a quarter of a second on, the sky above the hill has changed.
    for (int i = 0; i < 15; ++i) rig.game.step(1.0 / 60.0);
    const Picture turned = draw();
    // Samples every second pixel of a 200 by 100 area, 5000 in all, of which more than 30 must
    // have changed.
    int changed = 0;
    for (int y = 560; y < 660; y += 2)
        for (int x = 300; x < 500; x += 2) changed += !testing_support::sameColor(early.at(x, y), turned.at(x, y));
    EXPECT_GT(changed, 30) << "the advert stands still";
    // Clicked at 0.25 s, then followed by 75 more steps, so a click that was remembered and acted
    // on later would show up as well.
    click(skipCentre);
    for (int i = 0; i < 75; ++i) rig.game.step(1.0 / 60.0);  // 1.5 s in all
    EXPECT_TRUE(rig.ads.blocking()) << "a click before the skip button shows does nothing";
    EXPECT_EQ(rig.ads.secondsLeft(), 4);

    // Brings the total to 130 steps, about 2.17 s, clear of the 2 s mark so that rounding in the
    // added step times can't matter.
    for (int i = 0; i < 40; ++i) rig.game.step(1.0 / 60.0);  // past 2 s
    ASSERT_TRUE(rig.ads.skippable());
    const Picture later = draw();
    // The button is drawn at 4 screen pixels per image pixel from its own corner. Its see-through
    // pixels show the panel and are left out, and all the opaque ones sampled must match.
    int matching = 0;
    int opaque = 0;
    for (int sy = 1; sy < skip.height; sy += 2)
        for (int sx = 1; sx < skip.width; sx += 2) {
            if (skip.at(sx, sy).a != 255) continue;
            ++opaque;
            matching +=
                testing_support::sameColor(later.at(button.x + sx * 4 + 2, button.y + sy * 4 + 2), skip.at(sx, sy));
        }
    EXPECT_EQ(matching, opaque) << "the skip button is drawn from its sprite";
    EXPECT_GT(opaque, 50);

    click({button.x - 20, button.y + button.h / 2});
    // A skip is reported only in a step, so one has to pass before an unchanged advert proves that
    // the click was ignored.
    rig.game.step(1.0 / 60.0);
    EXPECT_TRUE(rig.ads.blocking()) << "a click beside the button does nothing";
    click(skipCentre);
    EXPECT_FALSE(result) << "the result waits for the next frame";
    rig.game.step(1.0 / 60.0);
    EXPECT_EQ(result, engine::ShowResult::Skipped);
    EXPECT_FALSE(rig.ads.blocking());
    EXPECT_EQ(rig.game.input().touchCount(), 0) << "clicks on the advert never reach the game";
}

}  // namespace
