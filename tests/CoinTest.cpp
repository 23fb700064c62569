// Coins: collected only by the player's character (one more "Schet", the coin sound, gone at once), and
// their sparkles, which go on while the game is paused.

#include <gtest/gtest.h>

#include <climits>

#include <cmath>

#include "Fixture.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "player/Character.h"

using testing_support::Fixture;

namespace {

// The coin is a trigger on a static body, so a runner can overlap it without being stopped. The
// sparks carry no behaviour of their own, which lets them pile up and be counted.
const char* const kTemplates = R"({"templates": [
  {"name": "Spark_1", "sprite": {"name": "pilinka_1"}},
  {"name": "Spark_2", "sprite": {"name": "pilinka_2"}},
  {"name": "Coin", "sprite": {"name": "coin_0"}, "collider": {"size": [0.25, 0.25], "trigger": true},
   "body": {"type": "static"},
   "behaviours": [{"class": "Monetka", "fields": {"Pilinka_1": "Spark_1", "Pilinka_2": "Spark_2"}}]},
  {"name": "Digit", "sprite": {"name": "digit_0"}, "behaviours": [{"class": "Chisla", "fields": {
    "c0": "digit_0", "c1": "digit_1", "c2": "digit_2", "c3": "digit_3", "c4": "digit_4", "c5": "digit_5",
    "c6": "digit_6", "c7": "digit_7", "c8": "digit_8", "c9": "digit_9"}}]}
]})";

/// A floor, a coin at x = 0.6 and, left of it, a runner that is either the character or a plain body.
std::string level(const std::string& runner) {
    // The floor's top is at y = -0.8 and the coin spans x 0.475 to 0.725. The runner's text is
    // pasted in after a comma, so it must be one complete JSON object, even when a test needs no
    // runner.
    return R"({"name": "Level", "objects": [
      {"name": "Floor", "position": [0, -1], "collider": {"size": [6, 0.4]}},
      {"template": "Coin", "name": "Coin", "position": [0.6, -0.6]},
      {"name": "Coin_Tens", "template": "Digit", "position": [-2, 4.7], "fields": {"Chisla": {"type_chisla": 1}}},
      {"name": "Coin_Units", "template": "Digit", "position": [-1.7, 4.7], "fields": {"Chisla": {"type_chisla": 2}}},
      )" + runner +
           "]}";
}

// Its bottom starts at -0.62 - 0.17 = -0.79, just above the floor, and its right edge at 0.14, so
// it has about 0.34 to run before touching the coin.
const char* const kCharacter = R"({"name": "Character", "tag": "Character", "position": [0, -0.62],
  "audio_source": true, "collider": {"size": [0.28, 0.34]}, "body": {"type": "dynamic", "gravity_scale": 2},
  "behaviours": [{"class": "Character", "fields": {"directionInput": 1, "Coin": "Coin"}}]})";

// Matches by name prefix, so both kinds count; an object still listed but no longer alive does
// not.
int sparkCount(Fixture& fx) {
    int n = 0;
    for (const auto& object : fx.current().objects()) n += object->alive() && object->name().rfind("Spark_", 0) == 0;
    return n;
}

// Starting at 9 makes the one coin carry into the tens, so both displays have to change.
TEST(Coin, TheCharacterCollectsItAndTheCountersShowTenAfterNine) {
    for (const int song : {1, 0}) {
        SCOPED_TRACE("Song " + std::to_string(song));
        Fixture fx;
        fx.store.set("Schet", 9);
        fx.store.set("Song", song);
        fx.templates(kTemplates);
        fx.scene(level(kCharacter));
        engine::HeadlessSession& s = fx.start("Level");
        int collected = 0;
        // Frames are numbered from 1, so a zero left after the loop means the coin was never
        // taken.
        for (int frame = 1; frame <= 60 && !collected; ++frame) {
            fx.run(1);
            if (!fx.find("Coin")) collected = frame;
        }
        ASSERT_GT(collected, 0) << "the runner never reached the coin";
        EXPECT_EQ(fx.store.get("Schet"), 10);
        int coinClips = 0;
        for (const auto& clip : s.log().clips) coinClips += clip.clip == "Coin";
        EXPECT_EQ(coinClips, song == 1 ? 1 : 0);
        // The displays read the store in their own frame step; one more frame lets them catch up
        // with the new count.
        fx.run(1);
        EXPECT_EQ(fx.find("Coin_Tens")->sprite()->sprite(), "digit_1");
        EXPECT_EQ(fx.find("Coin_Units")->sprite()->sprite(), "digit_0");
        fx.run(60);  // the character runs on; the count does not rise again
        EXPECT_EQ(fx.store.get("Schet"), 10);
    }
}

