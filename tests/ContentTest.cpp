// Content loading: templates derived from templates, scene overrides, parts, families, and the errors
// that stop start-up naming the file, the object and the field.

#include <gtest/gtest.h>

#include <fstream>

#include "Fixture.h"
#include "Probe.h"
#include "engine/ContentError.h"

using testing_support::Fixture;
using testing_support::Probe;

namespace {

/// A behaviour with one field of every settable kind.
class Everything : public engine::Behaviour {
public:
    // The defaults differ from the values the tests write, so a field that was skipped shows:
    // speed would read 1.0 and not 1.5, count 0 and not 7.
    int count = 0;
    float speed = 1.0f;
    bool on = false;
    engine::TemplateRef other;
    engine::ObjectRef button;
    std::vector<engine::ObjectRef> buttons;
    engine::ClipRef clip;
    engine::SpriteRef face;
    float hidden = 0.0f;
    // Offers each member under its own name, which is the key used in JSON and in errors such as
    // "Everything.count". A member left out here would be reported as an unknown field.
    void fields(engine::FieldVisitor& v) override {
        HOPSHOT_FIELD(v, Public, count);
        HOPSHOT_FIELD(v, Public, speed);
        HOPSHOT_FIELD(v, Public, on);
        HOPSHOT_FIELD(v, Public, other);
        HOPSHOT_FIELD(v, Public, button);
        HOPSHOT_FIELD(v, Public, buttons);
        HOPSHOT_FIELD(v, Public, clip);
        HOPSHOT_FIELD(v, Public, face);
        // Listed as Private, so content that sets it is refused with its own message instead of
        // "unknown field".
        HOPSHOT_FIELD(v, Private, hidden);
    }
};

class ContentLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // JSON names a behaviour class by this string, and the registry has to know it before
        // content is validated or a scene starts.
        fx.registry.add<Everything>("Everything");
        fx.registry.add<Probe>("Probe");
    }
    /// The message of the ContentError that loading and validating `scene` (after `templates`) throws.
    std::string errorOf(const std::string& templates, const std::string& scene = "") {
        // Any of the three steps may throw, and the tests do not care which. Templates go in first
        // because scene objects derive from them; an empty string skips its step, so a case can be
        // about templates alone.
        try {
            if (!templates.empty()) fx.templates(templates);
            if (!scene.empty()) fx.scene(scene);
            fx.content.validate(fx.registry);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        // None of the expected pieces occurs in this text, so a case that loads without an error
        // fails its search.
        return "no error";
    }
    Fixture fx;
};

TEST_F(ContentLoading, DerivedTemplatesSceneOverridesAndFieldValues) {
    // Base points to itself through other, so a template may refer to one that is still being
    // defined. Variant replaces one key of the sprite and one behaviour field, and inherits the
    // rest.
    fx.templates(R"({"templates": [
        {"name": "Base", "tag": "Vrag", "sprite": {"name": "Block_1", "layer": 5}, "collider": {"size": [0.3, 0.36]},
         "behaviours": [{"class": "Everything", "fields": {"count": 3, "speed": 1.5, "other": "Base", "clip": "Coin"}}]},
        {"name": "Variant", "template": "Base", "sprite": {"name": "Block_2"}, "fields": {"Everything": {"count": 7}}}]})");
    // The scene is the third layer over Base and Variant. It fills the object references, which
    // only make sense within a scene, and lists B1 twice to see that the duplicate is kept.
    fx.scene(R"({"name": "S", "objects": [
        {"name": "B1", "collider": {"size": [1, 1], "ui": true}},
        {"template": "Variant", "name": "V", "position": [1, 2, 3], "fields": {"Everything": {"button": "B1", "buttons": ["B1", "B1"], "on": true}}}]})");
    fx.start("S");
    const engine::ObjectDef* variant = fx.content.findTemplate("Variant");
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->tag, "Vrag");
    EXPECT_EQ(variant->sprite->sprite, "Block_2");
    EXPECT_EQ(variant->sprite->layer, 5);  // kept from the base, key by key

    engine::GameObject* v = fx.find("V");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->position(), (engine::Vec3{1, 2, 3}));
    // The object remembers the template it was made from, and the comparison is by address: source
    // leads to the very definition held by the content.
    EXPECT_EQ(v->source(), variant);
    auto* e = v->behaviour<Everything>();
    ASSERT_NE(e, nullptr);
    // count is 3 in Base and 7 in Variant, and the scene leaves it alone, so the nearest layer
    // that sets it wins. speed comes through both layers from Base, and on comes from the scene.
    EXPECT_EQ(e->count, 7);
    EXPECT_FLOAT_EQ(e->speed, 1.5f);
    EXPECT_TRUE(e->on);
    EXPECT_EQ(e->other.def, fx.content.findTemplate("Base"));
    // An ObjectRef is turned back into an object by the scene, unlike the template reference
    // above, which carries the definition itself.
    EXPECT_EQ(fx.current().get(e->button), fx.find("B1"));
    EXPECT_EQ(e->buttons.size(), 2u);
    EXPECT_EQ(e->clip.name, "Coin");

    // Copies are placed at depth 0 with the template's own rotation.
    engine::GameObject* copy = fx.current().instantiate(engine::TemplateRef{variant}, {4, 5});
    // Only x and y are given; z becomes 0 here, whereas V kept the 3 its scene entry set.
    EXPECT_EQ(copy->position(), (engine::Vec3{4, 5, 0}));
    EXPECT_EQ(copy->behaviour<Everything>()->count, 7);
}

