#pragma once

// Helpers for the scenery tests: the game's own scenery templates, chosen clock draws, tag counts.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Random.h"
#include "engine/Scene.h"

namespace testing_support {

/// The text of the game's scenery template file, so tests use the shipped templates without the rest of
/// the content.
inline std::string sceneryTemplates() {
    std::ifstream in(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "templates" / "05_scenery.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The first millisecond from `from` on whose fresh clock-seeded generator draws `draw` in [a, b).
inline std::int64_t msGiving(int a, int b, int draw, std::int64_t from = 1000) {
    for (std::int64_t ms = from;; ++ms) {
        const double u = engine::Random::firstUniform(static_cast<std::uint64_t>(ms));
        if (a + static_cast<int>(std::floor(u * (b - a))) == draw) return ms;
    }
}

/// Active, living objects with this tag.
inline int countTagged(const engine::Scene& scene, const std::string& tag) {
    return static_cast<int>(scene.findAllWithTag(tag).size());
}

}  // namespace testing_support
