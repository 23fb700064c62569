// A real window under Xvfb: xdotool clicks a fixture button and the game sees a touch that begins on it, and
// xprop reads what the window tells the desktop. Skips, saying why, where Xvfb or a tool is missing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Fixture.h"
#include "app/WindowRunner.h"
#include "engine/TouchHit.h"

namespace {

/// Notes the object under every touch that begins, as the game's controllers look for it.
class TouchRecorder : public engine::Behaviour {
public:
    // Static because the scene creates the recorder and the test has no pointer to it. The list
    // lives as long as the program, so it is cleared before the window opens.
    static std::vector<std::string>& hits() {
        static std::vector<std::string> names;
        return names;
    }
    void update() override {
        const engine::Input& input = engine().input();
        for (int i = 0; i < input.touchCount(); ++i) {
            // A touch stays in the input for several frames. Taking only its first phase counts
            // one press once, however long it is held.
            if (input.touch(i).phase != engine::TouchPhase::Began) continue;
            engine::GameObject* hit = scene().get(engine::raycastTouch(scene(), input.touch(i)).object);
            // A touch that hits no object is noted too. A click that misses then ends the run at
            // once and fails on the name, rather than waiting for the frame limit.
            hits().push_back(hit ? hit->name() : "(nothing)");
        }
    }
};

/// What a shell command prints.
std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        ::pclose(pipe);
    }
    return text;
}

bool installed(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Only the parent returns from here, with the child's pid or with -1 when fork fails. The child
// either becomes the program or leaves with 127, the shell's status for a command not found, and
// so never runs test code.
pid_t spawn(const std::vector<std::string>& argv) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    // execvp wants an array of char pointers that ends in a null pointer. The pointers lead into
    // argv, which stays alive until the new program replaces this one.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

/// An Xvfb server on a free display number, stopped when this goes.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        // Xvfb picks the display number itself and writes it with a newline to the descriptor it
        // is given, which it inherits through fork and exec. The parent closes its own write end
        // afterwards, so that the read sees end of file if Xvfb dies, instead of waiting for the
        // timeout.
        pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "720x1100x24", "-nolisten", "tcp"});
        ::close(fds[1]);
        // The ten seconds apply to each byte, not to the whole number. On a timeout or end of file
        // before any digit, the name stays empty, and the test takes that as a failed start.
        // Reading "99" and a newline gives ":99".
        pollfd p{fds[0], POLLIN, 0};
        std::string number;
        char c = 0;
        while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        // The guard matters, because kill with -1 would signal every process this user may signal.
        // Waiting after the signal leaves no zombie behind.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

/// Sets environment variables for the life of this object.
class Environment {
public:
    void set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is saved before the change. An empty optional means the variable was not
        // set, which differs from set to an empty string.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) setenv(name.c_str(), value, 1);
        else unsetenv(name.c_str());
    }
    ~Environment() {
        // Goes backwards so that, for a name set twice, the oldest saved value is written last and
        // wins.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(WindowClick, AClickOnAButtonReachesTheGameAsATouchThatBegins) {
    if (!installed("Xvfb") || !installed("xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed: no real click to test";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    Environment env;
    env.set("DISPLAY", display.name().c_str());
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("SDL_RENDER_DRIVER", "software");
    env.set("SDL_AUDIODRIVER", "dummy");

    testing_support::Fixture fx;
    fx.registry.add<TouchRecorder>("TouchRecorder");
    fx.scene(R"({"name": "Click", "objects": [
        {"name": "Recorder", "behaviours": [{"class": "TouchRecorder"}]},
        {"name": "But_Play", "position": [1.0, -2.0], "sprite": {"name": "btn_play", "layer": 50}, "collider": {"size": [1.2, 1.2], "ui": true}}]})");
    fx.content.validate(fx.registry);
    TouchRecorder::hits().clear();
    app::Options options;
    options.content = HOPSHOT_CONTENT_DIR;
    options.scene = "Click";
    app::WindowRunner runner(options, fx.content, fx.registry, fx.store);
    ASSERT_EQ(runner.open(), 0);

    pid_t clicker = -1;
    int frames = 0;
    const int exitCode = runner.run([&](engine::Engine& game) {
        if (++frames == 5) {
            const engine::Vec2 at = game.scene().camera().worldToScreen({1.0f, -2.0f});
            clicker =
                spawn({"xdotool", "search", "--sync", "--onlyvisible", "--name",
                       std::string("^") + app::WindowRunner::kTitle + "$", "mousemove", "--window", "%1",
                       std::to_string(static_cast<int>(at.x)), std::to_string(static_cast<int>(at.y)), "click", "1"});
        }
        return TouchRecorder::hits().empty() && frames < 600;
    });
    int status = 0;
    if (clicker > 0) ::waitpid(clicker, &status, 0);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool failed";
    ASSERT_EQ(TouchRecorder::hits().size(), 1u) << "no touch began within " << frames << " frames";
    EXPECT_EQ(TouchRecorder::hits()[0], "But_Play");
}

// The class that the desktop entry names (StartupWMClass), and the smallest size the README promises, as
// the window manager reads them off the game's own window. The renderer is SDL's choice, as in play: an
// OpenGL one makes the window anew. The game runs as a program of its own, so that what the display's
// libraries keep does not count against this test.
TEST(WindowClick, TheWindowCarriesTheDesktopEntrysClassAndItsMinimumSize) {
    for (const char* tool : {"Xvfb", "xdotool", "xprop", "timeout"})
        if (!installed(tool)) GTEST_SKIP() << tool << " is not installed: no window properties to read";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    Environment env;
    env.set("DISPLAY", display.name().c_str());
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("SDL_VIDEO_X11_WMCLASS", nullptr);
    env.set("SDL_AUDIODRIVER", "dummy");

    const std::string wmClass = output("sed -n 's/^StartupWMClass=//p' " HOPSHOT_TEST_DIR
                                       "/../packaging/org.hopshot.Hopshot.desktop | tr -d '\\n'");
    ASSERT_FALSE(wmClass.empty()) << "the desktop entry names no window class";
    const std::string classLine = "WM_CLASS(STRING) = \"" + wmClass + "\", \"" + wmClass + "\"";
    const std::string minimumLine = "program specified minimum size: 270 by 480";

    const pid_t game = spawn({HOPSHOT_BINARY, "--fresh-store", "--windowed", "--content", HOPSHOT_CONTENT_DIR});
    // The window may be read while SDL still sets it up (or makes it anew), so look again for up to 15 s.
    const std::string query = std::string("xprop -id \"$(timeout 15 xdotool search --sync --onlyvisible --name '^") +
                              app::WindowRunner::kTitle + "$' | head -n 1)\" WM_CLASS WM_NORMAL_HINTS 2>&1";
    std::string properties;
    for (int tries = 0; tries < 150; ++tries) {
        properties = output(query);
        if (properties.find(classLine) != std::string::npos && properties.find(minimumLine) != std::string::npos) break;
        ::usleep(100 * 1000);
    }
    ::kill(game, SIGTERM);
    ::waitpid(game, nullptr, 0);
    EXPECT_NE(properties.find(classLine), std::string::npos) << properties;
    EXPECT_NE(properties.find(minimumLine), std::string::npos) << properties;
}

}  // namespace
