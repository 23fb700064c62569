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
    : game_(game),
      limits_(limits),
      threads_(threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

void Batch::forEach(std::size_t count, const std::function<void(std::size_t)>& work,
                    const std::function<void(std::size_t, int)>& onDone) const {
    // Box2D fills its table of contact kinds when the first contact of the process is made; make it here,
    // on one thread, before the workers make theirs.
    LevelRun warmUp(game_, 1, SolverOptions::clockMsOf(1));
    warmUp.runTo(Script{}, kWarmUpFrames);

    std::atomic<std::size_t> next{0};
    std::mutex lock;
    int done = 0;
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
            std::lock_guard<std::mutex> guard(lock);
            if (onDone) onDone(i, ++done);
        }
    };
    std::vector<std::thread> pool;
    const int size = std::min<int>(threads_, static_cast<int>(count));
    for (int t = 0; t < size; ++t) pool.emplace_back(worker);
    for (auto& thread : pool) thread.join();
}

std::vector<BatchResult> Batch::run(const std::vector<BatchJob>& jobs,
                                    const std::function<void(const BatchResult&, int)>& onDone) const {
    std::vector<BatchResult> results(jobs.size());
    forEach(
        jobs.size(),
        [&](std::size_t i) {
            TolerantSearch search(game_, jobs[i].level, SolverOptions::clockMsOf(jobs[i].seed), limits_);
            results[i] = {jobs[i], search.run()};
        },
        [&](std::size_t i, int done) {
            if (onDone) onDone(results[i], done);
        });
    return results;
}

}  // namespace solver
