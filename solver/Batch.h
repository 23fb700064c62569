#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "solver/Solver.h"
#include "solver/TolerantSearch.h"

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
    TolerantClear result;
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

    /// Calls `work(i)` for every i below `count` on the batch's threads, each i once; `onDone` (under a
    /// lock) after each. Any level runs the work makes may run side by side.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& work,
                 const std::function<void(std::size_t, int doneCount)>& onDone) const;

    int threads() const { return threads_; }

private:
    const GameContent& game_;
    SolveLimits limits_;
    int threads_;
};

}  // namespace solver
