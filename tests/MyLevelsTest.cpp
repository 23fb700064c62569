/*
 * Drives the player's own level list over folder and memory stores, and checks what it shows after
 * saving, replacing, removing, reopening, damage and refusal. Each test builds a store, lays an
 * editor::MyLevels over it and compares entries and names with the designs that went in. The
 * folder tests also read and write the files directly, so the stored form is checked as well as
 * the list's account of it. Reopening means a second store and list on the same folder, once the
 * first pair is out of scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TextFiles.h"
#include "editor/MyLevels.h"
#include "engine/FolderEntryStore.h"
#include "engine/MemoryEntryStore.h"
#include "levels/MapCode.h"
#include "levels/MapRules.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

using testing_support::readText;
using testing_support::writeText;

// Starting from a built-in map gives a design the list accepts, so a refusal comes only from what
// a test changed afterwards.
levels::MapDesign design(int builtIn, const std::string& name) {
    levels::MapDesign d = levels::builtInDesign(builtIn);
    d.name = name;
    return d;
}

// Joins entry and name, as in "level-0001:Tower run", so one comparison covers which levels exist,
// their order and their names.
std::vector<std::string> namesOf(const editor::MyLevels& list) {
    std::vector<std::string> names;
    for (const auto& level : list.levels()) names.push_back(level.entry + ":" + level.design.name);
    return names;
}

void expectSameDesign(const levels::MapDesign& got, const levels::MapDesign& want) {
    EXPECT_EQ(got.cells, want.cells);
    EXPECT_EQ(got.style, want.style);
    EXPECT_EQ(got.name, want.name);
}

// The folder's path is built from dir, so dir must stay declared above it: members are initialised
// in that order.
struct MyLevelsFolder : testing::Test {
    TempFolder dir;
    fs::path folder = dir.path() / "my-levels";
    engine::FolderEntryStore open() { return engine::FolderEntryStore(folder, editor::kMyLevelLimits); }
};

TEST_F(MyLevelsFolder, SavedLevelsComeBackWholeInTheOrderFirstSavedAfterReopening) {
    const levels::MapDesign first = design(3, "Tower run");
    const levels::MapDesign second = design(27, "Night-2");
    std::string firstEntry;
    {
        engine::FolderEntryStore store = open();
        editor::MyLevels list(store);
        firstEntry = list.save(first);
        list.save(design(12, "to be replaced"));
        // The level just saved is the last in the list; its entry is kept so that the next save
        // can go over it.
        const std::string replaced = list.levels().back().entry;
        EXPECT_EQ(list.save(second, replaced), replaced) << "saving under an entry replaces it";
        list.save(design(5, "gone soon"));
        list.remove(list.levels().back().entry);
    }
    engine::FolderEntryStore store = open();
    const editor::MyLevels list(store);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"level-0001:Tower run", "level-0002:Night-2"}));
    ASSERT_EQ(list.levels().size(), 2u);
    expectSameDesign(list.levels()[0].design, first);
    expectSameDesign(list.levels()[1].design, second);
    // find must hand out the list's own element, not a copy, hence the comparison of addresses.
    EXPECT_EQ(list.find(firstEntry), &list.levels()[0]);
    EXPECT_EQ(readText(folder / "level-0001.txt"), levels::encodeMap(first) + "\n") << "one code on a line";
}

// What another program, a full disk or a bad copy can leave where a level should be.
struct Damage {
    const char* name;
    // Called once to write the file and again to check it, so it must give the same bytes each
    // time.
    std::string (*bytes)();
};

std::string goodCode() { return levels::encodeMap(design(8, "Damaged")); }

const Damage kDamages[] = {
    {"Truncated", [] { return goodCode().substr(0, goodCode().size() / 2); }},
    {"WrongChecksum",
     [] {
         std::string code = goodCode();
         // A turns into B and any other character into A, so the code always changes while its
         // length stays the same.
         code[code.size() / 2] = code[code.size() / 2] == 'A' ? 'B' : 'A';
         return code;
     }},
    {"BinaryJunk",
     [] {
         // The junk holds a zero byte, so the length is given: built from the bare pointer, the
         // string would end after four bytes. The 1 taken off is the literal's own terminator.
         constexpr char kJunk[] = "\x7f\x45LF\0\x01\x02\xff\xfe junk";
         return std::string(kJunk, sizeof kJunk - 1);
     }},
    {"Empty", [] { return std::string(); }},
    {"TwoCodes", [] { return goodCode() + "\n" + goodCode() + "\n"; }},
    {"Oversized", [] { return std::string(editor::kMyLevelLimits.maxBytes + 1, 'A'); }},
    {"BrokenRules",
     [] {
         levels::MapDesign noExit = design(8, "No exit");
         for (auto& row : noExit.cells)
             for (float& cell : row)
                 if (cell >= 50 && cell <= 58) cell = 0;
         return levels::encodeMap(noExit, 0);
     }},
};

class MyLevelsDamage : public testing::TestWithParam<Damage> {};

// The middle one of three levels is overwritten, so a reader that gives up at the damage would
// lose "After" and fail.
TEST_P(MyLevelsDamage, ADamagedLevelLosesOnlyItselfAndTheSettingsBesideItStayAsTheyWere) {
    TempFolder dir;
    const fs::path folder = dir.path() / "my-levels";
    const std::string settings = "MaxLevel=7\nSchet=12\n";
    writeText(dir.path() / "settings.txt", settings);
    {
        engine::FolderEntryStore store(folder, editor::kMyLevelLimits);
        editor::MyLevels list(store);
        list.save(design(2, "Before"));
        list.save(design(4, "Hurt"));
        list.save(design(6, "After"));
    }
    writeText(folder / "level-0002.txt", GetParam().bytes());

    // Capturing starts before the store is built, so a warning counts whether it comes from
    // opening the store or from building the list.
    testing::internal::CaptureStderr();
    engine::FolderEntryStore store(folder, editor::kMyLevelLimits);
    editor::MyLevels list(store);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"level-0001:Before", "level-0003:After"}));
    EXPECT_NE(log.find("level-0002"), std::string::npos) << "the warning names it: " << log;
    testing::internal::CaptureStderr();
    const editor::MyLevels again(store);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "named once a run";
    EXPECT_EQ(namesOf(again), namesOf(list));
    // The list shows two levels, yet the next number is 4: a number taken from the count would be
    // 3, which "After" holds.
    EXPECT_EQ(list.save(design(9, "New")), "level-0004") << "a new level never goes over the damaged one";
    EXPECT_EQ(readText(folder / "level-0002.txt"), GetParam().bytes()) << "left as it was";
    EXPECT_EQ(readText(dir.path() / "settings.txt"), settings);
}

// GoogleTest takes only letters, digits and underscores in these names, so a Damage name must have
// no spaces.
INSTANTIATE_TEST_SUITE_P(Damages, MyLevelsDamage, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MyLevels, WhatCannotBeSavedSaysWhyInOneSentenceAndChangesNothing) {
    // Room for two levels only, so the list is full after "One" and "Two".
    engine::MemoryEntryStore store({2, editor::kMyLevelLimits.maxBytes});
    editor::MyLevels list(store);
    list.save(design(1, "One"));

    levels::MapDesign twoExits = design(1, "Two exits");
    twoExits.cells[5][3] = 50;
    levels::MapDesign badName = design(1, "no/slash");
    const struct {
        const char* name;
        levels::MapDesign design;
        const char* says;
    } cases[] = {
        {"rules", twoExits, "cannot be saved"},
        {"name", badName, "cannot be saved"},
    };
    // ADD_FAILURE lets the loop go on to the next case; an exception of another type is not caught
    // here and fails the test.
    for (const auto& c : cases) {
        try {
            list.save(c.design);
            ADD_FAILURE() << c.name << " was saved";
        } catch (const editor::MyLevelsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // Getting level-0002 here, checked below, shows that the two refused saves used up no entry.
    list.save(design(2, "Two"));
    try {
        list.save(design(3, "Three"));
        ADD_FAILURE() << "a full list took another level";
    } catch (const editor::MyLevelsError& e) {
        EXPECT_NE(std::string(e.what()).find("delete one first"), std::string::npos) << e.what();
    }
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"level-0001:One", "level-0002:Two"}));
    EXPECT_EQ(list.save(design(3, "Three"), "level-0001"), "level-0001") << "a full list still replaces";
}

}  // namespace
