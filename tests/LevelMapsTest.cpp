/*
 * Checks the built-in level maps cell by cell, against a hand-written summary, against the shared
 * map rules and against drawing rules of its own. Most tests walk every cell through code(), which
 * also answers for places off the grid, so neighbour checks need no bounds tests. Small predicates
 * sort the codes into groups, and where() puts the map and cell in front of a failure. Two maps
 * are compared with a full layout, the number of copies a build makes is pinned, and the start
 * cells in the content folder are checked against the maps they belong to.
 */
#include "levels/LevelMaps.h"
#include "levels/MapRules.h"
#include "levels/MapCode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using levels::builtInMap;
using levels::isTileless;
using levels::kMapColumns;
using levels::kMapCount;
using levels::kMapRows;
using levels::LevelMap;
using levels::pairsWithFill;

// One row per map: what each level must hold. exitCode 0 means no exit (a spare map).
struct MapSummary {
    // Rows and columns count from 0, and the two maps go from a cell code to how often it occurs.
    // Map 1's entry, for example, asks for exit 50 at row 11, column 7, row 11 as the highest used
    // row, and three cells of code 7. When points is true, codes 88, 89 and 90 must occur once
    // each; when false, not at all.
    int map;
    int exitCode;
    int exitRow;
    int exitColumn;
    int topRow;
    std::map<int, int> enemies;
    int spikes;
    bool points;
    std::map<int, int> scenery;
};

// The entries stand in map order without gaps, because the first test looks up map n at index n -
// 1. A map's enemy and scenery lists must be complete: a code that is left out counts as a
// mismatch if the map holds it.
const std::vector<MapSummary> kSummary = {
    {1, 50, 11, 7, 11, {{7, 3}}, 0, false, {}},
    {2, 50, 13, 8, 11, {{7, 1}, {8, 3}}, 0, false, {{84, 1}}},
    {3, 50, 7, 8, 7, {{7, 3}, {8, 2}}, 0, false, {{84, 2}, {85, 1}}},
    {4, 51, 11, 5, 9, {{9, 2}, {10, 1}}, 0, false, {{80, 1}, {81, 7}, {82, 6}}},
    {5, 51, 7, 7, 7, {{8, 1}, {9, 2}, {10, 2}}, 0, false, {{83, 1}}},
    {6, 51, 5, 4, 5, {{8, 2}, {9, 2}, {10, 3}}, 0, false, {{80, 1}, {81, 1}, {82, 2}, {83, 1}}},
    {7, 52, 9, 3, 7, {{8, 1}, {10, 1}, {11, 3}}, 0, false, {}},
    {8, 52, 3, 5, 3, {{8, 2}, {9, 1}, {10, 1}, {11, 4}, {12, 1}}, 0, false, {}},
    {9, 52, 5, 4, 5, {{7, 1}, {9, 2}, {11, 1}, {12, 4}}, 0, false, {}},
    {10, 53, 11, 5, 11, {{7, 1}, {9, 1}, {11, 1}, {14, 1}}, 0, false, {{86, 1}}},
    {11, 53, 13, 9, 13, {{14, 3}}, 0, false, {{86, 2}}},
    {12, 53, 11, 3, 11, {{13, 2}, {14, 2}}, 0, false, {{86, 2}}},
    {13, 53, 7, 7, 7, {{13, 1}, {14, 4}}, 0, false, {{86, 1}}},
    {14, 53, 1, 5, 1, {{13, 5}}, 0, false, {{86, 4}}},
    {15, 54, 3, 5, 3, {{7, 1}, {9, 1}, {11, 1}, {13, 1}, {15, 1}}, 0, false, {{86, 1}}},
    {16, 54, 7, 7, 7, {{15, 3}}, 0, false, {}},
    {17, 54, 11, 9, 5, {{15, 3}, {16, 1}}, 0, false, {}},
    {18, 55, 5, 7, 5, {{7, 1}, {9, 1}, {11, 1}, {13, 1}, {15, 1}, {17, 1}}, 0, false, {}},
    {19, 55, 7, 10, 7, {{17, 1}, {18, 2}}, 0, false, {}},
    {20, 55, 17, 10, 7, {{17, 3}, {18, 1}}, 0, false, {}},
    {21, 55, 11, 5, 9, {{17, 1}, {18, 4}}, 0, false, {}},
    {22, 55, 1, 1, 1, {{8, 1}, {10, 1}, {12, 1}, {14, 1}, {16, 1}, {18, 1}}, 1, false, {}},
    {23, 56, 7, 8, 7, {{15, 1}, {16, 1}, {18, 2}}, 2, false, {}},
    {24, 56, 5, 6, 5, {{15, 2}, {16, 1}, {17, 1}, {18, 2}}, 3, false, {}},
    {25, 56, 9, 3, 7, {{19, 2}}, 0, true, {}},
    {26, 56, 9, 3, 8, {{19, 1}, {20, 2}}, 0, true, {}},
    {27, 56, 7, 7, 7, {{19, 1}, {20, 4}}, 0, true, {}},
    {28, 56, 6, 3, 6, {{19, 4}, {20, 2}}, 0, true, {}},
    {29, 56, 3, 1, 3, {{19, 3}, {20, 3}}, 3, true, {}},
    {30, 56, 1, 1, 1, {{19, 1}, {20, 5}}, 5, true, {}},
    {31, 57, 9, 8, 9, {{21, 3}}, 0, true, {}},
    {32, 57, 7, 8, 7, {{21, 4}}, 0, true, {}},
    {33, 57, 7, 4, 7, {{21, 4}}, 0, true, {}},
    {34, 57, 7, 9, 7, {{21, 4}}, 2, true, {}},
    {35, 57, 5, 4, 5, {{21, 5}}, 5, true, {}},
    {36, 58, 11, 2, 11, {{22, 2}, {23, 1}}, 0, true, {}},
    {37, 58, 9, 7, 9, {{22, 4}, {23, 1}}, 0, true, {}},
    {38, 58, 5, 5, 5, {{22, 3}, {23, 1}}, 2, true, {}},
    {39, 58, 1, 7, 1, {{22, 4}, {23, 1}}, 5, true, {}},
    {40, 0, -1, -1, 1, {{10, 1}, {18, 1}}, 0, true, {}},
};

