// The map code: every built-in map's code gives the map back, and a code that is not one is refused with
// the reason, before anything is built.

#include "levels/MapCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/LevelCount.h"
#include "levels/MapRules.h"

namespace {

using levels::decodeMap;
using levels::encodeMap;
using levels::MapCodeError;

std::string codeOf(int n) { return encodeMap(levels::builtInDesign(n), levels::exitsRequired(n)); }

TEST(MapCode, EveryBuiltInMapComesBackFromItsCode) {
    std::vector<std::size_t> lengths;
    for (int n = 1; n <= levels::kMapCount; ++n) {
        const std::string code = codeOf(n);
        lengths.push_back(code.size());
        EXPECT_TRUE(
            std::all_of(code.begin(), code.end(),
                        [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_'; }))
            << "map " << n << ": " << code;
        const levels::MapDesign back = decodeMap(code, levels::exitsRequired(n));
        EXPECT_EQ(back.cells, levels::builtInMap(n)) << "map " << n;
        EXPECT_EQ(back.style, levels::styleOfLevel(n)) << "map " << n;
        EXPECT_EQ(back.name, "Level " + std::to_string(n));
        EXPECT_EQ(encodeMap(back, levels::exitsRequired(n)), code) << "map " << n << ": one code for one design";
    }
    EXPECT_LE(*std::max_element(lengths.begin(), lengths.end()), levels::kMaxMapCodeLength);
}

// What a level scene looks and sounds like: its background, its floor's tile set and its music.
std::string lookOf(const std::string& scene) {
    std::ifstream file(std::string(HOPSHOT_CONTENT_DIR) + "/scenes/" + scene + ".json");
    EXPECT_TRUE(file) << scene;
    const nlohmann::json json = nlohmann::json::parse(file);
    std::string look = json.at("music").get<std::string>();
    for (const auto& object : json.at("objects"))
        if (object.contains("sprite")) look += " " + object.at("sprite").at("name").get<std::string>();
    return look;
}

// A code's look is the scene of its run's first level: every level looks as the first of its run, and
// the runs' first levels all look different.
TEST(MapCode, EachLookIsARunOfLevelScenes) {
    std::set<std::string> looks;
    for (int s = 0; s < levels::kMapStyles; ++s) {
        EXPECT_EQ(levels::styleOfLevel(levels::kStyleFirstLevel[s]), s);
        looks.insert(lookOf(levels::styleScene(s)));
    }
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(levels::kMapStyles));
    for (int n = 1; n <= game::kLevelCount; ++n)
        EXPECT_EQ(lookOf("Level_" + std::to_string(n)), lookOf(levels::styleScene(levels::styleOfLevel(n))))
            << "Level_" << n << " is not in the look of its run";
}

// A busy map packs within the bound: 30 codes, no two equal cells side by side, the longest name.
TEST(MapCode, AMapOfManyCodesStaysWithinTheBound) {
    levels::MapDesign busy;
    busy.name = std::string(levels::kMaxMapNameLength, 'x');
    busy.style = 4;
    // Rows of solid tiles 1..5 in turn with tile-less codes alternating in open rows above them.
    const int open[] = {8, 10, 12, 14, 16, 18, 19, 23, 51, 52, 53, 54, 55, 56, 57, 58, 80, 81, 82, 83, 84, 85, 86, 90};
    std::size_t k = 0;
    for (std::size_t r = 1; r < levels::kMapRows; ++r)
        for (std::size_t c = 0; c < levels::kMapColumns; ++c) {
            if (r % 2 == 1) busy.cells[r][c] = static_cast<float>(open[k++ % std::size(open)]);
            else busy.cells[r][c] = static_cast<float>(1 + (r + c) % 5);
        }
    for (std::size_t r = 1; r < levels::kMapRows; ++r)
        for (float& v : busy.cells[r])
            if (levels::isExitCode(static_cast<int>(v))) v = 0;
    busy.cells[1][0] = 50;
    ASSERT_TRUE(levels::mapFaults(busy.cells).empty()) << levels::mapFaults(busy.cells)[0].reason;
    const std::string code = encodeMap(busy);
    EXPECT_LE(code.size(), levels::kMaxMapCodeLength) << code;
    EXPECT_EQ(decodeMap(code).cells, busy.cells);
}

TEST(MapCode, ACodeThatIsNoneIsRefusedWithItsReason) {
    const std::string one = codeOf(1);
    std::string flipped = one;
    flipped[one.size() / 2] = flipped[one.size() / 2] == 'A' ? 'B' : 'A';
    const std::string head(8, '\0');  // style 0, no name, an alphabet of 0 alone
    struct Case {
        const char* what;
        std::string code;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"truncated", one.substr(0, one.size() - 4), "checksum"},
        {"one character", one.substr(0, 2), "cut short"},
        {"wrong checksum", flipped, "checksum"},
        {"wrong version", "2" + one.substr(1), "another version"},
        {"too long", one + std::string(levels::kMaxMapCodeLength, 'A'), "longer than 400"},
        {"a character no code has", one.substr(0, 10) + "!" + one.substr(11), "character"},
        {"broken rules: no exit", codeOf(levels::kMapCount), "exactly one exit, it has 0"},
        {"unknown cell", levels::sealMapCode(head + "\x40"), "unknown cell code"},
        {"unknown code in the alphabet", levels::sealMapCode(std::string(7, '\0') + "\x10" + "\x40"),
         "unknown cell code"},
        {"cells cut short", levels::sealMapCode(head + "\xA0"), "cut short"},
        {"cells past the map", levels::sealMapCode(head + std::string(16, '\xBC')), "past the end"},
        {"no tile set", levels::sealMapCode("\x09" + std::string(7, '\0')), "no tile set"},
        {"name of other characters", levels::sealMapCode(std::string(1, '\0') + "\x01<" + std::string(6, '\0')),
         "name"},
    };
    for (const Case& c : cases) {
        try {
            decodeMap(c.code);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const MapCodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// The bytes of a code after its version character: the payload, then its checksum.
std::string payloadOf(const std::string& code) {
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (char ch : code.substr(1)) {
        bits = (bits << 6) | static_cast<unsigned>(kAlphabet.find(ch));
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xFFu);
        }
    }
    return bytes.substr(0, bytes.size() - 4);
}

// A map of a look starts the hero where the look's level scene does, so no solid tile may stand in that
// cell: the editor marks it and the decoder refuses a code that buries him. A gap one cell high is room
// enough (many levels start him under a ceiling), and so is a fill tile, which he walks through.
TEST(MapCode, NoSolidTileStandsWhereTheHeroStartsInTheMapsLook) {
    struct Case {
        const char* label;
        int rowFromStart;
        int code;
        bool buried;
    } const cases[] = {
        {"a top tile on the start", 0, 3, true},   {"a side tile on the start", 0, 4, true},
        {"a fill tile on the start", 0, 6, false}, {"a ceiling over the start", -1, 3, false},
        {"an open start", 0, 0, false},
    };
    for (int style = 0; style < levels::kMapStyles; ++style)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + ", look " + std::to_string(style));
            const levels::MapCell start = levels::styleStart(style);
            levels::MapDesign design{{}, style, "START"};
            for (auto& v : design.cells[19]) v = 3;
            design.cells[18][11] = 50;
            design.cells[static_cast<std::size_t>(start.row + c.rowFromStart)][static_cast<std::size_t>(start.column)] =
                static_cast<float>(c.code);
            const std::vector<levels::MapFault> faults = levels::designFaults(design);
            if (!c.buried) {
                EXPECT_TRUE(faults.empty()) << faults.front().reason;
                EXPECT_EQ(decodeMap(encodeMap(design)).cells, design.cells);
                continue;
            }
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].row, start.row);
            EXPECT_EQ(faults[0].column, start.column);
            EXPECT_EQ(faults[0].reason, "the hero starts here: his cell must hold no solid tile");
            EXPECT_THROW(encodeMap(design), MapCodeError);
            // The same cells in another look, whose hero starts elsewhere, have a code; made over into this
            // look, the decoder refuses it with the cell and the reason.
            design.style = (style + 1) % levels::kMapStyles;
            std::string payload = payloadOf(encodeMap(design));
            payload[0] = static_cast<char>(style);
            try {
                decodeMap(levels::sealMapCode(payload));
                ADD_FAILURE() << "accepted";
            } catch (const MapCodeError& e) {
                EXPECT_EQ(std::string(e.what()), "the map breaks a rule: row " + std::to_string(start.row) +
                                                     " column " + std::to_string(start.column) +
                                                     ": the hero starts here: his cell must hold no solid tile");
            }
        }
}

// Some built-in maps hold a solid tile where their look's scene starts the hero (they are played from their
// own scenes, where he starts elsewhere): their codes still round-trip, but a copy changed is a map of
// its own, held to its look's start.
TEST(MapCode, ABuiltInMapKeepsItsOwnStartAndAChangedCopyItsLooks) {
    const levels::MapDesign three = levels::builtInDesign(3);
    const levels::MapCell start = levels::styleStart(three.style);
    ASSERT_FALSE(levels::mapFaults(three.cells, 1, start).empty()) << "map 3 buries the meadow's start";
    EXPECT_TRUE(levels::designFaults(three).empty());
    levels::MapDesign copy = three;
    copy.cells[1][0] = 80;
    const std::vector<levels::MapFault> faults = levels::designFaults(copy);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].row, start.row);
    EXPECT_EQ(faults[0].column, start.column);
}

TEST(MapCode, ADesignTheDecoderWouldRefuseHasNoCode) {
    levels::MapDesign design = levels::builtInDesign(1);
    design.name = "a/b";
    EXPECT_THROW(encodeMap(design), MapCodeError);
    design = levels::builtInDesign(1);
    design.cells[0][0] = 3;
    EXPECT_THROW(encodeMap(design), MapCodeError);
}

}  // namespace
