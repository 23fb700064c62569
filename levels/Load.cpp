/*
 * Steps a countdown in update() and then calls Perehod, which picks the scene; start() has to fill
 * MaxLevel first, because level 0 chooses its target by it.
 */
#include "levels/Load.h"

#include <string>

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "game/LevelCount.h"
#include "game/ReadOrInit.h"
#include "game/SettingsKeys.h"

namespace levels {

void Load::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, level_);
    HOPSHOT_FIELD(v, Private, chetchik);
    HOPSHOT_FIELD(v, Private, MaxLevel);
}

void Load::start() { MaxLevel = game::readOrInit(engine().store(), game::kMaxLevel, game::kMaxLevelDefault); }

void Load::update() {
    // Counted in frame steps, not time: 50 by 0.4 takes 125 steps.
    if (chetchik > 0.0f) chetchik -= 0.4f;
    else Perehod();
}

void Load::Perehod() {
    if (level_ == 0) engine().loadScene(MaxLevel == 1 ? "Level_1" : "Levels");
    else if (level_ >= 1 && level_ <= game::kLevelCount) engine().loadScene("Level_" + std::to_string(level_));
}

}  // namespace levels