constexpr int kSpikes = 87;
// Lies outside the cell codes, so the space under the last row counts neither as empty nor as a
// tile.
constexpr int kBelowGrid = -1;

// Tops and sides only. Plain fill (6) is left out, so nothing that needs a floor may stand
// directly on it.
bool isSolid(int v) { return v >= 1 && v <= 5; }
bool isSide(int v) { return v == 4 || v == 5; }
bool isExit(int v) { return levels::isExitCode(v); }
bool isEnemy(int v) { return v >= 7 && v <= 23; }
bool isScenery(int v) { return v >= 80 && v <= 86; }
// These two scenery codes may hang in the air; the rest of the scenery has to stand on a floor and
// needs headroom.
bool isLeaf(int v) { return v == 81 || v == 82; }
bool isTree(int v) { return isScenery(v) && !isLeaf(v); }

// True for the tile codes and for an object that has a fill tile drawn behind it, such as code 7
// inside the ground of map 1.
bool drawsTile(int v) { return (v >= 1 && v <= 6) || pairsWithFill(v); }

// Reads a cell as a whole number and takes any position. The row is tested against the bottom
// first, so below the grid the answer is the floor in any column; above it or beside it the answer
// is 0, empty. The cast drops fractions, so 6.5 would read as 6 here, and only the shared map
// rules can catch such a value.
int code(const LevelMap& m, int row, int column) {
    if (row >= kMapRows) return kBelowGrid;  // the wide floor under the grid
    if (row < 0 || column < 0 || column >= kMapColumns) return 0;
    return static_cast<int>(m[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

bool standsOnFloor(const LevelMap& m, int row, int column) {
    const int below = code(m, row + 1, column);
    return isSolid(below) || below == kBelowGrid;
}

std::string where(int map, int row, int column) {
    std::ostringstream s;
    s << "map " << map << " row " << row << " column " << column << ": ";
    return s.str();
}

// Takes a plain function pointer, which a lambda without captures also converts to. Codes that do
// not occur get no entry, so the result compares directly with a summary list.
std::map<int, int> countCodes(const LevelMap& m, bool (*select)(int)) {
    std::map<int, int> counts;
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c)
            if (select(code(m, r, c))) ++counts[code(m, r, c)];
    return counts;
}

// An empty map gives kMapRows, which no summary row can match by accident.
int topUsedRow(const LevelMap& m) {
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c)
            if (code(m, r, c) != 0) return r;
    return kMapRows;
}

std::string describe(const std::map<int, int>& counts) {
    std::ostringstream s;
    for (const auto& [value, count] : counts) s << value << " x" << count << "  ";
    return s.str();
}

TEST(LevelMaps, SummaryTableListsEveryMapOnce) {
    // Stops the test on a wrong size, since the loop below indexes the table by map number.
    ASSERT_EQ(kSummary.size(), static_cast<std::size_t>(kMapCount));
    for (int n = 1; n <= kMapCount; ++n) EXPECT_EQ(kSummary[static_cast<std::size_t>(n - 1)].map, n);
}

TEST(LevelMaps, EveryMapMatchesItsSummaryRow) {
    for (const MapSummary& want : kSummary) {
        const LevelMap& m = builtInMap(want.map);
        SCOPED_TRACE("map " + std::to_string(want.map));
        std::vector<std::pair<int, int>> exits;
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c)
                if (isExit(code(m, r, c))) exits.emplace_back(r, c);
        if (want.exitCode == 0) {
            EXPECT_TRUE(exits.empty()) << "map " << want.map << " must hold no exit";
        } else {
            // Must stop the test rather than go on, because the next line reads the first exit.
            ASSERT_EQ(exits.size(), 1u) << "map " << want.map << " must hold exactly one exit";
            EXPECT_EQ(exits[0], std::make_pair(want.exitRow, want.exitColumn)) << "exit cell";
            EXPECT_EQ(code(m, want.exitRow, want.exitColumn), want.exitCode) << "exit code";
        }
        EXPECT_EQ(topUsedRow(m), want.topRow) << "topmost used row";
        EXPECT_EQ(countCodes(m, isEnemy), want.enemies)
            << "enemy codes: " << describe(countCodes(m, isEnemy)) << "want " << describe(want.enemies);
        // Indexing the temporary result adds a zero when the map has no spikes, so both cases
        // compare as numbers.
        EXPECT_EQ(countCodes(m, [](int v) { return v == kSpikes; })[kSpikes], want.spikes) << "spikes";
        const auto points = countCodes(m, [](int v) { return v >= 88 && v <= 90; });
        const std::map<int, int> wantPoints =
            want.points ? std::map<int, int>{{88, 1}, {89, 1}, {90, 1}} : std::map<int, int>{};
        EXPECT_EQ(points, wantPoints) << "trigger points: " << describe(points);
        EXPECT_EQ(countCodes(m, isScenery), want.scenery)
            << "scenery codes: " << describe(countCodes(m, isScenery)) << "want " << describe(want.scenery);
    }
}

