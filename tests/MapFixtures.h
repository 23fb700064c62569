#pragma once

// Small maps made at run time for the clear check's tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

#include "levels/LevelMaps.h"
#include "levels/MapCode.h"
#include "levels/MapRules.h"

/// A floor across the map on row 12 with solid ground under it, and what `extra` places on top.
inline levels::MapDesign fixture(std::initializer_list<std::tuple<int, int, int>> extra) {
    levels::MapDesign design;
    design.name = "fixture";
    auto& cells = design.cells;
    for (int c = 0; c < levels::kMapColumns; ++c) {
        cells[12][c] = c == 0 ? 1.0f : c == levels::kMapColumns - 1 ? 2.0f : 3.0f;
        for (int r = 13; r < levels::kMapRows; ++r)
            cells[r][c] = c == 0 ? 4.0f : c == levels::kMapColumns - 1 ? 5.0f : 6.0f;
    }
    for (const auto& [row, column, code] : extra) cells[row][column] = static_cast<float>(code);
    EXPECT_TRUE(levels::mapFaults(cells).empty()) << levels::mapFaults(cells).front().reason;
    return design;
}

/// The character starts on row 11 in column 4; the exit stands five cells to his right, past a step of two
/// tiles that he has to jump onto.
inline levels::MapDesign flatRun() { return fixture({{11, 9, 50}, {11, 6, 1}, {11, 7, 2}}); }
/// The exit on a ledge eight rows above the floor, with nothing to climb: no jump reaches it.
inline levels::MapDesign exitOutOfReach() { return fixture({{3, 9, 50}, {4, 8, 1}, {4, 9, 3}, {4, 10, 2}}); }
/// The same with two walkers on the floor beside him, which kill him now and then.
inline levels::MapDesign exitOutOfReachPastWalkers() {
    return fixture({{3, 9, 50}, {4, 8, 1}, {4, 9, 3}, {4, 10, 2}, {11, 8, 8}, {11, 10, 8}});
}
