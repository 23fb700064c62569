/*
 * Plays a course frame by frame in a headless session and judges the run after each frame.
 * runFrame() sends the script's taps, advances the session and calls judge(), which looks for a
 * scene load first and otherwise reads the character's state. The exit and the scene it leads to
 * are looked up once and kept, since a load takes the level's objects away. Once the outcome is
 * decided, no further frame runs.
 */
#include "solver/LevelRun.h"

#include "engine/Scene.h"
#include "levels/ExitTables.h"
#include "solver/FieldProbe.h"
#include "solver/GameContent.h"

namespace solver {

namespace {

// Below the level root's floor: nothing brings the character back from there.
constexpr float kFallenOutY = -5.0f;

engine::HeadlessConfig configFor(std::int64_t clockMs) {
    engine::HeadlessConfig config;
    config.clockMs = clockMs;
    return config;
}

}  // namespace

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Playing: return "playing";
        case Outcome::Cleared: return "cleared";
        case Outcome::Died: return "died";
        case Outcome::Lost: return "lost";
    }
    return "?";
}

LevelRun::LevelRun(const GameContent& game, const Course& course, std::int64_t clockMs, bool stopAtDeath)
    : level_(course.level()),
      given_(course.given()),
      stopAtDeath_(stopAtDeath),
      session_(game.content(), game.registry(), store_, configFor(clockMs)) {
    session_.start(course.scene(), course.preparation());
}

void LevelRun::runTo(const Script& script, int lastFrame) {
    while (outcome_ == Outcome::Playing && frame_ < lastFrame) runFrame(script);
}

bool LevelRun::runTo(const Script& script, int lastFrame, const Pause& pause) {
    while (outcome_ == Outcome::Playing && frame_ < lastFrame) {
        // Asked only between frames, so a later call carries on from frame_ with nothing skipped
        // or repeated.
        if (pause.due()) return false;
        runFrame(script);
    }
    return true;
}

void LevelRun::runFrame(const Script& script) {
    ++frame_;
    for (Button button : script.tapsAt(frame_)) session_.tap(buttonName(button));
    session_.runFrame();
    judge();
}

bool LevelRun::tookSceneLoad() {
    const auto& loads = session_.engine().sceneLoads();
    // The first load is the course's own start; a second one means the level was left.
    if (loads.size() < 2) return false;
    exit_ = nullptr;  // it went with the level scene
    // Keeps findExit() from searching the newly loaded scene when observe() is called afterwards.
    exitSearched_ = true;
    loadedScene_ = loads.back().scene;
    outcomeFrame_ = loads.back().frame;
    return true;
}

void LevelRun::judge() {
    if (given_) return judgeGiven();
    if (tookSceneLoad()) {
        // For level 7 the store must hold 8. Each run has its own store, so an earlier clear
        // cannot count here.
        const bool raised = session_.store().get("MaxLevel") == level_ + 1;
        // A death returns to "Levels" too; only the exit raises "MaxLevel" past this level.
        outcome_ = !exitScene_.empty() && loadedScene_ == exitScene_ && raised ? Outcome::Cleared : Outcome::Lost;
        if (!raised && loadedScene_ == "Levels") outcome_ = Outcome::Died;
        return;
    }
    findExit();
    engine::GameObject* character = session_.scene().find("Character");
    if (!character) {
        outcome_ = Outcome::Died;
    } else if (stopAtDeath_ && FieldProbe::number(*character, "Death_timer").value_or(0.0f) > 0.0f) {
        // An absent Death_timer reads as 0, which means not dying. Without stopAtDeath_ the run
        // goes on through the countdown.
        outcome_ = Outcome::Died;
    } else if (character->position().y < kFallenOutY) {
        outcome_ = Outcome::Lost;
    }
    if (outcome_ != Outcome::Playing) outcomeFrame_ = frame_;
}

// The loaded scene cannot tell a clear from a death here, so the two flags gathered on earlier
// frames decide: touched and not dying is Cleared, dying is Died even after a touch, neither is
// Lost.
void LevelRun::judgeGiven() {
    if (tookSceneLoad()) {
        outcome_ = exitTouched_ && !dying_ ? Outcome::Cleared : dying_ ? Outcome::Died : Outcome::Lost;
        return;
    }
    findExit();
    engine::GameObject* character = session_.scene().find("Character");
    // Once set, the flag stays set, so it still holds when the scene load arrives.
    dying_ = dying_ || !character || FieldProbe::number(*character, "Death_timer").value_or(0.0f) > 0.0f;
    if (exit_ && exit_->alive()) exitTouched_ = exitTouched_ || FieldProbe::flag(*exit_, "Exit_state").value_or(false);
    if (!character || (stopAtDeath_ && dying_)) outcome_ = Outcome::Died;
    else if (character->position().y < kFallenOutY) outcome_ = Outcome::Lost;
    if (outcome_ != Outcome::Playing) outcomeFrame_ = frame_;
}

void LevelRun::findExit() {
    // Frame 0 leaves the search open for later; after that it happens once, even if no exit turns
    // up.
    if (exitSearched_ || frame_ == 0) return;
    exit_ = Observation::findExit(session_.scene());
    exitSearched_ = true;
    const levels::NextScenes* table = exit_ ? levels::nextScenesOf(*exit_) : nullptr;
    // Without a table exitScene_ stays empty, and judge() then cannot report Cleared.
    if (table) exitScene_ = table->after(level_);
}

Observation LevelRun::observe() {
    findExit();
    return Observation::of(session_.scene(), frame_, exit_);
}

}  // namespace solver