// Every value a whole-number code, row 0 empty, the exits, the filled space around the codes on a fill tile,
// no hole beside the codes without a tile, spikes under a ceiling: the rules the editor and the decoder
// check too.
TEST(LevelMaps, EveryMapKeepsTheMapRules) {
    // Each fault becomes its own failure, so one run lists every broken cell of every map. A fault
    // of the map as a whole carries row and column -1.
    for (int n = 1; n <= kMapCount; ++n)
        for (const levels::MapFault& fault : levels::mapFaults(builtInMap(n), levels::exitsRequired(n)))
            ADD_FAILURE() << where(n, fault.row, fault.column) << fault.reason;
}

TEST(LevelMaps, OnlyTheSpareMapsHoldNoExit) {
    for (int n = 1; n <= kMapCount; ++n) EXPECT_EQ(levels::exitsRequired(n), n == kMapCount ? 0 : 1) << "map " << n;
    // Asking the last map for an exit has to produce a fault, which shows that the count passed in
    // is really used.
    EXPECT_FALSE(levels::mapFaults(builtInMap(kMapCount), 1).empty()) << "the last map is held to one exit";
}

// Map 1 with one change each, and the cell the rules must name for it (-1, -1: the map as a whole).
TEST(LevelMaps, TheRulesNameTheOffendingCellAndWhy) {
    struct Case {
        const char* what;
        int row, column;
        float value;
        int faultRow, faultColumn;
        const char* reason;
    };
    // Cell 15, 6 of map 1 is plain fill with fill around it, so code 8 there makes a hole. Cell
    // 12, 10 is open space to the right of a top's end, so code 7 there has a fill tile open to
    // the air. Writing 0 at 11, 7 removes the only exit, while 51 at 10, 1 adds a second.
    const Case cases[] = {
        {"no code", 15, 6, 42.0f, 15, 6, "no cell code"},
        {"a fraction", 15, 6, 6.5f, 15, 6, "no cell code"},
        {"top row", 0, 3, 84.0f, 0, 3, "top row"},
        {"second exit", 10, 1, 51.0f, -1, -1, "exactly one exit, it has 2"},
        {"no exit", 11, 7, 0.0f, -1, -1, "exactly one exit, it has 0"},
        {"enemy tile beside empty space", 12, 10, 7.0f, 12, 10, "four sides"},
        {"tileless beside fill", 15, 6, 8.0f, 15, 6, "hole beside filled space"},
        {"spikes under fill", 19, 6, 87.0f, 19, 6, "under a solid tile"},
    };
    for (const Case& c : cases) {
        LevelMap m = builtInMap(1);
        m[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = c.value;
        const auto faults = levels::mapFaults(m);
        ASSERT_FALSE(faults.empty()) << c.what;
        bool named = false;
        // One change may break several rules, so the expected fault may come anywhere in the list;
        // its cell and part of its text must match together.
        for (const auto& f : faults)
            named |= f.row == c.faultRow && f.column == c.faultColumn && f.reason.find(c.reason) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": first fault " << faults[0].row << "," << faults[0].column << " "
                           << faults[0].reason;
    }
}

// The last two rows must draw a tile in each column apart from the listed holes. Plain fill and
// objects on a fill tile count as ground here, which isSolid alone would refuse.
TEST(LevelMaps, BottomRowsAreGround) {
    // Columns left open in both bottom rows: a hole down to the wide floor.
    const std::map<int, int> holes = {{2, 11}, {7, 11}, {10, 0}};
    for (int n = 1; n <= kMapCount; ++n) {
        const LevelMap& m = builtInMap(n);
        for (int c = 0; c < kMapColumns; ++c) {
            const bool hole = holes.count(n) > 0 && holes.at(n) == c;
            for (int r : {18, 19}) {
                if (hole) {
                    EXPECT_EQ(code(m, r, c), 0) << where(n, r, c) << "hole must be empty";
                } else {
                    EXPECT_TRUE(drawsTile(code(m, r, c))) << where(n, r, c) << "ground row needs a tile";
                }
            }
        }
    }
}

// In a top, 1 is the left end, 3 the middle and 2 the right end. Beyond the grid's edge code()
// gives 0, so a top cannot run off either side.
TEST(LevelMaps, TopsRunFromALeftEndToARightEnd) {
    for (int n = 1; n <= kMapCount; ++n) {
        const LevelMap& m = builtInMap(n);
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c) {
                const int v = code(m, r, c);
                if (v == 1 || v == 3) {
                    const int right = code(m, r, c + 1);
                    EXPECT_TRUE(right == 3 || right == 2) << where(n, r, c) << "top not closed by a right end";
                }
                if (v == 3 || v == 2) {
                    const int left = code(m, r, c - 1);
                    // A top may also start against a side instead of its own left end. In row 16
                    // of map 25 the 3 in column 8 follows the 5 in column 7.
                    EXPECT_TRUE(left == 1 || left == 3 || isSide(left))
                        << where(n, r, c) << "top without a left end or side";
                }
            }
    }
}

