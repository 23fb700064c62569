// The level builder: which copies a level map yields, where they stand, the variant picks, and the level
// numbers without a map.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using testing_support::Fixture;

namespace {

// Plain stand-ins for every template the builder names; each copy is known by its template's name.
const char* const kTemplates = R"({"templates": [
  {"name": "T1"}, {"name": "T2"}, {"name": "T3"}, {"name": "T4"}, {"name": "T5"}, {"name": "T6"},
  {"name": "P1"}, {"name": "P2"}, {"name": "P3"}, {"name": "Spikes"},
  {"name": "X1"}, {"name": "X2"}, {"name": "X3"}, {"name": "X4"}, {"name": "X5"}, {"name": "X6"}, {"name": "X7"},
  {"name": "X8"}, {"name": "X9"},
  {"name": "G"}, {"name": "G2"}, {"name": "R"}, {"name": "R2"}, {"name": "GR"}, {"name": "GR2"}, {"name": "RED"},
  {"name": "RED2"}, {"name": "S"}, {"name": "S2"}, {"name": "F"}, {"name": "F2"},
  {"name": "SERII"}, {"name": "GELTII"}, {"name": "SIRENEVII"},
  {"name": "D1"}, {"name": "D2"}, {"name": "D3"}, {"name": "D4"}, {"name": "D5"}, {"name": "L1"}, {"name": "L2"}
]})";

const char* const kBuilderFields = R"(
  "Point_1": "P1", "Point_2": "P2", "Point_3": "P3",
  "Block_1": "T1", "Block_2": "T2", "Block_3": "T3", "Block_4": "T4", "Block_5": "T5", "Block_6": "T6",
  "Block_Exit": "X1", "Block_Exit_2": "X2", "Block_Exit_3": "X3", "Block_Exit_4": "X4", "Block_Exit_5": "X5",
  "Block_Exit_6": "X6", "Block_Exit_7": "X7", "Block_Exit_8": "X8", "Block_Exit_9": "X9",
  "Vrag_g": "G", "Vrag_g_v2": "G2", "Vrag_r": "R", "Vrag_r_v2": "R2", "Vrag_gr": "GR", "Vrag_gr_v2": "GR2",
  "Vrag_red": "RED", "Vrag_red_v2": "RED2", "Vrag_sinii": "S", "Vrag_sinii_v2": "S2",
  "Vrag_fioletovii": "F", "Vrag_fioletovii_v2": "F2",
  "Vrag_Serii": "SERII", "Vrag_Geltii": "GELTII", "Vrag_Sirenevii": "SIRENEVII",
  "Derevo": "D1", "Derevo_2": "D2", "Derevo_3": "D3", "Derevo_4": "D4", "Derevo_5": "D5",
  "List_1": "L1", "List_2": "L2", "Shipi": "Spikes")";

/// How long the first frame of the last build took (the whole pass runs in it), in milliseconds.
double lastFirstFrameMs = 0.0;

struct Copy {
    std::string name;
    engine::Vec3 at;
};

/// Opens a scene whose level root stands at `root` (x, y, z) with level number `level`, and returns every
/// object the builder made, in creation order.
std::vector<Copy> build(int level, engine::Vec3 root, std::int64_t clockMs = 1000) {
    Fixture fx;
    fx.templates(kTemplates);
    fx.scene(std::string(R"({"name": "L", "objects": [{"name": "POL", "tag": "POL", "position": [)") +
             std::to_string(root.x) + ", " + std::to_string(root.y) + ", " + std::to_string(root.z) +
             R"(], "collider": {"size": [8, 0.4]}, "behaviours": [{"class": "GenLevel", "fields": {)" + kBuilderFields +
             R"(, "nember_level": )" + std::to_string(level) + "}}]}]}");
    engine::HeadlessConfig config;
    config.clockMs = clockMs;
    fx.start("L", config);
    const auto begin = std::chrono::steady_clock::now();
    fx.run(1);
    lastFirstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    std::vector<Copy> copies;
    for (const auto& object : fx.current().objects())
        if (object->name() != "POL") copies.push_back({object->name(), object->position()});
    return copies;
}

std::map<std::string, int> countByName(const std::vector<Copy>& copies) {
    std::map<std::string, int> counts;
    for (const Copy& c : copies) ++counts[c.name];
    return counts;
}

/// The cell point of (row, column) with the anchor at the origin.
engine::Vec2 cell(int row, int column) {
    return {-2.2f + 0.4f * static_cast<float>(column), 8.0f - 0.4f * static_cast<float>(row)};
}

