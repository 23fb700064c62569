#pragma once

// The game's real content in a headless session, for the menu scenes' scenario tests, plus a settings store
// that records every write in order.

#include <memory>
#include <string>
#include <vector>

#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"

namespace testing_support {

/// A memory store that notes each write as "key=value".
class RecordingStore final : public engine::SettingsStore {
public:
    bool has(const std::string& key) const override { return inner_.has(key); }
    int get(const std::string& key) const override { return inner_.get(key); }
    void set(const std::string& key, int value) override {
        writes.push_back(key + "=" + std::to_string(value));
        inner_.set(key, value);
    }
    std::vector<std::pair<std::string, int>> entries() const override { return inner_.entries(); }

    std::vector<std::string> writes;

private:
    engine::MemorySettingsStore inner_;
};

/// The game's behaviours, registered once for the whole test run.
inline const engine::BehaviourRegistry& gameRegistry() {
    static const engine::BehaviourRegistry registry = [] {
        engine::BehaviourRegistry r;
        app::registerGameBehaviours(r);
        return r;
    }();
    return registry;
}

/// The real content folder, loaded once for the whole test run.
inline const engine::Content& realContent() {
    static const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, gameRegistry());
    return content;
}

/// One run of a real scene on a store the test owns (so a second run can enter with what the first left).
class MenuWorld {
public:
    explicit MenuWorld(RecordingStore& store) : store_(store) {}

    engine::HeadlessSession& start(const std::string& scene, const engine::HeadlessConfig& config = {}) {
        session_ = std::make_unique<engine::HeadlessSession>(realContent(), gameRegistry(), store_, config);
        session_->start(scene);
        return *session_;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) session_->runFrame();
    }
    /// Taps the named object and runs the frame that sees the touch.
    void tapAndRun(const std::string& name) {
        session_->tap(name);
        session_->runFrame();
    }
    engine::HeadlessSession& session() { return *session_; }
    engine::Scene& scene() { return session_->scene(); }
    engine::GameObject* find(const std::string& name) { return scene().findIncludingInactive(name); }
    bool shown(const std::string& name) {
        engine::GameObject* object = find(name);
        return object && object->activeSelf();
    }
    /// The scenes loaded after the first one, in order.
    std::vector<std::string> loads() {
        std::vector<std::string> names;
        const auto& all = session_->engine().sceneLoads();
        for (size_t i = 1; i < all.size(); ++i) names.push_back(all[i].scene);
        return names;
    }
    size_t clips() { return session_->log().clips.size(); }
    size_t vibrations() { return session_->log().vibrations.size(); }

private:
    RecordingStore& store_;
    std::unique_ptr<engine::HeadlessSession> session_;
};

}  // namespace testing_support
