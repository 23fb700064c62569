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
#include "engine/ScriptedTouch.h"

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
    editor.engine().loadScene("Level_10", {}, engine::Engine::Playback{{}, 5000, 1.0 / 60.0, "", ""});
    editor.runFrame();
    ASSERT_EQ(editor.scene().name(), "Level_10");
    EXPECT_TRUE(editor.engine().playingBack());
    EXPECT_EQ(draws(editor, 3), expected);

    // Another clock start draws otherwise: the draws above followed the playback's clock.
    editor.engine().loadScene("Level_10", {}, engine::Engine::Playback{{}, 5100, 1.0 / 60.0, "", ""});
    editor.runFrame();
    EXPECT_NE(draws(editor, 3), expected);

    editor.engine().loadScene("Editor");
    editor.runFrame();
    EXPECT_FALSE(editor.engine().playingBack()) << "the next scene load ends it";
}

// Level 10's committed clear as a playback, the scene its level leads to and the frame it leaves in.
struct RecordedClear {
    engine::Engine::Playback playback;
    std::string next;
    int leave = 0;
};

RecordedClear recordedClear() {
    std::ifstream file(std::string(HOPSHOT_TEST_DIR) + "/replays/level_10_seed2.txt");
    RecordedClear clear;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string first, verb, name;
        words >> first;
        if (first == "#" && (words >> verb) && verb == "clock-ms") words >> clear.playback.clockMs;
        if (first == "#" && verb == "expect") words >> clear.next >> name >> name >> clear.leave;  // "<scene> at frame <n>"
        int frame = 0;
        if (first != "#" && std::istringstream(line) >> frame >> verb >> name)
            clear.playback.taps.emplace_back(frame, name);
    }
    return clear;
}

// A session on the level select that has loaded level 10 played back as `playback`.
void watch(engine::HeadlessSession& session, const engine::Engine::Playback& playback) {
    session.start("Levels");
    for (int f = 0; f < 7; ++f) session.runFrame();
    session.engine().loadScene("Level_10", {}, playback);
}

// A committed clear played back from another scene leaves its level in the frame it was recorded to, however
// the player taps the level's buttons meanwhile: their taps never reach it.
TEST_F(Playback, ACommittedClearPlayedBackLeavesItsLevelInItsFrameWhateverThePlayerTaps) {
    RecordedClear clear = recordedClear();
    ASSERT_GT(clear.leave, 0);
    ASSERT_FALSE(clear.playback.taps.empty());
    clear.playback.stopButton = "But_Pause";
    clear.playback.leaveTo = "Editor";
    for (const bool playerTaps : {false, true}) {
        SCOPED_TRACE(playerTaps ? "with the player's taps" : "alone");
        engine::MemorySettingsStore store;
        store.set("MaxLevel", 10);
        engine::HeadlessSession session(*content_, *registry_, store, {});
        watch(session, clear.playback);
        const char* const buttons[] = {"But_Jump", "But_Run", "But_Attack"};
        for (int f = 0; f < clear.leave + 2; ++f) {
            if (playerTaps && f % 5 == 2 && session.scene().name() == "Level_10") {
                ASSERT_TRUE(engine::tapObject(session.engine(), buttons[f % 3], 1 + f)) << buttons[f % 3];
            }
            session.runFrame();
        }
        const auto& loads = session.engine().sceneLoads();
        ASSERT_EQ(loads.size(), 3u);
        EXPECT_EQ(loads[1].scene, "Level_10");
        EXPECT_EQ(loads[2].scene, clear.next);
        EXPECT_EQ(loads[2].frame - loads[1].frame, clear.leave);
    }
}

// The player's way out of a playback: a tap on its stop button, the Back key or a suspension of the app
// loads its leaveTo at the end of that frame; a tap anywhere else, or a playback with nowhere to leave to,
// goes on.
TEST_F(Playback, ThePlayersWayOutLeavesToWhereThePlaybackSays) {
    enum class Act { Tap, Back, Suspend };
    struct Case {
        const char* label;
        Act act;
        const char* tapped;
        const char* leaveTo;
        const char* after;  ///< the scene three frames later
    };
    const Case cases[] = {
        {"the pause button", Act::Tap, "But_Pause", "Editor", "Editor"},
        {"the Back key", Act::Back, "", "Editor", "Editor"},
        {"a suspension", Act::Suspend, "", "Editor", "Editor"},
        {"the jump button", Act::Tap, "But_Jump", "Editor", "Level_10"},
        {"the run button", Act::Tap, "But_Run", "Editor", "Level_10"},
        {"the pause button with nowhere to go", Act::Tap, "But_Pause", "", "Level_10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordedClear clear = recordedClear();
        clear.playback.stopButton = "But_Pause";
        clear.playback.leaveTo = c.leaveTo;
        engine::MemorySettingsStore store;
        engine::HeadlessSession session(*content_, *registry_, store, {});
        watch(session, clear.playback);
        for (int f = 0; f < 40; ++f) session.runFrame();
        ASSERT_EQ(session.scene().name(), "Level_10");
        switch (c.act) {
            case Act::Tap: ASSERT_TRUE(engine::tapObject(session.engine(), c.tapped, 1)); break;
            case Act::Back: session.engine().input().pressBack(); break;
            case Act::Suspend: session.engine().setSuspended(true); break;
        }
        for (int f = 0; f < 3; ++f) session.runFrame();
        EXPECT_EQ(session.scene().name(), c.after);
        EXPECT_EQ(session.engine().playingBack(), std::string(c.after) == "Level_10");
        if (c.act == Act::Suspend) session.engine().setSuspended(false);
    }
}

}  // namespace
