#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EventLog.h"
#include "engine/HeadlessDevice.h"
#include "engine/MemoryEntryStore.h"
#include "engine/RecordingAudio.h"
#include "engine/ScriptedAdService.h"

namespace engine {

/// How a headless run is set up.
struct HeadlessConfig {
    double dt = 1.0 / 60.0;       ///< frame time in seconds
    std::int64_t clockMs = 1000;  ///< virtual clock start; also seeds the shared random source
    bool android = false;
    bool network = true;
    ScriptedAdService::Availability ads = ScriptedAdService::Availability::Ready;
    ShowResult adResult = ShowResult::Finished;
    /// Keep the clips, music events, vibrations, adverts and scene loads for dump(); a run that dumps
    /// nothing turns it off, so its memory stays flat however long it runs.
    bool keepEvents = true;
    /// The player's kept entries; none gives an empty store in memory, within the limits below.
    EntryStore* entries = nullptr;
    EntryLimits memoryEntryLimits{64, 4096};
};

/// The engine without a window: fixed frame time, a virtual clock, recorded sound, vibration and adverts,
/// and input given as taps on named objects or touches at world points. Runs repeat exactly.
class HeadlessSession {
public:
    /// `content`, `registry` and `store` must outlive the session.
    HeadlessSession(const Content& content, const BehaviourRegistry& registry, SettingsStore& store,
                    const HeadlessConfig& config);

    /// Throws std::invalid_argument for an unknown scene. `prepare` as Engine::startScene.
    void start(const std::string& scene, Engine::ScenePreparation prepare = {});
    /// A touch that begins in the next frame on the screen point where the named object is drawn (its
    /// collider's centre, or its position). Returns false when the scene has no object of that name.
    bool tap(const std::string& objectName);
    /// A touch that begins in the next frame at a world point.
    void touch(Vec2 world);
    /// The Back key goes down in the next frame.
    void back();
    /// Runs one frame and moves the virtual clock on.
    void runFrame();

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.scene(); }
    EventLog& log() { return log_; }
    HeadlessDevice& device() { return device_; }
    ScriptedAdService& ads() { return ads_; }
    SettingsStore& store() { return store_; }
    EntryStore& entries() { return engine_.entries(); }
    /// The whole state: frames, scene, time scale, store, scene loads, clips, music (the track playing,
    /// whether it is paused, and every start, stop, pause and resume), vibrations, adverts, quit,
    /// whether the app is suspended and its sound paused, and every living object.
    nlohmann::json dump();

private:
    HeadlessConfig config_;
    SettingsStore& store_;
    EventLog log_;
    VirtualClock clock_;
    HeadlessDevice device_;
    RecordingAudio audio_;
    ScriptedAdService ads_;
    MemoryEntryStore memoryEntries_;
    Engine engine_;
    int nextFinger_ = 1;
};

}  // namespace engine
