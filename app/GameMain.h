#pragma once

#include <filesystem>

#include "app/Options.h"

namespace engine {
class BehaviourRegistry;
class Content;
class SettingsStore;
}  // namespace engine

namespace app {

using Runner = int (*)(const Options&, const engine::Content&, const engine::BehaviourRegistry&,
                       engine::SettingsStore&);

/// The modes that draw: pictures (--screenshot, --record) and the window.
struct Drawing {
    Runner pictures;
    Runner window;
};

/// Where the program is and what it can do.
struct Program {
    std::filesystem::path installedContent;  ///< the content folder it was configured to install to
    /// Runs the modes that draw in this process; null hands them to the window program, which starts over
    /// with the same arguments (see WindowProgram.h), so that a run without a window never loads SDL.
    const Drawing* drawing = nullptr;
};

/// The game's main: parses the options, answers --help and --version, finds and loads the content and
/// the store, and runs the mode the options choose; returns the process exit code.
int gameMain(int argc, char** argv, const Program& program);

}  // namespace app