// Following a side upwards must lead to the matching end: 4 to a left end, 5 to a right end. In
// map 1, column 3, the 4s of rows 13 to 15 hang from the 1 in row 12.
TEST(LevelMaps, SidesHangFromTheEndsOfTops) {
    for (int n = 1; n <= kMapCount; ++n) {
        const LevelMap& m = builtInMap(n);
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c) {
                const int v = code(m, r, c);
                if (!isSide(v)) continue;
                const int above = code(m, r - 1, c);
                const int end = v == 4 ? 1 : 2;
                EXPECT_TRUE(above == end || above == v)
                    << where(n, r, c) << "side " << v << " not under " << end << " or " << v;
                // A side in the last row passes, since the floor under the grid reads as -1 and
                // not as 0.
                EXPECT_NE(code(m, r + 1, c), 0) << where(n, r, c) << "side ends in the air";
            }
    }
}

// The maps close plain fill (6) too, as the rules close the codes on a fill tile; spikes and trigger
// points on a fill tile stand on a floor.
TEST(LevelMaps, FilledCellsAreClosedOnAllFourSides) {
    for (int n = 1; n <= kMapCount; ++n) {
        const LevelMap& m = builtInMap(n);
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c) {
                const int v = code(m, r, c);
                if (v == 6) {
                    // The bottom row is closed by the floor under the grid, but the left and right
                    // edges read as empty, so plain fill in the first or last column would fail.
                    const bool closed = code(m, r - 1, c) != 0 && code(m, r + 1, c) != 0 && code(m, r, c - 1) != 0 &&
                                        code(m, r, c + 1) != 0;
                    EXPECT_TRUE(closed) << where(n, r, c) << "filled cell open to empty space";
                }
                if (v == kSpikes || v == 88 || v == 89) {
                    EXPECT_TRUE(standsOnFloor(m, r, c)) << where(n, r, c) << "code " << v << " not on a floor";
                }
            }
    }
}

