// Trigger points and spikes: each acts on its own list of classes only, through the unit operations.

#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "player/Character.h"

using testing_support::character;
using testing_support::PlayerWorld;
using testing_support::tileRow;
using testing_support::UnitProbe;

namespace {

// Builds small scenes from JSON pieces, runs them for some frames and reads the character's
// Death_timer, positions, vibrations and the probe's counters to tell who was hit. PlayerWorld
// supplies the real templates, and settings go into its store before the scene opens. The ground
// is nine tiles 0.4 apart, centred from x = -1.6 to 1.6.
const std::string kGround = tileRow("Block_3", 9, -1.0f, -1.6f);

// The strings go into the JSON unescaped, so they must not contain quotes.
std::string object(const std::string& name, const std::string& templ, float x, float y) {
    return R"({"name": ")" + name + R"(", "template": ")" + templ + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + "]}";
}

TEST(Shipi, ThePlayerRunningIntoSpikesStartsDying) {
    for (int vibro : {1, 0}) {
        PlayerWorld w;
        w.fx.store.set("Vibro", vibro);
        // Spikes stand 0.1 above the point of the cell the player runs through.
        w.open(kGround + ", " + character(0, -0.6f, 1) + ", " + object("Spikes", "Shipi", 0.8f, -0.5f));
        int frames = 0;
        // Death_timer stays at zero until dying starts. The limit of 60 frames ends the loop if
        // the spikes never act.
        while (w.field("Character", "Death_timer").get<float>() == 0.0f && frames < 60) {
            w.fx.run(1);
            ++frames;
        }
        EXPECT_LT(frames, 60);
        // 0.8 - 0.18 - 0.14 = 0.48, so the player must be caught between 0.43 and 0.53, short of
        // the spikes' centre.
        EXPECT_NEAR(w.fx.find("Character")->position().x, 0.8f - 0.18f - 0.14f, 0.05f);
        EXPECT_EQ(w.fx.session->log().vibrations.size(), vibro == 1 ? 1u : 0u);
    }
}

TEST(Shipi, TouchingThemAgainWhileDyingRestartsTheCountdown) {
    PlayerWorld w;
    w.open(kGround + ", " + character(0, -0.6f, 0));
    w.fx.run(2);
    w.fx.behaviour<player::Character>("Character")->ReceveDamage_Character();
    w.fx.run(8);
    // The spikes appear on top of the standing character, eight frames into a countdown begun by a
    // direct call.
    w.fx.current().instantiate(*w.fx.content.findTemplate("Shipi"), {0, -0.5f, 0}, 0);
    w.fx.run(2);
    EXPECT_GT(w.field("Character", "Death_timer").get<float>(), 1.75f);
}

TEST(Shipi, OtherUnitsAndShotsPassUnharmed) {
    PlayerWorld w;
    // Walker has no gravity, so the probe stays level with the spikes without any ground.
    w.open(object("Spikes", "Shipi", 0, 0) + ", " + object("Other", "Walker", 0, 0.05f) + ", " +
           object("Shot", "Pulia_player_r", -0.3f, 0.05f) + ", " + object("EnemyShot", "EnemyShot_l", 0.3f, 0.05f));
    w.fx.run(10);
    EXPECT_EQ(w.fx.behaviour<UnitProbe>("Other")->characterHits, 0);
    EXPECT_TRUE(w.alive("Shot"));
    EXPECT_TRUE(w.alive("EnemyShot"));
}

TEST(Point, SendsNothingToUnitsOutsideItsList) {
    for (const char* templ : {"Point_1", "Point_2", "Point_3"}) {
        PlayerWorld w;
        // The probe starts almost on the point, while the character has to run to it from the
        // left.
        w.open(kGround + ", " + object("Point", templ, 0, -0.6f) + ", " + object("Other", "Walker", 0.05f, -0.6f) +
               ", " + character(-0.6f, -0.6f, 1));
        w.fx.run(40);
        const UnitProbe& other = *w.fx.behaviour<UnitProbe>("Other");
        EXPECT_EQ(other.points[1] + other.points[2] + other.points[3], 0) << templ;
        // The player walked through the point and is unharmed.
        EXPECT_GT(w.fx.find("Character")->position().x, 0.1f) << templ;
        EXPECT_FLOAT_EQ(w.field("Character", "Death_timer").get<float>(), 0.0f) << templ;
    }
}

TEST(Point, TemplatesCarryTheirKindAndTag) {
    PlayerWorld w;
    w.open(object("A", "Point_1", 0, 0) + ", " + object("B", "Point_2", 1, 0) + ", " + object("C", "Point_3", 2, 0));
    int kind = 1;
    for (const char* name : {"A", "B", "C"}) {
        // field() reads the first behaviour only, so type_point must belong to that one. The names
        // are listed in step with kind, from 1 to 3.
        EXPECT_EQ(w.field(name, "type_point").get<int>(), kind) << name;
        EXPECT_EQ(w.fx.find(name)->tag(), "Point_" + std::to_string(kind)) << name;
        ++kind;
    }
}

}  // namespace
