#pragma once

// A headless world with the player's real templates (tiles, character, shots, dust, points, spikes and the
// hero's animations) plus small test-only units, for the character, shot and hazard tests.

#include <fstream>
#include <sstream>
#include <string>

#include "Fixture.h"
#include "engine/Engine.h"
#include "engine/FieldDumper.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/Unit.h"
#include "player/Character.h"

namespace testing_support {

/// A unit that only counts what it is sent.
class UnitProbe : public game::Unit {
public:
    int vragHits = 0;
    int characterHits = 0;
    int points[4] = {0, 0, 0, 0};

    void ReceveDamage_Vrag() override { ++vragHits; }
    void Receve_Point_1() override { ++points[1]; }
    void Receve_Point_2() override { ++points[2]; }
    void Receve_Point_3() override { ++points[3]; }
    void ReceveDamage_Character() override { ++characterHits; }
};

/// Stands in for the level controller: in its frame step of frame `atFrame` it calls `Jump` on the
/// character, or `Shoot` `shots` times. Put it before the character, as the controller is in a level.
class Presser : public engine::Behaviour {
public:
    int atFrame = 0;
    int shots = 0;
    void fields(engine::FieldVisitor& v) override {
        HOPSHOT_FIELD(v, Public, atFrame);
        HOPSHOT_FIELD(v, Public, shots);
    }
    void update() override {
        if (engine().frame() != atFrame) return;
        engine::GameObject* player = scene().find("Character");
        if (!player) return;
        auto* character = player->behaviour<player::Character>();
        if (shots == 0) character->Jump();
        for (int i = 0; i < shots; ++i) character->Shoot();
    }
};

/// Templates the tests add to the player's own: a wide floor, a unit probe that walks into things, an
/// enemy body, the enemies' straight and lobbed shots (a lobbed one weighs 1 kg), and a coin-like trigger.
inline const char* const kPlayerTestTemplates = R"({"templates": [
  {"name": "Floor", "collider": {"size": [8, 0.4]}, "body": {"type": "static"}},
  {"name": "Walker", "collider": {"size": [0.3, 0.36]},
   "body": {"type": "dynamic", "gravity_scale": 0, "density": 1}, "behaviours": [{"class": "UnitProbe"}]},
  {"name": "EnemyBody", "tag": "Vrag", "collider": {"size": [0.3, 0.36]},
   "body": {"type": "dynamic", "gravity_scale": 1, "density": 1}},
  {"name": "EnemyShot_l", "collider": {"size": [0.2, 0.1], "trigger": true},
   "body": {"type": "dynamic", "gravity_scale": 0}, "behaviours": [{"class": "Pulia_l"}]},
  {"name": "EnemyShot_r", "collider": {"size": [0.2, 0.1], "trigger": true},
   "body": {"type": "dynamic", "gravity_scale": 0}, "behaviours": [{"class": "Pulia_r"}]},
  {"name": "Lob_l", "collider": {"size": [0.2, 0.2], "trigger": true},
   "body": {"type": "dynamic", "gravity_scale": 1, "density": 25}, "behaviours": [{"class": "Pulia_l_type2"}]},
  {"name": "Lob_r", "collider": {"size": [0.2, 0.2], "trigger": true},
   "body": {"type": "dynamic", "gravity_scale": 1, "density": 25}, "behaviours": [{"class": "Pulia_r_type2"}]},
  {"name": "CoinLike", "collider": {"size": [0.3, 0.3], "trigger": true}, "body": {"type": "static"}}
]})";

inline std::string contentFile(const std::string& relative) {
    std::ifstream file(std::string(HOPSHOT_CONTENT_DIR) + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A fixture holding the player's content; add a scene and start it.
class PlayerWorld {
public:
    PlayerWorld() {
        fx.registry.add<UnitProbe>("UnitProbe");
        fx.registry.add<Presser>("Presser");
        fx.templates(contentFile("templates/10_tiles.json"));
        fx.templates(contentFile("templates/20_player.json"));
        fx.animations(contentFile("animations/player.json"));
        fx.templates(kPlayerTestTemplates);
    }

    /// Starts a scene made of the given objects (a JSON array's inside).
    engine::HeadlessSession& open(const std::string& objects, const engine::HeadlessConfig& config = {}) {
        fx.scene(R"({"name": "S", "objects": [)" + objects + "]}");
        return fx.start("S", config);
    }

    /// One field of the first behaviour of the named object, as the state dump shows it.
    nlohmann::json field(const std::string& object, const std::string& name) {
        engine::GameObject* o = fx.find(object);
        if (!o || o->behaviours().empty()) return nullptr;
        engine::FieldDumper dumper(fx.current());
        o->behaviours().front()->fields(dumper);
        return dumper.result[name];
    }
    bool alive(const std::string& name) { return fx.find(name) != nullptr; }
    int count(const std::string& name) { return fx.count(name); }
    int clips(const std::string& clip) { return fx.clips(clip); }

    Fixture fx;
};

/// A row of `count` tiles of template `tile` centred on x = 0 at height y.
inline std::string tileRow(const std::string& tile, int count, float y, float firstX) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (!out.empty()) out += ", ";
        out += R"({"template": ")" + tile + R"(", "position": [)" +
               std::to_string(firstX + 0.4f * static_cast<float>(i)) + ", " + std::to_string(y) + "]}";
    }
    return out;
}

/// A controller stand-in acting in frame `frame`: a jump (shots 0) or `shots` fire taps.
inline std::string presser(int frame, int shots = 0) {
    return R"({"name": "Presser", "behaviours": [{"class": "Presser", "fields": {"atFrame": )" + std::to_string(frame) +
           R"(, "shots": )" + std::to_string(shots) + "}}]}";
}

/// The character standing at (x, y), running in `direction`.
inline std::string character(float x, float y, int direction) {
    return R"({"name": "Character", "template": "Character", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "fields": {"Character": {"directionInput": )" + std::to_string(direction) + "}}}";
}

}  // namespace testing_support