TEST_F(ContentLoading, PartsAndFamiliesOfScenes) {
    fx.content.addPart("hud", nlohmann::json::parse(R"({"objects": [{"name": "Counter", "tag": "HUD"}]})"), "hud.json");
    // Makes Level_1, Level_2 and Level_3, both bounds included. {n} is replaced inside names and
    // also in a field: "count": "{n}" is a string in the JSON and yet sets an integer.
    fx.scene(R"({"name": "Level_{n}", "instances": {"from": 1, "to": 3}, "include": ["hud"],
                 "objects": [{"name": "Root", "behaviours": [{"class": "Everything", "fields": {"count": "{n}"}}]},
                             {"name": "Label {n}"}]})");
    fx.start("Level_2");
    EXPECT_EQ(fx.current().name(), "Level_2");
    EXPECT_EQ(fx.behaviour<Everything>("Root")->count, 2);
    EXPECT_NE(fx.find("Label 2"), nullptr);
    EXPECT_EQ(fx.current().objects().front()->name(), "Counter");  // parts come first
    EXPECT_NE(fx.content.findScene("Level_3"), nullptr);
    EXPECT_EQ(fx.content.findScene("Level_4"), nullptr);
}

// A null scene means that the templates alone are at fault. The expected text may begin anywhere
// in the message, so a case states only as much of the file, object and field as it is about.
struct BadContent {
    const char* what;
    const char* templates;
    const char* scene;
    const char* expected;  // a piece of the message
};

/// Names the case in test listings.
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.what; }

// ContentLoading already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ContentErrors : public ContentLoading, public ::testing::WithParamInterface<BadContent> {};

TEST_P(ContentErrors, NameTheFileTheObjectAndTheField) {
    const BadContent& c = GetParam();
    // A std::string must not be built from a null pointer, hence the test for null; the empty
    // string makes errorOf skip the scene.
    const std::string message = errorOf(c.templates, c.scene ? c.scene : "");
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
}

