#include "solver/Course.h"

#include "levels/GivenMap.h"

namespace solver {
namespace {

// Where every way out of a given map leads, as with hopshot --map: the check's clears replay there alike.
constexpr const char* kLeadsBackTo = "Main";

}  // namespace

Course::Course(int level)
    : level_(level), cells_(levels::builtInMap(level)), scene_("Level_" + std::to_string(level)) {}

Course Course::of(const levels::MapDesign& design) {
    Course course;
    course.given_ = true;
    course.cells_ = design.cells;
    course.scene_ = levels::styleScene(design.style);
    return course;
}

engine::Engine::ScenePreparation Course::preparation() const {
    if (!given_) return {};
    return levels::playGivenMap(cells_, kLeadsBackTo);
}

}  // namespace solver
