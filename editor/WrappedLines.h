#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

/// `text` broken at spaces into lines of at most `width` characters (a longer word is cut), at most
/// `maxLines` of them: what does not fit ends the last line with "…". A message that the screens show
/// over a few captions, one line each.
std::vector<std::string> wrappedLines(std::string_view text, std::size_t width, std::size_t maxLines);

}  // namespace editor
