/*
 * Fills lines greedily: a word joins the pending line while it fits, otherwise that line is stored
 * and the word starts the next. The text counts as cut when a word is left over with `maxLines`
 * lines already stored, so text that fills them exactly gets no ellipsis.
 */
#include "editor/WrappedLines.h"

namespace editor {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // one character of the font, three bytes

// Characters, not bytes: the font's few characters past ASCII are two or three bytes of UTF-8.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the ellipsis counts as
    // 1, not 3.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::vector<std::string> wrappedLines(std::string_view text, std::size_t width, std::size_t maxLines) {
    std::vector<std::string> lines;
    if (width == 0 || maxLines == 0) return lines;
    std::string line;
    bool cut = false;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (word.empty()) continue;
        if (characters(word) > width) word = word.substr(0, width);
        const std::size_t wanted = line.empty() ? characters(word) : characters(line) + 1 + characters(word);
        if (wanted <= width) {
            line += (line.empty() ? "" : " ") + std::string(word);
            continue;
        }
        // `line` is never empty here: a word cut to `width` always fits an empty line.
        lines.push_back(line);
        line = word;
        if (lines.size() == maxLines) {
            cut = true;
            break;
        }
    }
    if (!cut && !line.empty()) lines.push_back(line);
    if (cut) {
        // Makes room for the ellipsis: at width 7, "one two" becomes "one tw…".
        std::string& last = lines.back();
        while (!last.empty() && characters(last) + 1 > width) last.pop_back();
        last += kEllipsis;
    }
    return lines;
}

}  // namespace editor