TEST(LevelMaps, TilelessCodesStandInOpenSpace) {
    for (int n = 1; n <= kMapCount; ++n) {
        const LevelMap& m = builtInMap(n);
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c) {
                const int v = code(m, r, c);
                if (!isTileless(v)) continue;
                // Exits, trees and other tileless codes need a top, a side or the floor under the
                // grid directly below them; plain fill is not enough.
                if (!isLeaf(v)) {
                    EXPECT_TRUE(standsOnFloor(m, r, c)) << where(n, r, c) << "code " << v << " stands on nothing";
                }
                if (isExit(v) || isTree(v)) {
                    // Only a drawn tile blocks the headroom, so another tileless object may sit in
                    // the cell above.
                    EXPECT_FALSE(drawsTile(code(m, r - 1, c))) << where(n, r, c) << "code " << v << " has no headroom";
                }
            }
    }
}

// Goes through the numbers up to 90 and skips those that are no cell code, so a newly accepted
// code in that range fails until some map uses it.
TEST(LevelMaps, EveryCodeIsUsedSomewhere) {
    std::set<int> used;
    for (int n = 1; n <= kMapCount; ++n)
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c) used.insert(code(builtInMap(n), r, c));
    for (int v = 1; v <= 90; ++v)
        if (levels::isCellCode(static_cast<float>(v))) {
            EXPECT_TRUE(used.count(v) > 0) << "code " << v << " occurs in no map";
        }
}

// Puts the given rows into an empty map from firstRow down; cells not given stay 0. Nothing checks
// the bounds, so the rows must fit the grid: nine rows from row 11 fill rows 11 to 19.
LevelMap fromRows(int firstRow, const std::vector<std::vector<int>>& rows) {
    LevelMap m{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            m[static_cast<std::size_t>(firstRow) + i][j] = static_cast<float>(rows[i][j]);
    return m;
}

void expectSameMap(int n, const LevelMap& want) {
    // Compares the rows above the layout too, so a stray code higher up in the built-in map is
    // also reported.
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c)
            EXPECT_EQ(code(builtInMap(n), r, c), code(want, r, c)) << where(n, r, c) << "differs from the layout";
}

TEST(LevelMaps, FirstLevelAndFirstPointLevelHaveTheirExactLayout) {
    expectSameMap(1, fromRows(11, {
                                      {0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0},
                                      {0, 0, 0, 1, 3, 3, 3, 3, 3, 2, 0, 0},
                                      {0, 0, 0, 4, 6, 6, 6, 6, 7, 5, 0, 0},
                                      {0, 0, 0, 4, 7, 1, 3, 3, 3, 3, 2, 0},
                                      {0, 0, 0, 4, 6, 4, 6, 6, 6, 6, 5, 0},
                                      {0, 0, 1, 3, 3, 3, 3, 3, 2, 6, 5, 0},
                                      {0, 0, 4, 6, 6, 6, 6, 6, 5, 7, 5, 0},
                                      {1, 3, 3, 3, 3, 2, 6, 6, 1, 3, 3, 2},
                                      {4, 6, 6, 6, 6, 5, 6, 6, 4, 6, 6, 5},
                                  }));
    expectSameMap(25, fromRows(7, {
                                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 19, 0, 90},
                                      {0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 2},
                                      {0, 0, 19, 56, 0, 0, 0, 4, 89, 6, 6, 5},
                                      {0, 0, 1, 3, 3, 3, 3, 3, 2, 6, 6, 5},
                                      {0, 0, 4, 6, 6, 6, 6, 6, 5, 6, 6, 5},
                                      {0, 0, 4, 6, 6, 1, 3, 3, 3, 2, 6, 5},
                                      {0, 0, 4, 6, 6, 4, 6, 6, 6, 5, 6, 5},
                                      {0, 1, 3, 3, 3, 3, 3, 2, 6, 5, 6, 5},
                                      {0, 4, 6, 6, 6, 6, 6, 5, 6, 5, 6, 5},
                                      {1, 3, 3, 2, 6, 6, 6, 5, 3, 3, 2, 5},
                                      {4, 6, 88, 5, 6, 6, 6, 5, 6, 6, 5, 5},
                                      {4, 1, 3, 3, 3, 2, 6, 5, 3, 3, 3, 2},
                                      {4, 4, 6, 6, 6, 5, 6, 5, 6, 6, 6, 5},
                                  }));
}

