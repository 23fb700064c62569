#pragma once

#include <functional>
#include <vector>

#include "solver/Solver.h"

namespace solver {

class GameContent;

/// One search of a batch.
struct BatchJob {
    int level = 0;
    int seed = 0;
};

/// A finished search of a batch.
struct BatchResult {
    BatchJob job;
    SolveResult result;
};

/// Runs searches on a pool of threads, each with its own level runs (the content is shared, read only).
class Batch {
public:
    /// `threads` below 1 means one per core.
    Batch(const GameContent& game, SolveLimits limits, int threads);

    /// Solves every job; `onDone` is called (from the worker, under a lock) as each one finishes.
    /// Results come back in the order of `jobs`.
    std::vector<BatchResult> run(const std::vector<BatchJob>& jobs,
                                 const std::function<void(const BatchResult&, int doneCount)>& onDone) const;

    int threads() const { return threads_; }

private:
    const GameContent& game_;
    SolveLimits limits_;
    int threads_;
};

}  // namespace solver
