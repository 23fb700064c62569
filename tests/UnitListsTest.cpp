// Every sender's class list: which unit classes a player's shot, an enemy's straight or lobbed shot, spikes
// and each trigger point address, and with which operation. The targets are counting subclasses of the
// real classes, so the test also shows that the class tests admit subclasses.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "EnemyWorld.h"
#include "PlayerWorld.h"
#include "combat/UnitKinds.h"
#include "enemies/Vrag_Sirenevii.h"
#include "enemies/Vrag_fioletovii.h"
#include "enemies/Vrag_g.h"
#include "enemies/Vrag_geltii.h"
#include "enemies/Vrag_gr.h"
#include "enemies/Vrag_r.h"
#include "enemies/Vrag_red.h"
#include "enemies/Vrag_serii.h"
#include "enemies/Vrag_sinii.h"
#include "engine/Collider.h"
#include "levels/Exit.h"
#include "player/Character.h"

using testing_support::PlayerWorld;

namespace {

/// Which receive operations reached a unit, by name.
std::map<std::string, int>& received() {
    // A single map serves every Counting object in the program. The registry builds those objects,
    // so the test holds no pointer to them and reads the calls here instead. The counts outlive a
    // world and must be cleared between cases.
    static std::map<std::string, int> calls;
    return calls;
}

/// A real unit class that counts the receive operations instead of reacting to them.
template <class Base>
class Counting : public Base {
public:
    // The overrides never call the base version, so a hit leaves the target as it was and only the
    // count tells of it. An operation that nobody calls leaves no key at all, which lets the test
    // compare whole maps.
    void ReceveDamage_Vrag() override { ++received()["ReceveDamage_Vrag"]; }
    void Receve_Point_1() override { ++received()["Receve_Point_1"]; }
    void Receve_Point_2() override { ++received()["Receve_Point_2"]; }
    void Receve_Point_3() override { ++received()["Receve_Point_3"]; }
    void ReceveDamage_Character() override { ++received()["ReceveDamage_Character"]; }
};

// A row hides the class behind a plain function, so targets of unrelated types fit in one array.
// The name is what the senders' list functions are asked about.
struct Target {
    const char* name;
    std::function<void(engine::BehaviourRegistry&, const std::string&)> add;
};

// Base is fixed when the row is made, so the lambda captures nothing and needs only the registry
// and the name to register under.
template <class Base>
Target target(const char* name) {
    return {name, [](engine::BehaviourRegistry& r, const std::string& as) { r.add<Counting<Base>>(as); }};
}

const Target kTargets[] = {
    target<enemies::Vrag_g>("Vrag_g"),
    target<enemies::Vrag_gr>("Vrag_gr"),
    target<enemies::Vrag_r>("Vrag_r"),
    target<enemies::Vrag_red>("Vrag_red"),
    target<enemies::Vrag_sinii>("Vrag_sinii"),
    target<enemies::Vrag_fioletovii>("Vrag_fioletovii"),
    target<enemies::Vrag_serii>("Vrag_serii"),
    target<enemies::Vrag_geltii>("Vrag_geltii"),
    target<enemies::Vrag_Sirenevii>("Vrag_Sirenevii"),
    target<player::Character>("Character"),
    target<levels::Exit>("Exit"),
    target<game::Unit>("Unit"),
};

// With a start position of 0, rfind can match only at the front, so this is a prefix test:
// "Vrag_g" gives 0 and "Character" gives npos.
bool isEnemy(const std::string& t) { return t.rfind("Vrag_", 0) == 0; }
// These three carry the Vrag_ prefix too, so they are on the list of the player's shots as well as
// on that of the trigger points.
bool isPointDriven(const std::string& t) { return t == "Vrag_serii" || t == "Vrag_geltii" || t == "Vrag_Sirenevii"; }

struct Sender {
    const char* templ;
    const char* operation;                         // what it sends to a unit on its list
    std::function<bool(const std::string&)> list;  // its list, by target class
    // Counts only together with a hit on a listed class. A shot that touches an unlisted unit must
    // still be there afterwards.
    bool vanishesOnHit;
};

// The nine rows meet the twelve targets in pairs, which makes 108 separate worlds. A new unit
// class needs a row in kTargets and, if its name does not fit the prefix test, a change to the
// list functions.
const Sender kSenders[] = {
    {"Pulia_player_r", "ReceveDamage_Vrag", isEnemy, true},
    {"Pulia_player_l", "ReceveDamage_Vrag", isEnemy, true},
    {"EnemyShot_r", "ReceveDamage_Character", [](const std::string& t) { return t == "Character"; }, true},
    {"EnemyShot_l", "ReceveDamage_Character", [](const std::string& t) { return t == "Character"; }, true},
    {"Lob_r", "ReceveDamage_Character", [](const std::string& t) { return t == "Character"; }, true},
    {"Shipi", "ReceveDamage_Character", [](const std::string& t) { return t == "Character"; }, false},
    {"Point_1", "Receve_Point_1", isPointDriven, false},
    {"Point_2", "Receve_Point_2", isPointDriven, false},
    {"Point_3", "Receve_Point_3", isPointDriven, false},
};

TEST(UnitLists, EverySenderAddressesExactlyTheClassesOnItsList) {
    for (const Sender& sender : kSenders)
        for (const Target& t : kTargets) {
            // Without this, calls from the previous pair would be counted against the present one.
            received().clear();
            PlayerWorld w;
            // Whatever its type, the target is registered as "Counting", so one scene text serves
            // all the rows. The class must be registered before the scene that names it is opened.
            t.add(w.fx.registry, "Counting");
            // The enemies read the level number from the level root before their first frame.
            w.open(R"({"name": "POL", "tag": "POL", "position": [0, -4], "collider": {"size": [8, 0.4]},
                       "behaviours": [{"class": "GenLevel"}]},
                     {"name": "Target", "position": [0, 0], "collider": {"size": [0.3, 0.36]},
                      "body": {"type": "dynamic", "gravity_scale": 0}, "behaviours": [{"class": "Counting"}]},
                     {"name": "Sender", "template": ")" +
                   std::string(sender.templ) + R"(", "position": [0.05, 0]})");
            // The target spans -0.15 to 0.15 in x and the sender starts at 0.05, so they touch
            // from the start and need not move. After three frames the count must still be exactly
            // 1.
            w.fx.run(3);
            const bool listed = sender.list(t.name);
            const std::string context = std::string(sender.templ) + " on " + t.name;
            std::map<std::string, int> expected;
            // The key is added only for a listed class. An entry with the value 0 would make the
            // maps differ, because uncalled operations have no key.
            if (listed) expected[sender.operation] = 1;
            EXPECT_EQ(received(), expected) << context;
            EXPECT_EQ(w.alive("Sender"), !(listed && sender.vanishesOnHit)) << context;
        }
}

