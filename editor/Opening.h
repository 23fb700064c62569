#pragma once

#include <string>

#include "levels/MapCode.h"

namespace engine {
class Engine;
}

namespace editor {

/// The scene of the player's own levels (MyLevelsScreen), and the editor's.
inline constexpr const char* kMyLevelsScene = "MyLevels";
inline constexpr const char* kEditorScene = "Editor";

/// Plays `design` as a level (its run's level scene, level number 0: it records no progress); every way
/// out of it leads to `backTo`.
void playDesign(engine::Engine& engine, const levels::MapDesign& design, const std::string& backTo);

/// Opens the editor on `design`, kept in My levels under `entry` (empty: not kept yet, so that the first
/// save makes it a new level).
void editDesign(engine::Engine& engine, const levels::MapDesign& design, const std::string& entry);

/// Leaves the My levels screen for the editor it was opened from.
void leaveMyLevels(engine::Engine& engine);

}  // namespace editor
