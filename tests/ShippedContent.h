#pragma once

// The game's own content folder with the game's behaviours, loaded once for a whole test suite.

#include <gtest/gtest.h>

#include <string>

#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"

class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registry_ = new engine::BehaviourRegistry;
        app::registerGameBehaviours(*registry_);
        content_ = new engine::Content(engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, *registry_));
    }
    static void TearDownTestSuite() {
        delete content_;
        delete registry_;
    }
    /// The object of `scene` named `name`, or null.
    static const engine::SceneObjectDef* object(const engine::SceneDef& scene, const std::string& name) {
        for (const auto& o : scene.objects)
            if (o.def.name == name) return &o;
        return nullptr;
    }
    static inline engine::BehaviourRegistry* registry_ = nullptr;
    static inline engine::Content* content_ = nullptr;
};
