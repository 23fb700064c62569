/*
 * Plays a scene for a number of frames without a window: the options become a session
 * configuration, script lines are played before the frame they name, and the end state is written
 * as JSON. Within a frame the order is input, simulation, trace, watcher. The run stops at the
 * frame count or when the device is asked to quit, and only a run that ends so writes its dump.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/FirstScene.h"
#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"

namespace app {

namespace {

// An unset network option means reachable. The last branch of each chain takes the value left
// over: Unsupported for ads, Failed for the result.
engine::HeadlessConfig configFrom(const Options& o) {
    engine::HeadlessConfig config;
    config.dt = o.dt;
    config.clockMs = o.clockMs;
    config.android = o.android;
    config.network = o.network.value_or(true);
    using Availability = engine::ScriptedAdService::Availability;
    config.ads = o.ads == AdAvailability::Ready ? Availability::Ready
                 : o.ads == AdAvailability::NotReady ? Availability::NotReady
                                                     : Availability::Unsupported;
    config.adResult = o.adResult == AdResult::Finished  ? engine::ShowResult::Finished
                      : o.adResult == AdResult::Skipped ? engine::ShowResult::Skipped
                                                        : engine::ShowResult::Failed;
    return config;
}

// A target of "-" is standard output. A file that cannot be opened leaves the stream failed, so
// the test at the end reports that too.
bool writeDump(const std::string& target, const nlohmann::json& dump) {
    if (target == "-") {
        std::cout << dump.dump(2) << '\n';
        return true;
    }
    std::ofstream out(target);
    out << dump.dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int runHeadless(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
                engine::SettingsStore& store, const FrameWatcher& watch) {
    if (!options.frames) {
        std::fprintf(stderr, "hopshot: --headless needs --frames N\n");
        return 2;
    }
    // Opened before the session exists, so a bad script file ends the run before a scene starts.
    std::optional<InputScript> script;
    if (options.input) {
        try {
            script = InputScript::open(*options.input);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "hopshot: %s\n", e.what());
            return 2;
        }
    }
    const std::optional<std::string> first = firstScene(options, content);
    if (!first) return 2;

    engine::HeadlessSession session(content, registry, store, configFrom(options));
    session.start(*first);
    // Counts the scene loads already seen. It moves on even without --trace, and one frame may add
    // several loads.
    size_t traced = 0;
    auto trace = [&] {
        const auto& loads = session.engine().sceneLoads();
        for (; traced < loads.size(); ++traced)
            if (options.trace) std::fprintf(stderr, "frame %d: scene \"%s\"\n", loads[traced].frame, loads[traced].scene.c_str());
    };
    trace();
    ScriptPlayer player(1);
    // Frames count from 1, as in the script. With --frames 0 the scene starts, no frame runs and
    // the dump is still written; with --frames 3 a script line for frame 4 is not played.
    for (int frame = 1; frame <= *options.frames && !session.device().quitRequested(); ++frame) {
        try {
            while (auto line = script ? script->nextAt(frame) : std::nullopt) player.play(session.engine(), *line, frame);
        } catch (const std::runtime_error& e) {
            // Only a stream gets here: a file was checked whole before the run.
            std::fprintf(stderr, "hopshot: %s\n", e.what());
            return 2;
        }
        session.runFrame();
        trace();
        // Quit is asked again because the frame just run may have caused it: a quit in frame 4 of
        // 10 makes frame 4 the last.
        const bool last = frame == *options.frames || session.device().quitRequested();
        if (watch && !watch(session, frame, last)) return 1;
    }
    if (options.dump && !writeDump(*options.dump, session.dump())) {
        std::fprintf(stderr, "hopshot: cannot write the dump to %s\n", options.dump->c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