bool near(engine::Vec3 a, engine::Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

TEST(GenLevel, MapOneBuildsItsTilesEnemiesAndExit) {
    const std::vector<Copy> copies = build(1, {0, 0, 0});
    std::map<std::string, int> counts = countByName(copies);
    const int enemies = counts["G"] + counts["G2"];
    EXPECT_EQ(enemies, 3);
    // 69 tiles of codes 1 to 6, and one more fill tile under each enemy.
    EXPECT_EQ(counts["T1"] + counts["T2"] + counts["T3"] + counts["T4"] + counts["T5"] + counts["T6"], 69 + 3);
    EXPECT_EQ(counts["X1"], 1);
    EXPECT_EQ(copies.size(), 69u + 3u + 3u + 1u);

    std::vector<engine::Vec2> enemyCells;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].name != "G" && copies[i].name != "G2") continue;
        enemyCells.push_back(copies[i].at.xy());
        ASSERT_GT(i, 0u);
        // The fill tile comes first, at the same point.
        EXPECT_EQ(copies[i - 1].name, "T6");
        EXPECT_TRUE(near(copies[i - 1].at, copies[i].at.xy()));
    }
    ASSERT_EQ(enemyCells.size(), 3u);
    EXPECT_TRUE(near({enemyCells[0].x, enemyCells[0].y, 0}, cell(13, 8)));
    EXPECT_TRUE(near({enemyCells[1].x, enemyCells[1].y, 0}, cell(14, 4)));
    EXPECT_TRUE(near({enemyCells[2].x, enemyCells[2].y, 0}, cell(17, 9)));
    for (const Copy& c : copies)
        if (c.name == "X1") {
            EXPECT_TRUE(near(c.at, {0.6f, 3.8f})) << c.at.x << ", " << c.at.y;
        }
}

TEST(GenLevel, CopiesFollowTheMapRowByRowFromTheTopLeft) {
    const std::vector<Copy> copies = build(1, {0, 0, 0});
    ASSERT_FALSE(copies.empty());
    // Map 1's first object is its exit in row 11; its first tile is the left end of row 12 at column 3.
    EXPECT_EQ(copies[0].name, "X1");
    EXPECT_EQ(copies[1].name, "T1");
    EXPECT_TRUE(near(copies[1].at, cell(12, 3)));
    for (std::size_t i = 2; i < copies.size(); ++i) {
        const engine::Vec3 before = copies[i - 1].at;
        const engine::Vec3 now = copies[i].at;
        EXPECT_TRUE(now.y < before.y + 1e-4f && (now.y < before.y - 1e-4f || now.x > before.x - 1e-4f))
            << "copy " << i << " out of reading order";
    }
}

TEST(GenLevel, MapTwentyFivePlacesPointsAndTheExitAboveItsCell) {
    const std::vector<Copy> copies = build(25, {0, 0, 0});
    std::map<std::string, int> counts = countByName(copies);
    EXPECT_EQ(counts["SERII"], 2);
    EXPECT_EQ(counts["P1"], 1);
    EXPECT_EQ(counts["P2"], 1);
    EXPECT_EQ(counts["P3"], 1);
    EXPECT_EQ(counts["X7"], 1);
    for (const Copy& c : copies) {
        if (c.name == "X7") {
            EXPECT_TRUE(near(c.at, cell(9, 3) + engine::Vec2{0, 0.2f}));
        }
        if (c.name == "P1") {
            EXPECT_TRUE(near(c.at, cell(17, 2)));
        }
        if (c.name == "P2") {
            EXPECT_TRUE(near(c.at, cell(9, 8)));
        }
        if (c.name == "P3") {
            EXPECT_TRUE(near(c.at, cell(7, 11)));
        }
    }
    // Points 1 and 2 stand on a fill tile created just before them; point 3 has none.
    for (std::size_t i = 1; i < copies.size(); ++i) {
        if (copies[i].name == "P1" || copies[i].name == "P2") {
            EXPECT_EQ(copies[i - 1].name, "T6");
        }
        if (copies[i].name == "P3") {
            EXPECT_NE(copies[i - 1].name, "T6");
        }
    }
}

TEST(GenLevel, LevelNumbersWithoutAMapBuildNothing) {
    for (int level : {0, -1, 41}) EXPECT_TRUE(build(level, {0, 0, 0}).empty()) << "level " << level;
}

TEST(GenLevel, CopiesStandAtDepthZeroAndFollowTheRoot) {
    const std::vector<Copy> atOrigin = build(1, {0, 0, 0});
    const std::vector<Copy> moved = build(1, {1.5f, -4.0f, -3.0f});
    ASSERT_EQ(atOrigin.size(), moved.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_EQ(moved[i].name.substr(0, 1), atOrigin[i].name.substr(0, 1));
        EXPECT_EQ(moved[i].at.z, 0.0f);
        EXPECT_NEAR(moved[i].at.x - atOrigin[i].at.x, 1.5f, 1e-4f);
        EXPECT_NEAR(moved[i].at.y - atOrigin[i].at.y, -4.0f, 1e-4f);
    }
}

TEST(GenLevel, EachEnemyIsTheBaseOrTheVariantByAClockDraw) {
    std::map<std::string, int> seen;
    for (std::int64_t ms = 1000; ms < 1040; ++ms) {
        std::map<std::string, int> counts = countByName(build(1, {0, 0, 0}, ms));
        EXPECT_EQ(counts["G"] + counts["G2"], 3);
        // One pass runs within one millisecond of the virtual clock, so its draws agree.
        EXPECT_TRUE(counts["G"] == 3 || counts["G2"] == 3) << "at " << ms << " ms";
        seen["G"] += counts["G"];
        seen["G2"] += counts["G2"];
    }
    EXPECT_GT(seen["G"], 0);
    EXPECT_GT(seen["G2"], 0);
}

TEST(GenLevel, TheLargestMapBuildsItsCopiesInOnePass) {
    const std::vector<Copy> copies = build(30, {0, -4, 0});
    EXPECT_EQ(copies.size(), 219u);
    ::testing::Test::RecordProperty("map30_first_frame_ms", std::to_string(lastFirstFrameMs));
}

}  // namespace
