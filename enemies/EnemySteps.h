#pragma once

#include "engine/Refs.h"

namespace engine {
class Behaviour;
class Collider;
class SpriteRenderer;
}  // namespace engine

// The single steps the nine enemy classes share word for word. EnemyFlow strings the shared sequences of
// them together; a class with a sequence of its own calls them in its own order.
namespace enemies::steps {

/// Ledge sensor radius of every class but Vrag_r (world units).
inline constexpr float kSensorRadius = 0.01f;

/// "MaxLevel" from the settings store (0 when missing).
int storedMaxLevel(const engine::Behaviour& self);

/// A ledge sensor: true when a circle of `radius` at (x + side * 0.12, y - 0.18) touches more than one
/// collider, counting only solid ones besides the enemy's own. Its own collider is always one of them, so
/// this means solid ground under that corner.
bool groundUnder(const engine::Behaviour& self, float side, float radius);

/// Fall limit: below y = -7 a copy of `replacement` is placed at (0, 8) and this object is removed at the
/// end of the frame (the rest of the frame step still runs).
void replaceWhenFallen(const engine::Behaviour& self, engine::TemplateRef replacement);
/// Patrol bounds: x < -2.7 heads right; then, read again, x > 2.7 heads left.
void turnAtBounds(const engine::Behaviour& self, int& directionInput);
/// Ledges: heading right without ground on the right turns left; then heading left without ground on the
/// left turns right (so with no ground at all the enemy heads right).
void turnAtLedges(int& directionInput, bool groundedRight, bool groundedLeft);
/// Contact with another enemy: 1 and -1 swap, 0 stays.
void reverse(int& directionInput);

/// The walk: moves along the right axis times `directionInput` by at most `speed` x frame time (world units
/// per second), sets the position directly and flips the sprite when the move points left.
void walk(const engine::Behaviour& self, int directionInput, float speed, engine::SpriteRenderer* sprite);
/// The dust behind a walker heading `directionInput` (1 or -1; nothing otherwise): one of four draws puts
/// `pil_1`, one `pil_2` behind it, at the offsets of that side.
void dust(const engine::Behaviour& self, int directionInput, engine::TemplateRef pil_1, engine::TemplateRef pil_2);

/// A new heading from [1, 10): below 4 left, otherwise right.
int drawHeadingMostlyRight(const engine::Behaviour& self);
/// A new heading from [1, 3): 2 left, 1 right.
int drawHeadingEvenly(const engine::Behaviour& self);

/// Copies `left` at (x - dx, y + dy) and `right` at (x + dx, y + dy).
void fireBothWays(const engine::Behaviour& self, engine::TemplateRef left, engine::TemplateRef right, float dx,
                  float dy);
/// Adds `force` x up axis to the body as an impulse.
void pushUp(const engine::Behaviour& self, float force);

/// The death that a hit starts: collider off, gravity off, and a coin at the enemy on a level not below
/// the highest one reached. The caller sets its own IsDeath.
void startDeath(const engine::Behaviour& self, engine::Collider* target, int t_level, int MaxLevel,
                engine::TemplateRef moneta);
/// One step of the death countdown: while `DeathTime` > 0 it counts one down and returns true (the caller
/// shows its death state and ends its step); at 0 it returns false and the burst is due.
bool countDownDeath(float& DeathTime);
/// The death burst: six dust puffs, 101 copies of `D`, and the object removed (its sound comes first).
void deathBurst(const engine::Behaviour& self, engine::TemplateRef pil_1, engine::TemplateRef pil_2,
                engine::TemplateRef D);

/// A trigger-point reaction (kind 1, 2 or 3) of the point-driven classes: a roll of [1, 10) either does
/// nothing, fires `pulia_r` and `pulia_l` both ways without a sound (kind 1 only), or places a copy of
/// `Resp_Vrag` on the point tagged "Point_1", "Point_2" or "Point_3". Returns true when a copy was placed:
/// the caller then dies for good. A destination tag that no object carries does nothing.
bool reactToPoint(const engine::Behaviour& self, int kind, engine::TemplateRef Resp_Vrag, engine::TemplateRef pulia_l,
                  engine::TemplateRef pulia_r);

}  // namespace enemies::steps
