#include "engine/Engine.h"

#include <stdexcept>

#include "engine/BehaviourRegistry.h"
#include "engine/Collider.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScriptedTouch.h"
#include "engine/TouchHit.h"

namespace engine {

namespace {

// The fingers a playback taps with, far from any the platform numbers.
constexpr int kPlaybackFinger = 1 << 24;

}  // namespace

Engine::Engine(const Content& content, const BehaviourRegistry& registry, Platform platform, std::uint32_t randomSeed)
    : content_(content),
      registry_(registry),
      platform_(platform),
      random_(platform.clock, randomSeed),
      music_(platform.audio) {}

Engine::~Engine() = default;

Scene& Engine::scene() {
    if (!scene_) throw std::logic_error("no scene is loaded");
    return *scene_;
}

void Engine::startScene(const std::string& name, ScenePreparation prepare) {
    if (!content_.findScene(name)) throw std::invalid_argument("unknown scene \"" + name + "\"");
    const StoreChanges changes(platform_.store);
    pendingLoad_.reset();
    pendingPreparation_ = nullptr;
    pendingPlayback_.reset();
    replaceScene(name, prepare);
    updateMusic();
}

void Engine::loadScene(const std::string& name, ScenePreparation prepare) {
    if (!content_.findScene(name)) {
        logWarning("no scene \"" + name + "\" to load");
        return;
    }
    pendingLoad_ = name;
    pendingPreparation_ = std::move(prepare);
    pendingPlayback_.reset();
}

void Engine::loadScene(const std::string& name, ScenePreparation prepare, Playback playback) {
    loadScene(name, std::move(prepare));
    if (pendingLoad_ == name) pendingPlayback_ = std::move(playback);
}

void Engine::replaceScene(const std::string& name, const ScenePreparation& prepare, std::optional<Playback> playback) {
    scene_.reset();  // the old scene goes whole before the new one is built
    playback_ = std::move(playback);
    playbackFrame_ = 0;
    if (playback_) {
        playbackClock_ = VirtualClock(playback_->clockMs);
        random_.useClock(playbackClock_);
    } else {
        random_.useClock(platform_.clock);
    }
    timeScale_ = 1.0f;
    physicsDebt_ = 0.0;
    sceneHoldsMusic_ = false;
    lastSceneLoad_ = {frame_, name};
    ++sceneLoadCount_;
    if (keepSceneLoads_) sceneLoads_.push_back(lastSceneLoad_);
    const SceneDef& def = *content_.findScene(name);
    music_.want(def.music);
    scene_ = std::make_unique<Scene>(*this, def, viewportWidth_, viewportHeight_);
    if (prepare) prepare(*scene_);
}

void Engine::updateMusic() {
    const std::string& key = registry_.musicSwitch();
    const SettingsStore& store = platform_.store;
    const bool on = key.empty() || !store.has(key) || store.get(key) == 1;
    music_.apply(on, suspended_ || sceneHoldsMusic_ || platform_.ads.blocking());
}

void Engine::setSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    platform_.audio.setPaused(suspended);
    updateMusic();
    // Suspended and resumed again before a frame ran: the game has nothing to hear.
    if (pendingLifecycle_) pendingLifecycle_.reset();
    else pendingLifecycle_ = suspended ? Lifecycle::Suspended : Lifecycle::Resumed;
}

void Engine::setViewport(int width, int height) {
    viewportWidth_ = width;
    viewportHeight_ = height;
    if (scene_) scene_->camera().setViewport(width, height);
}

void Engine::keepPlayerOut() {
    // A suspension would pause the level while the recorded taps go on: the watch could not stay in step.
    bool stop = input_.backPressed() || pendingLifecycle_ == Lifecycle::Suspended;
    for (int i = 0; i < input_.touchCount(); ++i) {
        const Touch& touch = input_.touch(i);
        if (touch.fingerId >= kPlaybackFinger || touch.phase != TouchPhase::Began) continue;
        const RaycastHit hit = raycastTouch(*scene_, touch);
        if (hit && hit.collider->gameObject().name() == playback_->stopButton) stop = true;
    }
    input_.dropPlayer(kPlaybackFinger);
    if (stop && !playback_->leaveTo.empty()) loadScene(playback_->leaveTo);
}

void Engine::step(double seconds) {
    // Whatever a frame changes in the store is saved at its end in one write, so a purchase, a gift or a
    // first run's defaults are on disk whole or not at all, whenever the game is stopped.
    const StoreChanges changes(platform_.store);
    ++frame_;
    if (playback_) {
        seconds = playback_->step;
        ++playbackFrame_;
        for (const auto& [frame, name] : playback_->taps)
            if (frame == playbackFrame_) tapObject(*this, name, kPlaybackFinger + playbackFrame_);
    }
    input_.newFrame();
    if (playback_ && scene_) keepPlayerOut();
    if (pendingLifecycle_ && scene_) scene_->tellLifecycle(*pendingLifecycle_, frame_);
    pendingLifecycle_.reset();
    platform_.ads.update(seconds);
    if (platform_.ads.blocking() || !scene_) {
        frameTime_ = 0.0f;
        updateMusic();
        return;
    }
    frameTime_ = static_cast<float>(seconds) * timeScale_;

    physicsDebt_ += static_cast<double>(frameTime_);
    int ticks = 0;
    // A small tolerance keeps 0.02 s of debt made of float frame times from being one tick short.
    while (physicsDebt_ >= kFixedStep - 1e-6 && ticks < kMaxTicksPerFrame) {
        scene_->physicsTick(kFixedStep);
        physicsDebt_ -= kFixedStep;
        ++ticks;
    }
    if (ticks == kMaxTicksPerFrame && physicsDebt_ > kFixedStep) physicsDebt_ = 0.0;  // drop a stall's debt

    scene_->runStarts();
    scene_->runUpdates(frame_);
    scene_->animate(frameTime_);
    scene_->endOfFrame(frameTime_);
    if (pendingLoad_) {
        const std::string name = *pendingLoad_;
        const ScenePreparation prepare = std::move(pendingPreparation_);
        std::optional<Playback> playback = std::move(pendingPlayback_);
        pendingLoad_.reset();
        pendingPreparation_ = nullptr;
        pendingPlayback_.reset();
        replaceScene(name, prepare, std::move(playback));
    } else if (playback_) {
        playbackClock_.advance(playback_->step);
    }
    updateMusic();
}

}  // namespace engine
