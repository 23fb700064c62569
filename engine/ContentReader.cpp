/*
 * Turns single JSON values into checked C++ values. Each conversion tests the value's kind first,
 * then its range or length where it has one, and leaves through `fail` on the first mismatch, so a
 * result that comes back needs no second check. The vector readers pass their components through
 * `number`, which holds them to the same range.
 */
#include "engine/ContentReader.h"

#include <climits>
#include <cmath>

#include "engine/ContentError.h"

namespace engine {

using nlohmann::json;

void ContentReader::fail(const std::string& field, const std::string& problem) const {
    throw ContentError(origin_, object_, field, problem);
}

float ContentReader::number(const json& j, const std::string& field, const NumberRange& range) const {
    if (!j.is_number()) fail(field, "expected a number");
    // Read as double first: a value beyond float's range would otherwise turn infinite unseen.
    const double value = j.get<double>();
    // NaN makes both comparisons false, so only the `isfinite` test stops it. The bounds
    // themselves are accepted.
    if (!std::isfinite(value) || value < range.min || value > range.max)
        fail(field, std::string("expected ") + range.meaning);
    return static_cast<float>(value);
}

int ContentReader::integer(const json& j, const std::string& field) const {
    return integer(j, field, INT_MIN, INT_MAX);
}

int ContentReader::integer(const json& j, const std::string& field, int min, int max) const {
    // True for signed and unsigned integers alike; 3.0 is stored as a floating-point number and is
    // refused.
    if (!j.is_number_integer()) fail(field, "expected an integer");
    // An unsigned JSON integer above INT_MAX would wrap when read as long long on the way.
    const bool fits =
        !j.is_number_unsigned() || j.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
    // `fits` must come first: 18446744073709551615 would read as -1 in a long long and pass a
    // range that includes -1.
    if (!fits || j.get<long long>() < min || j.get<long long>() > max)
        fail(field, "expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(j.get<long long>());
}

bool ContentReader::boolean(const json& j, const std::string& field) const {
    if (!j.is_boolean()) fail(field, "expected true or false");
    return j.get<bool>();
}

std::string ContentReader::string(const json& j, const std::string& field) const {
    if (!j.is_string()) fail(field, "expected a string");
    return j.get<std::string>();
}

Vec2 ContentReader::vec2(const json& j, const std::string& field, const NumberRange& range) const {
    if (!j.is_array() || j.size() != 2) fail(field, "expected [x, y]");
    return {number(j[0], field, range), number(j[1], field, range)};
}

Vec3 ContentReader::vec3(const json& j, const std::string& field, const NumberRange& range) const {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) fail(field, "expected [x, y] or [x, y, z]");
    // A left-out z skips the range check, so [1, 2] read with kSize gives z 0 although that range
    // starts at 0.01.
    return {number(j[0], field, range), number(j[1], field, range), j.size() == 3 ? number(j[2], field, range) : 0.0f};
}

// Returns `j` itself, not a copy, so the result lives only as long as the caller's value.
const json& ContentReader::object(const json& j, const std::string& field) const {
    if (!j.is_object()) fail(field, "expected an object");
    return j;
}

const json& ContentReader::list(const json& j, const std::string& field) const {
    if (!j.is_array()) fail(field, "expected a list");
    return j;
}

}  // namespace engine
