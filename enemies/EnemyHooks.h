#pragma once

#include "engine/Refs.h"

namespace enemies {

/// What an enemy makes heard. The player's character plays it, since an enemy has no audio source of its
/// own: the character's shared clip for the cue (`Vrag_Attack`, `Vrag_Death`) unless the class has its own.
enum class EnemyCue { Shot, Death };

/// A row of an enemy class's own sounds, `kSounds`: the cue and the class's clip field that sounds for it.
template <class E>
struct EnemySound {
    EnemyCue cue;
    engine::ClipRef E::*clip;
};

/// The hooks an enemy class brings in place of the shared steps, declared in its row as
/// `static constexpr EnemyHooks kHooks{.shotCycle = true, ...}` (`kHooks{}` where it has none). EnemyFlow calls
/// exactly the hooks declared, and the build stops when a class declares a hook it does not define or
/// defines one it does not declare, so a misspelt hook is a compile error rather than a step that never runs.
struct EnemyHooks {
    bool livingStep = false;          ///< livingStep(): its own living step, in place of the patrol
    bool shotCycle = false;           ///< shotCycle(): its own shot cycle, in place of the standing burst
    bool turnAtLedgesFiring = false;  ///< turnAtLedgesFiring(): its own ledge turn, in place of the plain one
    bool shotFrames = false;          ///< kShotFrames: the frame steps of the standing burst that fire
    bool sensorRadius = false;        ///< kSensorRadius: its own ledge sensor radius (else steps::kSensorRadius)
    bool sounds = false;              ///< kSounds: its own clips, one EnemySound row each (at the class's end)
};

}  // namespace enemies
