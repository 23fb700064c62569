/*
 * Drives the engine one fixed frame at a time, with device, sound and advert services that record
 * into one shared log. Taps, touches and the Back key wait as input until the next runFrame takes
 * them up. dump() joins the engine's state and the log into one JSON value.
 */
#include "engine/HeadlessSession.h"

#include "engine/FieldDumper.h"
#include "engine/Scene.h"
#include "engine/ScriptedTouch.h"

namespace engine {

using nlohmann::json;

// The engine is built from the services, so they must stay declared before it in the class. The
// random seed is the low 32 bits of clockMs.
HeadlessSession::HeadlessSession(const Content& content, const BehaviourRegistry& registry, SettingsStore& store,
                                 const HeadlessConfig& config)
    : config_(config),
      store_(store),
      clock_(config.clockMs),
      device_(log_, config.android, config.network),
      audio_(log_),
      ads_(log_, config.ads, config.adResult),
      memoryEntries_(config.memoryEntryLimits),
      engine_(content, registry,
              Platform{store_, device_, ads_, audio_, clock_, config.entries ? *config.entries : memoryEntries_},
              static_cast<std::uint32_t>(config.clockMs)) {
    log_.keep = config.keepEvents;
    engine_.keepSceneLoads(config.keepEvents);
}

void HeadlessSession::start(const std::string& scene, Engine::ScenePreparation prepare) {
    engine_.startScene(scene, std::move(prepare));
}

// A finger number is used up only when the object was found.
bool HeadlessSession::tap(const std::string& objectName) {
    if (!tapObject(engine_, objectName, nextFinger_)) return false;
    ++nextFinger_;
    return true;
}

// Each touch takes a new finger number, because Input ignores a press of a finger that is already
// down.
void HeadlessSession::touch(Vec2 world) { tapWorld(engine_, world, nextFinger_++); }

void HeadlessSession::back() { engine_.input().pressBack(); }

void HeadlessSession::runFrame() {
    // Set before the step, so that what is recorded during it carries this frame's number. Being
    // one above frame(), it also stays clear of 0, which in quitFrame means no quit.
    log_.frame = engine_.frame() + 1;
    engine_.step(config_.dt);
    // Moved on after the step, so the first frame runs at the clock's starting time.
    clock_.advance(config_.dt);
}

json HeadlessSession::dump() {
    json out;
    out["frames"] = engine_.frame();
    out["scene"] = engine_.hasScene() ? json(engine_.scene().name()) : json();
    out["time_scale"] = engine_.timeScale();
    json store = json::object();
    for (const auto& [key, value] : store_.entries()) store[key] = value;
    out["store"] = store;
    out["scene_loads"] = json::array();
    for (const auto& load : engine_.sceneLoads())
        out["scene_loads"].push_back({{"frame", load.frame}, {"scene", load.scene}});
    out["clips"] = json::array();
    for (const auto& clip : log_.clips) out["clips"].push_back({{"frame", clip.frame}, {"clip", clip.clip}});
    const Music& music = engine_.music();
    json musicEvents = json::array();
    for (const auto& m : log_.music)
        musicEvents.push_back({{"frame", m.frame}, {"event", m.event}, {"track", m.track}});
    out["music"] = {{"playing", music.playing().empty() ? json() : json(music.playing())},
                    {"paused", music.paused()},
                    {"events", musicEvents}};
    out["vibrations"] = json::array();
    for (int frame : log_.vibrations) out["vibrations"].push_back({{"frame", frame}});
    out["adverts"] = json::array();
    for (const auto& ad : log_.adverts) out["adverts"].push_back({{"frame", ad.frame}, {"placement", ad.placement}});
    out["quit"] = log_.quitFrame != 0;
    out["suspended"] = engine_.suspended();
    out["sound_paused"] = log_.soundPaused;
    // Stays an empty array without a scene; destroyed objects that the scene still lists are
    // skipped.
    out["objects"] = json::array();
    if (engine_.hasScene())
        for (const auto& object : engine_.scene().objects())
            if (object->alive()) out["objects"].push_back(dumpObject(*object));
    return out;
}

}  // namespace engine
