// The level scenes as shipped: each holds its level root with its own number and tile set, the character at
// the level's start cell, and builds its map's tiles from the real templates.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ShippedContent.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "game/LevelCount.h"
#include "levels/ExitTables.h"
#include "levels/GenLevel.h"
#include "levels/LevelMaps.h"

namespace {

class LevelScenes : public ShippedContent {
protected:
    static void SetUpTestSuite() {
        ShippedContent::SetUpTestSuite();
        std::ifstream file(std::string(HOPSHOT_CONTENT_DIR) + "/levels/starts.json");
        starts_ = new nlohmann::json(nlohmann::json::parse(file));
    }
    static void TearDownTestSuite() {
        delete starts_;
        ShippedContent::TearDownTestSuite();
    }
    static inline nlohmann::json* starts_ = nullptr;
};

// Bounds are inclusive: level 10 uses Block_1_b, level 35 still Block_1_c and level 36 Block_1_d.
std::string tileSet(int level) {
    if (level <= 9) return "";
    if (level <= 17) return "_b";
    if (level <= 35) return "_c";
    return "_d";
}

// Must list the same codes as drawsTile() and pairsWithFill() in LevelMapsTest.cpp, otherwise the
// expected tile count drifts from the map rules.
bool drawsTile(int code) {
    return (code >= 1 && code <= 6) || code == 7 || code == 9 || code == 11 || code == 13 || code == 15 || code == 17 ||
           code == 20 || code == 21 || code == 22 || code == 87 || code == 88 || code == 89;
}

TEST_F(LevelScenes, EachRootCarriesItsLevelAndTileSetAndTheCharacterItsStart) {
    for (int n = 1; n <= game::kLevelCount; ++n) {
        const std::string name = "Level_" + std::to_string(n);
        const engine::SceneDef* scene = content_->findScene(name);
        ASSERT_NE(scene, nullptr) << name;
        const engine::SceneObjectDef* root = object(*scene, "POL");
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(root->def.tag, "POL") << name;
        EXPECT_EQ(root->def.position, (engine::Vec3{0, -4, 0})) << name;
        ASSERT_EQ(root->def.behaviours.size(), 1u) << name;
        const nlohmann::json& fields = root->def.behaviours[0].fields;
        EXPECT_EQ(fields.at("nember_level"), n) << name;
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(fields.at("Block_" + std::to_string(k)), "Block_" + std::to_string(k) + tileSet(n)) << name;

        const engine::SceneObjectDef* hero = object(*scene, "Character");
        ASSERT_NE(hero, nullptr) << name;
        const int row = starts_->at(std::to_string(n)).at(0).get<int>();
        const int column = starts_->at(std::to_string(n)).at(1).get<int>();
        EXPECT_NEAR(hero->def.position.x, -2.2f + 0.4f * static_cast<float>(column), 1e-4f) << name;
        EXPECT_NEAR(hero->def.position.y, 4.0f - 0.4f * static_cast<float>(row), 1e-4f) << name;
    }
}

/// A PNG's width and height from its header, or zeros.
std::pair<int, int> imageSize(const std::string& sprite) {
    std::ifstream file(std::string(HOPSHOT_CONTENT_DIR) + "/sprites/" + sprite + ".png", std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
    auto big = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {big(16), big(20)};
}

// The root's collider is ground the hero stands on under the bottom row and out past the columns (where he
// lands after running off an outer edge, and turns at x = +-2.8): it is drawn, in the level's own tiles,
// to its very size.
TEST_F(LevelScenes, EachRootDrawsTheGroundOfItsWholeColliderInItsTileSet) {
    for (int n = 1; n <= game::kLevelCount; ++n) {
        const std::string name = "Level_" + std::to_string(n);
        const engine::SceneObjectDef* root = object(*content_->findScene(name), "POL");
        ASSERT_NE(root, nullptr) << name;
        ASSERT_TRUE(root->def.sprite && root->def.collider) << name;
        const engine::SpriteDef& sprite = *root->def.sprite;
        EXPECT_EQ(sprite.sprite, "Ground" + tileSet(n)) << name;
        EXPECT_EQ(sprite.layer, content_->findTemplate("Block_3" + tileSet(n))->sprite->layer)
            << name << ": drawn as the tiles are";
        const auto [width, height] = imageSize(sprite.sprite);
        const float unitsPerPixel = sprite.scale / 40.0f;
        EXPECT_FLOAT_EQ(static_cast<float>(width) * unitsPerPixel, root->def.collider->size.x) << name;
        EXPECT_FLOAT_EQ(static_cast<float>(height) * unitsPerPixel, root->def.collider->size.y) << name;
        EXPECT_EQ(root->def.collider->offset, (engine::Vec2{0, 0})) << name;
    }
}

TEST_F(LevelScenes, EachBuildsItsMapsTilesFromTheRealTemplates) {
    for (int n = 1; n <= game::kLevelCount; ++n) {
        engine::MemorySettingsStore store;
        engine::HeadlessSession session(*content_, *registry_, store, {});
        session.start("Level_" + std::to_string(n));
        session.runFrame();
        int tiles = 0;
        for (const auto& o : session.scene().objects())
            if (o->source() && o->source()->name.rfind("Block_", 0) == 0 &&
                o->source()->name.rfind("Block_Exit", 0) != 0)
                ++tiles;
        int expected = 0;
        for (const auto& row : levels::builtInMap(n))
            for (float code : row) expected += drawsTile(static_cast<int>(code));
        EXPECT_EQ(tiles, expected) << "Level_" << n;
    }
}

// A map made at run time, none of the built-in ones, loaded into a level scene and laid out by its builder.
TEST_F(LevelScenes, AMapGivenAtRunTimeIsBuiltByTheSameBuilderInALevelScene) {
    levels::LevelMap given{};
    for (std::size_t c = 0; c < levels::kMapColumns; ++c) given[18][c] = given[19][c] = 6;
    given[18][0] = 1, given[18][11] = 2;
    for (std::size_t c = 1; c < 11; ++c) given[18][c] = 3;
    given[17][5] = 8;    // a plain enemy
    given[17][10] = 58;  // the last level's exit
    engine::MemorySettingsStore store;
    store.set("MaxLevel", 3);
    engine::HeadlessSession session(*content_, *registry_, store, {});
    session.start("Levels");
    session.engine().loadScene("Level_3", [&](engine::Scene& scene) {
        levels::GenLevel* builder = levels::GenLevel::of(scene);
        ASSERT_NE(builder, nullptr);
        builder->nember_level = 0;  // no level: it records nothing
        builder->useMap(given);
    });
    session.runFrame();
    ASSERT_EQ(session.scene().name(), "Level_3");
    session.runFrame();
    int tiles = 0, exits = 0;
    for (const auto& o : session.scene().objects()) {
        if (o->source() && o->source()->name.rfind("Block_", 0) == 0 && o->source()->name.rfind("Block_Exit", 0) != 0)
            ++tiles;
        exits += levels::nextScenesOf(*o) ? 1 : 0;
    }
    EXPECT_EQ(tiles, 24);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(session.scene().findAllWithTag("Vrag").size(), 1u);
    // The next load of the same scene builds its own map again.
    session.engine().loadScene("Level_3");
    session.runFrame();
    session.runFrame();
    int builtIn = 0;
    for (const auto& o : session.scene().objects())
        if (o->source() && o->source()->name.rfind("Block_", 0) == 0 && o->source()->name.rfind("Block_Exit", 0) != 0)
            ++builtIn;
    int expected = 0;
    for (const auto& row : levels::builtInMap(3))
        for (float code : row) expected += drawsTile(static_cast<int>(code));
    EXPECT_EQ(builtIn, expected);
}

}  // namespace
