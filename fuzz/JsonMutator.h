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
    /// Names and keys worth trying (template, class, field and sprite names from the real content).
    explicit JsonMutator(std::vector<std::string> dictionary) : dictionary_(std::move(dictionary)) {}

    /// Collects every string and key of `document` into a dictionary.
    static void collectStrings(const nlohmann::json& document, std::vector<std::string>& out);

    /// libFuzzer's custom mutator: parses `data`, applies one to three mutations and writes the result
    /// back when it fits `maxSize`; falls back to byte mutation for text that is not JSON.
    std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) const;

private:
    void mutateOnce(nlohmann::json& document, std::mt19937& random) const;
    nlohmann::json anyValue(std::mt19937& random) const;
    const std::string& word(std::mt19937& random) const;

    std::vector<std::string> dictionary_;
};

}  // namespace fuzz
