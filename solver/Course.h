#pragma once

#include <string>

#include "engine/Engine.h"
#include "levels/LevelMaps.h"
#include "levels/MapCode.h"

namespace solver {

/// What a level run plays: a built-in level ("Level_N" with map N), or a map given at run time, played as
/// the game plays one (levels::playGivenMap): built by the same builder in the level scene of its look
/// with level number 0, recording nothing, every way out of it leading to "Main".
class Course {
public:
    /// Built-in level `level` (1..game::kLevelCount). Not explicit: a level number is a course.
    Course(int level);
    /// A map given at run time.
    static Course of(const levels::MapDesign& design);

    /// The level number the scene plays with: 0 for a given map.
    int level() const { return level_; }
    bool given() const { return given_; }
    const levels::LevelMap& cells() const { return cells_; }
    /// The scene that plays it.
    const std::string& scene() const { return scene_; }
    /// What Engine::startScene does to the scene before its first frame (nothing for a built-in level).
    engine::Engine::ScenePreparation preparation() const;

private:
    Course() = default;

    int level_ = 0;
    bool given_ = false;
    levels::LevelMap cells_{};
    std::string scene_;
};

}  // namespace solver
