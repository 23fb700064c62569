// The shop on the real "Shop" scene: buy buttons and their disabled twins by price, purchases, the rewarded
// advert and its button, the notice, and the ways back to the main menu.

#include <gtest/gtest.h>

#include <climits>

#include "Fixture.h"
#include "MenuWorld.h"

using engine::HeadlessConfig;
using engine::ScriptedAdService;
using engine::ShowResult;
using testing_support::MenuWorld;
using testing_support::RecordingStore;

namespace {

// Which buy buttons are shown (true) or stand in as their twins (false), upgrades 1 to 3.
using Offer = std::array<bool, 3>;

// Reads which of the three buy buttons are shown, with upgrade 1 at index 0. It also checks each
// pair as it goes: a button and its twin both shown, or both hidden, fail the test that asked.
Offer offer(MenuWorld& world) {
    Offer shown{};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        shown[static_cast<size_t>(i)] = world.shown("But_Shop_Up_" + n);
        EXPECT_NE(world.shown("But_Shop_Up_" + n), world.shown("But_Shop_Up_no_" + n)) << "exactly one of pair " << n;
    }
    return shown;
}

TEST(Shop, ShowsTheUpgradesTheCoinsCover) {
    // Each price is tried one coin below and exactly at it: 14 and 15, 24 and 25, 34 and 35. No
    // coins and 200 stand for the two ends.
    const std::vector<std::pair<int, Offer>> cases = {
        {0, {false, false, false}}, {14, {false, false, false}}, {15, {true, false, false}}, {24, {true, false, false}},
        {25, {true, true, false}},  {34, {true, true, false}},   {35, {true, true, true}},   {200, {true, true, true}}};
    for (const auto& [coins, expected] : cases) {
        RecordingStore store;
        store.set("Schet", coins);
        MenuWorld world(store);
        world.start("Shop");
        world.run(1);
        EXPECT_EQ(offer(world), expected) << coins << " coins";
    }
}

TEST(Shop, FirstVisitReadsItsDefaultsAndStartsTheAdService) {
    RecordingStore store;
    MenuWorld world(store);
    engine::HeadlessSession& s = world.start("Shop");
    world.run(1);
    // The shop's own three first; the coin and life displays start after it and find them written.
    EXPECT_EQ(store.writes, (std::vector<std::string>{"Vibro=1", "Schet_Live=5", "Schet=0"}));
    // The id is optional, so its presence is asserted before the next line dereferences it.
    ASSERT_TRUE(s.ads().gameId().has_value());
    EXPECT_EQ(*s.ads().gameId(), HOPSHOT_AD_GAME_ID);
    EXPECT_FALSE(s.ads().testMode());
    EXPECT_TRUE(world.shown("But_ADS"));
}

TEST(Shop, BuyingUpgradeTwoWith30CoinsAnd4Lives) {
    RecordingStore store;
    store.set("Schet", 30);
    store.set("Schet_Live", 4);
    MenuWorld world(store);
    world.start("Shop");
    world.run(1);
    EXPECT_EQ(offer(world), (Offer{true, true, false}));
    // Drops whatever the start of the scene wrote, so the list below holds the purchase alone.
    store.writes.clear();
    world.tapAndRun("But_Shop_Up_2");
    // The lives are written before the coins: 4 + 2 = 6 lives, then 30 - 25 = 5 coins.
    EXPECT_EQ(store.writes, (std::vector<std::string>{"Schet_Live=6", "Schet=5"}));
    EXPECT_EQ(world.clips(), 1u);
    EXPECT_EQ(world.vibrations(), 1u);
    world.run(1);
    // With 5 coins left even the price of 15 is out of reach, so all three twins take over.
    EXPECT_EQ(offer(world), (Offer{false, false, false})) << "the next frame step follows the new coins";
    world.tapAndRun("But_Shop_Up_2");  // now the twin: a notice, no purchase
    EXPECT_EQ(store.get("Schet"), 5);
    EXPECT_EQ(store.get("Schet_Live"), 6);
}

