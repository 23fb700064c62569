// The point reactions of Vrag_serii, Vrag_geltii and Vrag_Sirenevii on a level with two trigger points
// (tagged "Point_1" and "Point_3"; none tagged "Point_2"): moves, the silent two-way shot, and nothing.

#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "game/Unit.h"

using testing_support::enemy;
using testing_support::EnemyWorld;
using testing_support::tiles;

namespace {

// These two must equal the mark positions written as text in kLevel below, since the JSON does not
// read them.
constexpr float kPoint1X = -1.6f;
constexpr float kPoint3X = 1.6f;

// The floor's cell points run from -2.2 to 2.2, so both marks hang over tiles. The marks have a
// tag and a trigger but no behaviour of their own, so the tests call the point handlers
// themselves.
const std::string kLevel = tiles(12, -2.2f, -0.4f) + R"(, {"name": "P1", "template": "Mark_1", "position": [-1.6, 0]},
    {"name": "P3", "template": "Mark_3", "position": [1.6, 0]})";

enum class Outcome { Nothing, ToPoint1, ToPoint3, TwoWayShot };

// Calls the handler directly, with no frame or contact in between, so the handler draws in the
// frame the caller has waited for.
void send(game::Unit& unit, int kind) {
    if (kind == 1) unit.Receve_Point_1();
    if (kind == 2) unit.Receve_Point_2();
    if (kind == 3) unit.Receve_Point_3();
}

TEST(EnemyPoint, EachRollOfEachKindDoesWhatItShould) {
    struct Case {
        int kind;
        int roll;
        Outcome outcome;
    };
    // Rolls come from [1, 10), so 9 is the highest. The same roll means different things at
    // different points: 2 fires at kind 1, moves to "Point_1" at kind 2 and does nothing at kind
    // 3.
    const Case cases[] = {
        {1, 4, Outcome::ToPoint3},   {1, 3, Outcome::Nothing} /* Point_2 missing */,
        {1, 2, Outcome::TwoWayShot}, {1, 1, Outcome::Nothing},
        {1, 5, Outcome::Nothing},    {1, 9, Outcome::Nothing},
        {2, 2, Outcome::ToPoint1},   {2, 1, Outcome::ToPoint3},
        {2, 3, Outcome::Nothing},    {3, 2, Outcome::Nothing} /* Point_2 missing */,
        {3, 1, Outcome::ToPoint1},   {3, 4, Outcome::Nothing},
    };
    for (const char* kind : {"Vrag_Serii", "Vrag_Geltii", "Vrag_Sirenevii"}) {
        // Each case needs its own world, because a move kills the enemy and leaves a copy and a
        // coin behind.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " point " + std::to_string(c.kind) + " roll " + std::to_string(c.roll));
            EnemyWorld w;
            w.open(kLevel + ", " + enemy("E", kind, 0.0f, 0.0f));
            w.fx.run(10);
            w.set("E", {{"directionInput", 0}});
            // Draws within one frame agree, so the handler called below gets this roll. Running a
            // frame between here and send() would change the draw.
            ASSERT_TRUE(w.runUntilDraw(1, 10, c.roll));
            // Landing, Vrag_serii has turned twice and fired in the air; count from here.
            const int shotsL = w.count("ShotL"), shotsR = w.count("ShotR"), sounds = w.clips("Attack_Vrag");
            // Read only after the wait, which can last hundreds of frames, and before the
            // reaction; the coin and the bullets are measured from here.
            const engine::Vec3 at = w.object("E")->position();
            send(*w.object("E")->behaviour<game::Unit>(), c.kind);

            const bool moved = c.outcome == Outcome::ToPoint1 || c.outcome == Outcome::ToPoint3;
            EXPECT_EQ(w.field("E", "IsDeath").get<bool>(), moved);
            EXPECT_EQ(w.object("E")->collider()->enabled(), !moved);
            // The original is named "E" and a copy keeps its template's name, so this counts
            // copies only.
            EXPECT_EQ(w.count(kind), moved ? 1 : 0);
            EXPECT_EQ(w.count("Coin"), moved ? 1 : 0);
            if (moved) {
                const engine::GameObject* copy = w.fx.current().find(kind);
                EXPECT_EQ(copy->tag(), "Vrag");
                EXPECT_FLOAT_EQ(copy->position().x, c.outcome == Outcome::ToPoint1 ? kPoint1X : kPoint3X);
                EXPECT_FLOAT_EQ(copy->position().y, 0.0f);
                // The coin drops where the enemy was, not at the point it moves to.
                EXPECT_NEAR(w.fx.current().find("Coin")->position().x, at.x, 1e-5f);
            }
            const int twoWay = c.outcome == Outcome::TwoWayShot ? 1 : 0;
            EXPECT_EQ(w.count("ShotL") - shotsL, twoWay);
            EXPECT_EQ(w.count("ShotR") - shotsR, twoWay);
            if (twoWay) {
                // New objects go to the end of the list, so the last two are this shot's: right
                // first, then left. From x = 0 they lie at 0.22 and -0.22.
                const auto& objects = w.fx.current().objects();
                const engine::GameObject& right = *objects[objects.size() - 2];
                const engine::GameObject& left = *objects.back();
                EXPECT_EQ(right.name(), "ShotR");
                EXPECT_EQ(left.name(), "ShotL");
                EXPECT_NEAR(right.position().x, at.x + 0.22f, 1e-5f);
                EXPECT_NEAR(left.position().x, at.x - 0.22f, 1e-5f);
                EXPECT_NEAR(left.position().y, at.y, 1e-5f);
            }
            EXPECT_EQ(w.clips("Attack_Vrag"), sounds) << "the point shot is silent";
        }
    }
}

