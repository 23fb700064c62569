#include "engine/ExecutableFolder.h"

namespace engine {

std::optional<std::filesystem::path> executableFolder() {
#if defined(__EMSCRIPTEN__)
    return std::filesystem::path("/");  // the page's files are packed at the root of its file system
#else
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return self.parent_path();
#endif
}

}  // namespace engine
