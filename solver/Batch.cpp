#include "solver/Batch.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "solver/LevelRun.h"
#include "solver/SolverOptions.h"

namespace solver {

namespace {

constexpr int kWarmUpFrames = 10;  // by then the character stands on a floor: contacts exist

}  // namespace

Batch::Batch(const GameContent& game, SolveLimits limits, int threads)
    : game_(game), limits_(limits),
      threads_(threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

std::vector<BatchResult> Batch::run(const std::vector<BatchJob>& jobs,
                                    const std::function<void(const BatchResult&, int)>& onDone) const {
    // Box2D fills its table of contact kinds when the first contact of the process is made; make it here,
    // on one thread, before the workers make theirs.
    LevelRun warmUp(game_, 1, SolverOptions::clockMsOf(1));
    warmUp.runTo(Script{}, kWarmUpFrames);

    std::vector<BatchResult> results(jobs.size());
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    int done = 0;
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Solver solver(game_, jobs[i].level, SolverOptions::clockMsOf(jobs[i].seed), limits_);
            results[i] = {jobs[i], solver.solve()};
            std::lock_guard<std::mutex> guard(lock);
            if (onDone) onDone(results[i], ++done);
        }
    };
    std::vector<std::thread> pool;
    const int count = std::min<int>(threads_, static_cast<int>(jobs.size()));
    for (int t = 0; t < count; ++t) pool.emplace_back(work);
    for (auto& thread : pool) thread.join();
    return results;
}

}  // namespace solver
