// Whose clip an enemy's shot and death play: the player's character plays them all, its shared clips for
// the nine classes, and a class's own clip for each cue its kSounds lists.

#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/EnemyFlow.h"
#include "engine/FieldVisitor.h"
#include "game/Unit.h"

using testing_support::EnemyWorld;

namespace {

/// A small enemy with a shot clip of its own: it fires both ways in its third frame step and dies at once.
class LoudEnemy : public game::Unit {
public:
    engine::TemplateRef pulia_l, pulia_r, pil_1, pil_2, D;
    engine::ClipRef Attack_own;
    float DeathTime = 0.0f;  // dies without a countdown
    engine::Animator* animator = nullptr;

    void fields(engine::FieldVisitor& v) override {
        HOPSHOT_FIELD(v, Public, pulia_l);
        HOPSHOT_FIELD(v, Public, pulia_r);
        HOPSHOT_FIELD(v, Public, pil_1);
        HOPSHOT_FIELD(v, Public, pil_2);
        HOPSHOT_FIELD(v, Public, D);
        HOPSHOT_FIELD(v, Public, Attack_own);
    }
    void update() override {
        if (++steps_ == 3) enemies::EnemyFlow::shootBothWays(*this, 0.22f, 0.0f);
        if (steps_ == 5) enemies::EnemyFlow::dying(*this);
    }

private:
    int steps_ = 0;
    friend struct enemies::EnemyFlow;
    static constexpr int kDeath = 2;
    static constexpr enemies::EnemyHooks kHooks{.sounds = true};
    static constexpr enemies::EnemySound<LoudEnemy> kSounds[] = {{enemies::EnemyCue::Shot, &LoudEnemy::Attack_own}};
};

TEST(EnemySound, AClassesOwnClipSoundsForItsCueAndTheSharedOneForTheRest) {
    EnemyWorld w;
    w.fx.registry.add<LoudEnemy>("LoudEnemy");
    w.open(R"({"name": "L", "behaviours": [{"class": "LoudEnemy", "fields": {"pulia_l": "ShotL", "pulia_r": "ShotR",
               "pil_1": "Puff1", "pil_2": "Puff2", "D": "Bit", "Attack_own": "Coin"}}]})");
    w.fx.run(4);
    EXPECT_EQ(w.count("ShotL") + w.count("ShotR"), 2);
    EXPECT_EQ(w.clips("Coin"), 1) << "its own shot clip, on the character's audio source";
    EXPECT_EQ(w.clips("Attack_Vrag"), 0);
    w.fx.run(2);
    EXPECT_EQ(w.clips("Death"), 1) << "no row for its death: the character's shared clip";
}

}  // namespace
