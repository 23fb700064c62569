/*
 * Plays a fixed number of frames without a window, driven by an optional input script. The frame
 * count, the script and the first scene are checked before the session is made, and a failure
 * there returns 2. Each frame then takes its input, runs, traces a scene load and goes to the
 * watcher. The dump is written after the last frame, and a quit request ends the loop early but
 * still leads to the dump and exit code 0.
 */
#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/FirstScene.h"
#include "app/InputScript.h"
#include "app/SavesFolder.h"
#include "app/ScriptPlayer.h"
#include "editor/MyLevels.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"
#include "engine/Log.h"

namespace app {

namespace {

engine::HeadlessConfig configFrom(const Options& o) {
    engine::HeadlessConfig config;
    config.dt = o.dt;
    config.clockMs = o.clockMs;
    config.android = o.android;
    // Without `--network` the run counts as online.
    config.network = o.network.value_or(true);
    using Availability = engine::ScriptedAdService::Availability;
    // The last arm of this choice and of the next takes whatever was not named before it:
    // unsupported ads and a failed result.
    config.ads = o.ads == AdAvailability::Ready      ? Availability::Ready
                 : o.ads == AdAvailability::NotReady ? Availability::NotReady
                                                     : Availability::Unsupported;
    config.adResult = o.adResult == AdResult::Finished  ? engine::ShowResult::Finished
                      : o.adResult == AdResult::Skipped ? engine::ShowResult::Skipped
                                                        : engine::ShowResult::Failed;
    config.keepEvents = o.dump.has_value();
    return config;
}

bool writeDump(const std::string& target, const nlohmann::json& dump) {
    if (target == "-") {
        std::cout << dump.dump(2) << '\n';
        return true;
    }
    std::ofstream out(target);
    out << dump.dump(2) << '\n';
    // A file that could not be opened also shows up here, since writing to a failed stream leaves
    // it failed.
    return static_cast<bool>(out);
}

}  // namespace

int runHeadless(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
                engine::SettingsStore& store, const FrameWatcher& watch) {
    // Only a missing count is refused. With `--frames 0` the loop is skipped and the dump shows
    // the scene just after its start.
    if (!options.frames) {
        engine::logError("--headless needs --frames N");
        return 2;
    }
    std::optional<InputScript> script;
    if (options.input) {
        try {
            script = InputScript::open(*options.input);
        } catch (const std::exception& e) {
            engine::logError(e.what());
            return 2;
        }
    }
    const std::optional<FirstScene> first = firstScene(options, content);
    if (!first) return 2;

    // Declared before the session because the config carries only a raw pointer to it: locals are
    // destroyed in reverse order, so the entries outlive the session.
    const std::unique_ptr<engine::EntryStore> myLevels = openMyLevels(options, editor::kMyLevelLimits);
    engine::HeadlessConfig config = configFrom(options);
    config.entries = myLevels.get();
    engine::HeadlessSession session(content, registry, store, config);
    session.start(first->name, first->prepare);
    // The number of scene loads already reported; a differing count in the engine means a new one.
    int traced = 0;
    // At most one scene load a frame (and startScene's before the first), so the latest is the only new one.
    auto trace = [&] {
        const engine::Engine& engine = session.engine();
        if (traced == engine.sceneLoadCount()) return;
        traced = engine.sceneLoadCount();
        const engine::SceneLoad& load = engine.lastSceneLoad();
        if (options.trace) engine::logTrace("frame " + std::to_string(load.frame) + ": scene \"" + load.scene + "\"");
    };
    trace();
    ScriptPlayer player(1);
    // Frames count from 1, the lowest frame number a script line may have.
    for (int frame = 1; frame <= *options.frames && !session.device().quitRequested(); ++frame) {
        try {
            // Plays every line due in this frame before the frame runs, so a press and a release
            // both marked 5 reach the engine ahead of frame 5.
            while (auto line = script ? script->nextAt(frame) : std::nullopt)
                player.play(session.engine(), *line, frame);
        } catch (const std::runtime_error& e) {
            // Only a stream gets here: a file was checked whole before the run.
            engine::logError(e.what());
            return 2;
        }
        session.runFrame();
        trace();
        // Worked out after the frame, since the frame itself may ask to quit: with `--frames 100`
        // and a quit in frame 40, frame 40 is the last.
        const bool last = frame == *options.frames || session.device().quitRequested();
        if (watch && !watch(session, frame, last)) return 1;
    }
    // A bad line from a stream or a watcher that stops the run returns earlier, so neither leaves
    // a dump.
    if (options.dump && !writeDump(*options.dump, session.dump())) {
        engine::logError("cannot write the dump to " + *options.dump);
        return 1;
    }
    return 0;
}

}  // namespace app