// Several numbers sit just past the edge of a type. 1e39 fits a double but is beyond a float,
// whose largest value is about 3.4e38. 2147483648 is one more than the largest int, and 4294967296
// is 2 to the 32nd, which would become 0 if cut to 32 bits. -18446744073709551615 does not fit 64
// signed bits either. A family from 5 to 4 would hold 4 - 5 + 1 = 0 scenes, below the minimum of
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrors,
    ::testing::Values(
        BadContent{"unknown behaviour", R"({"templates": [{"name": "T", "behaviours": [{"class": "Nope"}]}]})", nullptr,
                   "fixture templates: object \"T\": field \"behaviours\": unknown behaviour class \"Nope\""},
        BadContent{"unknown field",
                   R"({"templates": [{"name": "T", "behaviours": [{"class": "Everything", "fields": {"nope": 1}}]}]})",
                   nullptr, "object \"T\": field \"Everything.nope\": unknown field"},
        BadContent{
            "private field",
            R"({"templates": [{"name": "T", "behaviours": [{"class": "Everything", "fields": {"hidden": 1}}]}]})",
            nullptr, "field \"Everything.hidden\": private field cannot be set"},
        BadContent{
            "wrong type",
            R"({"templates": [{"name": "T", "behaviours": [{"class": "Everything", "fields": {"count": 1.5}}]}]})",
            nullptr, "field \"Everything.count\": expected an integer"},
        BadContent{
            "unknown template",
            R"({"templates": [{"name": "T", "behaviours": [{"class": "Everything", "fields": {"other": "Ghost"}}]}]})",
            nullptr, "field \"Everything.other\": unknown template \"Ghost\""},
        BadContent{
            "unknown clip",
            R"({"templates": [{"name": "T", "behaviours": [{"class": "Everything", "fields": {"clip": "Moo"}}]}]})",
            nullptr, "unknown sound clip \"Moo\""},
        BadContent{"unknown sprite", R"({"templates": [{"name": "T", "sprite": {"name": "nope"}}]})", nullptr,
                   "object \"T\": field \"sprite.name\": unknown sprite \"nope\""},
        BadContent{"degenerate collider", R"({"templates": [{"name": "T", "collider": {"size": [0, 0.4]}}]})", nullptr,
                   "field \"collider.size\": expected between 0.01 and 1000"},
        BadContent{"unknown key", R"({"templates": [{"name": "T", "colour": 1}]})", nullptr,
                   "object \"T\": field \"colour\": unknown field"},
        BadContent{"unknown base", R"({"templates": [{"name": "T", "template": "Ghost"}]})", nullptr,
                   "object \"T\": field \"template\": unknown template \"Ghost\""},
        BadContent{"scene object of an unknown template", R"({"templates": []})",
                   R"({"name": "S", "objects": [{"template": "Ghost", "name": "G"}]})",
                   "fixture scene: object \"G\": field \"template\": unknown template \"Ghost\""},
        BadContent{"scene object reference",
                   R"({"templates": [{"name": "T", "behaviours": [{"class": "Everything"}]}]})",
                   R"({"name": "S", "objects": [{"template": "T", "fields": {"Everything": {"button": "Missing"}}}]})",
                   "object \"S/T\": field \"Everything.button\": no object \"Missing\" in this scene"},
        BadContent{"name of the wrong type", R"({"templates": [{"name": "T"}]})",
                   R"({"name": "S", "objects": [{"name": 42}]})", "fixture scene: field \"name\": expected a string"},
        BadContent{"scene object of a template with a name of the wrong type", R"({"templates": [{"name": "T"}]})",
                   R"({"name": "S", "objects": [{"template": "T", "name": [1]}]})",
                   "fixture scene: field \"name\": expected a string"},
        BadContent{"tag of the wrong type", R"({"templates": [{"name": "T", "tag": {"a": 1}}]})", nullptr,
                   "object \"T\": field \"tag\": expected a string"},
        BadContent{"collider wider than a float", R"({"templates": [{"name": "T", "collider": {"size": [1e39, 1]}}]})",
                   nullptr, "object \"T\": field \"collider.size\": expected between 0.01 and 1000"},
        BadContent{"collider too tall for the physics",
                   R"({"templates": [{"name": "T", "collider": {"size": [8, 1e19]}}]})", nullptr,
                   "object \"T\": field \"collider.size\": expected between 0.01 and 1000"},
        BadContent{"infinite density", R"({"templates": [{"name": "T", "body": {"density": 1e39}}]})", nullptr,
                   "object \"T\": field \"body.density\": expected above 0 and at most 1e6"},
        BadContent{"infinite gravity", R"({"templates": [{"name": "T", "body": {"gravity_scale": -1e39}}]})", nullptr,
                   "object \"T\": field \"body.gravity_scale\": expected between -1000 and 1000"},
        BadContent{"negative friction", R"({"templates": [{"name": "T", "body": {"friction": -1}}]})", nullptr,
                   "field \"body.friction\": expected between 0 and 1000"},
        BadContent{"negative damping", R"({"templates": [{"name": "T", "body": {"linear_damping": -0.5}}]})", nullptr,
                   "field \"body.linear_damping\": expected between 0 and 1000"},
        BadContent{"unknown body type", R"({"templates": [{"name": "T", "body": {"type": "ghost"}}]})", nullptr,
                   "field \"body.type\": expected \"static\", \"kinematic\", \"dynamic\" or \"particle\""},
        BadContent{
            "solid particle",
            R"({"templates": [{"name": "T", "collider": {"size": [1, 1]}, "body": {"type": "particle"}}]})", nullptr,
            "object \"T\": field \"collider.trigger\": a particle touches nothing, so its collider must be a trigger"},
        BadContent{"position far outside the world", R"({"templates": [{"name": "T", "position": [0, 1e30]}]})",
                   nullptr, "field \"position\": expected a finite number between -100000 and 100000"},
        BadContent{"infinite camera height", R"({"templates": []})", R"({"name": "S", "camera": {"height": 1e39}})",
                   "fixture scene: object \"scene S\": field \"camera.height\": expected between 0.01 and 1000"},
        BadContent{"integer beyond int", R"({"templates": [{"name": "T", "sprite": {"layer": 2147483648}}]})", nullptr,
                   "field \"sprite.layer\": expected an integer from -2147483648 to 2147483647"},
        BadContent{"integer far beyond int",
                   R"({"templates": [{"name": "T", "sprite": {"order": -18446744073709551615}}]})", nullptr,
                   "field \"sprite.order\": expected an integer"},
        BadContent{
            "behaviour integer beyond int",
            R"({"templates": [{"name": "T", "behaviours": [{"class": "Everything", "fields": {"count": 4294967296}}]}]})",
            nullptr, "field \"Everything.count\": expected an integer from -2147483648 to 2147483647"},
        BadContent{
            "behaviour number beyond float",
            R"({"templates": [{"name": "T", "behaviours": [{"class": "Everything", "fields": {"speed": 1e39}}]}]})",
            nullptr, "field \"Everything.speed\": expected a finite number between -1e6 and 1e6"},
        BadContent{"behaviour list of the wrong type",
                   R"({"templates": [{"name": "T", "behaviours": {"class": "Everything"}}]})", nullptr,
                   "object \"T\": field \"behaviours\": expected a list"},
        BadContent{"override of a behaviour list of the wrong type",
                   R"({"templates": [{"name": "T", "behaviours": "Everything"}]})",
                   R"({"name": "S", "objects": [{"template": "T", "fields": {"Everything": {"count": 1}}}]})",
                   "field \"behaviours\": expected a list"},
        BadContent{"family of two billion scenes", R"({"templates": []})",
                   R"({"name": "L_{n}", "instances": {"from": 1, "to": 2147483647}})",
                   "fixture scene: field \"instances\": expected from 1 to 1000 scenes, from <= to"},
        BadContent{"family running backwards", R"({"templates": []})",
                   R"({"name": "L_{n}", "instances": {"from": 5, "to": 4}})",
                   "field \"instances\": expected from 1 to 1000 scenes"},
        BadContent{"family bound beyond int", R"({"templates": []})",
                   R"({"name": "L_{n}", "instances": {"from": 1, "to": 1e10}})",
                   "field \"instances.to\": expected an integer"},
        BadContent{"unknown key in a nested section",
                   R"({"templates": [{"name": "T", "collider": {"size": [1, 1], "sise": 2}}]})", nullptr,
                   "object \"T\": field \"collider.sise\": unknown field"},
        BadContent{"override of a missing behaviour", R"({"templates": [{"name": "T"}]})",
                   R"({"name": "S", "objects": [{"template": "T", "fields": {"Everything": {"count": 1}}}]})",
                   "field \"fields.Everything\": the template has no behaviour of this class"}));

