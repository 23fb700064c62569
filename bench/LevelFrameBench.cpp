// The cost of a real level's frame, against the Box2D steps inside it, and how frame cost grows with the
// number of objects.
//   build/bench/hopshot_bench --benchmark_filter=Replayed     the slowest played levels, from their replays
//   build/bench/hopshot_bench --benchmark_filter=Crowded      walking enemies and their dust, 700 to 20,000 objects
// Counters: frame_us (mean frame), box2d_us (Box2D's own steps in that frame), frame_per_box2d, frames_per_s
// (one core), objects and us_per_kobject (frame cost per 1000 live objects).

#include <benchmark/benchmark.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "solver/Button.h"
#include "solver/GameContent.h"
#include "solver/ReplayFile.h"

namespace {

// Processor time, so that other work on the machine does not count.
double secondsSince(std::clock_t start) { return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC; }

/// One play of a replay up to the frame before its exit loads the next scene: every frame is a level frame.
struct Played {
    int frames = 0;
    double seconds = 0.0;       ///< processor time of the frames
    double box2dSeconds = 0.0;  ///< of which inside Box2D's world steps (only when measured)
};

Played play(const solver::GameContent& game, const solver::ReplayFile& replay, bool measureBox2D) {
    engine::MemorySettingsStore store;
    engine::HeadlessConfig config;
    config.clockMs = replay.clockMs;
    engine::HeadlessSession session(game.content(), game.registry(), store, config);
    session.start("Level_" + std::to_string(replay.level));
    if (measureBox2D) session.scene().physics().measureSteps();
    Played played;
    const std::clock_t start = std::clock();
    for (int frame = 1; frame < replay.expectFrame; ++frame) {
        for (solver::Button button : replay.script.tapsAt(frame)) session.tap(solver::buttonName(button));
        session.runFrame();
    }
    played.seconds = secondsSince(start);
    played.frames = replay.expectFrame - 1;
    played.box2dSeconds = session.scene().physics().measuredStepSeconds();
    return played;
}

const solver::GameContent& gameContent() {
    static const solver::GameContent game(HOPSHOT_CONTENT_DIR);
    return game;
}

// Each iteration plays the replay twice: once as the game does, once with Box2D's steps timed (the timing
// itself stays out of the frame figure).
void BM_ReplayedLevel(benchmark::State& state, const std::string& file) {
    const solver::ReplayFile replay = solver::ReplayFile::read(std::string(HOPSHOT_REPLAY_DIR) + "/" + file);
    double frames = 0.0, seconds = 0.0, box2d = 0.0;
    for (auto _ : state) {
        const Played plain = play(gameContent(), replay, false);
        const Played measured = play(gameContent(), replay, true);
        frames += plain.frames;
        seconds += plain.seconds;
        box2d += measured.box2dSeconds;
    }
    state.counters["frame_us"] = seconds / frames * 1e6;
    state.counters["box2d_us"] = box2d / frames * 1e6;
    state.counters["frame_per_box2d"] = seconds / box2d;
    state.counters["frames_per_s"] = frames / seconds;
}
// The slowest frames of all 117 replays.
const bool kReplayedLevels = [] {
    for (const char* replay :
         {"level_15_seed3", "level_15_seed2", "level_14_seed1", "level_14_seed2", "level_14_seed3", "level_24_seed1",
          "level_24_seed2", "level_24_seed3", "level_13_seed3", "level_12_seed1"})
        benchmark::RegisterBenchmark((std::string("BM_ReplayedLevel/") + replay).c_str(), BM_ReplayedLevel,
                                     std::string(replay) + ".txt")
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// Rows one unit apart, each a floor of tiles with one walking enemy that leaves dust as it goes.
nlohmann::json crowdedScene(const std::string& name, int rows) {
    nlohmann::json objects = nlohmann::json::array();
    for (int row = 0; row < rows; ++row) {
        const float y = static_cast<float>(row);
        for (int i = 0; i < 14; ++i)
            objects.push_back(
                {{"name", "Tile"}, {"template", "Block_3"}, {"position", {-2.6f + 0.4f * static_cast<float>(i), y}}});
        objects.push_back({{"name", "Vrag_g"},
                           {"template", "Vrag_g"},
                           {"position", {-1.5f + 0.2f * static_cast<float>(row % 15), y + 0.4f}}});
    }
    return {{"name", name}, {"objects", objects}};
}

void BM_CrowdedScene(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string name = "Crowded_" + std::to_string(rows);
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    content.addScenes(crowdedScene(name, rows), "bench");
    content.validate(registry);
    engine::MemorySettingsStore store;
    engine::HeadlessSession session(content, registry, store, {});
    session.start(name);
    for (int i = 0; i < 240; ++i) session.runFrame();  // the dust reaches its steady number
    double objects = 0.0, seconds = 0.0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        session.runFrame();
        seconds += secondsSince(start);
        objects += static_cast<double>(session.scene().objects().size());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["objects"] = objects / frames;
    state.counters["us_per_kobject"] = seconds / objects * 1e9;
}
BENCHMARK(BM_CrowdedScene)->Arg(8)->Arg(255)->Unit(benchmark::kMicrosecond);

}  // namespace
