// The choice of a channel for each clip played: copies started in one frame are one voice, a clip has at
// most three voices (a fourth lets the oldest fade), voices that ended free their place, and with every
// channel busy the oldest channel is taken over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/VoiceAllocator.h"

namespace {

/// One step of a case: "play" a clip (expecting `channel` and `release`), start a new "frame", or "end"
/// what sounds on `channel` (a clip played out, or a fade finished).
struct Step {
    const char* action;
    const char* clip = "";
    int channel = -1;
    int release = -1;
};

struct Case {
    const char* name;
    int channels;
    std::vector<Step> steps;
};

Step play(const char* clip, int channel, int release = -1) { return {"play", clip, channel, release}; }
Step frame() { return {"frame"}; }
Step end(int channel) { return {"end", "", channel}; }

TEST(VoiceAllocator, LimitsTheVoicesOfEachClip) {
    const std::vector<Case> cases = {
        {"copies in one frame are one voice",
         16,
         {play("Shot", 0), play("Shot", -1), play("Shot", -1), play("Shot", -1)}},
        {"different clips in one frame each sound",
         16,
         {play("Shot", 0), play("Coin", 1), play("Shot", -1), play("Jump", 2)}},
        {"a copy in the next frame is a second voice",
         16,
         {play("Shot", 0), frame(), play("Shot", 1), play("Shot", -1)}},
        {"a fourth voice lets the oldest fade",
         16,
         {play("Shot", 0), frame(), play("Shot", 1), frame(), play("Shot", 2), frame(), play("Shot", 3, 0), frame(),
          play("Shot", 4, 1)}},
        {"a fading voice is no longer the clip's",
         16,
         {play("Shot", 0), frame(), play("Shot", 1), frame(), play("Shot", 2), frame(), play("Shot", 3, 0),
          play("Shot", -1), end(0), frame(), play("Shot", 0, 1)}},
        {"a voice that ended frees its place",
         16,
         {play("Shot", 0), frame(), play("Shot", 1), frame(), play("Shot", 2), end(0), frame(), play("Shot", 0)}},
        {"every channel busy: the oldest is taken over",
         3,
         {play("Shot", 0), play("Coin", 1), frame(), play("Coin", 2), frame(), play("Jump", 0), play("Shot", 1)}},
        {"the oldest voice taken over is not faded too",
         3,
         {play("Shot", 0), frame(), play("Shot", 1), frame(), play("Shot", 2), frame(), play("Shot", 0)}},
        {"no channels, no sound", 0, {play("Shot", -1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::VoiceAllocator voices(c.channels);
        std::vector<bool> sounding(static_cast<std::size_t>(c.channels), false);
        int index = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE("step " + std::to_string(index++));
            const std::string action = step.action;
            if (action == "frame") {
                voices.newFrame();
            } else if (action == "end") {
                sounding[static_cast<std::size_t>(step.channel)] = false;
            } else {
                const engine::VoiceAllocator::Voice voice = voices.start(step.clip, [&](int channel) {
                    return static_cast<bool>(sounding[static_cast<std::size_t>(channel)]);
                });
                EXPECT_EQ(voice.channel, step.channel);
                EXPECT_EQ(voice.release, step.release);
                if (voice.channel >= 0) sounding[static_cast<std::size_t>(voice.channel)] = true;
            }
        }
    }
}

}  // namespace
