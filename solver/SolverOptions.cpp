/*
 * Turns the command line into options in two passes, and holds the help text. The first pass reads
 * the flags from left to right, a later repeat replacing an earlier one. The second refuses values
 * and combinations that do not fit and settles on one way of working: a replay file or folder, a
 * map code, one level, or all levels. Mistakes leave as UsageError, so unless help was asked for,
 * a returned result has passed the checks of its own mode.
 */
#include "solver/SolverOptions.h"

#include <charconv>

#include "game/LevelCount.h"
#include "solver/HeldOut.h"
#include "solver/TolerantSearch.h"

namespace solver {

namespace {

// The whole text must be a number: from_chars stops at the first character it cannot use, so for
// "12x" the end pointer stands at the x and the text is refused. Empty text, a leading space or
// plus sign, and values too large for T fail as well.
template <class T>
T number(const std::string& flag, const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(flag + " expects a number, not \"" + text + "\"");
    return value;
}

// stod throws on text that is no number or is out of range; the catch lets those fall through to
// the same error as 0, a negative value or trailing characters. In "1.5s" it uses 3 of 4
// characters, so the text is refused.
double seconds(const std::string& flag, const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && value > 0.0) return value;
    } catch (const std::exception&) {}
    throw UsageError(flag + " expects a positive number of seconds, not \"" + text + "\"");
}

}  // namespace

SolverOptions parseSolverOptions(const std::vector<std::string>& args) {
    SolverOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i onto the value, so the loop does not read it as a flag. The reference flag still
        // names the option's own entry, which keeps the error messages right.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--all") o.all = true;
        else if (flag == "--level") o.level = number<int>(flag, value());
        else if (flag == "--seed") o.seed = number<int>(flag, value());
        else if (flag == "--budget") o.budgetSeconds = seconds(flag, value());
        else if (flag == "--out") o.out = value();
        else if (flag == "--out-dir") o.outDir = value();
        else if (flag == "--jobs") o.jobs = number<int>(flag, value());
        else if (flag == "--trace") o.trace = value();
        else if (flag == "--every") o.every = number<int>(flag, value());
        else if (flag == "--jitter") o.jitter = number<int>(flag, value());
        else if (flag == "--tolerance") o.tolerance = value();
        else if (flag == "--analyse") o.analyse = value();
        else if (flag == "--polish") o.polish = value();
        else if (flag == "--restate") o.restate = value();
        else if (flag == "--nudge-plays") o.nudgePlays = number<int>(flag, value());
        else if (flag == "--map") o.map = value();
        else if (flag == "--choose-plays") o.choosePlays = number<int>(flag, value());
        else throw UsageError("unknown option \"" + flag + "\"");
    }
    // Help skips the checks below, but the flags beside it have already been parsed and can still
    // throw.
    if (o.help) return o;
    if (o.every < 1) throw UsageError("--every must be 1 or more");
    if (o.jitter && (!o.trace || *o.jitter < 0)) throw UsageError("--jitter K (0 or more) goes with --trace");
    if (o.jobs < 0) throw UsageError("--jobs must be 0 (one per core) or more");
    if (o.nudgePlays && (!o.polish || *o.nudgePlays < 1))
        throw UsageError("--nudge-plays P (1 or more) goes with --polish");
    // The cap keeps the plays that choose a clear below kNudgeRunsFrom, where the plays that judge
    // the nudges begin, so no play does both jobs.
    if (o.choosePlays && (!o.polish || *o.choosePlays < 1 || *o.choosePlays > TolerantSearch::kNudgeRunsFrom))
        throw UsageError("--choose-plays C (1 to " + std::to_string(TolerantSearch::kNudgeRunsFrom) +
                         ") goes with --polish");
    const int files =
        (o.trace ? 1 : 0) + (o.tolerance ? 1 : 0) + (o.analyse ? 1 : 0) + (o.polish ? 1 : 0) + (o.restate ? 1 : 0);
    if (files > 1) throw UsageError("give one of --trace, --tolerance, --analyse, --polish and --restate");
    // These modes return before the seed check, as their clock starts come from the files.
    if (files == 1) {
        if (o.all || o.level || o.map) throw UsageError("a replay file's header names its level and clock start");
        return o;
    }
    if (o.map) {
        if (o.all || o.level) throw UsageError("give one of --map, --level and --all");
        if (o.seed < 1) throw UsageError("--seed must be 1 or more");
        return o;
    }
    // The two sides are equal when both options are given or neither is, so this one test refuses
    // both cases.
    if (o.all == o.level.has_value()) throw UsageError("give either --level N or --all");
    if (o.level && (*o.level < 1 || *o.level > game::kLevelCount))
        throw UsageError("--level must be 1 to " + std::to_string(game::kLevelCount));
    if (o.seed < 1) throw UsageError("--seed must be 1 or more");
    return o;
}

