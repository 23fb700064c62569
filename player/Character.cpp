/*
 * Controls the player's character. The fixed step decides whether he stands on something solid,
 * while update() either counts down his death or refreshes the shot state, the jump, the movement
 * and the animation, in that order. Jump(), Run() and Shoot() change the state that these steps
 * work from. Death_timer above 0 means that he is dying, and the collider's trigger flag marks the
 * part of a jump in which he passes through floors.
 */
#include "player/Character.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/AddSaturating.h"
#include "game/ReadOrInit.h"
#include "game/SettingsKeys.h"

namespace player {

namespace {

constexpr float kGroundRadius = 0.2f;
constexpr float kEdge = 2.8f;
constexpr float kDeathStart = 2.0f;
constexpr float kDeathStep = 0.1f;
constexpr float kJumpSteps = 15.0f;
constexpr float kDustY = -0.17f;
const char kVragTag[] = "Vrag";
const char kPuliaTag[] = "Pulia";

}  // namespace

Character* Character::in(const engine::Scene& scene) {
    engine::GameObject* object = scene.find("Character");
    return object ? object->behaviour<Character>() : nullptr;
}

void Character::fields(engine::FieldVisitor& v) {
    // The inherited fields are visited first; without this call the visitor would not get them
    // from here.
    Unit::fields(v);
    HOPSHOT_FIELD(v, Public, Jump_character);
    HOPSHOT_FIELD(v, Public, Attack_character);
    HOPSHOT_FIELD(v, Public, Attack_Vrag);
    HOPSHOT_FIELD(v, Public, Coin);
    HOPSHOT_FIELD(v, Public, Death);
    HOPSHOT_FIELD(v, Public, IsSong);
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Private, jumpforce);
    HOPSHOT_FIELD(v, Private, isJump);
    HOPSHOT_FIELD(v, Private, IsGrounded);
    HOPSHOT_FIELD(v, Public, directionInput);
    HOPSHOT_FIELD(v, Private, speed);
    HOPSHOT_FIELD(v, Private, sprite);
    HOPSHOT_FIELD(v, Private, target);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Private, shoot);
    HOPSHOT_FIELD(v, Private, Death_timer);
    HOPSHOT_FIELD(v, Private, IsAttack);
    HOPSHOT_FIELD(v, Public, pil_1);
    HOPSHOT_FIELD(v, Public, pil_2);
    HOPSHOT_FIELD(v, Public, pulia_r);
    HOPSHOT_FIELD(v, Public, pulia_l);
}

void Character::onCreate() {
    sprite = gameObject().sprite();
    target = gameObject().collider();
    animator = gameObject().animator();
    audiol = gameObject().audio();
}

void Character::start() {
    engine::SettingsStore& store = engine().store();
    Vibro = game::readOrInit(store, game::kVibro, game::kVibroDefault);
    IsSong = game::readOrInit(store, game::kSong, game::kSongDefault);
}

void Character::fixedUpdate() {
    // Only something solid carries him, and only while he is solid himself: shots, leaves and raindrops are
    // triggers, and the blocks he rises through after a jump would otherwise let him jump again inside them,
    // adding impulse to impulse.
    IsGrounded = false;
    if (target && target->isTrigger()) return;
    const engine::Vec2 at = gameObject().position().xy();
    // On a tile, nearly always, the grid of the static bodies answers without a look at all the rest.
    if (scene().overlapsStaticSolid(at, kGroundRadius, target)) {
        IsGrounded = true;
        return;
    }
    // Reached only when no static solid body was found, so this finds solid bodies that move. His
    // own collider is left out, or he could stand on himself.
    for (const engine::Collider* c : scene().overlapCircle(at, kGroundRadius))
        if (c != target && !c->isTrigger()) IsGrounded = true;
}

void Character::update() {
    turnAtEdges();
    // A dying character skips everything below: he no longer moves, and his jump countdown stands
    // still.
    if (Death_timer > 0.0f) {
        dyingStep();
        return;
    }
    refreshShotInFlight();
    countDownJump();
    move();
    showStateAndDust();
}

// The direction is set, not reversed, so further updates beyond the edge give the same answer.
// Reversing it would turn him back and forth while he is still outside.
void Character::turnAtEdges() {
    if (gameObject().position().x > kEdge) directionInput = -1;
    if (gameObject().position().x < -kEdge) directionInput = 1;
}

void Character::dyingStep() {
    State(CharStateCharacter::Character_Death);
    Death_timer -= kDeathStep;
    if (Death_timer > kDeathStep) return;
    engine::SettingsStore& store = engine().store();
    // The count is read from the store again because this class keeps no copy of the lives.
    store.set(game::kSchetLive, game::addSaturating(store.get(game::kSchetLive), -1));
    // This comes last, and update() returns right after it, so neither goes on using the object.
    scene().destroy(gameObject());
}

