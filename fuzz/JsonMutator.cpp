/*
 * Turns one fuzz input into a slightly changed one that still parses as JSON, apart from
 * deliberately spliced raw tokens. The input is parsed into a tree, pointers to its nodes are
 * gathered, and a randomly picked node is edited in place one to three times before the tree is
 * dumped back into the caller's buffer. Input that does not parse, or a result too long for the
 * buffer, goes to libFuzzer's byte mutation instead. Choices made here draw from one generator
 * seeded per call.
 */
#include "fuzz/JsonMutator.h"

#include <cstring>
#include <fstream>

// Defined by the libFuzzer runtime: it mutates the bytes in place and returns the new length, at
// most maxSize.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzz {

using nlohmann::json;

namespace {

// Edge values for the checks on kind and range: limits of float, int and the physics, and just past them.
const std::vector<json> kEdgeNumbers = {
    0,
    -1,
    1,
    2,
    0.0049,
    0.01,
    -0.0,
    1e-30,
    0.5,
    999.9,
    1000,
    1000.5,
    1e5,
    100001,
    1e6,
    1e7,
    1e19,
    1e39,
    -1e39,
    1e300,
    2147483647,
    2147483648LL,
    -2147483648LL,
    -2147483649LL,
    4294967296LL,
    9223372036854775807LL,
    18446744073709551615ULL,
    999,
    1001,
    -1000,
    3.4028234e38,
};

// Stands where a raw token goes; the dumped document holds it quoted.
const std::string kRawMark = "@@raw-token@@";

// `items` must not be empty, or size() - 1 wraps round. Node lists hold at least the root; word()
// and mutate() test the other lists first.
template <class T>
const T& pick(const std::vector<T>& items, std::mt19937& random) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

// The pointers hold only until the tree changes shape, so each mutation gathers them afresh.
void collectNodes(json& node, std::vector<json*>& out) {
    out.push_back(&node);
    if (node.is_structured())
        for (auto& child : node) collectNodes(child, out);
}

}  // namespace

std::vector<std::string> JsonMutator::readDictionary(const std::string& path) {
    std::vector<std::string> tokens;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        // The first and last quote bound the value, so escaped quotes inside it survive; a line
        // with a single quote has open == close and is skipped.
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
        std::string token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] != '\\' || i + 1 >= close) {
                token += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < close) {
                token += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                token += line[++i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

// Repeats are kept, so a name the content uses often is also picked more often.
void JsonMutator::collectStrings(const json& document, std::vector<std::string>& out) {
    if (document.is_string()) out.push_back(document.get<std::string>());
    if (document.is_object())
        for (const auto& [key, value] : document.items()) out.push_back(key);
    if (document.is_structured())
        for (const auto& child : document) collectStrings(child, out);
}

const std::string& JsonMutator::word(std::mt19937& random) const {
    static const std::string fallback = "name";
    return dictionary_.empty() ? fallback : pick(dictionary_, random);
}

json JsonMutator::anyValue(std::mt19937& random) const {
    switch (std::uniform_int_distribution<int>(0, 7)(random)) {
        case 0: return pick(kEdgeNumbers, random);
        case 1: return word(random);
        case 2: return json::array({pick(kEdgeNumbers, random), pick(kEdgeNumbers, random)});
        case 3: return json::object({{word(random), pick(kEdgeNumbers, random)}});
        case 4: return nullptr;
        case 5: return std::uniform_int_distribution<int>(0, 1)(random) == 1;
        case 6: return json::array();
        default: return word(random) + "{n}";
    }
}

// A choice whose branch does not fit the node falls through: 1 erases a member of a filled object
// but inserts into an empty one, and 8 replaces a node of any kind.
void JsonMutator::mutateOnce(json& document, std::mt19937& random) const {
    std::vector<json*> nodes;
    collectNodes(document, nodes);
    json& node = *pick(nodes, random);
    const int choice = std::uniform_int_distribution<int>(0, 10)(random);
    if (choice == 10) {
        // Nesting around the reader's bound of 64 levels, in lists or objects.
        const int levels = std::uniform_int_distribution<int>(1, 80)(random);
        const bool lists = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        for (int i = 0; i < levels; ++i)
            node = lists ? json::array({std::move(node)}) : json::object({{word(random), std::move(node)}});
    } else if (node.is_number() && choice < 5) {
        node = pick(kEdgeNumbers, random);
    } else if (node.is_object() && !node.empty() && choice < 3) {
        auto it = node.begin();
        std::advance(it, std::uniform_int_distribution<std::size_t>(0, node.size() - 1)(random));
        node.erase(it);
    } else if (node.is_object() && choice < 6) {
        // The conditional yields a copy, so even an ancestor of this node can be inserted without
        // the tree containing itself. A key already present is overwritten.
        node[word(random)] = std::uniform_int_distribution<int>(0, 1)(random) ? anyValue(random) : *pick(nodes, random);
    } else if (node.is_array() && !node.empty() && choice < 3) {
        node.erase(std::uniform_int_distribution<std::size_t>(0, node.size() - 1)(random));
    } else if (node.is_array() && choice < 6) {
        node.push_back(std::uniform_int_distribution<int>(0, 1)(random) ? anyValue(random) : *pick(nodes, random));
    } else if (node.is_string() && choice < 5) {
        node = word(random);
    } else if (node.is_string() && choice < 7) {
        std::string text = node.get<std::string>();
        const std::size_t used = text.size();
        // Eight spare bytes let the byte mutation lengthen the string; the outer resize then trims
        // it to the length returned.
        text.resize(used + 8);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), used, text.size()));
        node = text;
    } else {
        node = anyValue(random);
    }
}

std::size_t JsonMutator::mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) const {
    json document = json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
    std::mt19937 random(seed);
    const int count = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < count; ++i) mutateOnce(document, random);
    const bool raw = !rawTokens_.empty() && std::uniform_int_distribution<int>(0, 3)(random) == 0;
    if (raw) {
        std::vector<json*> nodes;
        collectNodes(document, nodes);
        *pick(nodes, random) = kRawMark;
    }
    // Byte-mutated strings may be invalid UTF-8, on which dump would throw by default; the replace
    // handler substitutes those bytes.
    std::string text = document.dump(-1, ' ', false, json::error_handler_t::replace);
    if (raw) text = splice(text, random);
    // `data` is still unchanged here, so the fallback works on the original input.
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

// With token 1e999, {"a":"@@raw-token@@"} becomes {"a":1e999}: the quotes go with the mark. When
// the token is appended instead, the mark stays behind as an ordinary string.
std::string JsonMutator::splice(const std::string& text, std::mt19937& random) const {
    const std::string& token = pick(rawTokens_, random);
    const std::string quoted = "\"" + kRawMark + "\"";
    const std::size_t at = text.find(quoted);
    // Most often where the value stood; sometimes after the whole document, where a reader must not stop.
    if (at == std::string::npos || std::uniform_int_distribution<int>(0, 4)(random) == 0) return text + token;
    return text.substr(0, at) + token + text.substr(at + quoted.size());
}

}  // namespace fuzz
