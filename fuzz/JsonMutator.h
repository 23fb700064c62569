#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

/// Mutates JSON documents as JSON: numbers become edge values, values change kind, keys and elements
/// come and go, strings become names the content uses. Plain byte mutation rarely gets past the parser.
class JsonMutator {
public:
    /// Names and keys worth trying (template, class, field and sprite names from the real content), and
    /// raw tokens spliced in as text where a value stands or after the document (numbers no double holds,
    /// NUL bytes: what a JSON value cannot express).
    explicit JsonMutator(std::vector<std::string> dictionary, std::vector<std::string> rawTokens = {})
        : dictionary_(std::move(dictionary)), rawTokens_(std::move(rawTokens)) {}

    /// The tokens of a libFuzzer dictionary file (`name="value"` lines with \\, \" and \xNN escapes).
    static std::vector<std::string> readDictionary(const std::string& path);

    /// Collects every string and key of `document` into a dictionary.
    static void collectStrings(const nlohmann::json& document, std::vector<std::string>& out);

    /// libFuzzer's custom mutator: parses `data`, applies one to three mutations and writes the result
    /// back when it fits `maxSize`; falls back to byte mutation for text that is not JSON.
    std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) const;

private:
    void mutateOnce(nlohmann::json& document, std::mt19937& random) const;
    nlohmann::json anyValue(std::mt19937& random) const;
    const std::string& word(std::mt19937& random) const;

    std::string splice(const std::string& text, std::mt19937& random) const;

    std::vector<std::string> dictionary_;
    std::vector<std::string> rawTokens_;
};

}  // namespace fuzz
