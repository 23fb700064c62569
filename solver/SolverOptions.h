#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace solver {

/// A command-line mistake; shown with the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What hopshot-solve is asked to do.
struct SolverOptions {
    bool help = false;
    bool all = false;                                ///< every level, three seeds each
    std::optional<int> level;                        ///< one level (1..game::kLevelCount)
    int seed = 1;                                    ///< the clock start is seed × 1000 ms
    double budgetSeconds = 120.0;                    ///< per level and seed, for all its searches
    std::optional<std::filesystem::path> out;        ///< --level: the replay file to write
    std::filesystem::path outDir;                    ///< --all: folder for the replay files (none when empty)
    int jobs = 0;                                    ///< --all: threads; 0 means one per core
    std::optional<std::filesystem::path> trace;      ///< replay this file and print what the solver sees
    int every = 10;                                  ///< --trace: frames between two printed lines
    std::optional<int> jitter;                       ///< --trace: play the search's jittered play number K
    std::optional<std::filesystem::path> tolerance;  ///< measure how well this replay file holds up
    std::optional<std::filesystem::path> analyse;    ///< measure every replay file in this folder
    std::optional<std::filesystem::path> polish;     ///< polish every replay file in this folder
    std::optional<std::filesystem::path> restate;    ///< state every replay file's held-out tolerance anew
    std::optional<int> nudgePlays;                   ///< --polish: jittered plays each nudge is judged on
    std::optional<std::string> map;                  ///< check the map of this code (decoded by main)
    std::optional<int> choosePlays;                  ///< --polish: the search's plays a polished clear is kept on

    /// The virtual clock start of a seed.
    static long long clockMsOf(int seed) { return 1000LL * seed; }
    /// Seeds solved per level by --all.
    static constexpr int kSeedsPerLevel = 3;
};

/// Parses argv without the program name. Throws UsageError.
SolverOptions parseSolverOptions(const std::vector<std::string>& args);
std::string solverUsage();

}  // namespace solver
