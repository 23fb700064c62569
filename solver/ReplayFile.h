#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "solver/Script.h"

namespace solver {

/// A solved level as a headless input file: a header of '#' lines with the level, the virtual clock
/// start and the expected result, then the taps ("<frame> tap <button>").
///   # level 7
///   # clock-ms 2000
///   # expect Load_8 at frame 1234
struct ReplayFile {
    int level = 0;
    std::int64_t clockMs = 0;
    std::string expectScene;
    int expectFrame = 0;
    Script script;

    /// The file text.
    std::string text() const;
    /// Parses file text; throws std::runtime_error naming `origin` when a header line is missing or bad.
    static ReplayFile parse(const std::string& text, const std::string& origin);
    static ReplayFile read(const std::filesystem::path& path);
    /// Writes the file; throws std::runtime_error when it cannot.
    void write(const std::filesystem::path& path) const;

    /// "level_07_seed2.txt".
    static std::string fileName(int level, int seed);
};

}  // namespace solver
