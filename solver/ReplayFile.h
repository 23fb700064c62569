#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "solver/HeldOutFigure.h"
#include "solver/Script.h"

namespace solver {

/// A solved level as a headless input file: a header of '#' lines with the level, the virtual clock
/// start, the expected result and, when known, the share of held-out jittered plays that still clear
/// (with how many of how many, and its 95% interval) and what the search spent to find it, or that a
/// person planned the taps (from the solver's traces); then the taps ("<frame> tap <button>").
///   # level 7
///   # clock-ms 2000
///   # expect Load_8 at frame 1234
///   # tolerance 96% (480 of 500 held-out plays; 95% interval 93.9% to 97.4%)
///   # search 1234567 frames, 12 deaths
/// A header of older clears may state a bare "# tolerance 96%", measured on plays that chose them.
struct ReplayFile {
    int level = 0;
    std::int64_t clockMs = 0;
    std::string expectScene;
    int expectFrame = 0;
    int tolerance = -1;                    ///< percent; -1 when the header has none
    std::optional<HeldOutFigure> heldOut;  ///< what it is the percent of; none in a bare "NN%"
    std::int64_t searchFrames = 0;         ///< frames simulated to find and polish it (0: not known)
    int searchDeaths = 0;                  ///< rollouts of the search that found it that lost the character
    bool byHand = false;                   ///< planned by a person, not found by the search ("# planned by hand")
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
