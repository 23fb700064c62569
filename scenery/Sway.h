#pragma once

// The swaying motion that leaves and snowflakes share.

namespace engine {
class GameObject;
}

namespace scenery {

/// Sets the turning points: xn = x - u1, then xk = x + u2, with u1, u2 drawn from the shared source in
/// [0.5, 1.5] world units, x the object's position.
void drawTurningPoints(engine::GameObject& object, float& xn, float& xk);

/// For lifetime kind 1 or 2, draws a fresh clock-seeded integer in [1, 3) and schedules the object's removal
/// (kind 1: 24 s on a 2, else 15 s; kind 2: 28 s on a 2, else 20 s); a 2 also sets `directionInput` to 1.
/// Other kinds schedule nothing.
void startLifetime(engine::GameObject& object, int type_l, int& directionInput);

/// Turns right left of xn, then left right of xk, then moves along the object's right direction times
/// `directionInput` by at most 0.19 world units per second of scaled frame time.
void sway(engine::GameObject& object, float xn, float xk, int& directionInput);

}  // namespace scenery