TEST(ContentFolder, MalformedJsonNamesTheFile) {
    // The process id in the name keeps two test programs running at once out of each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("hopshot-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    // The list and both objects are left open, so the parser reaches the end of the file early.
    // The temporary stream closes at the semicolon, before loading starts.
    std::ofstream(dir / "templates" / "broken.json") << "{\"templates\": [ {\"name\": \"A\" ";
    // Left empty: the file fails to parse before a behaviour class could be looked up.
    engine::BehaviourRegistry registry;
    try {
        engine::Content::loadDirectory(dir, registry);
        // Reached only if loading returns. It records a failure without leaving the function, so
        // the folder is still removed below.
        ADD_FAILURE() << "a broken file must stop loading";
    } catch (const engine::ContentError& e) {
        // Only the file name and the start of the message are fixed; the parser's own words may
        // change.
        EXPECT_NE(std::string(e.what()).find("broken.json: malformed JSON"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

TEST(ContentFolder, AClipIsOneWavOrOggFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("hopshot-clips-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sounds");
    // Four bytes, the opening mark of each format, are enough here: the test needs files that
    // exist, not sounds that play. A clip takes its name from the file without its extension.
    std::ofstream(dir / "sounds" / "Ding.wav") << "RIFF";
    std::ofstream(dir / "sounds" / "Dong.ogg") << "OggS";
    engine::BehaviourRegistry registry;
    // The folder has no scenes and no templates, and that is not an error for loadDirectory.
    const engine::Content content = engine::Content::loadDirectory(dir, registry);
    EXPECT_TRUE(content.hasClip("Ding"));
    EXPECT_TRUE(content.hasClip("Dong"));

    // Ding.wav is still there, so both files claim the clip Ding. The error has to name the .ogg,
    // although that name sorts first.
    std::ofstream(dir / "sounds" / "Ding.ogg") << "OggS";
    try {
        engine::Content::loadDirectory(dir, registry);
        ADD_FAILURE() << "two files for one clip must stop loading";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Ding.ogg: a second file for the sound clip \"Ding\""), std::string::npos)
            << e.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
