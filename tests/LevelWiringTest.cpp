// The wiring of every level, 1 to game::kLevelCount: its scene and loading scene, its level-select button,
// its exit's row and where the chain of levels goes on, its replays and the solver's range. A level added
// without one of them fails here, naming the piece and the file it belongs in.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "ShippedContent.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "game/LevelCount.h"
#include "levels/ExitTables.h"
#include "menus/LevelButtons.h"
#include "solver/SolverOptions.h"

namespace {

// Every loop below runs to this bound, so raising game::kLevelCount by one makes each test ask for
// the new level's pieces.
constexpr int kLast = game::kLevelCount;

class LevelWiring : public ShippedContent {
protected:
    /// The number field `field` of the first behaviour of object `name` in scene `scene`, or -1.
    static int numberField(const std::string& scene, const std::string& name, const std::string& field) {
        // A missing scene, object, behaviour or field ends in -1 and not in a crash. Levels start
        // at 1, so -1 never matches and the caller's comparison reports the gap with its own
        // message.
        const engine::SceneDef* def = content_->findScene(scene);
        const engine::SceneObjectDef* o = def ? object(*def, name) : nullptr;
        // The order of the conditions matters: the behaviour list is checked for being empty
        // before its first entry is read, and the field is looked up only once an entry exists.
        if (!o || o->def.behaviours.empty() || !o->def.behaviours[0].fields.contains(field)) return -1;
        return o->def.behaviours[0].fields.at(field).get<int>();
    }
};

std::string levelName(int n) { return "level " + std::to_string(n) + ": "; }

TEST_F(LevelWiring, EveryLevelHasItsSceneAndLoadingScene) {
    for (int n = 1; n <= kLast; ++n) {
        const std::string level = "Level_" + std::to_string(n), load = "Load_" + std::to_string(n);
        EXPECT_NE(content_->findScene(level), nullptr)
            << levelName(n) << "no scene \"" << level << "\": run python3 tools/make_level_scenes.py";
        // The scene's name alone proves little: one copied from another level would be found under
        // the right name and still build the other map. The number on the root is what settles it.
        EXPECT_EQ(numberField(level, "POL", "nember_level"), n)
            << levelName(n) << "the level root of \"" << level << "\" does not build map " << n;
        EXPECT_NE(content_->findScene(load), nullptr)
            << levelName(n) << "no loading scene \"" << load
            << "\": the range of content/scenes/load.json (python3 tools/make_level_scenes.py)";
        EXPECT_EQ(numberField(load, "Load", "level_"), n) << levelName(n) << "\"" << load << "\" does not open it";
    }
    // This guards the other end of the range. With ten levels, a scene "Level_11" or "Load_11"
    // would be content that the count leaves out, and the loop above would never look at it.
    for (const char* family : {"Level_", "Load_"}) {
        const std::string after = family + std::to_string(kLast + 1);
        EXPECT_EQ(content_->findScene(after), nullptr)
            << "a scene \"" << after << "\" but the game has " << kLast << " levels: raise game::kLevelCount";
    }
}

TEST_F(LevelWiring, EveryLevelHasAButtonInTheLevelSelectThatOpensIt) {
    // Inserting reports whether the name was new, so two levels sharing a button name are caught.
    // The old layout makes that possible: if the naming of level 40 went on unchanged, level 111
    // would get "B_level_111", which already belongs to level 18.
    std::set<std::string> names;
    for (int n = 1; n <= kLast; ++n) {
        const std::string button = menus::levelButtonName(n);
        EXPECT_TRUE(names.insert(button).second) << levelName(n) << "its button name " << button << " is taken";
        engine::MemorySettingsStore store;
        // The stored level is exactly n, the lowest at which the button has to show, so a button
        // that opens one level too late fails.
        store.set("MaxLevel", n);
        engine::HeadlessSession session(*content_, *registry_, store, {});
        session.start("Levels");
        // The first frame lets the controller show and hide the buttons according to the store;
        // only then does a tap tell anything about them.
        session.runFrame();
        // Inactive objects are included so that a button missing from the scene and one that is
        // merely hidden give different messages. A missing one skips to the next level, so a
        // single run lists every gap.
        if (!session.scene().findIncludingInactive(button)) {
            ADD_FAILURE() << levelName(n) << "no button \"" << button << "\" in content/scenes/levels.json";
            continue;
        }
        EXPECT_TRUE(session.tap(button)) << levelName(n) << "its button " << button << " is hidden at MaxLevel " << n;
        session.runFrame();
        const auto& loads = session.engine().sceneLoads();
        // The first recorded load is "Levels" itself and the second is the button's. The size is
        // tested first because reading loads[1] is only valid when it exists.
        EXPECT_TRUE(loads.size() == 2 && loads[1].scene == "Load_" + std::to_string(n))
            << levelName(n) << "its button " << button << " does not open \"Load_" << n << "\"";
    }
}

// The exit the level's map places has a row for the level, leading to the next level's loading scene or
// back to the level select; the last level's leads back to the level select.
TEST_F(LevelWiring, EveryLevelsExitHasARowAndTheChainGoesOnToTheNextLevel) {
    for (int n = 1; n <= kLast; ++n) {
        engine::MemorySettingsStore store;
        engine::HeadlessSession session(*content_, *registry_, store, {});
        session.start("Level_" + std::to_string(n));
        // The exit is placed by the map's builder, so the objects are searched only after a frame
        // has run.
        session.runFrame();
        int exits = 0;
        for (const auto& o : session.scene().objects()) {
            // An exit is recognised by having a table of next scenes, not by its name, so a new
            // kind of exit is covered as soon as it has one.
            const levels::NextScenes* table = levels::nextScenesOf(*o);
            if (!table) continue;
            ++exits;
            const std::string exit = o->source() ? o->source()->name : o->name();
            const std::string next = table->after(n);
            const std::string following = "Load_" + std::to_string(n + 1);
            // An empty result means that the table has no row for this level. It is handled first,
            // since the later branches would report it as a wrong destination.
            if (next.empty()) {
                ADD_FAILURE() << levelName(n) << "its exit " << exit << " has no row for it (kNextScenes of its class)";
            } else if (n == kLast) {
                EXPECT_EQ(next, "Levels")
                    << levelName(n) << "the last level's exit " << exit << " must return to the level select";
            } else {
                // A level may lead straight on or back to the level select, but it must not skip:
                // from level 3 both "Load_4" and "Levels" pass, while "Load_5" fails.
                EXPECT_TRUE(next == following || next == "Levels")
                    << levelName(n) << "its exit " << exit << " leads to \"" << next << "\", not \"" << following
                    << "\" or \"Levels\"";
            }
        }
        // Without this count a level with no exit would pass, because none of the checks inside
        // the loop would have run.
        EXPECT_EQ(exits, 1) << levelName(n) << "its scene builds " << exits << " exits";
    }
}

TEST_F(LevelWiring, EveryLevelHasItsReplaysAndTheSolversRange) {
    for (int n = 1; n <= kLast; ++n) {
        for (int seed = 1; seed <= solver::SolverOptions::kSeedsPerLevel; ++seed) {
            char name[32];
            // The level is padded to two digits, so level 3 with seed 1 is looked up as
            // "level_03_seed1.txt". Files saved without the zero are not found.
            std::snprintf(name, sizeof name, "level_%02d_seed%d.txt", n, seed);
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(HOPSHOT_TEST_DIR) / "replays" / name))
                << levelName(n) << "no replay tests/replays/" << name << ": build/hopshot-solve --level " << n
                << " --seed " << seed << " --out tests/replays/" << name;
        }
        EXPECT_NO_THROW(solver::parseSolverOptions({"--level", std::to_string(n)}))
            << levelName(n) << "hopshot-solve --level refuses it";
    }
    // One past the last level must be refused, so the solver's upper bound is held from both sides
    // and cannot stay behind or run ahead of the count.
    EXPECT_THROW(solver::parseSolverOptions({"--level", std::to_string(kLast + 1)}), solver::UsageError);
    EXPECT_NE(solver::solverUsage().find("(1.." + std::to_string(kLast) + ")"), std::string::npos)
        << "hopshot-solve's help does not give the levels as 1.." << kLast;
}

}  // namespace
