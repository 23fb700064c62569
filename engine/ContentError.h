#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A fault in a content file: names the file, the object and the field (where known).
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& object, const std::string& field,
                 const std::string& problem)
        : std::runtime_error(format(file, object, field, problem)) {}

private:
    static std::string format(const std::string& file, const std::string& object, const std::string& field,
                              const std::string& problem) {
        std::string text = file.empty() ? std::string("content") : file;
        if (!object.empty()) text += ": object \"" + object + "\"";
        if (!field.empty()) text += ": field \"" + field + "\"";
        return text + ": " + problem;
    }
};

}  // namespace engine
