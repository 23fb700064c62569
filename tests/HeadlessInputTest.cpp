// Scripted input: taps on named objects, touches at world points and the Back key, as a controller sees them.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/InputScript.h"
#include "engine/TouchHit.h"

using testing_support::Fixture;

namespace {

/// Records, per frame, the names hit by touches that began and whether Back went down.
class TouchProbe : public engine::Behaviour {
public:
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    void update() override {
        engine::Input& input = engine().input();
        for (int i = 0; i < input.touchCount(); ++i) {
            const engine::Touch& t = input.touch(i);
            if (t.phase == engine::TouchPhase::Began) {
                const engine::RaycastHit hit = engine::raycastTouch(scene(), t);
                log().push_back(std::to_string(engine().frame()) + " began " + (hit ? hit.collider->gameObject().name() : "-"));
            } else if (t.phase == engine::TouchPhase::Ended) {
                log().push_back(std::to_string(engine().frame()) + " ended");
            }
        }
        if (input.backPressed()) log().push_back(std::to_string(engine().frame()) + " back");
    }
};

TEST(HeadlessInput, TapsTouchesAndBackReachTheControllerInTheirFrame) {
    TouchProbe::log().clear();
    Fixture fx;
    fx.registry.add<TouchProbe>("TouchProbe");
    fx.scene(R"({"name": "S", "camera": {"center": [0, 0], "height": 10.4}, "objects": [
        {"name": "Reader", "behaviours": [{"class": "TouchProbe"}]},
        {"name": "Jump", "position": [1.5, -4], "collider": {"size": [0.8, 0.8], "offset": [0.1, 0], "ui": true}},
        {"name": "Hidden", "position": [-1.5, -4], "active": false, "collider": {"size": [0.8, 0.8], "ui": true}}]})");
    engine::HeadlessSession& s = fx.start("S");
    fx.run(2);
    EXPECT_TRUE(s.tap("Jump"));
    fx.run(2);
    s.touch({-2.5f, 4.5f});
    s.back();
    fx.run(1);
    EXPECT_TRUE(s.tap("Hidden"));  // an inactive object is not hit, but its point is known
    EXPECT_FALSE(s.tap("Nobody"));
    fx.run(2);
    EXPECT_EQ(TouchProbe::log(), (std::vector<std::string>{"3 began Jump", "4 ended", "5 began -", "5 back", "6 ended",
                                                           "6 began -", "7 ended"}));
}

TEST(InputScript, ReadsLinesInFrameOrderAndRejectsBadOnes) {
    const auto lines = app::parseInputScript("# a comment\n\n12 tap But_Jump\n3 back\n12 touch 0.5 -1.25\n3 tap But Two \n", "in.txt");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].frame, 3);
    EXPECT_EQ(lines[0].kind, app::InputLine::Kind::Back);
    EXPECT_EQ(lines[1].objectName, "But Two");
    EXPECT_EQ(lines[2].objectName, "But_Jump");
    EXPECT_EQ(lines[3].world, (engine::Vec2{0.5f, -1.25f}));

    for (const char* bad : {"0 tap X", "x tap X", "5 jump", "5 tap", "5 touch 1", "5 back now"}) {
        try {
            app::parseInputScript(std::string("# ok\n") + bad + "\n", "in.txt");
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("in.txt:2: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
