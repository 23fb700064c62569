/*
 * Checks the read-with-default rule of game::readOrInit: a missing key is written with the default
 * and returned, a present key comes back untouched. The first two tests go through a store that
 * counts set calls and forwards to an in-memory one, so a needless write shows even when it leaves
 * the same value. The last test runs the game's own keys on a plain memory store and compares the
 * whole content with literals.
 */
#include "engine/MemorySettingsStore.h"
#include "game/ReadOrInit.h"
#include "game/SettingsKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Counts writes so that a read of a present key can be shown to write nothing.
class CountingStore final : public engine::SettingsStore {
public:
    bool has(const std::string& key) const override { return inner.has(key); }
    int get(const std::string& key) const override { return inner.get(key); }
    void set(const std::string& key, int value) override {
        ++writes;
        inner.set(key, value);
    }
    Entries entries() const override { return inner.entries(); }

    // Public so that a test can put a value in without raising `writes`.
    engine::MemorySettingsStore inner;
    int writes = 0;
};

TEST(ReadOrInit, MissingKeyGetsTheDefaultWrittenAndReturned) {
    CountingStore store;
    EXPECT_EQ(game::readOrInit(store, "Schet_Live", 5), 5);
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(store.entries(), (Entries{{"Schet_Live", 5}}));

    // A different default tells the stored 5 from a default merely handed back, which would be 9.
    EXPECT_EQ(game::readOrInit(store, "Schet_Live", 9), 5) << "the first default stays";
    EXPECT_EQ(store.writes, 1);
}

// With {0, 5}, treating a stored 0 as missing would return 5; with {0, 0} only the write count can
// show a needless write.
TEST(ReadOrInit, PresentKeyIsReadAsStoredAndNothingIsWritten) {
    // Stored values that differ from the default, including 0 (which a plain read also gives for a missing key).
    const std::vector<std::pair<int, int>> storedAndDefault = {{0, 5}, {-1, 5}, {7, 1}, {2, 1}, {0, 0}};
    for (const auto& [stored, defaultValue] : storedAndDefault) {
        CountingStore store;
        store.inner.set("Vibro", stored);
        EXPECT_EQ(game::readOrInit(store, "Vibro", defaultValue), stored) << "default " << defaultValue;
        EXPECT_EQ(store.writes, 0);
        EXPECT_EQ(store.entries(), (Entries{{"Vibro", stored}}));
    }
}

TEST(ReadOrInit, FirstRunDefaultsOfTheSevenKeys) {
    // Not in the order expected below: the comparison minds order, so it relies on entries()
    // coming back sorted by key.
    const Entries keysWithDefaults = {
        {game::kMaxLevel, game::kMaxLevelDefault},   {game::kSchet, game::kSchetDefault},
        {game::kSchetLive, game::kSchetLiveDefault}, {game::kSong, game::kSongDefault},
        {game::kVibro, game::kVibroDefault},         {game::kSmertiSchet, game::kSmertiSchetDefault},
        {game::kZahod, game::kZahodDefault},
    };
    engine::MemorySettingsStore store;
    for (const auto& [key, defaultValue] : keysWithDefaults) {
        game::readOrInit(store, key, defaultValue);
    }
    // Spelled out: these names and values are what existing saves hold.
    EXPECT_EQ(store.entries(), (Entries{{"MaxLevel", 1},
                                        {"Schet", 0},
                                        {"Schet_Live", 5},
                                        {"Smerti_schet", 0},
                                        {"Song", 1},
                                        {"Vibro", 1},
                                        {"Zahod", 0}}));
}

}  // namespace
