/*
 * Holds the steps an enemy's behaviour is built from: sensing ground, turning, walking, firing,
 * reacting to trigger points and dying. The functions keep no state of their own; heading, timers
 * and ground flags live in the enemy and are passed in, by reference where a step changes them.
 * What `groundUnder` finds is handed to `turnAtLedges` by the caller. A death runs in order:
 * `startDeath` once, `countDownDeath` on each frame step until it returns false, then
 * `deathBurst`.
 */
#include "enemies/EnemySteps.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/SettingsKeys.h"

namespace enemies::steps {

namespace {

constexpr float kBound = 2.7f;  // patrol bounds at x = -2.7 and 2.7
constexpr float kSensorDx = 0.12f;
constexpr float kSensorDy = -0.18f;
constexpr float kFallLimit = -7.0f;
constexpr engine::Vec2 kRespawnPoint{0.0f, 8.0f};
constexpr float kDustY = -0.17f;
constexpr float kDustNear = 0.19f;
constexpr float kDustFar = 0.22f;
constexpr int kBurstCopies = 101;
constexpr float kShotDx = 0.22f;
const char kPoint1Tag[] = "Point_1";
const char kPoint2Tag[] = "Point_2";
const char kPoint3Tag[] = "Point_3";

engine::Vec2 at(const engine::Behaviour& self) { return self.gameObject().position().xy(); }

}  // namespace

// `EnemyFlow::start` keeps the result in the enemy, and `startDeath` later compares the level with
// that kept value, not with the store.
int storedMaxLevel(const engine::Behaviour& self) { return self.engine().store().get(game::kMaxLevel); }

bool groundUnder(const engine::Behaviour& self, float side, float radius) {
    const engine::Vec2 p = at(self);
    // An enemy at (1, 2) has its right sensor (`side` 1) at (1.12, 1.82) and its left one (`side`
    // -1) at (0.88, 1.82).
    const engine::Vec2 sensor{p.x + side * kSensorDx, p.y + kSensorDy};
    engine::Scene& scene = self.scene();
    // Only something solid is ground, as for the hero: shots, leaves and raindrops are triggers, and one
    // inside a sensor beyond a ledge would otherwise walk the enemy off it. Its own collider still counts
    // as the first of the two, whatever it is.
    const engine::Collider* own = self.gameObject().collider();
    // On a platform, nearly always, its own collider and a tile answer without a look at all the rest.
    if (own && scene.overlaps(*own, sensor, radius) && scene.overlapsStaticSolid(sensor, radius, own)) return true;
    int found = 0;
    for (const engine::Collider* c : scene.overlapCircle(sensor, radius))
        if (c == own || !c->isTrigger()) ++found;
    // One hit is not enough, because it may be the enemy's own collider. If that collider is
    // missing or outside the circle, two other solid ones are needed.
    return found > 1;
}

// At exactly -7 the enemy stays. The removal waits for the end of the frame because
// `EnemyFlow::patrol` goes on to move and read the same object after this call.
void replaceWhenFallen(const engine::Behaviour& self, engine::TemplateRef replacement) {
    if (self.gameObject().position().y >= kFallLimit) return;
    self.scene().instantiate(replacement, kRespawnPoint);
    self.scene().destroyAtEndOfFrame(self.gameObject());
}

// Sets the heading rather than reversing it, so an enemy still outside the bound on the next step
// keeps heading inwards instead of flipping back and forth.
void turnAtBounds(const engine::Behaviour& self, int& directionInput) {
    if (self.gameObject().position().x < -kBound) directionInput = 1;
    if (self.gameObject().position().x > kBound) directionInput = -1;
}

// A heading of 0 passes through unchanged, so an enemy standing to fire is not set walking by a
// missing ledge.
void turnAtLedges(int& directionInput, bool groundedRight, bool groundedLeft) {
    if (directionInput == 1 && !groundedRight) directionInput = -1;
    if (directionInput == -1 && !groundedLeft) directionInput = 1;
}

void reverse(int& directionInput) {
    // The `else` matters: with two separate tests, 1 would become -1 and then 1 again.
    if (directionInput == 1) directionInput = -1;
    else if (directionInput == -1) directionInput = 1;
}

void walk(const engine::Behaviour& self, int directionInput, float speed, engine::SpriteRenderer* sprite) {
    engine::GameObject& object = self.gameObject();
    const engine::Vec2 v = object.right() * static_cast<float>(directionInput);
    const engine::Vec3 from = object.position();
    // With heading 0 the target is the current position, so the enemy stands still, and the sprite
    // is left unflipped because `v.x` is not below zero.
    const engine::Vec3 to{from.x + v.x, from.y + v.y, from.z};
    object.setPosition(engine::moveTowards(from, to, speed * self.engine().frameTime()));
    if (sprite) sprite->setFlipX(v.x < 0.0f);
}

void dust(const engine::Behaviour& self, int directionInput, engine::TemplateRef pil_1, engine::TemplateRef pil_2) {
    if (directionInput != 1 && directionInput != -1) return;
    // Behind the walker; the two puffs swap their offsets between the sides.
    const float behind = -static_cast<float>(directionInput);
    // At x = 1 heading right, `pil_1` lands at 0.78 and `pil_2` at 0.81; heading left, they land
    // at 1.19 and 1.22. So `pil_1` is the one further left on both sides.
    const float pil1Offset = directionInput == 1 ? kDustFar : kDustNear;
    const float pil2Offset = directionInput == 1 ? kDustNear : kDustFar;
    const engine::Vec2 p = at(self);
    const int r = self.engine().random().clockInt(1, 5);
    if (r == 1) self.scene().instantiate(pil_1, {p.x + behind * pil1Offset, p.y + kDustY});
    if (r == 2) self.scene().instantiate(pil_2, {p.x + behind * pil2Offset, p.y + kDustY});
}

int drawHeadingMostlyRight(const engine::Behaviour& self) {
    // The upper end is excluded: of the nine values 1 to 9, three (1, 2, 3) give left and six give
    // right.
    return self.engine().random().clockInt(1, 10) < 4 ? -1 : 1;
}

int drawHeadingEvenly(const engine::Behaviour& self) { return self.engine().random().clockInt(1, 3) == 2 ? -1 : 1; }

void fireBothWays(const engine::Behaviour& self, engine::TemplateRef left, engine::TemplateRef right, float dx,
                  float dy) {
    const engine::Vec2 p = at(self);
    self.scene().instantiate(left, {p.x - dx, p.y + dy});
    self.scene().instantiate(right, {p.x + dx, p.y + dy});
}

void pushUp(const engine::Behaviour& self, float force) {
    // An enemy without a body is left as it is.
    if (engine::RigidBody* body = self.gameObject().body()) body->addImpulse(self.gameObject().up() * force);
}

void startDeath(const engine::Behaviour& self, engine::Collider* target, int t_level, int MaxLevel,
                engine::TemplateRef moneta) {
    if (target) target->setEnabled(false);
    // With its collider off nothing holds the enemy up, so gravity goes too; otherwise it would
    // sink through the ground during the countdown.
    if (engine::RigidBody* body = self.gameObject().body()) body->setGravityScale(0.0f);
    // With a `MaxLevel` of 5, level 5 leaves a coin and level 4 does not.
    if (t_level >= MaxLevel) self.scene().instantiate(moneta, at(self));
}

// A `DeathTime` of 15 gives true on 15 calls and false on the sixteenth, which is when
// `EnemyFlow::dying` goes on to the burst.
bool countDownDeath(float& DeathTime) {
    if (DeathTime <= 0.0f) return false;
    DeathTime -= 1.0f;
    return true;
}

void deathBurst(const engine::Behaviour& self, engine::TemplateRef pil_1, engine::TemplateRef pil_2,
                engine::TemplateRef D) {
    const engine::Vec2 p = at(self);
    engine::Scene& scene = self.scene();
    scene.instantiate(pil_1, {p.x - 0.1f, p.y - 0.1f});
    scene.instantiate(pil_2, {p.x + 0.1f, p.y + 0.1f});
    scene.instantiate(pil_1, {p.x + 0.11f, p.y + 0.11f});
    scene.instantiate(pil_2, {p.x - 0.12f, p.y - 0.12f});
    scene.instantiate(pil_2, {p.x - 0.2f, p.y - 0.15f});
    scene.instantiate(pil_1, {p.x + 0.15f, p.y + 0.2f});
    for (int i = 0; i < kBurstCopies; ++i) scene.instantiate(D, p);
    // Removal comes last, after the position and scene have been taken from this object and the
    // copies placed. `EnemyFlow::dying` likewise does nothing more with the enemy after this call.
    scene.destroy(self.gameObject());
}

bool reactToPoint(const engine::Behaviour& self, int kind, engine::TemplateRef Resp_Vrag, engine::TemplateRef pulia_l,
                  engine::TemplateRef pulia_r) {
    // The roll is 1 to 9, so kind 1 does nothing on six values of nine, and kinds 2 and 3 on
    // seven. The destination is never the point of the same number as `kind`.
    const int r = self.engine().random().clockInt(1, 10);
    const char* destination = nullptr;
    if (kind == 1) {
        if (r == 4) destination = kPoint3Tag;
        if (r == 3) destination = kPoint2Tag;
        // Firing leaves `destination` null, so the function returns false and the enemy lives on.
        if (r == 2) {
            const engine::Vec2 p = at(self);
            self.scene().instantiate(pulia_r, {p.x + kShotDx, p.y});
            self.scene().instantiate(pulia_l, {p.x - kShotDx, p.y});
        }
    } else if (kind == 2) {
        if (r == 2) destination = kPoint1Tag;
        if (r == 1) destination = kPoint3Tag;
    } else if (kind == 3) {
        if (r == 2) destination = kPoint2Tag;
        if (r == 1) destination = kPoint1Tag;
    }
    if (!destination) return false;
    engine::GameObject* point = self.scene().findWithTag(destination);
    // Returning false here keeps the enemy alive when there is nowhere to place its copy; true
    // would make the caller kill it without a replacement.
    if (!point) return false;
    self.scene().instantiate(Resp_Vrag, point->position().xy());
    return true;
}

}  // namespace enemies::steps
