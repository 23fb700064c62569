#pragma once

// A headless world for the enemy tests: the enemies' real templates (bodies, colliders, animations), with
// their references pointed at small stand-ins (dust, coin, burst bit, shots) so that nothing here depends
// on the other folders' content; tiles and trigger points built like the level's; a level root whose
// number selects no map; and a player that stands far away to count the sounds it is asked for.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "enemies/EnemyBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/FieldApplier.h"
#include "engine/FieldDumper.h"
#include "engine/FieldKind.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "levels/LevelMaps.h"

namespace testing_support {

inline std::string enemyContentFile(const std::string& relative) {
    std::ifstream file(std::string(HOPSHOT_CONTENT_DIR) + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The enemy templates of the game's content, with their template references replaced by the stand-ins.
inline std::string enemyTemplates() {
    nlohmann::json all = nlohmann::json::parse(enemyContentFile("templates/40_enemies.json"));
    nlohmann::json kept = nlohmann::json::array();
    const std::map<std::string, std::string> standIns{{"pil_1", "Puff1"},   {"pil_2", "Puff2"}, {"pulia_l", "ShotL"},
                                                      {"pulia_r", "ShotR"}, {"moneta", "Coin"}, {"D", "Bit"}};
    for (nlohmann::json t : all["templates"]) {
        if (t["name"].get<std::string>().rfind("Vrag", 0) != 0) continue;
        auto point = [&](nlohmann::json& fields) {
            for (const auto& [field, standIn] : standIns)
                if (fields.contains(field)) fields[field] = standIn;
        };
        if (t.contains("behaviours"))
            for (auto& b : t["behaviours"]) point(b["fields"]);
        if (t.contains("fields"))
            for (auto& [cls, fields] : t["fields"].items()) point(fields);
        kept.push_back(t);
    }
    return nlohmann::json{{"templates", kept}}.dump();
}

inline const char* const kEnemyStandIns = R"({"templates": [
  {"name": "Tile", "sprite": {"name": "Block_3"}, "collider": {"size": [0.4, 0.4]}, "body": {"type": "static"}},
  {"name": "Puff1", "sprite": {"name": "pil_1"}},
  {"name": "Puff2", "sprite": {"name": "pil_2"}},
  {"name": "ShotL", "sprite": {"name": "shot_enemy"}},
  {"name": "ShotR", "sprite": {"name": "shot_enemy"}},
  {"name": "Coin", "sprite": {"name": "coin_0"}},
  {"name": "Bit", "sprite": {"name": "D"}},
  {"name": "Mark_1", "tag": "Point_1", "collider": {"size": [0.3, 0.3], "trigger": true}, "body": {"type": "static"}},
  {"name": "Mark_2", "tag": "Point_2", "collider": {"size": [0.3, 0.3], "trigger": true}, "body": {"type": "static"}},
  {"name": "Mark_3", "tag": "Point_3", "collider": {"size": [0.3, 0.3], "trigger": true}, "body": {"type": "static"}}
]})";

/// Scene objects: `count` tiles in a row whose first cell point is (x0, y) (so their tops are at y + 0.2).
inline std::string tiles(int count, float x0, float y) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (!out.empty()) out += ", ";
        out += R"({"template": "Tile", "position": [)" + std::to_string(x0 + 0.4f * static_cast<float>(i)) + ", " +
               std::to_string(y) + "]}";
    }
    return out;
}

/// A scene object copied from an enemy template, named, at a point, with field values of its class.
inline std::string enemy(const std::string& name, const std::string& templateName, float x, float y,
                         const std::string& cls = "", const std::string& fields = "") {
    std::string out = R"({"name": ")" + name + R"(", "template": ")" + templateName + R"(", "position": [)" +
                      std::to_string(x) + ", " + std::to_string(y) + "]";
    if (!fields.empty()) out += R"(, "fields": {")" + cls + R"(": )" + fields + "}";
    return out + "}";
}

/// The enemy classes, as the enemies' folder registers them.
inline const std::vector<std::string>& enemyClasses() {
    static const std::vector<std::string> names = [] {
        engine::BehaviourRegistry registry;
        enemies::registerBehaviours(registry);
        return registry.classNames();
    }();
    return names;
}

