#pragma once

#include <optional>
#include <string>

namespace engine {
class Content;
}

namespace app {

struct Options;

/// The scene a run starts with: `--scene` when given, else "Main" when the content has it, else "Load_0".
/// A scene the content does not have is reported as an error ("unknown scene") and gives nothing.
std::optional<std::string> firstScene(const Options& options, const engine::Content& content);

}  // namespace app