// A class the enemies' folder registers and the lists above leave out would be a shot that passes through it.
TEST(UnitLists, EveryRegisteredEnemyClassIsAnEnemyAndATargetHere) {
    engine::BehaviourRegistry registry;
    enemies::registerBehaviours(registry);
    for (const std::string& name : testing_support::enemyClasses()) {
        const auto behaviour = registry.create(name);
        EXPECT_TRUE(combat::isEnemy(dynamic_cast<const game::Unit*>(behaviour.get())))
            << name << " is not on combat::isEnemy's list (combat/UnitKinds.cpp)";
        EXPECT_TRUE(
            std::any_of(std::begin(kTargets), std::end(kTargets), [&](const Target& t) { return t.name == name; }))
            << name << " is not among kTargets of tests/UnitListsTest.cpp";
    }
}

TEST(UnitLists, APlayersShotKillsOnlyTheFirstEnemyItTouches) {
    PlayerWorld w;
    const std::string enemy = R"("collider": {"size": [0.24, 0.34]}, "body": {"type": "dynamic", "gravity_scale": 0},
                                 "tag": "Vrag", "behaviours": [{"class": "Vrag_g", "fields": {"directionInput": 0}}]})";
    w.open(R"({"name": "POL", "tag": "POL", "position": [0, -4], "collider": {"size": [8, 0.4]},
               "behaviours": [{"class": "GenLevel"}]},
             {"name": "Near", "position": [0.5, 0], )" +
           enemy + R"(,
             {"name": "Far", "position": [1.0, 0], )" +
           enemy + R"(,
             {"name": "Shot", "template": "Pulia_player_r", "position": [0, 0]})");
    w.fx.run(12);
    EXPECT_FALSE(w.alive("Shot"));
    EXPECT_FALSE(w.fx.find("Near")->collider()->enabled());
    EXPECT_TRUE(w.fx.find("Far")->collider()->enabled());
}

}  // namespace
