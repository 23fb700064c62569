// A hit enemy's death: collider and gravity off at once, the coin rule against "MaxLevel", 15 steps of the
// death state while still tagged "Vrag", the burst in the 16th; the extra life of four classes.

#include <gtest/gtest.h>

#include <optional>

#include "EnemyWorld.h"
#include "game/Unit.h"

using testing_support::enemy;
using testing_support::enemyKinds;
using testing_support::EnemyWorld;
using testing_support::tiles;

namespace {

// The floor's top is at y -0.2, so an enemy placed at y 0 starts just clear of it and settles with
// its centre near -0.03 in the steps each test runs first.
const std::string kFloor = tiles(12, -2.2f, -0.4f);

// Finds the behaviour by its base class, so one helper serves every enemy class. The named object
// must still exist, because neither pointer is checked.
game::Unit& unit(EnemyWorld& w, const std::string& name) { return *w.object(name)->behaviour<game::Unit>(); }

TEST(EnemyDeath, FifteenStepsOfDyingThenTheBurstForEveryKind) {
    for (const auto& kind : enemyKinds()) {
        SCOPED_TRACE(kind.templateName);
        EnemyWorld w;
        w.open(kFloor + ", " + enemy("E", kind.templateName, 0.5f, 0.0f));
        w.fx.run(10);
        // The death is the last value of the class's enumeration: 4 of 0 to 4 with an extra life,
        // 2 of 0 to 2 without.
        const int deathState = kind.extraLife ? 4 : 2;
        // Uses up the extra life, so that the next hit is the killing one for every kind. The
        // collider check after it shows that this hit alone did not start the death.
        if (kind.extraLife) unit(w, "E").ReceveDamage_Vrag();
        EXPECT_TRUE(w.object("E")->collider()->enabled());
        unit(w, "E").ReceveDamage_Vrag();
        // At once: no more contacts, no gravity, and the coin where it was hit.
        const engine::Vec3 hitAt = w.object("E")->position();
        // No step has run since the hit, so these effects must come from the call itself.
        EXPECT_FALSE(w.object("E")->collider()->enabled());
        EXPECT_EQ(w.object("E")->body()->gravityScale(), 0.0f);
        EXPECT_TRUE(w.field("E", "IsDeath").get<bool>());
        ASSERT_EQ(w.count("Coin"), 1);
        EXPECT_NEAR(w.fx.current().find("Coin")->position().x, hitAt.x, 1e-5f);
        EXPECT_NEAR(w.fx.current().find("Coin")->position().y, hitAt.y, 1e-5f);

        // DeathTime reads 14 after the first step and 0 after the fifteenth, with the enemy still
        // in the scene.
        for (int step = 1; step <= 15; ++step) {
            w.fx.run(1);
            ASSERT_NE(w.object("E"), nullptr) << step;
            EXPECT_EQ(w.fx.current().findWithTag("Vrag"), w.object("E")) << step;
            EXPECT_EQ(w.state("E"), deathState) << step;
            EXPECT_EQ(w.number("E", "DeathTime"), static_cast<float>(15 - step));
            EXPECT_NEAR(w.object("E")->position().x, hitAt.x, 1e-5f) << "a dying enemy does not walk";
        }
        EXPECT_EQ(w.clips("Death"), 0);
        // Counted just before the burst, so that puffs already in the scene do not add to its
        // three of each.
        const int puffs1 = w.count("Puff1");
        const int puffs2 = w.count("Puff2");
        w.fx.run(1);
        EXPECT_EQ(w.object("E"), nullptr);
        EXPECT_EQ(w.fx.current().findWithTag("Vrag"), nullptr);
        EXPECT_EQ(w.count("Puff1") - puffs1, 3);
        EXPECT_EQ(w.count("Puff2") - puffs2, 3);
        EXPECT_EQ(w.count("Bit"), 101);
        EXPECT_EQ(w.clips("Death"), 1);
        // Still the coin from the hit: the burst adds no second one.
        EXPECT_EQ(w.count("Coin"), 1);
    }
}

TEST(EnemyDeath, ACoinOnlyOnALevelNotBelowTheHighestReached) {
    struct Case {
        std::optional<int> maxLevel;
        int coins;
    };
    const int level = EnemyWorld::kLevel;
    // A coin falls when the level is at or above MaxLevel, so one below and equal both give 1, and
    // one above gives 0. With nothing stored the coin falls too.
    for (const Case c : {Case{level - 1, 1}, Case{level, 1}, Case{level + 1, 0}, Case{std::nullopt, 1}}) {
        EnemyWorld w;
        if (c.maxLevel) w.fx.store.set("MaxLevel", *c.maxLevel);
        w.open(kFloor + ", " + enemy("E", "Vrag_red", 0.0f, 0.0f));
        w.fx.run(5);
        unit(w, "E").ReceveDamage_Vrag();
        // Longer than the sixteen steps a death takes, so the enemy must be gone even where no
        // coin fell.
        w.fx.run(20);
        EXPECT_EQ(w.count("Coin"), c.coins) << "MaxLevel " << c.maxLevel.value_or(-1);
        EXPECT_EQ(w.object("E"), nullptr);
    }
}

TEST(EnemyDeath, TheExtraLifeTakesTheFirstHitAndChangesTheLook) {
    struct Case {
        const char* templateName;
        // Expected state numbers. The walking pair is swapped between the classes, 3 then 2 for
        // two of them and 2 then 3 for the others, while standing is 0 then 1 for all four.
        int walkingFull, walkingWounded, standingFull, standingWounded;
    };
    const Case cases[] = {
        {"Vrag_Geltii", 3, 2, 0, 1},
        {"Vrag_sinii", 3, 2, 0, 1},
        {"Vrag_Sirenevii", 2, 3, 0, 1},
        {"Vrag_fioletovii", 2, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        EnemyWorld w;
        w.open(kFloor + ", " + enemy("E", c.templateName, 0.0f, 0.0f));
        w.fx.run(10);
        // The timer drops by one a step, so the two single steps below leave it at 103, still
        // before the window, and the enemy keeps walking right.
        w.set("E", {{"timer_shoot", 105}, {"directionInput", 1}});
        w.fx.run(1);
        EXPECT_EQ(w.state("E"), c.walkingFull);
        unit(w, "E").ReceveDamage_Vrag();
        // Only wounded: still solid, still falling, no coin, walks on.
        EXPECT_EQ(w.field("E", "Liave").get<int>(), 0);
        EXPECT_TRUE(w.object("E")->collider()->enabled());
        EXPECT_FALSE(w.field("E", "IsDeath").get<bool>());
        EXPECT_EQ(w.count("Coin"), 0);
        const float x = w.object("E")->position().x;
        w.fx.run(1);
        EXPECT_GT(w.object("E")->position().x, x);
        EXPECT_EQ(w.state("E"), c.walkingWounded);
        w.fx.run(10);  // into the window
        EXPECT_EQ(w.direction("E"), 0);
        EXPECT_EQ(w.state("E"), c.standingWounded);
        // With Liave at 0 this hit kills, and the single coin counted below is from it.
        unit(w, "E").ReceveDamage_Vrag();
        EXPECT_TRUE(w.field("E", "IsDeath").get<bool>());
        w.fx.run(20);
        EXPECT_EQ(w.object("E"), nullptr);
        EXPECT_EQ(w.count("Coin"), 1);
    }
    // The standing look with the extra life, from a fresh enemy.
    for (const Case& c : cases) {
        // A new world is needed because the enemy above had lost its extra life before it first
        // stood still. A timer of 95 is already inside the window, so one step is enough.
        EnemyWorld w;
        w.open(kFloor + ", " + enemy("E", c.templateName, 0.0f, 0.0f));
        w.fx.run(10);
        w.set("E", {{"timer_shoot", 95}});
        w.fx.run(1);
        EXPECT_EQ(w.state("E"), c.standingFull) << c.templateName;
    }
}

TEST(EnemyDeath, AHitVibratesOnlyWhenTheTemplateSetsVibro) {
    for (int vibro : {0, 1}) {
        EnemyWorld w;
        w.open(kFloor + ", " + enemy("E", "Vrag_g", 0.0f, 0.0f, "Vrag_g", nlohmann::json{{"Vibro", vibro}}.dump()));
        w.fx.run(5);
        // The stored switch is on in both runs, so only the enemy's own field differs, and the
        // expected number of vibrations equals it.
        w.fx.store.set("Vibro", 1);
        unit(w, "E").ReceveDamage_Vrag();
        EXPECT_EQ(w.fx.session->log().vibrations.size(), static_cast<std::size_t>(vibro));
        EXPECT_TRUE(w.field("E", "IsDeath").get<bool>());
    }
}

TEST(EnemyDeath, WithThePlayerGoneTheDeathStillEndsInTheBurst) {
    EnemyWorld w;
    w.open(kFloor + ", " + enemy("E", "Vrag_g", 0.0f, 0.0f));
    w.fx.run(5);
    w.fx.current().destroy(*w.object("Character"));
    unit(w, "E").ReceveDamage_Vrag();
    w.fx.run(16);
    EXPECT_EQ(w.object("E"), nullptr);
    EXPECT_EQ(w.count("Bit"), 101);
    // The burst still throws its 101 bits, but the Death clip that plays once with the player
    // present is not played here.
    EXPECT_EQ(w.clips("Death"), 0);
}

}  // namespace
