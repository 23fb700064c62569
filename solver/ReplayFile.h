#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "solver/Script.h"

namespace solver {

/// A solved level as a headless input file: a header of '#' lines with the level, the virtual clock
/// start, the expected result and, when known, the share of jittered plays that still clear and what
/// the search spent to find it, or that a person planned the taps (from the solver's traces); then the
/// taps ("<frame> tap <button>").
///   # level 7
///   # clock-ms 2000
///   # expect Load_8 at frame 1234
///   # tolerance 96%
///   # search 1234567 frames, 12 deaths
struct ReplayFile {
    int level = 0;
    std::int64_t clockMs = 0;
    std::string expectScene;
    int expectFrame = 0;
    int tolerance = -1;             ///< percent; -1 when the header has none
    std::int64_t searchFrames = 0;  ///< frames simulated to find and polish it (0: not known)
    int searchDeaths = 0;           ///< rollouts of the search that found it that lost the character
    bool byHand = false;            ///< planned by a person, not found by the search ("# planned by hand")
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
