#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ContentReader.h"

namespace engine {

/// One JSON object of a content file, read key by key. Every read checks the value's kind and range and
/// records the key; `finish` then refuses each key that nothing read, so the code that reads a section
/// is also its list of allowed keys. Errors name the file, the object and the full field ("collider.size").
class ContentSection {
public:
    /// Throws ContentError when `json` is not an object. `path` is this section's own field name, "" for
    /// a whole object.
    ContentSection(const nlohmann::json& json, const ContentReader& reader, std::string path = "");

    /// Reads `json` as a section with `body`, then refuses its unread keys.
    template <class Body>
    static void parse(const nlohmann::json& json, const ContentReader& reader, const std::string& path, Body&& body) {
        ContentSection section(json, reader, path);
        body(section);
        section.finish();
    }

    /// The full field name of `key` in this section.
    std::string field(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const;
    const ContentReader& reader() const { return reader_; }

    /// The value at `key`, recorded as read; nullptr when the key is absent.
    const nlohmann::json* find(const std::string& key);
    /// Every key of the section, all recorded as read: for sections whose keys are names (states, fields).
    const nlohmann::json& all();

    // Each read leaves `out` as it was when the key is absent.
    void read(const char* key, std::string& out);
    void read(const char* key, bool& out);
    void read(const char* key, int& out);
    void read(const char* key, float& out, const NumberRange& range = kAnyNumber);
    void read(const char* key, Vec2& out, const NumberRange& range = kAnyNumber);
    void read(const char* key, Vec3& out, const NumberRange& range = kAnyNumber);
    /// A string that must be present.
    std::string required(const char* key);
    /// The list at `key`, or an empty list when absent.
    const nlohmann::json& list(const char* key);

    /// Reads the nested section at `key` with `body` when present; returns whether it was.
    template <class Body>
    bool section(const std::string& key, Body&& body) {
        const nlohmann::json* value = find(key);
        if (value) parse(*value, reader_, field(key), body);
        return value != nullptr;
    }

    /// Throws ContentError for the first key that was not read.
    void finish() const;

private:
    const nlohmann::json& json_;
    const ContentReader& reader_;
    std::string path_;
    std::vector<std::string> read_;
};

}  // namespace engine