// One more than INT_MAX would overflow a signed int, so the count has to stay where it is.
TEST(Coin, CollectingOneMoreThanTheIntLimitKeepsTheLimit) {
    Fixture fx;
    fx.store.set("Schet", INT_MAX);
    fx.templates(kTemplates);
    fx.scene(level(kCharacter));
    fx.start("Level");
    for (int frame = 1; frame <= 60 && fx.find("Coin"); ++frame) fx.run(1);
    ASSERT_EQ(fx.find("Coin"), nullptr) << "the runner never reached the coin";
    EXPECT_EQ(fx.store.get("Schet"), INT_MAX);
}

TEST(Coin, ABodyWithoutTheCharactersUnitPassesThroughAndTheCoinStays) {
    Fixture fx;
    fx.store.set("Schet", 3);
    fx.templates(kTemplates);
    fx.scene(level(R"({"name": "Runner", "tag": "Vrag", "position": [0, -0.62], "collider": {"size": [0.28, 0.34]},
      "body": {"type": "dynamic", "gravity_scale": 0}})"));
    fx.start("Level");
    fx.run(2);
    for (int frame = 0; frame < 40; ++frame) {
        engine::GameObject* runner = fx.find("Runner");
        // Moved by hand at 0.03 a frame, 40 frames cover 1.2. The runner is clear of the coin from
        // 0.725 + 0.14 = 0.865, hence the check against 0.9 below.
        runner->setPosition({runner->position().x + 0.03f, -0.62f, 0.0f});
        fx.run(1);
    }
    ASSERT_GT(fx.find("Runner")->position().x, 0.9f);  // passed right through the coin
    EXPECT_NE(fx.find("Coin"), nullptr);
    EXPECT_EQ(fx.store.get("Schet"), 3);
}

TEST(Coin, SparklesAppearAroundTheCoinAlsoWhilePaused) {
    Fixture fx;
    fx.templates(kTemplates);
    fx.scene(level(R"({"name": "Nobody"})"));
    engine::HeadlessSession& s = fx.start("Level");
    const int frames = 450;
    fx.run(frames);
    const int running = sparkCount(fx);
    // About two frame steps in nine make one.
    EXPECT_GT(running, frames / 9);
    // For 450 frames two in nine gives about 100, and the bounds of 50 and 150 leave room for
    // chance.
    EXPECT_LT(running, frames * 3 / 9);
    int kinds[2] = {0, 0};
    for (const auto& object : fx.current().objects()) {
        if (object->name().rfind("Spark_", 0) != 0) continue;
        const bool first = object->name() == "Spark_1";
        ++kinds[first ? 0 : 1];
        // Offsets are taken from the coin's centre at (0.6, -0.6); the extra 0.0001 in the limits
        // below absorbs float rounding.
        const float dx = object->position().x - 0.6f;
        const float dy = object->position().y + 0.6f;
        // Spark_1 leans right and down, Spark_2 left and up.
        EXPECT_GE(dx, first ? -0.0901f : -0.1001f);
        EXPECT_LE(dx, first ? 0.1001f : 0.0901f);
        EXPECT_GE(dy, first ? -0.1001f : -0.0901f);
        EXPECT_LE(dy, first ? 0.0901f : 0.1001f);
    }
    // Without sparks of both kinds the limits above would have gone partly unchecked.
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[1], 0);

    // With time stopped, the same number of frames must still add more than 50 sparks to those
    // already there.
    s.engine().setTimeScale(0.0f);
    fx.run(frames);
    EXPECT_GT(sparkCount(fx) - running, frames / 9);
}

}  // namespace
