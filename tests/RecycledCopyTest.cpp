// Copies made again in the memory of gone ones (the dust and the bursts' particles): each is a new object
// in every way a player, a dump or the game can see.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/FieldDumper.h"

using testing_support::Fixture;

namespace {

/// Counts its frame steps and notes each moment it gets, by object id.
class Tally : public engine::Behaviour {
public:
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    /// The moments noted for the object with this id, in order.
    static std::vector<std::string> momentsOf(int id) {
        std::vector<std::string> out;
        const std::string prefix = std::to_string(id) + ":";
        for (const auto& e : log())
            if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
        return out;
    }

    int given = 0;  // set by the template
    void fields(engine::FieldVisitor& v) override {
        HOPSHOT_FIELD(v, Public, given);
        HOPSHOT_FIELD(v, Private, steps);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        ++steps;
        note("update " + std::to_string(steps));
    }

private:
    void note(const std::string& moment) {
        log().push_back(std::to_string(gameObject().id()) + ":" + std::to_string(engine().frame()) + " " + moment);
    }
    int steps = 0;
};

class RecycledCopy : public ::testing::Test {
protected:
    void SetUp() override {
        Tally::log().clear();
        fx.registry.add<Tally>("Tally");
    }
    engine::GameObject& copy(const std::string& name, engine::Vec2 at = {}) {
        return *fx.current().instantiate(engine::TemplateRef{fx.content.findTemplate(name)}, at);
    }
    // The dump of an object but its id.
    static nlohmann::json withoutId(engine::GameObject& object) {
        nlohmann::json out = engine::dumpObject(object);
        out.erase("id");
        return out;
    }
    Fixture fx;
};

TEST_F(RecycledCopy, IsANewObjectInAllButItsMemory) {
    fx.templates(
        R"({"templates": [{"name": "Puff", "tag": "Dust", "sprite": {"name": "pil_1", "layer": 8, "alpha": 0.8},
                                    "behaviours": [{"class": "Tally", "fields": {"given": 7}}]}]})");
    fx.scene(R"({"name": "S", "objects": [{"name": "Early", "tag": "Dust"}]})");
    fx.start("S");
    fx.run(1);
    engine::Scene& scene = fx.current();

    // A copy that has lived a while and been changed in every way its kind can be.
    engine::GameObject& gone = copy("Puff", {1.0f, 1.0f});
    fx.run(3);
    gone.setPosition({-2.0f, 4.0f, 1.0f});
    gone.setRotation(30.0f);
    gone.sprite()->setSprite("pil_2");
    gone.sprite()->setFlipX(true);
    gone.sprite()->setAlpha(0.1f);
    gone.sprite()->setVisible(false);
    gone.sprite()->holdFlipX(false);
    gone.setActive(false);
    const engine::ObjectRef goneRef = engine::Scene::ref(&gone);
    const engine::GameObject* memory = &gone;
    scene.destroy(gone);
    fx.run(1);

    engine::GameObject& again = copy("Puff", {2.0f, 3.0f});
    engine::GameObject& fresh = copy("Puff", {2.0f, 3.0f});  // no gone copy is left for this one
    ASSERT_EQ(&again, memory) << "the copy was not made in the gone one's memory";
    ASSERT_NE(&fresh, memory);

    EXPECT_EQ(withoutId(again), withoutId(fresh));
    EXPECT_EQ(withoutId(again)["behaviours"][0]["fields"], (nlohmann::json{{"given", 7}, {"steps", 0}}));
    EXPECT_FALSE(again.sprite()->drawnFlipX());
    EXPECT_FLOAT_EQ(again.position().x, 2.0f);
    EXPECT_FLOAT_EQ(again.position().z, 0.0f);

    // A new id, last but one in the creation order; the gone copy's reference finds nothing.
    EXPECT_GT(again.id(), goneRef.id);
    EXPECT_EQ(fresh.id(), again.id() + 1);
    EXPECT_EQ(scene.get(goneRef), nullptr);
    EXPECT_EQ(scene.get(engine::Scene::ref(&again)), &again);
    ASSERT_GE(scene.objects().size(), 2u);
    EXPECT_EQ(scene.objects()[scene.objects().size() - 2].get(), &again);
    EXPECT_EQ(scene.findAllWithTag("Dust"), (std::vector<engine::GameObject*>{scene.find("Early"), &again, &fresh}));

    // Its moments come as a new copy's do, from its own creation on.
    fx.run(2);
    const std::vector<std::string> moments = Tally::momentsOf(again.id());
    EXPECT_EQ(moments, Tally::momentsOf(fresh.id()));
    EXPECT_EQ(moments, (std::vector<std::string>{"5 create", "5 enable", "6 start", "6 update 1", "7 update 2"}));
}