TEST(EnemyPoint, AMoveEndsInTheWholeDeathAndTheCopyStartsAfresh) {
    for (const char* kind : {"Vrag_Geltii", "Vrag_Sirenevii", "Vrag_Serii"}) {
        const bool extraLife = std::string(kind) != "Vrag_Serii";
        for (bool wounded : {false, true}) {
            // Vrag_Serii has no `Liave`, so it has no wounded state to start from.
            if (wounded && !extraLife) continue;
            SCOPED_TRACE(std::string(kind) + (wounded ? " wounded" : " full"));
            EnemyWorld w;
            w.open(kLevel + ", " + enemy("E", kind, 0.0f, 0.0f));
            w.fx.run(10);
            game::Unit& unit = *w.object("E")->behaviour<game::Unit>();
            if (wounded) unit.ReceveDamage_Vrag();
            // Roll 1 at a kind-3 point is a move to "Point_1", as in the table above.
            ASSERT_TRUE(w.runUntilDraw(1, 10, 1));
            unit.Receve_Point_3();
            // The extra life does not count: this is the death, whether it was full or wounded.
            EXPECT_TRUE(w.field("E", "IsDeath").get<bool>());
            if (extraLife) {
                // Looked up by template name, this is the copy: it has its extra life even when
                // the original had lost its own.
                EXPECT_EQ(w.field(kind, "Liave").get<int>(), 1);
            }
            // The level never runs out of enemies during the move.
            for (int step = 0; step < 16; ++step) {
                // Checked before each frame: the dying original and its copy are both there after
                // 0 to 15 frames, and the 16th removes the original.
                EXPECT_EQ(w.fx.current().findAllWithTag("Vrag").size(), 2u) << step;
                w.fx.run(1);
            }
            EXPECT_EQ(w.object("E"), nullptr);
            EXPECT_EQ(w.fx.current().findAllWithTag("Vrag").size(), 1u);
            EXPECT_EQ(w.count("Bit"), 101);
            EXPECT_EQ(w.clips("Death"), 1);
        }
    }
}

TEST(EnemyPoint, TouchingARealPointReactsThroughIt) {
    EnemyWorld w;
    // Unlike the marks, this point carries the Point behaviour, so the reaction has to come from
    // the contact.
    w.open(tiles(12, -2.2f, -0.4f) + R"(, {"name": "P2", "tag": "Point_2", "position": [0.6, 0],
        "collider": {"size": [0.3, 0.3], "trigger": true}, "body": {"type": "static"},
        "behaviours": [{"class": "Point", "fields": {"type_point": 2}}]},
        {"name": "P3", "template": "Mark_3", "position": [1.6, 0]})");
    const engine::ObjectDef* golem = w.fx.content.findTemplate("Vrag_Serii");
    // The contact begins in the first physics tick after the copy, so its roll is that frame's draw; a roll of
    // 1 at a kind-2 point moves the enemy to "Point_3". A frame without a tick leaves the contact to a later
    // draw, so try again with a fresh copy.
    engine::GameObject* moved = nullptr;
    for (int attempt = 0; attempt < 10 && !moved; ++attempt) {
        ASSERT_TRUE(w.runUntilDraw(1, 10, 1));
        // Placed right on the point, so that the contact needs no walk. The pointer outlives the
        // single frame below even if a move starts, since the dying enemy stays for several
        // frames.
        engine::GameObject* e = w.fx.current().instantiate(engine::TemplateRef{golem}, {0.6f, 0.0f});
        w.fx.run(1);
        // A disabled collider is the sign of a started move. A copy that did not react is
        // destroyed, or it would add to the two "Vrag" objects expected below.
        if (e->behaviour<game::Unit>() && !e->collider()->enabled()) moved = e;
        else w.fx.current().destroy(*e);
    }
    ASSERT_NE(moved, nullptr);
    const auto enemies = w.fx.current().findAllWithTag("Vrag");
    ASSERT_EQ(enemies.size(), 2u);
    // The copy is the newer of the two, so it comes last.
    EXPECT_FLOAT_EQ(enemies.back()->position().x, 1.6f);
}

TEST(EnemyPoint, OtherKindsHaveNoPointReactions) {
    EnemyWorld w;
    w.open(kLevel + ", " + enemy("E", "Vrag_g", 0.0f, 0.0f));
    w.fx.run(10);
    // The same roll and point move the other three kinds, so an unchanged enemy here shows that
    // the call itself does nothing.
    ASSERT_TRUE(w.runUntilDraw(1, 10, 1));
    w.object("E")->behaviour<game::Unit>()->Receve_Point_3();
    EXPECT_FALSE(w.field("E", "IsDeath").get<bool>());
    EXPECT_EQ(w.count("Vrag_g"), 0);
}

}  // namespace