TEST(Shop, EachUpgradeCostsItsPriceAndAddsItsLives) {
    // From 40 coins and 5 lives: the first costs 15 and adds 1, the second costs 25 and adds 2,
    // the third costs 35 and adds 3.
    const struct {
        const char* button;
        int coinsLeft, livesAfter;
    } cases[] = {{"But_Shop_Up_1", 25, 6}, {"But_Shop_Up_2", 15, 7}, {"But_Shop_Up_3", 5, 8}};
    for (const auto& c : cases) {
        // A new store for each button keeps the purchases from adding up.
        RecordingStore store;
        store.set("Schet", 40);
        store.set("Schet_Live", 5);
        MenuWorld world(store);
        world.start("Shop");
        world.run(1);
        world.tapAndRun(c.button);
        EXPECT_EQ(store.get("Schet"), c.coinsLeft) << c.button;
        EXPECT_EQ(store.get("Schet_Live"), c.livesAfter) << c.button;
    }
}

// Edited save files can hold any int: the shop's sums stop at the limits instead of wrapping round.
TEST(Shop, PurchasesAndRewardsHoldAtTheIntLimits) {
    RecordingStore store;
    store.set("Schet", INT_MAX);
    store.set("Schet_Live", INT_MAX);
    MenuWorld world(store);
    world.start("Shop");
    world.run(1);
    world.tapAndRun("But_Shop_Up_3");
    // Three more lives would pass the limit, so the count stays where it is, while the price of 35
    // is still taken.
    EXPECT_EQ(store.get("Schet_Live"), INT_MAX);
    EXPECT_EQ(store.get("Schet"), INT_MAX - 35);

    // 15 more coins would end 10 above INT_MAX; the sum has to stop at the limit and not turn
    // negative.
    store.set("Schet", INT_MAX - 5);
    MenuWorld again(store);
    again.start("Shop");
    again.run(1);
    again.tapAndRun("But_ADS");  // a finished advert pays 15
    // The reward is not paid within the tap: the advert's result comes in a later frame step.
    again.run(2);
    EXPECT_EQ(store.get("Schet"), INT_MAX);
}

TEST(Shop, TwinGivesFeedbackAndTheNoticeButSellsNothing) {
    RecordingStore store;
    store.set("Schet", 20);
    MenuWorld world(store);
    world.start("Shop");
    world.run(1);
    EXPECT_FALSE(world.shown("Ramka"));
    store.writes.clear();
    // 20 coins do not cover the price of 35, so the twin is the one on screen for upgrade 3.
    world.tapAndRun("But_Shop_Up_no_3");
    EXPECT_TRUE(world.shown("Ramka"));
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(world.clips(), 1u);
    EXPECT_EQ(world.vibrations(), 1u);
}

// One advert outcome and what it leaves behind. From 10 coins a finished advert pays 15 and gives
// 25, a skipped or failed one pays 1 and gives 11, and one that is not ready pays nothing.
struct AdvertCase {
    const char* label;
    ScriptedAdService::Availability ads;
    ShowResult result;
    // When false, the log of adverts has to be empty.
    bool shown;      // the "rewardedVideo" advert is asked for
    int coinsAfter;  // from 10
    // Whether But_ADS is still shown later in the same visit; the next visit shows it in every
    // case.
    bool buttonStays;
};

/// Names the case in test listings.
void PrintTo(const AdvertCase& c, std::ostream* os) { *os << c.label; }

class ShopAdvert : public ::testing::TestWithParam<AdvertCase> {};

TEST_P(ShopAdvert, PaysByResultAndHidesTheButtonOnlyAfterAFinishedOne) {
    const AdvertCase& c = GetParam();
    RecordingStore store;
    store.set("Schet", 10);
    HeadlessConfig config;
    config.ads = c.ads;
    config.adResult = c.result;
    MenuWorld world(store);
    engine::HeadlessSession& s = world.start("Shop", config);
    world.run(1);
    world.tapAndRun("But_ADS");
    EXPECT_EQ(world.clips(), 1u);
    world.run(2);
    // The count is asserted first, so the index below cannot run past the end.
    ASSERT_EQ(s.log().adverts.size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_EQ(s.log().adverts[0].placement, "rewardedVideo");
    }
    EXPECT_EQ(store.get("Schet"), c.coinsAfter);
    EXPECT_EQ(world.shown("But_ADS"), c.buttonStays);

    // The next visit offers the advert again.
    MenuWorld again(store);
    again.start("Shop", config);
    again.run(1);
    EXPECT_TRUE(again.shown("But_ADS"));
}

