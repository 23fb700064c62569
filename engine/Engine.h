#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AdService.h"
#include "engine/AudioOutput.h"
#include "engine/Clock.h"
#include "engine/DeviceServices.h"
#include "engine/EntryStore.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Music.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"

namespace engine {

class BehaviourRegistry;
class Content;
class Scene;

/// The services a platform (window or headless) gives the engine. All must outlive the engine.
struct Platform {
    SettingsStore& store;
    DeviceServices& device;
    AdService& ads;
    AudioOutput& audio;
    const Clock& clock;
    /// Named texts the player keeps beside the settings.
    EntryStore& entries;
};

/// A scene load that took effect at the end of `frame`.
struct SceneLoad {
    int frame = 0;
    std::string scene;
};

/// Runs the game one frame at a time:
/// 1. input (touches that began since the last frame, the Back key) and due advert results;
/// 2. as many fixed physics ticks of 0.02 s as the scaled time owes (none at time scale 0, at most 5 after
///    a stall); each tick: every behaviour's physics step, one world step, then the contact notices;
/// 3. the before-the-first-frame step of every object that has not had it;
/// 4. the frame step of every active object created before this frame, in creation order;
/// 5. removal of objects destroyed at the end of the frame or whose delay ran out; then a requested scene
///    load takes effect (the old scene is discarded whole and the time scale returns to 1);
/// 6. the music follows: the scene's track (a scene without one keeps what plays), on while the registry's
///    music switch is, paused while the scene holds it, an advert covers the screen or the app is suspended.
/// What a frame changes in the settings store is saved once, at the frame's end (StoreChanges).
class Engine {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxTicksPerFrame = 5;

    Engine(const Content& content, const BehaviourRegistry& registry, Platform platform, std::uint32_t randomSeed);
    ~Engine();

    /// What a caller does to a scene just built from its definition, before any of its objects has had its
    /// before-the-first-frame step (a level root handed a map of its own, say).
    using ScenePreparation = std::function<void(Scene&)>;

    /// Replaces the scene at once (start-up and tests). Throws std::invalid_argument for an unknown name.
    void startScene(const std::string& name, ScenePreparation prepare = {});
    /// Asks for a scene load; it takes effect at the end of the current frame, `prepare` running on the new
    /// scene then. The last request of a frame wins. An unknown name is ignored with a warning.
    void loadScene(const std::string& name, ScenePreparation prepare = {});

    /// A recorded play of a scene, played again as it was recorded headless: its taps at their frames
    /// (frame 1 is the scene's first frame), the clock-seeded draws from a virtual clock that starts at
    /// `clockMs` and frames of `step` seconds, whatever the platform's clock and frame times.
    /// The player's own touches and Back key never reach a scene played back, so nothing of theirs can spoil
    /// it; a touch of theirs that begins on `stopButton`, the Back key or a suspension of the app loads
    /// `leaveTo` instead (no name: nothing ends it but its own scene load).
    struct Playback {
        std::vector<std::pair<int, std::string>> taps;  ///< frame, name of the object tapped
        std::int64_t clockMs = 0;
        double step = 1.0 / 60.0;
        std::string stopButton;
        std::string leaveTo;
    };
    /// loadScene, the new scene then played back; the playback ends with the next scene load.
    void loadScene(const std::string& name, ScenePreparation prepare, Playback playback);
    /// Whether the scene is being played back.
    bool playingBack() const { return playback_.has_value(); }
    /// Runs one frame of `seconds` real time.
    void step(double seconds);

    Scene& scene();
    bool hasScene() const { return scene_ != nullptr; }
    /// Frames run so far; the frame being run while step() is inside it.
    int frame() const { return frame_; }
    /// Real frame time times the time scale, in seconds.
    float frameTime() const { return frameTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    Input& input() { return input_; }
    SettingsStore& store() { return platform_.store; }
    EntryStore& entries() { return platform_.entries; }
    DeviceServices& device() { return platform_.device; }
    AdService& ads() { return platform_.ads; }
    AudioOutput& audio() { return platform_.audio; }
    Random& random() { return random_; }
    const Music& music() const { return music_; }
    /// The scene's hold on the music (a pause panel that shows): the track pauses from the end of this
    /// frame while held. Each scene load lets go.
    void holdMusic(bool held) { sceneHoldsMusic_ = held; }
    const Content& content() const { return content_; }
    const BehaviourRegistry& registry() const { return registry_; }
    /// Every scene load so far, startScene included (at frame 0 before the first frame), while they are
    /// kept (the default); see keepSceneLoads.
    const std::vector<SceneLoad>& sceneLoads() const { return sceneLoads_; }
    /// False forgets the list above from now on, for runs that never read it; the count and the latest
    /// load are kept either way.
    void keepSceneLoads(bool keep) {
        keepSceneLoads_ = keep;
        if (!keep) sceneLoads_.clear();
    }
    int sceneLoadCount() const { return sceneLoadCount_; }
    /// The latest scene load; frame 0 and no scene before the first.
    const SceneLoad& lastSceneLoad() const { return lastSceneLoad_; }
    /// The app was suspended (true) or resumed (false); see Lifecycle. A repeat of the current state does
    /// nothing. Sound and music are held at once while suspended; the scene's objects hear the change at
    /// the start of the next frame, after input.
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }
    /// The screen size in pixels that cameras map to.
    void setViewport(int width, int height);
    int viewportWidth() const { return viewportWidth_; }
    int viewportHeight() const { return viewportHeight_; }

private:
    void replaceScene(const std::string& name, const ScenePreparation& prepare,
                      std::optional<Playback> playback = std::nullopt);
    void updateMusic();
    /// Keeps the player's input of this frame from the scene played back; their way out loads its leaveTo.
    void keepPlayerOut();

    const Content& content_;
    const BehaviourRegistry& registry_;
    Platform platform_;
    Random random_;
    Input input_;
    Music music_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingLoad_;
    ScenePreparation pendingPreparation_;
    std::optional<Playback> pendingPlayback_;
    std::optional<Playback> playback_;
    VirtualClock playbackClock_;
    int playbackFrame_ = 0;
    std::optional<Lifecycle> pendingLifecycle_;
    bool suspended_ = false;
    bool sceneHoldsMusic_ = false;
    std::vector<SceneLoad> sceneLoads_;
    bool keepSceneLoads_ = true;
    int sceneLoadCount_ = 0;
    SceneLoad lastSceneLoad_;
    int frame_ = 0;
    float frameTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double physicsDebt_ = 0.0;
    int viewportWidth_ = 540;
    int viewportHeight_ = 960;
};

}  // namespace engine
