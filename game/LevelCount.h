#pragma once

namespace game {

/// How many levels the game has: the scenes "Level_1" to "Level_<kLevelCount>", their loading scenes, their
/// level-select buttons and their replays. They are the first kLevelCount built-in maps, and every list of
/// levels is derived from this number. levels/LevelMaps.cpp checks it against the table of maps (each
/// level's map holds one exit, the spare maps after the levels none), tools/make_level_scenes.py reads it,
/// and LevelWiringTest names whatever a level is still missing.
inline constexpr int kLevelCount = 39;

}  // namespace game
