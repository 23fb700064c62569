// Scripted input: taps on named objects, touches at world points and the Back key, as a controller sees them.

#include <gtest/gtest.h>

#include <functional>
#include <istream>
#include <memory>

#include "Fixture.h"
#include "app/InputScript.h"
#include "engine/TouchHit.h"

using testing_support::Fixture;

namespace {

/// Records, per frame, the names hit by touches that began and whether Back went down.
class TouchProbe : public engine::Behaviour {
public:
    // One list serves every probe in the process, so the test can read it without a pointer to the
    // behaviour the session made. It outlives a session, so a test clears it before it starts one.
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
                // A touch that finds no collider is written as a dash, so a miss still shows up in
                // the log with its frame.
                log().push_back(std::to_string(engine().frame()) + " began " +
                                (hit ? hit.collider->gameObject().name() : "-"));
            } else if (t.phase == engine::TouchPhase::Ended) {
                log().push_back(std::to_string(engine().frame()) + " ended");
            }
        }
        // Back is read after the touches, so in a frame with both the touch's entry comes first.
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
    // Two frames run first, so the tap on Jump begins in frame 3 and ends in frame 4. The world
    // touch and Back share frame 5. In frame 6 that touch ends before the tap on Hidden begins,
    // and the tap on Nobody adds nothing.
    EXPECT_EQ(TouchProbe::log(), (std::vector<std::string>{"3 began Jump", "4 ended", "5 began -", "5 back", "6 ended",
                                                           "6 began -", "7 ended"}));
}

TEST(InputScript, ReadsLinesInFrameOrderAndRejectsBadOnes) {
    const auto lines =
        app::parseInputScript("# a comment\n\n3 back\n3 tap But Two \n12 tap But_Jump\n12 touch 0.5 -1.25", "in.txt");
    // Six lines of text give four entries: the comment and the blank line are dropped but still
    // counted, so the first Back keeps line number 3. The last line needs no newline.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].frame, 3);
    EXPECT_EQ(lines[0].kind, app::InputLine::Kind::Back);
    EXPECT_EQ(lines[0].lineNumber, 3);
    EXPECT_EQ(lines[1].objectName, "But Two");
    EXPECT_EQ(lines[2].objectName, "But_Jump");
    EXPECT_EQ(lines[3].world, (engine::Vec2{0.5f, -1.25f}));
    EXPECT_EQ(lines[3].lineNumber, 6);

    for (const std::string bad : {"0 tap X", "x tap X", "5 jump", "5 tap", "5 touch 1", "5 back now", "1 back"}) {
        try {
            app::parseInputScript("2 back\n" + bad + "\n", "in.txt");
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("in.txt:2: ", 0), 0u) << e.what();
        }
    }
}

/// An endless stream: `line(n)` gives its n-th piece (from 1); counts the bytes handed out.
class EndlessStream : public std::streambuf {
public:
    explicit EndlessStream(std::function<std::string(long long)> line) : line_(std::move(line)) {}
    long long taken = 0;

protected:
    // Called when the reader has used up the current piece. The get area points into text_, so the
    // piece stays a member until the next call replaces it. The end of the stream is never
    // reported, and a piece must hold at least one character because its first is returned.
    int_type underflow() override {
        text_ = line_(++lines_);
        taken += static_cast<long long>(text_.size());
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

private:
    std::function<std::string(long long)> line_;
    std::string text_;
    long long lines_ = 0;
};

// The stream made here holds a plain pointer to the buffer, so this object must outlive it. The
// tests declare it before the script for that reason.
struct StreamOnBuffer {
    explicit StreamOnBuffer(std::function<std::string(long long)> line) : buffer(std::move(line)) {}
    EndlessStream buffer;
    std::unique_ptr<std::istream> stream() { return std::make_unique<std::istream>(&buffer); }
};

TEST(InputScript, AnEndlessStreamIsReadOnlyAsFarAsTheFramesRun) {
    StreamOnBuffer source([](long long n) { return std::to_string(n) + " tap But_Jump\n"; });
    app::InputScript script(source.stream(), "pipe");
    for (int frame = 1; frame <= 100; ++frame) {
        const auto line = script.nextAt(frame);
        ASSERT_TRUE(line.has_value()) << frame;
        EXPECT_EQ(line->frame, frame);
        // A second call for the same frame has to look at the next frame's line and keep it for
        // the next turn of the loop.
        EXPECT_FALSE(script.nextAt(frame).has_value());
    }
    // The lines for frames 1 to 101 come to 1609 bytes, so the limit leaves little room for
    // reading ahead.
    EXPECT_LT(source.buffer.taken, 2000) << "read no further than the line after frame 100";
}

TEST(InputScript, EndlessLinesAndEndlessFramesStopWithAnErrorNamingTheStream) {
    struct Case {
        const char* what;
        std::function<std::string(long long)> line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"one line with no end", [](long long) { return std::string(512, '0'); }, "pipe:1: longer than 4096 bytes"},
        {"one frame with no end", [](long long) { return std::string("7 back\n"); },
         "pipe:1001: more than 1000 lines for one frame"},
    };
    for (const Case& c : cases) {
        StreamOnBuffer source(c.line);
        app::InputScript script(source.stream(), "pipe");
        try {
            // The stream has no end, so only the script's own limits can break this loop.
            while (script.nextAt(7)) {}
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.what << ": " << e.what();
        }
        // Both limits act well below this bound: nine pieces of 512 bytes make 4608, and 1001
        // lines of 7 bytes make 7007.
        EXPECT_LT(source.buffer.taken, 10000) << c.what;
    }
}

}  // namespace