// Whatever a copy can change, the next copy of its template starts as the template has it, whether it is
// made in a gone copy's memory or not.
TEST_F(RecycledCopy, NeverInheritsAGoneCopysState) {
    struct Case {
        const char* name;
        const char* thing;  // the template's keys besides its name
        std::function<void(engine::GameObject&)> change;
        std::function<std::string(engine::GameObject&)> read;
        std::string expected;
    };
    const Case cases[] = {
        {"sprite", R"("sprite": {"name": "pil_1"}, "behaviours": [{"class": "Tally"}])",
         [](engine::GameObject& o) { o.sprite()->setSprite("pil_2"); },
         [](engine::GameObject& o) { return o.sprite()->sprite(); }, "pil_1"},
        {"steps", R"("sprite": {"name": "pil_1"}, "behaviours": [{"class": "Tally", "fields": {"given": 2}}])",
         [](engine::GameObject&) {},
         [](engine::GameObject& o) { return engine::dumpObject(o)["behaviours"][0]["fields"].dump(); },
         R"({"given":2,"steps":0})"},
        {"active", R"("sprite": {"name": "pil_1"})", [](engine::GameObject& o) { o.setActive(false); },
         [](engine::GameObject& o) { return std::to_string(o.activeSelf()); }, "1"},
        {"animator", R"("sprite": {"name": "coin_0"}, "animator": {"set": "two"})",
         [](engine::GameObject& o) { engine::writeState(o.animator(), 1); },
         [](engine::GameObject& o) { return std::to_string(engine::readState(o.animator())); }, "0"},
        {"collider", R"("collider": {"size": [0.2, 0.2]}, "behaviours": [{"class": "Tally"}])",
         [](engine::GameObject& o) {
             o.collider()->setEnabled(false);
             o.collider()->setTrigger(true);
         },
         [](engine::GameObject& o) {
             return std::to_string(o.collider()->enabled()) + std::to_string(o.collider()->isTrigger());
         },
         "10"},
        {"body", R"("body": {"type": "dynamic", "gravity_scale": 0})",
         [](engine::GameObject& o) {
             o.body()->setGravityScale(2.0f);
             o.body()->setVelocity({3.0f, 0.0f});
         },
         [](engine::GameObject& o) {
             return std::to_string(o.body()->gravityScale()) + " " + std::to_string(o.body()->velocity().x);
         },
         "0.000000 0.000000"},
        {"text", R"("text": {"value": "A"}, "behaviours": [{"class": "Tally"}])",
         [](engine::GameObject& o) { o.text()->setText("B"); }, [](engine::GameObject& o) { return o.text()->text(); },
         "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture local;
        local.registry.add<Tally>("Tally");
        local.animations(R"({"animations": [{"name": "two", "states": {
            "0": {"frames": ["coin_0"], "fps": 10, "loop": true}, "1": {"frames": ["spikes"], "fps": 10, "loop": true}}}]})");
        local.templates(std::string(R"({"templates": [{"name": "Thing", )") + c.thing + "}]}");
        local.scene(R"({"name": "S", "objects": []})");
        local.start("S");
        local.run(1);
        const engine::TemplateRef thing{local.content.findTemplate("Thing")};
        engine::GameObject& first = *local.current().instantiate(thing, {});
        local.run(2);
        c.change(first);
        local.current().destroy(first);
        local.run(1);
        EXPECT_EQ(c.read(*local.current().instantiate(thing, {})), c.expected);
    }
}

}  // namespace
