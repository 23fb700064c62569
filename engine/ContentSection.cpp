/*
 * Reads one JSON object key by key and remembers which keys were asked for. Lookups go through
 * `find`, which records a key that is present; `finish` then compares the object's keys with that
 * record, so it must run after the last read. A section keeps references to the JSON and the
 * reader, and both must outlive it.
 */
#include "engine/ContentSection.h"

#include <algorithm>

namespace engine {

using nlohmann::json;

namespace {

const json& objectOrFail(const json& j, const ContentReader& reader, const std::string& path) {
    if (!j.is_object()) reader.fail(path, "expected an object");
    return j;
}

const json kEmptyList = json::array();

}  // namespace

// Members initialise in declaration order, so `objectOrFail` sees `path` before it is moved into
// `path_`.
ContentSection::ContentSection(const json& j, const ContentReader& reader, std::string path)
    : json_(objectOrFail(j, reader, path)), reader_(reader), path_(std::move(path)) {}

void ContentSection::fail(const std::string& key, const std::string& problem) const {
    reader_.fail(field(key), problem);
}

const json* ContentSection::find(const std::string& key) {
    const auto it = json_.find(key);
    if (it == json_.end()) return nullptr;
    read_.push_back(key);
    return &*it;
}

// Recording every key up front means `finish` can refuse none of them; checking the names is left
// to the caller.
const json& ContentSection::all() {
    for (const auto& item : json_.items()) read_.push_back(item.key());
    return json_;
}

void ContentSection::read(const char* key, std::string& out) {
    if (const json* j = find(key)) out = reader_.string(*j, field(key));
}

void ContentSection::read(const char* key, bool& out) {
    if (const json* j = find(key)) out = reader_.boolean(*j, field(key));
}

void ContentSection::read(const char* key, int& out) {
    if (const json* j = find(key)) out = reader_.integer(*j, field(key));
}

void ContentSection::read(const char* key, float& out, const NumberRange& range) {
    if (const json* j = find(key)) out = reader_.number(*j, field(key), range);
}

void ContentSection::read(const char* key, Vec2& out, const NumberRange& range) {
    if (const json* j = find(key)) out = reader_.vec2(*j, field(key), range);
}

void ContentSection::read(const char* key, Vec3& out, const NumberRange& range) {
    if (const json* j = find(key)) out = reader_.vec3(*j, field(key), range);
}

std::string ContentSection::required(const char* key) {
    const json* j = find(key);
    if (!j) fail(key, "missing");
    return reader_.string(*j, field(key));
}

// Only an absent key gives the shared empty list, static because a reference is returned. A key
// present with null fails in the reader.
const json& ContentSection::list(const char* key) {
    const json* j = find(key);
    return j ? reader_.list(*j, field(key)) : kEmptyList;
}

void ContentSection::finish() const {
    // An unread "siez" in a section with path "collider" is reported as "collider.siez".
    for (const auto& item : json_.items())
        if (std::find(read_.begin(), read_.end(), item.key()) == read_.end()) fail(item.key(), "unknown field");
}

}  // namespace engine
