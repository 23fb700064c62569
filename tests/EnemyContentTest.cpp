// The enemies' own content: every template tagged "Vrag" (the fifteen the level builder names), their shots
// and burst bit, and an animation clip for every value of every class's State enumeration. The templates
// and classes come from the content and the enemies' registrations, so a new kind is checked as it is.

#include <gtest/gtest.h>

#include <set>

#include "EnemyWorld.h"
#include "app/GameBehaviours.h"
#include "engine/AnimationSet.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/ObjectDef.h"
#include "engine/Scene.h"

using testing_support::enemyClasses;
using testing_support::enemyContentFile;
using testing_support::enemyFields;

namespace {

struct TemplateCase {
    std::string name;
    std::string className;
    int states;  // values of the class's enumeration: five with an extra life, else three
};

class EnemyContent : public ::testing::Test {
protected:
    EnemyContent() {
        content.addAnimations(nlohmann::json::parse(enemyContentFile("animations/enemies.json")), "enemies.json");
        content.addTemplates(nlohmann::json::parse(enemyContentFile("templates/40_enemies.json")), "40_enemies.json");
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sprites"))
            sprites.insert(entry.path().stem().string());
    }
    /// Every template of the enemies' file tagged "Vrag" once built (the variants inherit the tag).
    std::vector<TemplateCase> enemyTemplates() {
        std::vector<TemplateCase> out;
        const nlohmann::json file = nlohmann::json::parse(enemyContentFile("templates/40_enemies.json"));
        for (const auto& t : file["templates"]) {
            const engine::ObjectDef& built = def(t["name"].get<std::string>());
            if (built.tag != "Vrag" || built.behaviours.size() != 1) continue;
            const std::string className = built.behaviours.front().className;
            out.push_back({built.name, className, enemyFields(className).count("Liave") == 1 ? 5 : 3});
        }
        return out;
    }
    const engine::ObjectDef& def(const std::string& name) {
        const engine::ObjectDef* found = content.findTemplate(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    engine::Content content;
    std::set<std::string> sprites;
};

TEST_F(EnemyContent, EveryEnemyClassHasATemplateAndEveryEnemyTemplateAClass) {
    std::set<std::string> withTemplates;
    for (const TemplateCase& c : enemyTemplates()) withTemplates.insert(c.className);
    EXPECT_EQ(withTemplates, std::set<std::string>(enemyClasses().begin(), enemyClasses().end()))
        << "each class of enemies/EnemyBehaviours.cpp needs a template tagged \"Vrag\" in "
           "content/templates/40_enemies.json, and each such template a class registered there";
    // The kinds the behaviour tests walk: one template of its own per class.
    std::multiset<std::string> kinds;
    for (const auto& kind : testing_support::enemyKinds()) kinds.insert(kind.className);
    EXPECT_EQ(kinds, std::multiset<std::string>(enemyClasses().begin(), enemyClasses().end()));
}

TEST_F(EnemyContent, EveryEnemyTemplateIsABodyTaggedVragWithItsClass) {
    for (const TemplateCase& c : enemyTemplates()) {
        SCOPED_TRACE(c.name);
        const engine::ObjectDef& t = def(c.name);
        EXPECT_EQ(t.tag, "Vrag");
        ASSERT_TRUE(t.sprite && t.collider && t.body && t.animator);
        EXPECT_EQ(t.sprite->layer, 5);
        EXPECT_FALSE(t.collider->trigger);
        EXPECT_EQ(t.body->type, engine::BodyType::Dynamic);
        EXPECT_GT(t.body->gravityScale, 0.0f);
        EXPECT_TRUE(t.body->fixedRotation);
        // Wide enough for the corner sensors at +-0.12 to overlap it; its bottom 0.17 below the centre so
        // that the sensors 0.18 below reach the tile it rests on.
        EXPECT_GE(t.collider->size.x / 2.0f, 0.11f);
        EXPECT_NEAR(t.collider->size.y / 2.0f - t.collider->offset.y, 0.17f, 0.002f);
        ASSERT_EQ(t.behaviours.size(), 1u);
        const engine::BehaviourDef& b = t.behaviours.front();
        EXPECT_EQ(b.className, c.className);
        EXPECT_EQ(b.fields.value("Resp_Vrag", ""), c.name) << "a fallen enemy comes back as its own kind";
        EXPECT_EQ(b.fields.value("moneta", ""), "Moneta");
        EXPECT_EQ(b.fields.value("D", ""), "D");
        EXPECT_EQ(b.fields.value("pil_1", ""), "pil_1");
        EXPECT_EQ(b.fields.value("pil_2", ""), "pil_2");
        const bool lobs = c.className == "Vrag_red";
        EXPECT_EQ(b.fields.value("pulia_l", ""), lobs ? "Pulia_lob_l" : "Pulia_vrag_l");
        EXPECT_EQ(b.fields.value("pulia_r", ""), lobs ? "Pulia_lob_r" : "Pulia_vrag_r");
        EXPECT_EQ(b.fields.value("Vibro", 0), 0) << "the player's vibration switch cannot reach an enemy";
    }
}

TEST_F(EnemyContent, EveryStateOfEveryEnumerationHasFramesDrawnForIt) {
    for (const TemplateCase& c : enemyTemplates()) {
        SCOPED_TRACE(c.name);
        const engine::AnimationSet* set = content.findAnimation(def(c.name).animator->set);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->clips.size(), static_cast<std::size_t>(c.states));
        for (int state = 0; state < c.states; ++state) {
            ASSERT_EQ(set->clips.count(state), 1u) << state;
            for (const std::string& frame : set->clips.at(state).frames) EXPECT_EQ(sprites.count(frame), 1u) << frame;
        }
        // The death plays once and stays on its last frame until the burst.
        EXPECT_FALSE(set->clips.at(c.states - 1).loop);
        // With an extra life, the two looks differ while walking and while standing.
        if (c.states == 5) {
            EXPECT_NE(set->clips.at(0).frames, set->clips.at(1).frames);
            EXPECT_NE(set->clips.at(2).frames, set->clips.at(3).frames);
        }
    }
}

// Only these six kinds have a "_v2" template. The test compares the names of sprites and frames,
// not the pictures, so two files with the same drawing would pass.
TEST_F(EnemyContent, EachVariantLooksDifferentFromItsBase) {
    for (const char* base : {"Vrag_g", "Vrag_r", "Vrag_gr", "Vrag_red", "Vrag_sinii", "Vrag_fioletovii"}) {
        const engine::ObjectDef& a = def(base);
        const engine::ObjectDef& b = def(std::string(base) + "_v2");
        EXPECT_NE(a.sprite->sprite, b.sprite->sprite) << base;
        const engine::AnimationSet* setA = content.findAnimation(a.animator->set);
        const engine::AnimationSet* setB = content.findAnimation(b.animator->set);
        ASSERT_TRUE(setA && setB) << base;
        // Every state is compared, not just the first, so a variant that borrows a single clip
        // from its base fails. The lookup by at() throws if the variant lacks one of the base's
        // states.
        for (const auto& [state, clip] : setA->clips) EXPECT_NE(clip.frames, setB->clips.at(state).frames) << base;
    }
}

// The enemies name these templates in their fields, and the shots must differ from the player's
// own in tag and in the "Character" field.
TEST_F(EnemyContent, TheShotsAndTheBurstBit) {
    struct Shot {
        const char* name;
        const char* className;
        bool falls;
    };
    // The pairs for left and right must agree in everything but the class, which gives the
    // direction; the lobbed pair also needs gravity.
    for (const Shot s : {Shot{"Pulia_vrag_l", "Pulia_l", false}, Shot{"Pulia_vrag_r", "Pulia_r", false},
                         Shot{"Pulia_lob_l", "Pulia_l_type2", true}, Shot{"Pulia_lob_r", "Pulia_r_type2", true}}) {
        SCOPED_TRACE(s.name);
        const engine::ObjectDef& t = def(s.name);
        ASSERT_TRUE(t.collider && t.body);
        EXPECT_TRUE(t.collider->trigger);
        EXPECT_EQ(t.body->type, engine::BodyType::Dynamic);
        // Compares two truth values, so it works both ways: a lobbed shot must have gravity and a
        // straight one must not.
        EXPECT_EQ(t.body->gravityScale > 0.0f, s.falls);
        EXPECT_NE(t.tag, "Pulia") << "the player's one-shot gate counts that tag";
        ASSERT_EQ(t.behaviours.size(), 1u);
        EXPECT_EQ(t.behaviours.front().className, s.className);
        // A missing field counts as false, so the template may simply leave it out.
        EXPECT_FALSE(t.behaviours.front().fields.value("Character", false));
    }
    const engine::ObjectDef& d = def("D");
    EXPECT_FALSE(d.collider);
    EXPECT_FALSE(d.body);
    ASSERT_EQ(d.behaviours.size(), 1u);
    EXPECT_EQ(d.behaviours.front().className, "D_chastica");
}

TEST(EnemyShotFlight, TheShippedLobbedShotArcsAboutHalfAUnitHighAndFallsBack) {
    // The throw is an impulse of 3.5, so the arc's height is the template's mass's business.
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    for (const char* name : {"Pulia_lob_r", "Pulia_lob_l"}) {
        SCOPED_TRACE(name);
        engine::MemorySettingsStore store;
        engine::HeadlessSession session(content, registry, store, {});
        session.start("Shop");  // any scene that stays put for the shot's lifetime
        engine::GameObject* shot =
            session.scene().instantiate(engine::TemplateRef{content.findTemplate(name)}, {0.0f, 0.0f});
        const engine::ObjectRef ref = engine::Scene::ref(shot);
        float highest = 0.0f;
        float last = 0.0f;
        for (int frame = 0; frame < 90 && session.scene().get(ref); ++frame) {
            session.runFrame();
            if (engine::GameObject* s = session.scene().get(ref)) last = s->position().y;
            highest = std::max(highest, last);
        }
        EXPECT_GT(highest, 0.4f);
        EXPECT_LT(highest, 1.0f);
        EXPECT_LT(last, 0.0f) << "it comes down again within its lifetime";
    }
}

}  // namespace
