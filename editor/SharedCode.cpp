/*
 * Finds the map code in a pasted text or link, decodes it into a design or a sentence of refusal,
 * and builds links the other way. The views returned point into the caller's text, which must
 * outlive them.
 */
#include "editor/SharedCode.h"

namespace editor {

namespace {

// The value of `map=` in a link's query, if the text is a link that has one.
std::optional<std::string_view> mapParameter(std::string_view text) {
    const std::size_t query = text.find('?');
    if (query == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(query + 1);
    // Cuts off the fragment; without a '#', find gives npos and the whole rest stays. From
    // "page?x=1&map=ABC#top" this leaves "x=1&map=ABC", and the loop returns "ABC".
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        // The first match wins, and the name must be exactly "map".
        if (pair.starts_with("map=")) return pair.substr(4);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    }
    return std::nullopt;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string_view codeIn(std::string_view text) {
    text = trimmed(text);
    return mapParameter(text).value_or(text);
}

PastedCode readPaste(const engine::Paste& paste) {
    if (!paste.text) return {std::nullopt, "No level pasted: " + paste.problem + "."};
    const std::string_view code = codeIn(*paste.text);
    if (code.empty()) return {std::nullopt, "No level pasted: the clipboard holds no text."};
    try {
        levels::MapDesign design = levels::decodeMap(code);
        // Written before design is moved from, while its name is still there.
        std::string message = "Pasted " + design.name + ".";
        return {std::move(design), std::move(message)};
    } catch (const levels::MapCodeError& e) {
        return {std::nullopt, std::string("No level pasted: ") + e.what() + "."};
    }
}

std::string linkTo(std::string_view pageAddress, const levels::MapDesign& design) {
    return std::string(pageAddress) + "?map=" + levels::encodeMap(design);
}

}  // namespace editor
