#pragma once

#include <filesystem>

namespace app {

/// The game is two programs: `hopshot`, which runs headless and without SDL, and `hopshot-window`, which
/// draws (the window, --screenshot, --record) and links SDL and its image and sound libraries. The
/// window program is next to `hopshot` in a build, in ../libexec/hopshot/ from it in an installed prefix
/// (wherever it was moved), or where it was configured to be installed.
///
/// Replaces this process with the window program, given the same arguments and the content folder found
/// here (as $HOPSHOT_CONTENT); returns 2, having said why, only when it cannot be started.
int runWindowProgram(char** argv, const std::filesystem::path& content);

}  // namespace app