// The case "not_ready" is given a Finished result on purpose: the coins stay at 10, so it is the
// showing of an advert that leads to pay. The labels become part of the test names, where
// GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopAdvert,
    ::testing::Values(
        AdvertCase{"finished", ScriptedAdService::Availability::Ready, ShowResult::Finished, true, 25, false},
        AdvertCase{"skipped", ScriptedAdService::Availability::Ready, ShowResult::Skipped, true, 11, true},
        AdvertCase{"failed", ScriptedAdService::Availability::Ready, ShowResult::Failed, true, 11, true},
        AdvertCase{"not_ready", ScriptedAdService::Availability::NotReady, ShowResult::Finished, false, 10, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Shop, ACoinFromAnAdvertReachesTheButtonsInTheNextFrameStep) {
    RecordingStore store;
    // One coin short of the first price, so the single coin for a skipped advert is enough to swap
    // the twin for the button.
    store.set("Schet", 14);
    HeadlessConfig config;
    config.adResult = ShowResult::Skipped;
    MenuWorld world(store);
    world.start("Shop", config);
    world.run(1);
    world.tapAndRun("But_ADS");
    world.run(1);  // the result arrives at the start of this frame
    EXPECT_EQ(offer(world), (Offer{true, false, false}));
    // 180 steps at 60 a second make the 3 s. A skipped advert leaves its button in place, so it
    // can be tapped again, and 15 + 1 gives 16.
    world.run(180);  // the next advert loads for 3 s, as in the window
    world.tapAndRun("But_ADS");
    world.run(1);
    EXPECT_EQ(store.get("Schet"), 16);
}

// The button and the back key have to do the same: load Main once, with one sound and one
// vibration.
TEST(Shop, ButExitAndBackReturnToTheMainMenu) {
    for (bool byBack : {false, true}) {
        RecordingStore store;
        MenuWorld world(store);
        engine::HeadlessSession& s = world.start("Shop");
        world.run(1);
        if (byBack) {
            s.back();
        } else {
            s.tap("But_Exit");
        }
        world.run(1);
        EXPECT_EQ(world.loads(), std::vector<std::string>{"Main"}) << byBack;
        EXPECT_EQ(world.clips(), 1u);
        EXPECT_EQ(world.vibrations(), 1u);
    }
}

TEST(Shop, SoundSwitchComesFromTheStoreOnlyWhenItIsThere) {
    // Without a stored "Song" the value set in the scene decides. With one, the stored value wins,
    // and only 1 means sound: a stored 2 is silent although the scene says 1.
    const struct {
        bool stored;
        int song;
        int setUp;  // the controller's IsSong as the scene sets it up
        size_t clips;
    } cases[] = {{false, 0, 0, 0}, {false, 0, 1, 1}, {true, 1, 0, 1}, {true, 0, 1, 0}, {true, 2, 1, 0}};
    for (const auto& c : cases) {
        // A small scene of its own is used here, because IsSong has to differ from case to case.
        testing_support::Fixture fx;
        fx.scene(R"({"name": "Shop", "objects": [
            {"name": "Shop", "audio_source": true,
             "behaviours": [{"class": "Shop", "fields": {"IsSong": )" +
                 std::to_string(c.setUp) + R"(, "But": "But"}}]},
            {"name": "But_Shop_Up_no_1", "position": [0, 1], "collider": {"size": [1, 1], "ui": true}}]})");
        if (c.stored) fx.store.set("Song", c.song);
        engine::HeadlessSession& s = fx.start("Shop");
        fx.run(1);
        // The twin answers a tap with a sound whatever the coins are, so the number of clips tells
        // whether sound is on.
        s.tap("But_Shop_Up_no_1");
        fx.run(1);
        EXPECT_EQ(s.log().clips.size(), c.clips) << c.stored << " " << c.song << " " << c.setUp;
    }
}

}  // namespace
