// Our own advert stand-in: readiness, the 5 s run with its countdown, the skip button from 2 s, the result
// reaching the game after the advert closes, and the game waiting while it covers the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "Fixture.h"
#include "Probe.h"
#include "WindowSupport.h"
#include "engine/sdl/LocalAdService.h"

namespace {

using engine::LocalAdService;
using engine::ShowResult;

// Members are initialised in declaration order, so log must stand before audio, which is
// constructed from it. Tests read the recorded clips back through log.
struct Clips {
    engine::EventLog log;
    engine::RecordingAudio audio{log};
};

// A show that is refused still owes its caller an answer: Failed is held back until the next
// update, so a caller never gets its callback while it is still inside show().
TEST(LocalAdService, ReadyOnlyAfterInitialiseAndRefusesToShowBefore) {
    Clips c;
    LocalAdService ads(c.audio);
    EXPECT_TRUE(ads.isSupported());
    EXPECT_FALSE(ads.isReady());
    std::optional<ShowResult> result;
    ads.show("video", [&](ShowResult r) { result = r; });
    EXPECT_FALSE(ads.blocking());
    EXPECT_FALSE(result) << "results arrive at an update, never inside show";
    ads.update(0.016);
    EXPECT_EQ(result, ShowResult::Failed);

    ads.initialize("game-7", false);
    EXPECT_TRUE(ads.isReady());
    EXPECT_EQ(ads.gameId(), "game-7");
    // Neither the refused show nor initialize() may have played the jingle.
    EXPECT_TRUE(c.log.clips.empty());
}

TEST(LocalAdService, TheNextAdvertIsReadyOnlyAfterItHasLoaded) {
    Clips c;
    LocalAdService ads(c.audio);
    ads.initialize("id", false);
    std::vector<ShowResult> results;
    ads.show("video", [&](ShowResult r) { results.push_back(r); });
    double t = 0.0;
    // No skip is sent, so this ends when the advert has run its length. The update that closes it
    // has also delivered the result, which is why results can be checked straight after the loop.
    for (; ads.blocking(); t += 1.0 / 60.0) ads.update(1.0 / 60.0);
    ASSERT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    // A controller that asks again in the frame after the result gets "not ready", not a second advert.
    EXPECT_FALSE(ads.isReady());
    ads.show("video", [&](ShowResult r) { results.push_back(r); });
    ads.update(1.0 / 60.0);
    EXPECT_FALSE(ads.blocking());
    EXPECT_EQ(results.back(), ShowResult::Failed);
    // The count starts at one frame because the update above already used up part of the reload
    // time. Stopping 0.02 s early, a little more than one frame of 0.0167 s, keeps the last update
    // in the loop short of the end; the 0.05 s after it then surely passes it.
    for (double waited = 1.0 / 60.0; waited < LocalAdService::kReloadSeconds - 0.02; waited += 1.0 / 60.0) {
        EXPECT_FALSE(ads.isReady()) << waited;
        ads.update(1.0 / 60.0);
    }
    ads.update(0.05);
    EXPECT_TRUE(ads.isReady());
}

// Plays the advert frame by frame with at most one skip click per case and compares readiness,
// countdown and skippability at each frame with values worked out from the time shown so far.
TEST(LocalAdService, RunsFiveSecondsWithACountdownAndSkipsOnlyFromTheSecondSecond) {
    struct Case {
        const char* name;
        double skipAt;  // seconds into the advert of a skip click; negative: none
        ShowResult result;
        double closedBy;  // seconds of frames after which the advert no longer shows
    };
    const Case cases[] = {
        {"watched to the end", -1.0, ShowResult::Finished, 5.0},
        {"skip too early is ignored", 1.5, ShowResult::Finished, 5.0},
        {"skip at 2 s", 2.0, ShowResult::Skipped, 2.0 + 1.0 / 60.0},  // closes at the next frame
        {"skip at 4 s", 4.0, ShowResult::Skipped, 4.0 + 1.0 / 60.0},
    };
    const double step = 1.0 / 60.0;
    for (const Case& k : cases) {
        Clips c;
        LocalAdService ads(c.audio);
        ads.initialize("id", false);
        // Counted apart from the result, so that a callback made twice with the same value would
        // be noticed.
        int calls = 0;
        std::optional<ShowResult> result;
        double closedAt = -1.0;
        ads.show("rewardedVideo", [&](ShowResult r) {
            ++calls;
            result = r;
        });
        ASSERT_TRUE(ads.blocking()) << k.name;
        EXPECT_FALSE(ads.isReady()) << k.name;
        EXPECT_EQ(ads.placement(), "rewardedVideo");
        EXPECT_EQ(ads.secondsLeft(), 5) << k.name;
        ASSERT_EQ(c.log.clips.size(), 1u);
        EXPECT_EQ(c.log.clips[0].clip, LocalAdService::kJingle);
        bool skipped = false;
        // 420 frames are 7 s, beyond the 5 s run, so an advert that fails to close ends in a
        // failed check and not in an endless loop.
        for (int frame = 0; frame < 420 && ads.blocking(); ++frame) {
            const double shown = frame * step;  // seconds the advert has shown so far
            // The tolerance covers rounding in frame * step, which may land a hair below the limit
            // on the very frame that should count.
            EXPECT_EQ(ads.skippable(), shown >= LocalAdService::kSkippableAfter - 1e-9) << k.name << " at " << shown;
            // Rounded up: with 4.5 s to go it shows 5, with exactly 4 s to go it shows 4. Without
            // the small subtraction a remainder of 4.0000000001 would show 5.
            EXPECT_EQ(ads.secondsLeft(), static_cast<int>(std::ceil(LocalAdService::kDuration - shown - 1e-9)))
                << k.name << " at " << shown;
            // One click per case. The click at 1.5 s must not be repeated, or it would take effect
            // once 2 s have passed and hide that it was ignored.
            if (!skipped && k.skipAt >= 0.0 && shown >= k.skipAt - 1e-9) {
                ads.skip();
                skipped = true;
            }
            // Stands after skip() and before update(), so a result delivered from inside skip()
            // would fail here.
            EXPECT_FALSE(result) << k.name << ": the result came before the advert closed";
            ads.update(step);
            // Time at the end of this frame. A skip at 2 s falls in frame 120, whose update closes
            // the advert, giving 121 / 60, about 2.0167 s.
            closedAt = (frame + 1) * step;
        }
        EXPECT_EQ(calls, 1) << k.name;
        EXPECT_EQ(result, k.result) << k.name;
        EXPECT_NEAR(closedAt, k.closedBy, 1e-6) << k.name;
        EXPECT_FALSE(ads.isReady()) << k.name << ": the next advert is still loading";
        EXPECT_EQ(ads.secondsLeft(), 0);
    }
}

TEST(LocalAdService, TheGameWaitsWhileItShowsAndHearsTheResultAtTheStartOfAFrame) {
    testing_support::Fixture fx;
    fx.registry.add<testing_support::Probe>("Probe");
    fx.scene(R"({"name": "Play", "objects": [
        {"name": "P", "behaviours": [{"class": "Probe"}]},
        {"name": "Crate", "position": [0, 0], "collider": {"size": [0.4, 0.4]}, "body": {"type": "dynamic"}}]})");
    fx.content.validate(fx.registry);
    testing_support::AdvertRig rig(fx.content, fx.registry);
    rig.ads.initialize("id", false);
    rig.game.startScene("Play");
    auto& log = testing_support::Probe::log();
    // The probe log is shared by everything that uses Probe, so entries from earlier tests and
    // from starting the scene have to go before counting.
    log.clear();
    const double step = 1.0 / 60.0;
    for (int i = 0; i < 3; ++i) rig.game.step(step);
    // Entries read frame:object:event. Finding one update in frame 3 shows that the probe does
    // record, so the unchanged log later on means something.
    const int updatesBefore = testing_support::Probe::count("3:P:update");
    ASSERT_EQ(updatesBefore, 1);

    std::optional<ShowResult> result;
    size_t logAtResult = 0;
    int frameAtResult = 0;
    rig.ads.show("video", [&](ShowResult r) {
        result = r;
        // Taken inside the callback: had any step of the closing frame run first, the log would
        // already be longer than logBefore.
        logAtResult = log.size();
        frameAtResult = rig.game.frame();
    });
    engine::GameObject* crate = rig.game.scene().find("Crate");
    const float crateY = crate->position().y;
    const size_t logBefore = log.size();
    int frames = 0;
    while (rig.ads.blocking() && frames < 400) {
        rig.game.step(step);
        ++frames;
        // Asked again after the step, because the step that closes the advert goes on to run the
        // game, and the crate may move in it.
        if (rig.ads.blocking()) {
            ASSERT_EQ(crate->position().y, crateY) << "physics waits too";
        }
    }
    EXPECT_NEAR(frames * step, LocalAdService::kDuration, 2 * step);
    EXPECT_EQ(result, ShowResult::Finished);
    // The closing frame ran the callback first, then the frame's steps.
    EXPECT_EQ(logAtResult, logBefore) << "no step ran while the advert showed";
    EXPECT_EQ(frameAtResult, rig.game.frame());
    EXPECT_EQ(testing_support::Probe::count(std::to_string(rig.game.frame()) + ":P:update"), 1);
    rig.game.step(step);
    rig.game.step(step);
    EXPECT_LT(crate->position().y, crateY) << "physics runs again";
}

}  // namespace
