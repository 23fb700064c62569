#include "app/WindowProgram.h"

#include <vector>

#include "engine/ExecutableFolder.h"
#include "engine/Log.h"
#include "engine/ReplaceProcess.h"

namespace app {

int runWindowProgram(char** argv, const std::filesystem::path& content) {
    std::vector<std::filesystem::path> programs;
    if (const auto folder = engine::executableFolder()) {
        programs.push_back(*folder / "hopshot-window");
        programs.push_back((*folder / HOPSHOT_WINDOW_PROGRAM_FROM_BIN).lexically_normal());
    }
    programs.emplace_back(HOPSHOT_INSTALLED_WINDOW_PROGRAM);
    // The window program finds the same content: the options that name it are the same, and this takes
    // the place of the search it would make from its own folder.
    const std::string tried = engine::replaceProcess(programs, argv, "HOPSHOT_CONTENT", content.string());
    engine::logError("cannot start the window program; tried:" + tried);
    return 2;
}

}  // namespace app