struct Copies {
    int tiles = 0;
    int total = 0;
};

// What the level builder copies for a map: one object per code, two where an object stands on a fill tile.
Copies copiesOf(const LevelMap& m) {
    Copies copies;
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            const int v = code(m, r, c);
            if (drawsTile(v)) ++copies.tiles;
            // An object on a fill tile adds one tile and two to the total, a tileless object adds
            // no tile and one to the total. The total less the tiles is therefore the number of
            // objects: in map 30, 219 - 204 = 15, made up of six enemies, five spikes, three
            // trigger points and the exit.
            if (v != 0) copies.total += pairsWithFill(v) ? 2 : 1;
        }
    return copies;
}

TEST(LevelMaps, MapThirtyIsTheLargestBuildAndMapElevenTheSmallest) {
    EXPECT_EQ(copiesOf(builtInMap(30)).total, 219);
    EXPECT_EQ(copiesOf(builtInMap(30)).tiles, 204);
    EXPECT_EQ(copiesOf(builtInMap(11)).total, 56);
    for (int n = 1; n <= kMapCount; ++n) {
        // The two record maps are skipped because the comparisons are strict, which also rules out
        // a tie with either. A change to any map that alters its count beyond these limits means
        // new numbers here.
        if (n == 30 || n == 11) continue;
        EXPECT_LT(copiesOf(builtInMap(n)).total, 219) << "map " << n;
        EXPECT_GT(copiesOf(builtInMap(n)).total, 56) << "map " << n;
    }
}

TEST(LevelStarts, EveryLevelStartsInOpenSpaceOnAFloor) {
    std::ifstream file(std::string(HOPSHOT_CONTENT_DIR) + "/levels/starts.json");
    ASSERT_TRUE(file) << "content/levels/starts.json missing";
    const nlohmann::json starts = nlohmann::json::parse(file);
    // With the size equal to the number of maps and each number from 1 up present as a key, the
    // file can hold no extra entry.
    EXPECT_EQ(starts.size(), static_cast<std::size_t>(kMapCount));
    for (int n = 1; n <= kMapCount; ++n) {
        const std::string key = std::to_string(n);
        // Must come before the lookup: the JSON is const, and indexing a const object with a
        // missing key is undefined.
        ASSERT_TRUE(starts.contains(key)) << "no start for level " << n;
        const int r = starts[key].at(0).get<int>();
        const int c = starts[key].at(1).get<int>();
        // Off the grid code() can answer 0, so a start at row -1 would pass as open space without
        // this check.
        ASSERT_TRUE(r >= 0 && r < kMapRows && c >= 0 && c < kMapColumns) << where(n, r, c) << "start off the grid";
        EXPECT_EQ(code(builtInMap(n), r, c), 0) << where(n, r, c) << "start cell not open space";
        EXPECT_TRUE(standsOnFloor(builtInMap(n), r, c)) << where(n, r, c) << "start cell has no floor";
        // Hands the start to the shared rules as well, so the map and its start cell must hold
        // together and not just each alone.
        EXPECT_TRUE(levels::mapFaults(builtInMap(n), levels::exitsRequired(n), levels::MapCell{r, c}).empty())
            << where(n, r, c) << "the map's rules with its own start";
    }
    // A map of a look starts the hero where the look's level scene does: its first level's start.
    for (int s = 0; s < levels::kMapStyles; ++s) {
        const nlohmann::json& start = starts[std::to_string(levels::kStyleFirstLevel[s])];
        EXPECT_EQ(levels::styleStart(s).row, start.at(0).get<int>()) << "look " << s;
        EXPECT_EQ(levels::styleStart(s).column, start.at(1).get<int>()) << "look " << s;
    }
}

}  // namespace