void Character::refreshShotInFlight() {
    // Any object with this tag counts as a shot in flight. The list is rebuilt on each call, so
    // IsAttack falls back to false once the last one is gone.
    scene().refsWithTag(kPuliaTag, shoot);
    IsAttack = !shoot.empty();
}

void Character::countDownJump() {
    // Small whole numbers are exact in a float, so 15 steps of 1 land on exactly 0. A kJumpSteps
    // with a fraction would step past 0 and he would never turn solid again.
    if (isJump != 0.0f) isJump -= 1.0f;
    if (isJump == 0.0f && target) target->setTrigger(false);
}

void Character::move() {
    if (directionInput == 0) return;
    // The direction is applied to the object's own right vector, and the sprite is flipped by the
    // resulting x, so both follow the object's rotation.
    const engine::Vec2 step = gameObject().right() * static_cast<float>(directionInput);
    const engine::Vec3 from = gameObject().position();
    const engine::Vec3 to{from.x + step.x, from.y + step.y, from.z};
    // The target is one unit away, but the step is limited by speed: at 1.2 and a frame of 0.02 s
    // he moves 0.024 units.
    gameObject().setPosition(engine::moveTowards(from, to, speed * engine().frameTime()));
    if (sprite) sprite->setFlipX(step.x < 0.0f);
}

void Character::showStateAndDust() {
    if (directionInput == 0) {
        State(IsAttack ? CharStateCharacter::Character_Idle_a : CharStateCharacter::Character_Idle);
        return;
    }
    State(IsAttack ? CharStateCharacter::Character_Run_Attack : CharStateCharacter::Character_Run);
    if (directionInput != 1 && directionInput != -1) return;
    // The two puffs swap their offsets between the directions.
    const float pil1Offset = directionInput == 1 ? -0.22f : 0.19f;
    const float pil2Offset = directionInput == 1 ? -0.19f : 0.22f;
    const engine::Vec3 p = gameObject().position();
    const int r = engine().random().clockInt(1, 5);
    if (r == 1) scene().instantiate(pil_1, {p.x + pil1Offset, p.y + kDustY});
    if (r == 2) scene().instantiate(pil_2, {p.x + pil2Offset, p.y + kDustY});
}

void Character::onCollisionStay(engine::Collider& other) {
    // Starting the timer is all that a deadly touch does; the next update() sees it above 0 and
    // begins the death.
    if (other.gameObject().tag() == kVragTag) Death_timer = kDeathStart;
}

void Character::Jump() {
    if (!IsGrounded) return;
    if (engine::RigidBody* body = gameObject().body()) body->addImpulse(gameObject().up() * jumpforce);
    if (target) target->setTrigger(true);
    IsGrounded = false;  // off the ground until a ground check finds him standing again
    // Set together with the trigger flag: with isJump left at 0, the next countDownJump() would
    // make him solid again at once.
    isJump = kJumpSteps;
    playIfSoundOn(Jump_character);
}

void Character::Run() { directionInput = (directionInput == 0 || directionInput == 1) ? -1 : 1; }

void Character::Shoot() {
    if (IsAttack) return;
    // A standing character, with directionInput 0, matches neither line and fires nothing.
    if (directionInput >= 1) fire(1.0f, pulia_r);
    if (directionInput < 0) fire(-1.0f, pulia_l);
}

void Character::fire(float side, engine::TemplateRef bullet) {
    const engine::Vec3 p = gameObject().position();
    scene().instantiate(pil_1, {p.x + side * 0.35f, p.y + 0.1f});
    scene().instantiate(pil_2, {p.x + side * 0.3f, p.y + 0.15f});
    const engine::Vec3 muzzle = target ? target->gameObject().position() : p;
    scene().instantiate(bullet, {muzzle.x + side * 0.22f, muzzle.y});
    scene().instantiate(pil_2, {p.x + side * 0.3f, p.y - 0.15f});
    scene().instantiate(pil_1, {p.x + side * 0.35f, p.y - 0.1f});
    playIfSoundOn(Attack_character);
}

void Character::Vrag_Attack() { playIfSoundOn(Attack_Vrag); }

void Character::Vrag_Death() { playIfSoundOn(Death); }

void Character::Moneta_Coin() { playIfSoundOn(Coin); }

void Character::Die_Character() { Death_timer = kDeathStart; }

void Character::playIfSoundOn(const engine::ClipRef& clip) {
    // Without an audio source the clip is dropped silently, so callers need no check of their own.
    if (IsSong == 1 && audiol) audiol->playOneShot(clip);
}

CharStateCharacter Character::State() const { return static_cast<CharStateCharacter>(engine::readState(animator)); }

// The enum's number itself is written to the animator, so renumbering CharStateCharacter changes
// which state is set.
void Character::State(CharStateCharacter value) { engine::writeState(animator, static_cast<int>(value)); }

}  // namespace player