/// The declared fields of an enemy class.
inline std::map<std::string, engine::FieldInfo> enemyFields(const std::string& className) {
    engine::BehaviourRegistry registry;
    enemies::registerBehaviours(registry);
    engine::FieldCatalog catalog;
    if (const auto behaviour = registry.create(className)) behaviour->fields(catalog);
    return catalog.fields;
}

/// A kind of enemy: a template tagged "Vrag" of the game's content with its own behaviour (the `_v2`
/// variants build on these), its class, and what the class's fields say of it.
struct EnemyKind {
    std::string templateName;
    std::string className;
    bool extraLife;  ///< it has `Liave`: the first hit only wounds it
    bool shotCycle;  ///< it has `timer_shoot`
};

/// Every kind of the content, in its file's order: a new kind is in every test that walks this list.
inline const std::vector<EnemyKind>& enemyKinds() {
    static const std::vector<EnemyKind> kinds = [] {
        std::vector<EnemyKind> out;
        const nlohmann::json file = nlohmann::json::parse(enemyContentFile("templates/40_enemies.json"));
        for (const auto& t : file["templates"]) {
            if (t.value("tag", "") != "Vrag" || !t.contains("behaviours") || t["behaviours"].size() != 1) continue;
            const std::string className = t["behaviours"][0]["class"].get<std::string>();
            const auto fields = enemyFields(className);
            out.push_back({t["name"].get<std::string>(), className, fields.count("Liave") == 1,
                           fields.count("timer_shoot") == 1});
        }
        return out;
    }();
    return kinds;
}

class EnemyWorld {
public:
    /// Level number of the root; no map has it, so the root builds nothing.
    static constexpr int kLevel = levels::kMapCount + 5;

    EnemyWorld() {
        fx.animations(enemyContentFile("animations/enemies.json"));
        fx.templates(kEnemyStandIns);
        fx.templates(enemyTemplates());
    }

    /// Starts a scene of the level root, a far-away player and the given objects (a JSON array's inside).
    engine::HeadlessSession& open(const std::string& objects, const engine::HeadlessConfig& config = {}) {
        const std::string root = R"({"name": "POL", "tag": "POL", "position": [0, -20],
            "behaviours": [{"class": "GenLevel", "fields": {"nember_level": )" +
                                 std::to_string(kLevel) + "}}]}";
        const std::string player = R"({"name": "Character", "tag": "Character", "position": [0, 30],
            "audio_source": true, "collider": {"size": [0.28, 0.34]}, "body": {"type": "static"},
            "behaviours": [{"class": "Character", "fields": {"Attack_Vrag": "Attack_Vrag", "Death": "Death"}}]})";
        fx.scene(R"({"name": "S", "objects": [)" + root + ", " + player + (objects.empty() ? "" : ", ") + objects +
                 "]}");
        return fx.start("S", config);
    }

    engine::GameObject* object(const std::string& name) { return fx.current().find(name); }
    engine::Behaviour& script(const std::string& name) { return *object(name)->behaviours().front(); }

    /// One field of the named object's behaviour, as the state dump shows it.
    nlohmann::json field(const std::string& name, const std::string& fieldName) {
        engine::FieldDumper dumper(fx.current());
        script(name).fields(dumper);
        return dumper.result[fieldName];
    }
    float number(const std::string& name, const std::string& fieldName) { return field(name, fieldName).get<float>(); }
    int direction(const std::string& name) { return field(name, "directionInput").get<int>(); }
    int state(const std::string& name) { return object(name)->animator()->getInteger("State"); }

    /// Sets public fields of the named object's behaviour, as content would.
    void set(const std::string& name, const nlohmann::json& values) {
        engine::FieldApplier applier(values, fx.content, [](const std::string&) { return engine::ObjectRef{}; });
        script(name).fields(applier);
    }

    /// Living objects of this name (copies keep their template's name).
    int count(const std::string& name) { return fx.count(name); }
    int clips(const std::string& clip) { return fx.clips(clip); }
    /// Runs frames until the next clock-seeded draw of [a, b) gives `value` (the enemies draw alike in the
    /// same frame); false when it never did within `limit` frames.
    bool runUntilDraw(int a, int b, int value, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (fx.session->engine().random().clockInt(a, b) == value) return true;
            fx.run(1);
        }
        return false;
    }

    Fixture fx;
};

}  // namespace testing_support
