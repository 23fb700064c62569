/*
 * Reads the argument list in one pass into an Options value. A flag that needs a value takes the
 * next argument and has it checked at once by a helper or in its branch, while rules between flags
 * wait until the loop is over, so the order of the flags does not matter to them. Problems are
 * thrown as UsageError with text meant for the user, which gameMain logs together with the usage
 * before it returns 2.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "game/SettingsKeys.h"
#include "levels/LevelMaps.h"

namespace app {

namespace {

// The whole text must be the number: "12x" stops before the end, an empty text and a leading space
// or '+' do not parse, and a value too large for T gives an error code. A minus sign passes for
// signed types, so callers check their own range.
template <class T>
T parseNumber(const std::string& flag, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) throw UsageError(flag + ": not a number: \"" + text + "\"");
    return value;
}

double parseSeconds(const std::string& flag, const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Written as "not above 0" so that NaN, which fails every comparison, is refused too; infinity
    // falls to the upper limit. For "0.5s" the end pointer stops at the 's', so it is refused,
    // while "0.02" passes.
    if (text.empty() || *end != '\0' || !(value > 0.0) || value > 1.0)
        throw UsageError(flag + ": expected seconds above 0 and at most 1, got \"" + text + "\"");
    return value;
}

// The virtual clock counts microseconds in 64 bits and runs on for up to INT_MAX frames of a second.
constexpr std::int64_t kMaxClockMs = 1'000'000'000'000'000;

std::int64_t parseClock(const std::string& flag, const std::string& text) {
    const auto ms = parseNumber<std::int64_t>(flag, text);
    // The limit of 10^15 ms is 10^18 microseconds, and INT_MAX frames of one second add about 2.1
    // * 10^15 more, well below the 9.2 * 10^18 that 64 signed bits hold. A number too large even
    // for 64 bits is reported by parseNumber instead.
    if (ms < 0 || ms > kMaxClockMs)
        throw UsageError(flag + ": expected milliseconds from 0 to " + std::to_string(kMaxClockMs) + ", got \"" + text +
                         "\"");
    return ms;
}

std::pair<std::string, int> parseSet(const std::string& kv) {
    // Splits at the first '='; one at position 0 would mean an empty key.
    const size_t eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("--set expects KEY=VALUE, got \"" + kv + "\"");
    const std::string key = kv.substr(0, eq);
    // Only listed keys are taken, so a misspelt one stops the run with the list of valid keys
    // instead of being stored under a name nobody asked for.
    if (std::none_of(std::begin(game::kAllKeys), std::end(game::kAllKeys), [&](const char* k) { return key == k; })) {
        std::string known;
        for (const char* k : game::kAllKeys) known += std::string(known.empty() ? "" : ", ") + k;
        throw UsageError("--set: unknown store key \"" + key + "\" (the keys are " + known + ")");
    }
    // The value must be a whole int, so "KEY=" and "KEY=1.5" are refused. The key goes into the
    // flag text so that the message says which setting was wrong.
    return {key, parseNumber<int>("--set " + key, kv.substr(eq + 1))};
}

std::filesystem::path parsePath(const std::string& flag, const std::string& text) {
    // Catches an argument such as a quoted shell variable that is unset. For `--content` it also
    // matters because contentFolder takes an empty path to mean that the option was not given.
    if (text.empty()) throw UsageError(flag + " needs a path, got \"\"");
    return text;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    // Starts from the defaults, and a flag given twice overwrites its earlier value; `--set` is
    // the exception, as its pairs are gathered in order.
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Steps `i` onto the value, so the loop's own step then lands on the next flag, while
        // `flag` still refers to its own argument. The next argument is taken whatever it looks
        // like: in "--scene --fps" the scene is named "--fps".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
            return args[++i];
        };
        // Only noted here; parsing goes on, so an unknown option after `--help` is still an error.
        if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--version") o.version = true;
        else if (flag == "--headless") o.headless = true;
        else if (flag == "--scene") o.scene = value();
        else if (flag == "--map") o.map = value();
        else if (flag == "--link") o.link = value();
        else if (flag == "--map-code") {
            o.printMapCode = parseNumber<int>(flag, value());
            // The upper bound comes from the level table, so the check follows the number of
            // built-in maps.
            if (*o.printMapCode < 1 || *o.printMapCode > levels::kMapCount)
                throw UsageError("--map-code expects a built-in map from 1 to " + std::to_string(levels::kMapCount));
        } else if (flag == "--frames") {
            o.frames = parseNumber<int>(flag, value());
            // Zero is a valid count: a headless run then only starts its scene.
            if (*o.frames < 0) throw UsageError("--frames must be 0 or more");
        } else if (flag == "--dt") o.dt = parseSeconds(flag, value());
        else if (flag == "--store") o.store = parsePath(flag, value());
        else if (flag == "--fresh-store") o.freshStore = true;
        else if (flag == "--set") o.sets.push_back(parseSet(value()));
        else if (flag == "--input") o.input = parsePath(flag, value());
        else if (flag == "--clock-ms") o.clockMs = parseClock(flag, value());
        else if (flag == "--android") o.android = true;
        else if (flag == "--network") {
            const std::string& v = value();
            if (v != "on" && v != "off") throw UsageError("--network expects on or off");
            // Stored as an optional, so "off" stays different from a flag that was not given.
            o.network = v == "on";
        } else if (flag == "--ads") {
            const std::string& v = value();
            if (v == "ready") o.ads = AdAvailability::Ready;
            else if (v == "not-ready") o.ads = AdAvailability::NotReady;
            else if (v == "unsupported") o.ads = AdAvailability::Unsupported;
            else throw UsageError("--ads expects ready, not-ready or unsupported");
        } else if (flag == "--ad-result") {
            const std::string& v = value();
            if (v == "finished") o.adResult = AdResult::Finished;
            else if (v == "skipped") o.adResult = AdResult::Skipped;
            else if (v == "failed") o.adResult = AdResult::Failed;
            else throw UsageError("--ad-result expects finished, skipped or failed");
        } else if (flag == "--dump") o.dump = parsePath(flag, value()).string();
        else if (flag == "--trace") o.trace = true;
        else if (flag == "--screenshot") o.screenshot = parsePath(flag, value());
        else if (flag == "--record") o.record = parsePath(flag, value());
        else if (flag == "--record-every") {
            o.recordEvery = parseNumber<int>(flag, value());
            // The value is a step between pictures, so 1, meaning every frame, is the smallest
            // that makes sense.
            if (*o.recordEvery < 1) throw UsageError("--record-every must be 1 or more");
        } else if (flag == "--no-vsync") o.vsync = false;
        else if (flag == "--no-shake") o.shake = false;
        else if (flag == "--fps") o.showFps = true;
        else if (flag == "--fullscreen") o.fullScreen = true;
        else if (flag == "--windowed") o.fullScreen = false;
        else if (flag == "--content") o.content = parsePath(flag, value());
        else throw UsageError("unknown option \"" + flag + "\"");
    }
    // These tests ask whether a flag was given, not what it holds, so even an empty map code
    // clashes with `--scene`.
    if (o.map && o.scene) throw UsageError("--map and --scene exclude each other");
    if (o.link && (o.map || o.scene)) throw UsageError("--link excludes --map and --scene");
    if (o.store && o.freshStore) throw UsageError("--store and --fresh-store exclude each other");
    // The step alone would have no effect, so it is refused rather than ignored.
    if (o.recordEvery && !o.record) throw UsageError("--record-every needs --record DIR");
    // `--headless` itself is not required, since gameMain treats either flag as a picture run.
    // Only the presence of `--frames` is tested.
    if (o.screenshot || o.record) {
        // Pictures are drawn from a headless run: its frame time, virtual clock and set-up flags hold.
        if (!o.frames) throw UsageError("--screenshot and --record need --frames N");
        if (!o.vsync || o.showFps)
            throw UsageError("--no-vsync and --fps pace a window; --screenshot and --record draw a headless run");
    }
    return o;
}

std::string usage() {
    // The raw string begins right after its opening bracket, so the text has no empty first line,
    // and it ends with a newline of its own. Its figures and defaults, such as 1..40 for the
    // built-in maps and the order of content folders, are plain text and must be changed by hand
    // when the code they describe changes.
    return R"(usage: hopshot [options]

Plays Hopshot in a window (mouse or touch; see the README for the keys).

  --scene NAME          first scene (default "Main")
  --map CODE            play a map code as a level (its exit leads to "Main"); the window opens it on
                        the shared level's screen (Play, Edit a copy)
  --link CODE           open a shared link's code on that screen; a bad code shows its message there,
                        then the menu
  --map-code N          print the code of built-in map N (1..40) and exit
  --store PATH          settings file (default: the user's data folder)
  --fresh-store         start from an empty store kept in memory
  --set KEY=VALUE       write a store key before starting (repeatable)
  --android             behave as on Android (Back key, exit button)
  --network on|off      override network reachability
  --fullscreen          start full screen (F11 switches; the last choice is kept)
  --windowed            start in a window
  --no-vsync            draw as fast as possible
  --fps                 print frames per second once a second
  --no-shake            no camera shake in place of vibration
  --input FILE          play a headless input file: its taps at their frames, fixed 1/60 s frames,
                        the clock starting at --clock-ms MS; --trace prints each scene load
  --content DIR         content folder (default: $HOPSHOT_CONTENT, content/ next to the
                        program, ../share/hopshot/content from it, the installed one)

Headless (no window, fixed frame time, virtual clock):
  --headless --frames N [--dt S] [--input FILE] [--clock-ms MS]
  [--ads ready|not-ready|unsupported] [--ad-result finished|skipped|failed]
  [--dump FILE|-] [--trace]
  Input file lines: "<frame> tap <object name>", "<frame> touch <x> <y>", "<frame> press <x> <y>",
  "<frame> move <x> <y>", "<frame> release", "<frame> back", "<frame> focus-lost",
  "<frame> focus-gained".

Pictures of a headless run (no display needed; takes the headless options above):
  --frames N --screenshot PATH        draw the last frame to a PNG
  --frames N --record DIR [--record-every K]
                                      draw every Kth frame (default 1) to DIR/frame_NNNNN.png

  --help, --version
)";
}

}  // namespace app
