#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Vec2.h"

namespace engine {

/// The values a content number may take: always finite, and within [min, max].
struct NumberRange {
    double min;
    double max;
    const char* meaning;  ///< how the range reads in an error ("between 0.01 and 1000")
};

/// Any number the game can use without overflowing: positions, speeds, countdowns, scales.
inline constexpr NumberRange kAnyNumber{-1e6, 1e6, "a finite number between -1e6 and 1e6"};
/// World coordinates (positions, offsets, the camera's centre).
inline constexpr NumberRange kCoordinate{-1e5, 1e5, "a finite number between -100000 and 100000"};
/// Sizes the physics accepts without degenerate or overflowing shapes (world units).
inline constexpr NumberRange kSize{0.01, 1000.0, "between 0.01 and 1000"};
/// A strictly positive quantity (densities, scales, rates).
inline constexpr NumberRange kPositive{1e-6, 1e6, "above 0 and at most 1e6"};

/// Checks single content values for their kind and range, naming the file, the object and the field
/// in every error (a ContentError).
class ContentReader {
public:
    ContentReader(std::string origin, std::string object) : origin_(std::move(origin)), object_(std::move(object)) {}

    const std::string& origin() const { return origin_; }
    const std::string& object() const { return object_; }
    void setObject(std::string object) { object_ = std::move(object); }

    /// Throws ContentError for `field`.
    [[noreturn]] void fail(const std::string& field, const std::string& problem) const;

    float number(const nlohmann::json& j, const std::string& field, const NumberRange& range = kAnyNumber) const;
    int integer(const nlohmann::json& j, const std::string& field) const;
    /// An integer within [min, max].
    int integer(const nlohmann::json& j, const std::string& field, int min, int max) const;
    bool boolean(const nlohmann::json& j, const std::string& field) const;
    std::string string(const nlohmann::json& j, const std::string& field) const;
    Vec2 vec2(const nlohmann::json& j, const std::string& field, const NumberRange& range = kAnyNumber) const;
    /// [x, y] or [x, y, z]; z is 0 when left out.
    Vec3 vec3(const nlohmann::json& j, const std::string& field, const NumberRange& range = kAnyNumber) const;
    /// Checks `j` is an object and returns it.
    const nlohmann::json& object(const nlohmann::json& j, const std::string& field) const;
    /// Checks `j` is a list and returns it.
    const nlohmann::json& list(const nlohmann::json& j, const std::string& field) const;

private:
    std::string origin_;
    std::string object_;
};

}  // namespace engine
