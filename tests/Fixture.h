#pragma once

// A small headless world for scenario tests: the game's behaviours, the real sprites and clips, and
// templates and scenes given inline as JSON.

#include <memory>
#include <string>

#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"

namespace testing_support {

class Fixture {
public:
    Fixture() {
        app::registerGameBehaviours(registry);
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sprites"))
            content.addSprite(entry.path().stem().string());
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sounds"))
            content.addClip(entry.path().stem().string());
    }

    /// {"templates": [...]} as JSON text.
    void templates(const std::string& json) { content.addTemplates(nlohmann::json::parse(json), "fixture templates"); }
    /// {"animations": [...]} as JSON text.
    void animations(const std::string& json) {
        content.addAnimations(nlohmann::json::parse(json), "fixture animations");
    }
    /// One scene as JSON text.
    void scene(const std::string& json) { content.addScenes(nlohmann::json::parse(json), "fixture scene"); }

    /// Validates the content and starts the named scene.
    engine::HeadlessSession& start(const std::string& sceneName, const engine::HeadlessConfig& config = {}) {
        content.validate(registry);
        session = std::make_unique<engine::HeadlessSession>(content, registry, store, config);
        session->start(sceneName);
        return *session;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) session->runFrame();
    }
    engine::Scene& current() { return session->scene(); }
    engine::GameObject* find(const std::string& name) { return current().findIncludingInactive(name); }
    /// Living objects of this name (copies keep their template's name).
    int count(const std::string& name) {
        int n = 0;
        for (const auto& o : current().objects()) n += o->alive() && o->name() == name;
        return n;
    }
    /// Times the clip was played so far.
    int clips(const std::string& clip) {
        int n = 0;
        for (const auto& c : session->log().clips) n += c.clip == clip;
        return n;
    }
    template <class T>
    T* behaviour(const std::string& objectName) {
        engine::GameObject* object = find(objectName);
        return object ? object->behaviour<T>() : nullptr;
    }

    engine::BehaviourRegistry registry;
    engine::Content content;
    engine::MemorySettingsStore store;
    std::unique_ptr<engine::HeadlessSession> session;
};

}  // namespace testing_support
