// A scene played back (Engine::Playback) as a headless run from the same clock start plays it: the taps at
// their frames, the clock-seeded draws from the playback's own clock, until the next scene load.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {

class Playback : public ShippedContent {};

// What a played-back scene draws from the clock: the enemies each picked base or variant, and a draw of
// a wide range, after each of its first frames.
std::vector<std::string> draws(engine::HeadlessSession& session, int frames) {
    std::vector<std::string> seen;
    for (int f = 0; f < frames; ++f) {
        session.runFrame();
        seen.push_back(std::to_string(session.engine().random().clockInt(0, 1 << 30)));
    }
    for (engine::GameObject* enemy : session.scene().findAllWithTag("Vrag")) seen.push_back(enemy->source()->name);
    return seen;
}

// A scene played back draws from the playback's clock as a headless run from that clock start does.
TEST_F(Playback, DrawsFromItsOwnClockLikeAHeadlessRunFromItsStart) {
    engine::MemorySettingsStore storeA, storeB;
    engine::HeadlessConfig from5000;
    from5000.clockMs = 5000;
    engine::HeadlessSession alone(*content_, *registry_, storeA, from5000);
    alone.start("Level_10");
    const std::vector<std::string> expected = draws(alone, 3);

    engine::HeadlessSession editor(*content_, *registry_, storeB, {});
    editor.start("Editor");
    editor.runFrame();
    editor.engine().loadScene("Level_10", {}, engine::Engine::Playback{{}, 5000, 1.0 / 60.0});
    editor.runFrame();
    ASSERT_EQ(editor.scene().name(), "Level_10");
    EXPECT_TRUE(editor.engine().playingBack());
    EXPECT_EQ(draws(editor, 3), expected);

    // Another clock start draws otherwise: the draws above followed the playback's clock.
    editor.engine().loadScene("Level_10", {}, engine::Engine::Playback{{}, 5100, 1.0 / 60.0});
    editor.runFrame();
    EXPECT_NE(draws(editor, 3), expected);

    editor.engine().loadScene("Editor");
    editor.runFrame();
    EXPECT_FALSE(editor.engine().playingBack()) << "the next scene load ends it";
}

// A committed clear played back from another scene leaves its level in the frame it was recorded to.
TEST_F(Playback, ACommittedClearPlayedBackLeavesItsLevelInItsFrame) {
    std::ifstream file(std::string(HOPSHOT_TEST_DIR) + "/replays/level_10_seed2.txt");
    engine::Engine::Playback playback;
    std::string line, next;
    int leave = 0;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string first, verb, name;
        words >> first;
        if (first == "#" && (words >> verb) && verb == "clock-ms") words >> playback.clockMs;
        if (first == "#" && verb == "expect") words >> next >> name >> name >> leave;  // "<scene> at frame <n>"
        int frame = 0;
        if (first != "#" && std::istringstream(line) >> frame >> verb >> name) playback.taps.emplace_back(frame, name);
    }
    ASSERT_GT(leave, 0);
    ASSERT_FALSE(playback.taps.empty());
    engine::MemorySettingsStore store;
    store.set("MaxLevel", 10);
    engine::HeadlessSession session(*content_, *registry_, store, {});
    session.start("Levels");
    for (int f = 0; f < 7; ++f) session.runFrame();
    session.engine().loadScene("Level_10", {}, playback);
    for (int f = 0; f < leave + 2; ++f) session.runFrame();
    const auto& loads = session.engine().sceneLoads();
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[1].scene, "Level_10");
    EXPECT_EQ(loads[2].scene, next);
    EXPECT_EQ(loads[2].frame - loads[1].frame, leave);
}

}  // namespace
