// The first level's hints over the buttons: shown until the first level has been cleared once, each
// fading out after its own button is pressed, held while the level is paused, hidden with its button.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Fixture.h"
#include "engine/Engine.h"
#include "game/SettingsKeys.h"

namespace {

// Runs a tiny level headless and watches whether its one hint is drawn. HintWorld stores the
// optional MaxLevel, starts the scene and runs a frame, so a test begins with the hint already
// updated. The first test varies the stored value; the second taps, hides and pauses in one world,
// each step building on the last. The hint finds its button by the name in its But field, so the
// two names must match.
constexpr const char* kLevel = R"({"name": "First", "objects": [
    {"name": "But_Jump", "position": [1, -4], "sprite": {"name": "btn_jump", "layer": 50}, "collider": {"size": [1, 1], "ui": true}},
    {"name": "But_Attack", "position": [2, -4], "sprite": {"name": "btn_attack", "layer": 50}, "collider": {"size": [1, 1], "ui": true}},
    {"name": "Hint_Jump", "position": [1, -3.2], "sprite": {"name": "hint_jump", "layer": 52},
     "behaviours": [{"class": "Podskazka", "fields": {"But": "But_Jump"}}]}]})";

struct HintWorld {
    explicit HintWorld(std::optional<int> maxLevel) {
        // Stored before the scene starts, so the hint sees it from its first frame; nullopt leaves
        // the key absent.
        if (maxLevel) fx.store.set(game::kMaxLevel, *maxLevel);
        fx.scene(kLevel);
        fx.start("First");
        fx.run(1);
    }
    engine::SpriteRenderer& hint() { return *fx.find("Hint_Jump")->sprite(); }
    // A hint can vanish by being hidden or by fading to zero alpha, so both are checked.
    bool drawn() { return hint().visible() && hint().alpha() > 0.0f; }
    testing_support::Fixture fx;
};

TEST(Podskazka, ShowsUntilTheFirstLevelHasBeenClearedAndNeverWritesTheStore) {
    struct Case {
        std::optional<int> maxLevel;
        bool shows;
    };
    // The boundary lies between 1, which still shows the hint, and 2, which does not.
    for (const Case c : {Case{std::nullopt, true}, Case{1, true}, Case{2, false}, Case{39, false}}) {
        SCOPED_TRACE(c.maxLevel ? "MaxLevel " + std::to_string(*c.maxLevel) : "no MaxLevel");
        HintWorld w(c.maxLevel);
        w.fx.run(30);
        EXPECT_EQ(w.drawn(), c.shows);
        EXPECT_EQ(w.fx.store.has(game::kMaxLevel), c.maxLevel.has_value()) << "a plain read writes nothing";
    }
}

TEST(Podskazka, FadesAfterItsOwnButtonIsPressedHeldWhilePausedAndHidesWithTheButton) {
    HintWorld w(std::nullopt);
    engine::Engine& engine = w.fx.session->engine();
    ASSERT_TRUE(w.fx.session->tap("But_Attack"));
    w.fx.run(60);
    EXPECT_TRUE(w.drawn()) << "another button leaves it alone";
    EXPECT_FLOAT_EQ(w.hint().alpha(), 1.0f);

    w.fx.find("But_Jump")->setActive(false);
    w.fx.run(1);
    EXPECT_FALSE(w.drawn()) << "hidden while its button is";
    w.fx.find("But_Jump")->setActive(true);
    w.fx.run(1);
    EXPECT_TRUE(w.drawn());

    ASSERT_TRUE(w.fx.session->tap("But_Jump"));
    // Twelve frames must land inside the fade, or the strict bounds below fail.
    w.fx.run(12);
    const float fading = w.hint().alpha();
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    engine.setTimeScale(0.0f);
    // As many frames as finish the fade below at normal speed, so an unpaused fade could not pass
    // unnoticed.
    w.fx.run(60);
    EXPECT_FLOAT_EQ(w.hint().alpha(), fading) << "a paused level holds the fade";
    engine.setTimeScale(1.0f);
    w.fx.run(60);
    EXPECT_FALSE(w.drawn()) << "gone well within a second of play";
}

}  // namespace
