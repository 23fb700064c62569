// Ten minutes of every spawner at once, part of it with time standing still: the scenery stays bounded.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "Fixture.h"
#include "ScenerySupport.h"
#include "app/GameBehaviours.h"
#include "engine/Content.h"
#include "scenery/Derevo.h"
#include "scenery/Derevo_5.h"
#include "scenery/ForLuna.h"
#include "scenery/Gen_sneg.h"
#include "scenery/Gen_uk.h"

namespace {

using testing_support::countTagged;
using testing_support::Fixture;
using testing_support::sceneryTemplates;

// The cap plus what one frame step may add on top of it (Gen_sneg's eight first flakes come before).
const std::map<std::string, int>& bounds() {
    static const std::map<std::string, int> table{
        {"List", 26}, {"Kaplia", 51}, {"zvezda", 41}, {"Sneg", 56}, {"UK", 38}};
    return table;
}

TEST(SceneryLongRun, TenMinutesOfEverySpawnerStayUnderTheCaps) {
    Fixture f;
    f.templates(sceneryTemplates());
    // Several spawners of one kind share a cap; a level puts trees on the ground row and the moon and the
    // generators belong to the menus.
    f.scene(R"({"name": "S", "objects": [
      {"template": "Derevo", "name": "Tree_a", "position": [-1.6, -2.4]},
      {"template": "Derevo", "name": "Tree_b", "position": [1.4, -2.4]},
      {"template": "Derevo_3", "position": [0.2, 1.2]},
      {"template": "Derevo_4", "position": [-0.6, 1.2]},
      {"template": "Derevo_5", "name": "Rain_a", "position": [-1.0, -3.2]},
      {"template": "Derevo_5", "name": "Rain_b", "position": [2.0, -3.2]},
      {"template": "Luna", "position": [1.5, 3.5]},
      {"template": "Gen_sneg", "position": [0, 5]},
      {"template": "Gen_uk", "position": [0, 0]}]})");
    int bound = 9;  // the spawners themselves
    for (const auto& [tag, most] : bounds()) bound += most;
    std::map<std::string, int> highest;
    std::vector<engine::ObjectRef> standingDrops;

    const auto began = std::chrono::steady_clock::now();
    f.start("S");
    engine::Engine& game = f.session->engine();
    for (int frame = 1; frame <= 36000; ++frame) {
        // Two minutes stand still from the fourth minute on, as in a paused level's menu.
        game.setTimeScale(frame > 4 * 3600 && frame <= 6 * 3600 ? 0.0f : 1.0f);
        f.run(1);
        for (const auto& [tag, most] : bounds()) {
            const int n = countTagged(f.current(), tag);
            ASSERT_LE(n, most) << tag << " at frame " << frame;
            highest[tag] = std::max(highest[tag], n);
        }
        ASSERT_LE(static_cast<int>(f.current().objects().size()), bound) << "at frame " << frame;
        if (frame == 6 * 3600) {
            // Nothing falls while time stands, so the falling kinds have filled their caps and wait.
            EXPECT_EQ(countTagged(f.current(), "Kaplia"), 51);
            EXPECT_GT(countTagged(f.current(), "UK"), 30);
            for (engine::GameObject* drop : f.current().findAllWithTag("Kaplia"))
                standingDrops.push_back(engine::Scene::ref(drop));
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    RecordProperty("seconds", std::to_string(seconds));
    for (const auto& [tag, most] : bounds()) EXPECT_GT(highest[tag], most / 2) << tag << " was spawned";
    // Time runs again: the drops that waited have fallen and made room for new ones.
    for (engine::ObjectRef drop : standingDrops) EXPECT_EQ(f.current().get(drop), nullptr);
}

bool holdsSpawner(const engine::Scene& scene) {
    for (const auto& object : scene.objects())
        if (object->behaviour<scenery::Derevo>() || object->behaviour<scenery::Derevo_5>() ||
            object->behaviour<scenery::ForLuna>() || object->behaviour<scenery::Gen_sneg>() ||
            object->behaviour<scenery::Gen_uk>())
            return true;
    return false;
}

TEST(SceneryLongRun, EveryShippedSceneWithSpawnersStaysUnderTheCaps) {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    int scenesWithSpawners = 0;
    for (const std::string& name : content.sceneNames()) {
        engine::MemorySettingsStore store;
        engine::HeadlessSession session(content, registry, store, {});
        session.start(name);
        session.runFrame();  // level builders place their trees before the first frame step
        if (!holdsSpawner(session.scene())) continue;
        ++scenesWithSpawners;
        // Ten seconds running, then ten standing still (a paused level's time scale carried over).
        for (int frame = 0; frame < 1200; ++frame) {
            if (frame >= 600) session.engine().setTimeScale(0.0f);
            session.runFrame();
            for (const auto& [tag, most] : bounds())
                ASSERT_LE(countTagged(session.scene(), tag), most) << name << ": " << tag << " at frame " << frame;
        }
    }
    EXPECT_GE(scenesWithSpawners, 2) << "the menus hold spawners";
}

}  // namespace
