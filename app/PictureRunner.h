#pragma once

#include "app/Options.h"

namespace engine {
class BehaviourRegistry;
class Content;
class SettingsStore;
}  // namespace engine

namespace app {

/// --screenshot and --record: the headless run that the same options make (fixed frame time, virtual
/// clock, scripted input, adverts and network), its frames drawn as the window draws them, with SDL's
/// software renderer into memory (no display needed), and written as PNG files: the last frame to the
/// screenshot path, every --record-every'th to <record folder>/frame_NNNNN.png. Returns the process exit
/// code: 2 for an image or the font that cannot be read and the headless runner's own start-up errors,
/// 1 when a picture cannot be written.
int runPictures(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
                engine::SettingsStore& store);

}  // namespace app
