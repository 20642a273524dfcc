/*
 * Checks how reward records become items, what taking, hiding, merging and dropping them does to
 * the player's state, and which records are refused. The tests build a Reward from records through
 * Items and Reward::TryCreate, call it or its items, and read the result from the Game managers.
 * The managers keep two views of an amount, what is owned and what is shown, and a reward can
 * change the first before the second. The fixture fixes the maximum of lives at 5, so that grants
 * which pass it can be told from those that stop at it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/gems_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy_fixture.h"
#include "events/battlepass_manager.h"
#include "quests/upgrades_manager.h"

using peaks::Game;
using peaks::Reward;
using peaks::RewardJson;

namespace {

// Lets a test write a reward as a braced list. In a record the third field names the target, such
// as a booster or a currency, and the fourth carries a value, such as true for a switch or the
// stage to set.
RewardJson Items(std::initializer_list<peaks::RewardItemJson> items) {
    RewardJson json;
    json.Items = items;
    return json;
}

class Rewards : public test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Written after the base SetUp, so that the values land in the Game the test will use.
        Game::Lives().Settings.MaxCount = 5;
        Game::Lives().Settings.RecoverDuration = 1800;
    }
};

// Each kind once through Take: what it changes moves by exactly its amount.
TEST_F(Rewards, EveryKindGrantsOncePerTake) {
    Game::Lives().SetCount(4);
    // Both switches start off so that turning them on is visible. Their records say TRUE and true,
    // which shows that letter case does not matter in the value.
    Game::Music().SetEnabled(false);
    Game::Sounds().SetEnabled(false);
    auto reward = Reward::TryCreate(Items({
        {"Coins", 100, "", ""},
        {"Gems", 2, "", ""},
        {"Lives", 3, "", ""},
        {"Booster", 1, "Joker", ""},
        {"PrestartBooster", 2, "Fan", ""},
        {"PrestartBoosterInfin", 600, "Plane", "False"},
        {"Currency", 4, "Keys", ""},
        {"UpgradeStage", 0, "7", "3"},
        {"Music", 0, "", "TRUE"},
        {"Sounds", 0, "", "true"},
        {"Battlepass", 0, "", ""},
        {"QuestItems", 0, "quest_items_totem_note", ""},
        {"LastLocation", 0, "5", "Solitaire"},
    }));
    ASSERT_NE(reward, nullptr);
    // The test does not set these amounts itself, so it reads them before Take and compares the
    // difference afterwards.
    const int32_t joker = Game::Boosters().GetCount(peaks::BoosterId::Joker);
    const int32_t fan = Game::PrestartBoosters().GetCount(peaks::PrestartBoosterId::Fan);
    const int64_t plane = Game::PrestartBoosters().CalcInfinLeftSecs(peaks::PrestartBoosterId::Plane);
    reward->Take();
    EXPECT_EQ(Game::Coins().Count(), 100);
    EXPECT_EQ(Game::Gems().Count(), 2);
    EXPECT_EQ(Game::Lives().Count(), 7) << "the maximum does not cap a lives reward";
    EXPECT_EQ(Game::Boosters().GetCount(peaks::BoosterId::Joker), joker + 1);
    EXPECT_EQ(Game::PrestartBoosters().GetCount(peaks::PrestartBoosterId::Fan), fan + 2);
    EXPECT_EQ(Game::PrestartBoosters().CalcInfinLeftSecs(peaks::PrestartBoosterId::Plane), plane + 600);
    // The Plane record carries False: its window runs for the full 600 but shows no timer.
    EXPECT_FALSE(Game::PrestartBoosters().IsTimerVisible(peaks::PrestartBoosterId::Plane));
    EXPECT_EQ(Game::Currencies().GetCount(peaks::CurrencyType::Keys), 4);
    EXPECT_EQ(Game::Currencies().GetTotalCount(peaks::CurrencyType::Keys), 4);
    EXPECT_EQ(Game::Upgrades().GetStage(7), 3);
    EXPECT_TRUE(Game::Music().Enabled());
    EXPECT_TRUE(Game::Sounds().Enabled());
    EXPECT_TRUE(Game::Battlepass().IsTicketBought());
    EXPECT_EQ(Game::Player().GetLastLocation(), peaks::LocationId::Au19) << "the number wins over the name";

    reward->Take(); // a settings reward grants the same amounts again
    EXPECT_EQ(Game::Coins().Count(), 200);
    // 4 + 3 + 3 = 10, so the second take adds to a count that is already above the maximum.
    EXPECT_EQ(Game::Lives().Count(), 10);
    EXPECT_EQ(Game::Currencies().GetCount(peaks::CurrencyType::Keys), 8);
}

TEST_F(Rewards, LifeWindowsAndRefillsMeetTheMaximum) {
    struct Case {
        const char* type;
        int32_t lives_before;
        int32_t lives_after;
    };
    // Below the maximum both kinds fill 2 lives up to 5. A count already above it is left alone: 7
    // stays 7 and is not cut down to 5.
    const Case cases[] = {{"LivesInfin", 2, 5}, {"LivesInfin", 5, 5}, {"LivesRefill", 2, 5}, {"LivesRefill", 7, 7}};
    for (const auto& c : cases) {
        Game::Lives().SetCount(c.lives_before);
        // Without this a window from a LivesInfin row would still run in the LivesRefill rows, and
        // IsInfin would be true there.
        Game::Lives().Infin.Clear();
        Reward::TryCreate(Items({{c.type, 600, "", ""}}))->Take();
        EXPECT_EQ(Game::Lives().Count(), c.lives_after) << c.type << " with " << c.lives_before;
        EXPECT_EQ(Game::Lives().IsInfin(), std::string(c.type) == "LivesInfin");
    }
}

TEST_F(Rewards, WhatIsHiddenWhileIconsFlyIsRevealedOnArrival) {
    Game::Lives().SetCount(2);
    auto reward = Reward::TryCreate(
        Items({{"Coins", 50, "", ""}, {"Gems", 3, "", ""}, {"Lives", 1, "", ""}, {"LivesInfin", 900, "", ""}}));
    // TakeAndHide grants at once but leaves the shown amounts as they were until ShowValue. A
    // caller that stops between the two has granted the reward already.
    for (const auto& item : reward->GetItems()) item->TakeAndHide();
    EXPECT_EQ(Game::Coins().Count(), 50);
    EXPECT_EQ(Game::Coins().CountVisible(), 0);
    EXPECT_EQ(Game::Gems().CountVisible(), 0);
    // One life makes 3, and the window fills the rest up to 5, while the player still sees 2.
    EXPECT_EQ(Game::Lives().Count(), 5);
    EXPECT_EQ(Game::Lives().CountVisible(), 2);
    // A hidden window does not count as running yet.
    EXPECT_FALSE(Game::Lives().IsInfin());

    // Time passes between grant and arrival so that the last check can tell the two starting
    // points apart: counted from the grant, 880 would be left instead of 900.
    Pass(20);
    reward->ShowValue();
    Game::Lives().RemoveHidden(); // the refill that the window hid lands with the lives icon
    EXPECT_EQ(Game::Coins().CountVisible(), 50);
    EXPECT_EQ(Game::Gems().CountVisible(), 3);
    EXPECT_EQ(Game::Lives().CountVisible(), 5);
    EXPECT_TRUE(Game::Lives().IsInfin());
    EXPECT_EQ(Game::Lives().Infin.CalcLeftVisible(), 900) << "the countdown starts when it is shown";
}

TEST_F(Rewards, MergingSumsLikeItemsAndAppendsTheRest) {
    auto into = Reward::TryCreate(Items({{"Coins", 100, "", ""}, {"Booster", 1, "Joker", ""}}));
    into->Merge(*Reward::TryCreate(Items({{"Coins", 50, "", ""},
                                          {"Booster", 1, "Joker", ""},
                                          {"Booster", 1, "Undo", ""},
                                          {"QuestItems", 0, "shell", ""},
                                          {"Music", 0, "", "false"}})));
    into->Merge(*Reward::TryCreate(Items({{"QuestItems", 0, "shell", ""},
                                          {"Music", 0, "", "true"},
                                          {"LivesRefill", 0, "", ""},
                                          {"LivesRefill", 0, "", ""}})));
    // Coins and Joker are there at first. The first merge adds Undo, a shell and Music, which
    // makes 5. The second adds another shell and a single refill, which makes 7, while its Music
    // joins the one already there.
    EXPECT_EQ(into->ItemsCount(), 7);
    // Merged items keep their place and new ones go to the end, so First is still Coins, with 100
    // + 50, and Second is still Joker, with 1 + 1.
    EXPECT_EQ(into->First().GetCount(), 150);
    EXPECT_EQ(into->Second()->GetCount(), 2);
    EXPECT_TRUE(into->FindFirst<peaks::RewardMusic>()->Value) << "either switch on wins";
    EXPECT_EQ(into->Find<peaks::RewardQuestItem>().size(), 2u) << "quest items never merge";
    EXPECT_EQ(into->Find<peaks::RewardLivesRefill>().size(), 1u);
}

TEST_F(Rewards, CountsLeftOpenAreFilledAndDropsTakeBackOnlyWhatIsHeld) {
    auto reward = Reward::TryCreate(Items({{"PrestartBoosterInfin", 0, "Fan", ""}, {"Coins", 50, "", ""}}));
    // Only a count of 0 is filled in: Fan takes the 600, and Coins keeps its 50.
    reward->UpdateCount(600);
    EXPECT_EQ(reward->FindFirst<peaks::RewardPrestartBoosterInfin>()->Count, 600);
    EXPECT_EQ(reward->FindFirst<peaks::RewardCoins>()->Count, 50);

    Game::Coins().SetCount(4);
    // Dropping 10 with 4 held stops at 0 and does not leave a debt of 6.
    peaks::RewardCoins(10).Drop();
    EXPECT_EQ(Game::Coins().Count(), 0);
}

TEST_F(Rewards, IconsAndTextsFollowTheKind) {
    struct Case {
        peaks::RewardItemJson json;
        const char* icon;
        const char* text;
    };
    // A booster's icon name is made from its id in lower case: AdditionalCard gives
    // reward_icon_additionalcard, and the infinite kind puts infin_ before the id, as in
    // reward_icon_infin_fan.
    const Case cases[] = {
        {{"Coins", 100, "", ""}, "reward_icon_coins", "x100"},
        {{"Booster", 3, "AdditionalCard", ""}, "reward_icon_additionalcard", "x3"},
        {{"PrestartBooster", 1, "Jokers", ""}, "reward_icon_jokers", "x1"},
        {{"PrestartBoosterInfin", 600, "Fan", "False"}, "reward_icon_infin_fan", "free"},
        {{"Gems", 1, "", ""}, "popup_icon_gem", "x1"},
        {{"Lives", 2, "", ""}, "reward_icon_lives", "x2"},
        {{"LivesRefill", 0, "", ""}, "popup_icon_lives_refill", ""},
        {{"Battlepass", 0, "", ""}, "battlepass_premium_car_icon", ""},
        {{"QuestItems", 0, "quest_items_compas_note", ""}, "quest_items_note_icon", ""},
    };
    for (const auto& c : cases) {
        auto reward = Reward::TryCreate(Items({c.json}));
        EXPECT_EQ(reward->First().GetIconTexture(), c.icon);
        EXPECT_EQ(reward->First().GetIconText(), c.text) << c.icon;
    }
    auto infin = Reward::TryCreate(Items({{"PrestartBoosterInfin", 600, "Fan", ""}}));
    // Only the difference from the word for a window with a value is checked, so the wording of
    // the duration stays open here.
    EXPECT_NE(infin->First().GetIconText(), "free") << "without a value the duration shows";
}

TEST_F(Rewards, BadRecordsAreRejected) {
    // An empty list and a null pointer both mean that there is no reward, so callers have to check
    // for null. A record that cannot be understood throws instead.
    EXPECT_EQ(Reward::TryCreate(Items({})), nullptr);
    EXPECT_EQ(Reward::TryCreate(static_cast<const RewardJson*>(nullptr)), nullptr);
    // Three forms of a type that gives no item: the none value, a number without a kind and an
    // unknown name. Each has to throw rather than be passed over.
    for (const char* type : {"None", "16", "Diamonds"}) {
        EXPECT_THROW(Reward::TryCreate(Items({{type, 1, "", ""}})), std::invalid_argument) << type;
    }
    EXPECT_THROW(Reward::TryCreate(Items({{"Booster", 1, "joker", ""}})), std::invalid_argument) << "names are exact";
    EXPECT_THROW(Reward::TryCreate(Items({{"UpgradeStage", 0, "x", "1"}})), std::invalid_argument);
    // On an empty reward First throws while Second returns null, so Second may be called without
    // looking at the count and First may not.
    EXPECT_THROW(Reward().First(), std::out_of_range);
    EXPECT_EQ(Reward().Second(), nullptr);
    EXPECT_THROW(Reward::TryCreate(Items({{"Gems", 1, "", ""}}))->First().GetSaleIconId(), std::logic_error);
}

TEST_F(Rewards, AFailingItemStopsTheGrantWithTheItemsBeforeItGranted) {
    Game::Coins().SetCount(0);
    // The record with -5 gems passes creation and fails only when it is granted. The third item is
    // then not reached, so the coins stand at 10 and not 20, and the first grant is not rolled
    // back.
    auto reward = Reward::TryCreate(Items({{"Coins", 10, "", ""}, {"Gems", -5, "", ""}, {"Coins", 10, "", ""}}));
    EXPECT_THROW(reward->TakeWithStatisticsTrack("WinLevel"), std::invalid_argument);
    EXPECT_EQ(Game::Coins().Count(), 10);
    EXPECT_EQ(reward->ItemsCount(), 3) << "the reward is unchanged and may be taken again";
}

TEST_F(Rewards, RewardSetsGiveTheFirstAvailable) {
    peaks::RewardsSetJson json;
    // The first entry's condition is False, so the set has to pass over it and give the second,
    // with its 2 coins. The order of the list decides among entries that hold.
    json.Rewards.push_back({{"False", {}, "", "", "", ""}, Items({{"Coins", 1, "", ""}})});
    json.Rewards.push_back({{}, Items({{"Coins", 2, "", ""}})});
    peaks::RewardsSet set(json);
    ASSERT_NE(set.GetFirstAvailable(), nullptr);
    EXPECT_EQ(set.GetFirstAvailable()->First().GetCount(), 2) << "an entry without a condition holds";
}

} // namespace
