#pragma once

namespace enemies {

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
};

}  // namespace enemies
