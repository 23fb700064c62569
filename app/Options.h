#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// A command-line mistake; the message is shown with the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AdAvailability { Ready, NotReady, Unsupported };
enum class AdResult { Failed, Skipped, Finished };

/// Everything the command line can set.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::string> scene;               ///< first scene; default "Main" (or "Load_0")
    std::optional<std::string> map;                 ///< a map code to play instead of a first scene
    std::optional<std::string> link;                ///< a shared link's code, opened on its screen
    std::optional<int> printMapCode;                ///< built-in map whose code to print (1..kMapCount)
    std::optional<int> frames;                      ///< frames to run (headless, screenshots)
    double dt = 1.0 / 60.0;                         ///< headless frame time in seconds
    std::optional<std::filesystem::path> store;     ///< settings file; default: the user's data folder
    bool freshStore = false;                        ///< an empty store in memory
    std::vector<std::pair<std::string, int>> sets;  ///< store writes before the run
    std::optional<std::filesystem::path> input;     ///< scripted input file (headless)
    std::int64_t clockMs = 1000;                    ///< virtual clock start (headless)
    bool android = false;
    std::optional<bool> network;  ///< overrides network reachability
    AdAvailability ads = AdAvailability::Ready;
    AdResult adResult = AdResult::Finished;
    std::optional<std::string> dump;  ///< file for the final state, "-" for standard output
    bool trace = false;
    std::optional<std::filesystem::path> screenshot;  ///< the last of --frames frames of a headless run, drawn to PNG
    std::optional<std::filesystem::path> record;      ///< folder for frames of a headless run drawn to PNG
    std::optional<int> recordEvery;                   ///< with record: every Nth frame (default 1)
    bool vsync = true;
    bool shake = true;
    bool showFps = false;
    std::optional<bool> fullScreen;  ///< --fullscreen, --windowed; default: the last choice
    std::filesystem::path content;   ///< the content folder; empty: not given, searched for
};

/// Parses argv (without the program name). Throws UsageError.
Options parseOptions(const std::vector<std::string>& args);

/// The usage text for --help and for mistakes.
std::string usage();

}  // namespace app
