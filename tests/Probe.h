#pragma once

// Test-only behaviours that record the engine moments they receive.

#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace testing_support {

/// Records "<frame>:<object>:<moment>" for every moment, into a list shared by all probes of a test.
class Probe : public engine::Behaviour {
public:
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    static int count(const std::string& entry) {
        int n = 0;
        for (const auto& e : log()) n += e == entry;
        return n;
    }

    engine::TemplateRef spawn;  // copied in the first frame step, when set
    bool spawnInStart = false;  // copy `spawn` in start instead
    void fields(engine::FieldVisitor& v) override {
        HOPSHOT_FIELD(v, Public, spawn);
        HOPSHOT_FIELD(v, Public, spawnInStart);
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void start() override {
        note("start");
        if (spawnInStart) scene().instantiate(spawn, {0.0f, 0.0f});
    }
    void fixedUpdate() override { note("physics"); }
    void update() override {
        note("update");
        if (spawn && !spawnInStart && !spawned_) {
            spawned_ = true;
            scene().instantiate(spawn, {0.0f, 0.0f});
        }
    }
    void onTriggerEnter(engine::Collider& other) override { note("trigger " + other.gameObject().name()); }
    void onCollisionStay(engine::Collider& other) override { note("stay " + other.gameObject().name()); }

private:
    void note(const std::string& moment) {
        log().push_back(std::to_string(engine().frame()) + ":" + gameObject().name() + ":" + moment);
    }
    bool spawned_ = false;
};

}  // namespace testing_support
