#pragma once

#include <cstdint>
#include <string>

#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "solver/Course.h"
#include "solver/Observation.h"
#include "solver/Pause.h"
#include "solver/Script.h"

namespace engine {
class GameObject;
}

namespace solver {

class GameContent;

/// How a run of a level has ended so far.
enum class Outcome {
    Playing,  ///< still in the level
    Cleared,  ///< the exit's next scene was loaded with "MaxLevel" raised past the level (a given map: the
              ///< scene its exit leads to, the character touching the exit and not dying)
    Died,     ///< the character is dying or gone (the level will return to "Levels")
    Lost,     ///< the character fell out of the level, or some other scene was loaded
};

const char* outcomeName(Outcome outcome);

/// One play of a course ("Level_N", or a given map) from a fresh in-memory store and a given virtual clock
/// start, driven by a script of taps. Deterministic: the same course, clock start and script give the same
/// frames.
class LevelRun {
public:
    /// Starts the course's scene; `clockMs` is the virtual clock start (the seed of every random draw).
    /// With `stopAtDeath` a run counts as Died as soon as the character starts dying (it cannot recover),
    /// which saves the frames of the death countdown.
    LevelRun(const GameContent& game, const Course& course, std::int64_t clockMs, bool stopAtDeath = true);

    /// Runs frames up to and including `lastFrame`, tapping as the script says, unless the outcome is
    /// decided earlier.
    void runTo(const Script& script, int lastFrame);
    /// The same, handing back once `pause` is due; returns whether the run got there (or was decided).
    bool runTo(const Script& script, int lastFrame, const Pause& pause);

    /// Frames run so far.
    int frame() const { return frame_; }
    Outcome outcome() const { return outcome_; }
    /// The frame in which the outcome was decided (the scene load's frame for Cleared); 0 while playing.
    int outcomeFrame() const { return outcomeFrame_; }
    /// The scene whose load decided the outcome (empty when no scene was loaded).
    const std::string& loadedScene() const { return loadedScene_; }
    Observation observe();

private:
    void runFrame(const Script& script);
    /// Once the level has loaded another scene: notes which and when, and forgets the level's exit.
    bool tookSceneLoad();
    void judge();
    /// judge() for a given map, whose exit raises nothing.
    void judgeGiven();
    /// Finds the level's exit once the level is built, and where its own table says leaving this level goes.
    void findExit();

    int level_;
    bool given_;
    bool stopAtDeath_;
    engine::MemorySettingsStore store_;
    engine::HeadlessSession session_;
    engine::GameObject* exit_ = nullptr;
    bool exitSearched_ = false;
    std::string exitScene_;
    int frame_ = 0;
    Outcome outcome_ = Outcome::Playing;
    int outcomeFrame_ = 0;
    std::string loadedScene_;
    bool exitTouched_ = false;  // a given map: the character has walked into the open exit
    bool dying_ = false;        // a given map: the character has started dying
};

}  // namespace solver