std::string solverUsage() {
    // The level count and the number of held-out plays are spliced in from constants; other
    // numbers, such as the 500 plays of --map, are plain text and have to be changed by hand. A
    // raw string ends only at a parenthesis followed by a quote, so the parenthesis that begins
    // the second piece is printed and closes "(1..".
    return R"(Usage:
  hopshot-solve --level N [--seed S] [--budget SECONDS] [--out FILE]
      search taps a person can play (at most one tap of a button per 10 frames) that clear level N
      (1..)" +
           std::to_string(game::kLevelCount) +
           R"() from the clock start S x 1000 ms (default seed 1); searches again and again for the
      budget (default 120 s), keeps the clear that most of the search's own jittered plays clear, and
      prints its tolerance on held-out plays; writes the replay file when FILE is given
  hopshot-solve --all [--budget SECONDS] [--jobs N] [--out-dir DIR]
      the same for every level from seeds 1, 2 and 3 in parallel (N threads, default one per core),
      print a table, and write DIR/level_NN_seedS.txt for each solved one
  hopshot-solve --map CODE [--seed S] [--budget SECONDS] [--out FILE]
      check that a person can clear the map of a code (hopshot --map-code N prints a built-in one's):
      search a clear from the clock start S x 1000 ms for at most the budget (default 120 s), centre
      its taps and play it 500 times with every tap moved by a random -3 to +3 frames (held-out plays,
      as --tolerance plays them); the last line is the tolerance as --tolerance prints it (0% when no
      clear was found, and then the line before it says where the best attempt died); FILE gets the
      clear as an input file of hopshot --map
  hopshot-solve --tolerance FILE
      print, for each tap of a file, how far it can move alone with the level still cleared, and where
      the search's 100 jittered plays (every tap moved by a random -3 to +3 frames, the same offsets
      every time) lose; the last line is the share of )" +
           std::to_string(HeldOut::kPlays) + R"( held-out plays that clear, jittered the same way
      from seeds the search never plays, with its 95% interval, as in
      tolerance 93% (465 of 500 held-out plays; 95% interval 90.4% to 94.9%)
  hopshot-solve --analyse DIR [--jobs N]
      the same for every level_NN_seedS.txt in DIR, one tab-separated line each (for tools/difficulty)
  hopshot-solve --polish DIR [--budget SECONDS] [--jobs N] [--nudge-plays P] [--choose-plays C]
      centre and nudge the taps of every level_NN_seedS.txt in DIR for SECONDS each (default 120), and
      keep the polished taps where more of the search's first C jittered plays clear (default 100, at
      most 1000); each nudge is judged on P other plays of the search (default 60, from play 1000 on)
      and the nudging stops once all P clear, so a clear that stops early below 100% may gain from a
      larger P; every file is written with its held-out tolerance
  hopshot-solve --restate DIR [--jobs N]
      measure every level_NN_seedS.txt in DIR on the held-out plays and write that tolerance in its
      header, the taps unchanged
  hopshot-solve --trace FILE [--every K] [--jitter J]
      replay a file written by --out (its header names the level and clock start) and print what the
      solver sees every K frames (default 10); with --jitter, its taps moved as in the search's
      jittered play J (0 or more; --tolerance counts 0..99; the held-out plays are never traced)
)";
}

}  // namespace solver
