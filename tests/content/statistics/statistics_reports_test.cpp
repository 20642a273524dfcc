/*
 * Checks what the game's report calls become at the analytics services and in the gateway's
 * queues. FakeAnalytics records the services' calls as lines of text, which the tests compare
 * whole or by parts, so the names, order and values of parameters are pinned. StatisticsReports
 * gives the manager fixed facts about the player, while StatisticsOfTheRegistry sets none and goes
 * through the game's own managers. Both disable the server connection, so gateway events stay in
 * their queues, where they are read by name. Win, loss and empty-hand reports use what
 * TrackStartLevel left behind, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "cardgame/logic/solitaire_game_data.h"
#include "content/abtest/ab_campaigns_manager.h"
#include "content/purchases/purchase.h"
#include "content/purchases/purchase_settings.h"
#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/server/response_models.h"
#include "content/statistics/dev_to_dev_statistics.h"
#include "content/statistics/fake_analytics.h"
#include "content/statistics/game_facts.h"
#include "content/statistics/kiv_event.h"
#include "content/statistics/kiv_statistics.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_fixture.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "core/player/player_manager.h"
#include "economy/boosters_manager.h"
#include "economy/buying_settings.h"
#include "economy/coins_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/sale.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "economy/timestamps_manager.h"
#include "engine/services/device_info.h"
#include "events/adventure.h"
#include "events/adventure_reward_size.h"
#include "events/battlepass_adventure.h"
#include "events/challenge.h"
#include "quests/quest_settings.h"
#include "scripted/dialogue_settings.h"

namespace {

using peaks::BoosterId;
using peaks::LocationId;
using peaks::StatisticsManager;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// An adventure with the counts and times that reports read.
void SetRun(peaks::Adventure& adventure, int64_t start_number, int64_t start_time = 0, int64_t duration = 0) {
    adventure.StartNumber = start_number;
    adventure.StartTime = start_time;
    adventure.Duration = duration;
}

// A challenge in the middle of a run.
class RunningChallenge : public peaks::Challenge {
public:
    RunningChallenge(peaks::ChallengeType type, int32_t start_number, int32_t progress, int32_t levels_total)
        : Challenge(type), progress_(progress), levels_total_(levels_total) {
        State.StartNumber = start_number;
    }
    // Progress and total are given outright, so a report can be made in mid-run without playing
    // the challenge's levels.
    int32_t GetEventProgress() const override { return progress_; }
    int32_t GetLevelsTotal() const override { return levels_total_; }

private:
    int32_t progress_;
    int32_t levels_total_;
};

// A player on level 12 of the main road with a few coins, gems and boosters.
class TestFacts : public peaks::GameFacts {
public:
    TestFacts() {
        // This road is separate from the registry's main road. Two of its levels are completed, so
        // the player stands on the third, named road_3, with 5 attempts stored under number 3.
        road.Settings.LevelNamePrefix = "road";
        road.States.NumCompleted = 2;
        road.States.Items.Set(3, {.Attempts = 5});
        // The run starts at the fixture's kStartTime and lasts 600 seconds, so a report made
        // before the clock moves shows 600 seconds left.
        SetRun(chests, 6, 1'800'000'000, 600);
    }
    int32_t SessionNum() override { return 4; }
    int32_t Coins() override { return 500; }
    int32_t Gems() override { return 7; }
    int32_t Lives() override { return 3; }
    // The id's own value serves as the count, which gives the boosters different numbers: a report
    // that mixed up Undo=1, Joker=2 and AddCards=3 would show it.
    int32_t BoosterCount(BoosterId id) override { return static_cast<int32_t>(id); }
    int32_t BoosterPrice(BoosterId id) override { return id == BoosterId::Undo ? 100 : 150; }
    LocationId CurrentLocation() override { return location; }
    LocationId PreviousLocation() override { return previous; }
    peaks::LevelsManager* LevelsRoadLevels() override { return &road; }
    int32_t SolitaireLevelNumber() override { return 3; }
    // "Chests" is the one adventure known here. Reports on another adventure get null and have to
    // do without its times.
    const peaks::Adventure* FindAdventure(const std::string& id) override { return id == "Chests" ? &chests : nullptr; }
    const peaks::Adventure* FindActiveAdventure(const std::string& id) override { return FindAdventure(id); }
    int32_t PurchasesMade() override { return purchases; }
    // Campaign 3 alone has a mark. Without one, a campaign yields no user property.
    std::optional<std::string> CampaignStatisticsMark(int32_t id) override {
        if (id == 3) return std::string("ab_rewards");
        return std::nullopt;
    }
    const peaks::SolitaireStatistics* UnfinishedLevel() override { return unfinished; }

    LocationId location = LocationId::Au18;
    LocationId previous = LocationId::None;
    peaks::LevelsManager road;
    peaks::Adventure chests{"Chests"};
    int32_t purchases = 1;
    const peaks::SolitaireStatistics* unfinished = nullptr;
};

class StatisticsReports : public test::StatisticsTest {
protected:
    // The level files the roads name.
    static constexpr const char* kLevelFiles[] = {"level_3", "level_12", "level_13", "road_3"};

    void SetUp() override {
        StatisticsTest::SetUp();
        peaks::Game::Build();
        // The clock is set again after Build, so the tests begin at kStartTime whatever building
        // the registry does to it.
        SetNow(kStartTime);
        // Eleven levels of the main road are done, so the player stands on the twelfth, which
        // already has two attempts. Its name is the prefix and the number: level_12.
        auto& main_road = peaks::Game::Levels();
        main_road.Settings.IsMainRoad = true;
        main_road.Settings.LevelNamePrefix = "level";
        main_road.States.Items.Set(12, {.Attempts = 2});
        main_road.CheatSetNumCompleted(11);
        // The asset table is not rebuilt with the fixture, so TearDown removes the same entries by
        // the same list.
        for (const char* id : kLevelFiles) peaks::Res::Assets().AddNew(id, std::string(id) + ".json", false);
        auto facts = std::make_unique<TestFacts>();
        // GameFacts takes the object over on the next line. The plain pointer stays behind so that
        // tests can change the location, the purchases or the unfinished level while the manager
        // is running.
        facts_ = facts.get();
        peaks::GameFacts::Set(std::move(facts));
        peaks::StatisticsServerConnection::Disable();
        // The recorder has to exist before the manager's Init, which already calls the services.
        // The Clear at the end drops those start-up lines, so a test sees just its own.
        analytics_ = std::make_unique<test::FakeAnalytics>();
        manager_ = std::make_unique<StatisticsManager>();
        manager_->Init();
        analytics_->Clear();
    }
    void TearDown() override {
        // The manager goes first, while the recorder and the registry it reports from are still
        // there.
        manager_.reset();
        analytics_.reset();
        for (const char* id : kLevelFiles) peaks::Res::Assets().Remove(id);
        peaks::Game::Teardown();
        StatisticsTest::TearDown();
    }
    // Names of the events waiting for the gateway, oldest first, queue by queue.
    std::vector<std::string> GatewayEvents() {
        std::vector<std::string> names;
        // Order in time holds within one priority only: a newer event of priority 1 comes out
        // ahead of an older one of priority 3. The expected lists in the tests follow this order.
        for (int priority = 1; priority <= 3; ++priority) {
            for (const peaks::KivEvent* e : manager_->Kiv().Events.GetQueue(priority).Queue()) {
                names.push_back(e->Name);
            }
        }
        return names;
    }
    peaks::SolitaireGameData Level(int number, const std::string& name) {
        peaks::SolitaireGameData data;
        data.LevelNumber = number;
        // The level part is optional and starts out empty, so it has to be created before its name
        // and cards can be set. The 28 and 24 entries come back in reports as the cards on the
        // board and in the library at the start.
        peaks::SolitaireLevelData& level = data.SolitaireLevel.emplace();
        level.Name = name;
        level.Cards.resize(28);
        level.Library.resize(24);
        level.Difficulty = 0.5f;
        return data;
    }
    std::vector<std::string> Sink(const std::string& service) { return analytics_->Of(service); }

    TestFacts* facts_ = nullptr;
    std::unique_ptr<test::FakeAnalytics> analytics_;
    std::unique_ptr<StatisticsManager> manager_;
};

TEST_F(StatisticsReports, InitStartsTheSinksInOrderAndNamesTheUserOnce) {
    analytics_->Clear();
    // SetUp has already run Init once, so a second manager is started on an emptied recorder. The
    // user property Uid is absent from the list below because it is sent once per installation,
    // and the first Init did that.
    StatisticsManager other;
    other.Init();
    const std::string uid = StatisticsManager::GetUid();
    const std::string device = engine::Services::Device().UniqueId();
    // ElementsAre fails on a changed order and on an extra call alike. Note that the crash
    // reporter gets the computed uid, while the predefined events get the device's own id.
    EXPECT_THAT(analytics_->Calls,
                ElementsAre("social ActivateApp", "product SetLogEnabled false", "product Initialize ",
                            "attribution Initialize ", "attribution Start", "predefined SetCollectionEnabled true",
                            "crash Uid=" + uid, "product SetUserProperty InstalledFrom='Unknown '",
                            "predefined SetUserId " + device));
    // The device's statistics id is a fixed keyed hash, in decimal.
    EXPECT_EQ(StatisticsManager::GetUid("abc"), StatisticsManager::GetUid("abc"));
    EXPECT_NE(StatisticsManager::GetUid("abc"), StatisticsManager::GetUid("abd"));
    // Finding no character outside the ten digits shows that the id is a plain decimal number.
    EXPECT_EQ(StatisticsManager::GetUid("abc").find_first_not_of("0123456789"), std::string::npos);
    // Its key comes from the configuration.
    const std::string unkeyed = StatisticsManager::GetUid("abc");
    peaks::ServiceConfig keyed;
    keyed.StatisticsUidKey = "0123456789abcdef";
    // The configuration is shared by the process; the fixture's SetUp puts back an empty one for
    // the next test. Under the new key the same device gets another id, but still the same one on
    // repeated calls.
    peaks::ServiceConfig::Set(keyed);
    EXPECT_NE(StatisticsManager::GetUid("abc"), unkeyed);
    EXPECT_EQ(StatisticsManager::GetUid("abc"), StatisticsManager::GetUid("abc"));
}

TEST_F(StatisticsReports, CrashMetadataFollowsTheMainRoadAndTheLocation) {
    // No report is called for the level: setting the completed count is enough to send Level=20 to
    // the crash reporter. The value is the number of levels completed, not the number of the next
    // one.
    peaks::Game::Levels().CheatSetNumCompleted(20);
    manager_->SetCrashMetadataCurrentLocation(LocationId::Au19);
    EXPECT_THAT(Sink("crash"), ElementsAre("Level=20", "Location=Au19"));
}

TEST_F(StatisticsReports, ALevelUpWinOfTheTwelfthLevelReachesEverySink) {
    manager_->TrackStartLevel(Level(12, "level_12"));
    analytics_->Clear();
    // The completed count moves from 11 to 12 before the win is reported, yet the report still has
    // to name level_12 and its attempt 2, not the level that comes next.
    peaks::Game::Levels().CheatSetNumCompleted(12);
    manager_->TrackWinLevel(Level(12, "level_12"), true);
    EXPECT_THAT(Sink("attribution"),
                ElementsAre("af_level_achieved af_level=level_12", "Progress Level=12 Status=win"));
    EXPECT_THAT(Sink("social"), ElementsAre("fb_mobile_level_achieved -1 fb_level=12"));
    EXPECT_THAT(Sink("predefined"), ElementsAre("level_end level_name=12L success=1L", "level_up level=12L"));
    const auto product = Sink("product");
    ASSERT_EQ(product.size(), 3u);
    EXPECT_THAT(product[0], HasSubstr("LevelUp 12 Coins=500 BoosterUndo=1 BoosterJoker=2 BoosterAddCards=3"));
    EXPECT_THAT(product[1], HasSubstr("WinLevelNew SessionNum=4 LevelName='level_12' Attempt=2"));
    // The clock has not moved since the level started, so the duration is 0. The sum spent on
    // boosters is written even when it is zero, while the earned list stays empty.
    EXPECT_EQ(product[2], "ProgressionEnd level_12 true 0 spent[SpendBoostersInCoins=0] earned[]");
    EXPECT_EQ(GatewayEvents().back(), "WinLevel");
}

TEST_F(StatisticsReports, OtherWinsSendFewerMilestones) {
    struct Case {
        const char* what;
        LocationId previous;
        int level;
        std::vector<std::string> attribution;
        size_t social;
        bool level_up;
    };
    // The fifth level lacks the level_achieved lines that the twelfth sends to the attribution and
    // social services. A win on the levels road sends them nothing at all, and no LevelUp to the
    // product service, although true is passed for it as well.
    const Case cases[] = {
        {"fifth level", LocationId::Au18, 5, {"Progress Level=5 Status=win"}, 0, true},
        {"levels road", LocationId::LevelsRoad, 3, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Inside a level the location is Solitaire for both roads, so the previous location is
        // what tells them apart.
        facts_->location = LocationId::Solitaire;
        facts_->previous = c.previous;
        // One level fewer is completed at the start, so the case's level is the one being played;
        // the count is raised before the win is reported.
        peaks::Game::Levels().CheatSetNumCompleted(c.level - 1);
        manager_->TrackStartLevel(Level(c.level, "level"));
        peaks::Game::Levels().CheatSetNumCompleted(c.level);
        analytics_->Clear();
        manager_->TrackWinLevel(Level(c.level, "level"), true);
        EXPECT_EQ(Sink("attribution"), c.attribution);
        EXPECT_EQ(Sink("social").size(), c.social);
        const auto product = Sink("product");
        EXPECT_EQ(product.front().rfind("LevelUp", 0) == 0, c.level_up);
        // The predefined events count every win as a level-up.
        EXPECT_EQ(Sink("predefined").back(), fmt::format("level_up level={}L", c.level));
    }
}

TEST_F(StatisticsReports, ALevelOfTheLevelsRoadIsNamedByThatRoadAlsoInsideTheLevel) {
    facts_->location = LocationId::Solitaire;
    facts_->previous = LocationId::LevelsRoad;
    // Zero asks for the level the player is on. The levels road has 2 completed, which gives
    // road_3, while the main road stands at its twelfth level.
    EXPECT_EQ(StatisticsManager::GetCurrLevelName(0), "road_3");
    manager_->TrackStartLevel(Level(3, "road_3"));
    // The 5 comes from the levels road's own states. The main road would have given 2, its count
    // for level 12.
    EXPECT_EQ(manager_->Solitaire().NowLevelAttempt, 5);
    facts_->previous = LocationId::Au18;
    // Entered from the map, the level takes the main road's prefix with the number the facts
    // report for the level in play, 3, and not the road's next level, 12.
    EXPECT_EQ(StatisticsManager::GetCurrLevelName(0), "level_3");
}

TEST_F(StatisticsReports, PastTheRoadsEndTheLevelIsNamedByTheFileItIsDealtFrom) {
    auto& main_road = peaks::Game::Levels();
    // The road has 12 levels and 13 are completed, so the next is number 14, past the end. Its
    // name then comes from RotatedLevel, whether it is asked for as 0 or as 14. Number 12 still
    // lies on the road and keeps its own name.
    main_road.Settings.NumTotal = 12;
    main_road.Settings.RotationStartLevel = 3;
    main_road.CheatSetNumCompleted(13);
    main_road.States.RotatedLevel = 3; // the fourteenth win is dealt from the third level
    EXPECT_EQ(StatisticsManager::GetCurrLevelName(0), "level_3");
    EXPECT_EQ(StatisticsManager::GetCurrLevelName(14), "level_3");
    EXPECT_EQ(StatisticsManager::GetCurrLevelName(12), "level_12");
}

TEST_F(StatisticsReports, APurchaseReachesEveryPaymentSink) {
    peaks::Purchase purchase{
        .Name = "gems_1", .Price = 4.99f, .Currency = "USD", .TransactionId = "t1", .OrderId = "o1"};
    peaks::PurchaseSettings settings{.Name = "gems_1", .Price = 4.99f, .ItemId = 5, .Category = "Shop"};
    manager_->TrackRealPayment(purchase, settings);
    // The price goes out in hundredths here, 4.99 * 100 = 499, while the other services get 4.99.
    // The category is given as InApp, not as the Shop of the settings.
    EXPECT_THAT(Sink("predefined"),
                ElementsAre("purchase transaction_id='t1' value=499d item_name='gems_1' item_category='InApp'"));
    // Unique_PU goes out with the first purchase, when the facts count 1. With the count at 2
    // further down, the attribution service gets one call instead of two.
    EXPECT_THAT(Sink("attribution"),
                ElementsAre("af_purchase af_currency=USD af_revenue=4.99 af_quantity=1 SKU=gems_1 TRANSACTION_ID=t1",
                            "Unique_PU "));
    EXPECT_THAT(Sink("social"), ElementsAre("Purchase 4.99 USD mygame_packagename=gems_1"));
    const auto product = Sink("product");
    ASSERT_EQ(product.size(), 3u);
    EXPECT_THAT(product[0], Eq("RealPayment o1 4.99 gems_1 USD"));
    // The time of the last payment is the game clock's, so it equals kStartTime.
    EXPECT_EQ(product[1], "SetUserProperty LastPay=1800000000L");
    // On the map the payment names the next level by number, and the attempt to come.
    EXPECT_THAT(product[2], HasSubstr("LevelName='12' Attempt=3"));
    EXPECT_THAT(GatewayEvents(), ElementsAre("SpendOKs"));

    facts_->purchases = 2;
    // Inside a level the payment takes the name of the level being played, level_12, and the
    // attempt under way, 2. On the map it was the bare number and 2 + 1 = 3.
    facts_->location = LocationId::Solitaire;
    manager_->Solitaire().NowPlayingLevel = "level_12";
    analytics_->Clear();
    manager_->TrackRealPayment(purchase, settings);
    EXPECT_EQ(Sink("attribution").size(), 1u);
    EXPECT_THAT(Sink("product")[2], HasSubstr("LevelName='level_12' Attempt=2"));
}

TEST_F(StatisticsReports, RewardItemsGoToTheirSinksWithOneSendAttempt) {
    peaks::RewardFacts reward;
    reward.Items = {{.Type = peaks::RewardType::Coins, .Count = 100},
                    {.Type = peaks::RewardType::Gems, .Count = 2},
                    {.Type = peaks::RewardType::Music},
                    {.Type = peaks::RewardType::Currency, .Count = 3, .Currency = peaks::CurrencyType::None}};
    // The extra pairs are appended after the report's own parameters, so quest='7' closes the
    // GetReward line below.
    peaks::StatDict extras{{"quest", "7"}};
    manager_->TrackRewardBeforeTake("QuestReward", reward, &extras);
    EXPECT_THAT(Sink("predefined"), ElementsAre("earn_virtual_currency virtual_currency_name='Coins' value=100L",
                                                "earn_virtual_currency virtual_currency_name='Gems' value=2L"));
    const auto product = Sink("product");
    // Coins and gems make two calls apiece, an accrual and a GetReward. The music and the currency
    // of type None add nothing, which leaves 2 * 2 = 4.
    ASSERT_EQ(product.size(), 4u);
    EXPECT_EQ(product[0], "CurrencyAccrual 100 Coins earned");
    EXPECT_EQ(product[1],
              "GetReward SessionNum=4 RewardName='Coins' Amount=100 AmountInCoins=100 "
              "Source='QuestReward' CurrentLevel=12 quest='7'");
    EXPECT_THAT(GatewayEvents(), ElementsAre("GetDiamonds", "GetCoins"));
    // Unpaid rewards count as earned in the level.
    EXPECT_EQ(manager_->Solitaire().Earned["Coins"], 100);
}

TEST_F(StatisticsReports, BoosterPurchasesCountThePackAndItsPrice) {
    // A pack of three jokers for 150 coins.
    peaks::BoosterSettings settings;
    settings.Id = BoosterId::Joker;
    settings.Buying.Price = peaks::Price::TryCreate(peaks::PriceJson{.Type = "Coins", .Count = 150});
    settings.Buying.Reward =
        peaks::Reward::TryCreate(peaks::RewardJson{.Items = {{.Type = "Booster", .Count = 3, .Id = "Joker"}}});
    // One pack is bought, and it holds 3 jokers. The purchase therefore shows 3 boosters for the
    // pack's price of 150, and the accrual shows 3 as well.
    manager_->TrackBuyBooster(settings, -1, 1);
    const auto product = Sink("product");
    ASSERT_GE(product.size(), 3u);
    EXPECT_EQ(product[0], "InAppPurchase BoosterJoker|Match3Booster|3|150|Coins");
    // The coins paid are added to a running sum kept as a user property, so this is an increment
    // and not a set.
    EXPECT_EQ(product[1], "IncrementUserProperty PaySumCoins+150");
    EXPECT_EQ(product[2], "CurrencyAccrual 3 BoosterJoker purchased");
    // Bought with coins: not earned in the level.
    EXPECT_TRUE(manager_->Solitaire().Earned.Empty());
    // A price in coins reaches the gateway under the name SpendDiamonds. Keep this in mind when
    // matching gateway names to the currencies of the game.
    EXPECT_THAT(GatewayEvents(), ElementsAre("SpendDiamonds", "GetBoosters"));

    peaks::PrestartBoosterSettings prestart;
    prestart.Id = peaks::PrestartBoosterId::Plane;
    prestart.PrematchBooster = peaks::PrematchBoosterType::Plane;
    prestart.Buying.Price = peaks::Price::TryCreate(peaks::PriceJson{.Type = "Coins", .Count = 80});
    prestart.Buying.Reward =
        peaks::Reward::TryCreate(peaks::RewardJson{.Items = {{.Type = "PrestartBooster", .Count = 5, .Id = "Plane"}}});
    analytics_->Clear();
    // Here the count passed is the number of items and not of packs: 1 gives one Plane, though the
    // pack holds 5. The price stays at 80 either way.
    manager_->TrackBuyPrestartBooster(prestart, 1);
    EXPECT_EQ(Sink("product")[0], "InAppPurchase PreBoosterPlane|PrestartBooster|1|80|Coins");
    // Without a count, the pack's.
    analytics_->Clear();
    manager_->TrackBuyPrestartBooster(prestart, 0);
    EXPECT_EQ(Sink("product")[0], "InAppPurchase PreBoosterPlane|PrestartBooster|5|80|Coins");
}

TEST_F(StatisticsReports, EmptyHandIsReportedOncePerLevel) {
    manager_->TrackStartLevel(Level(12, "level_12"));
    analytics_->Clear();
    manager_->TrackEmptyHand();
    // The first call marks the hand as emptied for this level, so the second sends nothing.
    // TrackStartLevel clears the mark, and the next level can report once more.
    manager_->TrackEmptyHand();
    EXPECT_EQ(Sink("product").size(), 1u);
    manager_->TrackStartLevel(Level(12, "level_12"));
    analytics_->Clear();
    manager_->TrackEmptyHand();
    EXPECT_EQ(Sink("product").size(), 1u);
}

TEST_F(StatisticsReports, LiveEventReports) {
    RunningChallenge pumpkin(peaks::ChallengeType::Pumpkin, 2, 4, 10);
    // Closing a challenge is reported with the status Finish, and its stage is the progress of 4
    // given above.
    manager_->Challenge(peaks::StatEventChallenges::Close, pumpkin);
    EXPECT_THAT(Sink("product")[0], HasSubstr("Status='Finish' ProgressStage=4"));
    // ProgressKeep cannot be reported for a challenge. It raises an exception, so a caller has to
    // keep it out.
    EXPECT_THROW(manager_->Challenge(peaks::StatEventChallenges::ProgressKeep, pumpkin), std::out_of_range);

    analytics_->Clear();
    const std::string ratio = "4";
    manager_->TrackSpendFortuneTickets(5, &ratio);
    manager_->TrackSpendKeysOnChest(2, peaks::AdventureRewardSize::Medium);
    const auto product = Sink("product");
    // The facts know no adventure for the fortune tickets, so the time left is given as -1.
    EXPECT_THAT(product[0], HasSubstr("Target='' TimeUntilFinish=-1L"));
    // The keys belong to the Chests run, and with no time gone all of its 600 seconds are left.
    // The start number, 6, is that of the same run.
    EXPECT_THAT(product[1], HasSubstr("Target='MediumChest' TimeUntilFinish=600L CurrentLevel=12 StartNumber=6L"));

    // This currency has no entry among those an adventure can give, so the report throws before it
    // sends an event.
    EXPECT_THROW(manager_->TrackGetAdventureCurrency(peaks::CurrencyType::LotteryTicket, 1), std::out_of_range);
    try {
        peaks::StatAdventureCurrencies::CurrencyTypeToString(peaks::CurrencyType::None);
    } catch (const std::out_of_range& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"None\""));
    }
}

TEST_F(StatisticsReports, CampaignGroupsBecomeUserPropertiesWhenTheCampaignIsKnown) {
    std::vector<peaks::ABCampaignGroupResponse> groups(2);
    // Campaign 3 has a mark in the facts, and its value joins campaign and group as 3_2. Campaign
    // 8 has none, so no property is set for it.
    groups[0].CampaignId = 3;
    groups[0].GroupId = 2;
    groups[1].CampaignId = 8;
    groups[1].GroupId = 1;
    manager_->TrackABCampaigns(&groups);
    // A null list is accepted and reports nothing: the one gateway event comes from the call
    // before.
    manager_->TrackABCampaigns(nullptr);
    EXPECT_THAT(Sink("product"), ElementsAre("SetUserProperty ab_rewards='3_2'"));
    EXPECT_THAT(GatewayEvents(), ElementsAre("GetABCampaigns"));
}

TEST_F(StatisticsReports, ALevelLeftUnfinishedIsReportedAsLostAtTheNextStart) {
    peaks::SolitaireStatistics restored;
    restored.NowPlayingLevel = "level_9";
    restored.StartTime = 100;
    // The facts hold a bare pointer, so the restored statistics must live at least until the
    // listeners have run.
    facts_->unfinished = &restored;
    // The manager listens to the cheater checker, and this call stands for the start at which the
    // unfinished level is found. No report is called directly.
    peaks::Game::CheaterChecker().OnCheatLevelListeners.Invoke();
    const auto product = Sink("product");
    ASSERT_EQ(product.size(), 2u);
    EXPECT_THAT(product[0], HasSubstr("LoseLevelNew SessionNum=4 LevelName='level_9' Attempt=2"));
    // The loss goes to the product service alone; the gateway is told nothing of it.
    EXPECT_TRUE(GatewayEvents().empty());
}

TEST_F(StatisticsReports, NewPlayersAreInstalledOnce) {
    manager_->TrackOnLoadGameStates(true);
    // Two events are queued, the second with an empty name, which shows up here as an empty
    // string.
    EXPECT_THAT(GatewayEvents(), ElementsAre("InstallGame", ""));
}

// The names of a custom event's parameters, in order: "WinLevelNew SessionNum LevelName ...".
std::string ParameterNames(const std::string& call) {
    // The line is split at spaces. The first word is the event, and later words count only if they
    // hold an equals sign, so a value with a space does no harm: "Sales Title='Big Sale'
    // Status='Open'" gives "Sales Title Status".
    std::istringstream words(call);
    std::string word;
    std::string names;
    words >> names;
    while (words >> word) {
        if (auto at = word.find('='); at != std::string::npos) names += " " + word.substr(0, at);
    }
    return names;
}

TEST_F(StatisticsReports, CustomEventsNameTheirParametersAsTheServiceKnowsThem) {
    manager_->DevToDev().Init();
    peaks::Adventure chests("Chests");
    SetRun(chests, 6);
    peaks::Challenge hat(peaks::ChallengeType::Hat);
    auto autumn = std::make_shared<peaks::SaleSettings>();
    autumn->Name = "Autumn";
    peaks::Sale sale(peaks::Game::Sales(), autumn);
    peaks::Purchase purchase{.Name = "coins_1", .Price = 4.99f};
    struct Case {
        const char* what;
        std::function<void()> report;
        std::string names;
    };
    // The cases share one manager and run in this order. The empty hand, the win and the loss need
    // the level start before them, and the empty hand would stay silent without it if an earlier
    // level had already reported one.
    const Case cases[] = {
        {"session", [&] { manager_->TrackStartSession(); },
         "StartSession SessionNum BoosterAddCardsCount BoosterJokerCount BoosterUndoCount PreBoosterJokersCount "
         "PreBoosterPlaneCount PreBoosterFanCount GemsCount CoinsCount BoostersInCoins PreBoostersInCoins"},
        {"payment", [&] { manager_->TrackCustomPayment(purchase); },
         "Payment SessionNum TransactionSum PaymentId Article LevelName Attempt BoosterAddCardsCount "
         "BoosterJokerCount BoosterUndoCount PreBoosterJokersCount PreBoosterPlaneCount PreBoosterFanCount "
         "CurrentLevel Location CoinsCount"},
        {"level start", [&] { manager_->TrackStartLevel(Level(12, "level_12")); },
         "StartLevelNew SessionNum LevelName Attempt PreBoosterJokersUsed PreBoosterPlaneUsed PreBoosterFanUsed "
         "CardsOnBoardAtStart CardsInLibraryAtStart StreaksFactor Lottery Lives HatStage Factor Seed"},
        {"empty hand", [&] { manager_->TrackEmptyHand(); },
         "EmptyHand LevelName Attempt SessionNum BoosterUndoUsed BoosterJokerUsed PrestartBoosterJokersUsed "
         "PrestartBoosterPlaneUsed PrestartBoosterFanUsed CardsInLibraryAtStart CardsOnBoardAtStart "
         "CardsLeftOnBoard StreaksCount StreaksFactor LuckFactor Factor Seed"},
        {"level won", [&] { manager_->TrackWinLevel(Level(12, "level_12"), false); },
         "WinLevelNew SessionNum LevelName Attempt BoostersAddCardsUsed BoostersJokerUsed BoostersUndoUsed "
         "PreBoosterJokersUsed PreBoosterPlaneUsed PreBoosterFanUsed CardsOnBoardAtStart CardsInLibraryAtStart "
         "CardsLeftInLibrary StreaksCount StreaksFactor LevelTime Lives HatStage Factor Seed"},
        {"level lost", [&] { manager_->TrackLoseLevel(Level(12, "level_12")); },
         "LoseLevelNew SessionNum LevelName Attempt BoostersAddCardsUsed BoostersJokerUsed BoostersUndoUsed "
         "PreBoosterJokersUsed PreBoosterPlaneUsed PreBoosterFanUsed CardsOnBoardAtStart CardsInLibraryAtStart "
         "CardsLeftOnBoard CardsLeftInLibrary StreaksCount StreaksFactor Lives HatStage Factor Seed"},
        {"spending", [&] { manager_->TrackDevToDevCustomSpend("Coins", 1, 90, "level_12"); },
         "Spending SessionNum ItemName Count CostInGold LevelName CurrentLevel LevelAttempt CardsInLibrary "
         "CardsOnBoard"},
        {"adventure", [&] { manager_->TrackAdventureProgress(chests, 2); },
         "Events Title StartNumber Status ProgressStage LevelsTotal Duration SessionNum CurrentLevel Place"},
        {"challenge", [&] { manager_->Challenge(peaks::StatEventChallenges::Start, hat); },
         "Events Title StartNumber Status ProgressStage LevelsTotal Duration SessionNum CurrentLevel Place"},
        {"currency got", [&] { manager_->TrackGetAdventureCurrency(peaks::CurrencyType::Keys, 3); },
         "EventsCurrencies SessionNum Status Target CurrencyName Count TimeUntilFinish CurrentLevel StartNumber"},
        {"currency spent", [&] { manager_->TrackSpendKeysOnChest(3, peaks::AdventureRewardSize::Large); },
         "EventsCurrencies SessionNum Status CurrencyName Count Target TimeUntilFinish CurrentLevel StartNumber"},
        {"interface", [&] { manager_->TrackInterfacesEvent("ShopPopup", peaks::StatEventInterfaces::Accept); },
         "Interfaces Interface Status SessionNum CurrentLevel"},
        {"dialogue", [&] { manager_->TrackDialogueFinish({.Id = 3}, 1.5f, false, nullptr); },
         "DialogueFinish DialogueId TimeSpent Skipped CurrentLevel"},
        {"sale", [&] { manager_->TrackSale(sale, peaks::StatSalesStatuses::AutoOpen); },
         "Sales Title Status StartNumber SessionNum CurrentLevel TimeUntilFinish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        analytics_->Clear();
        c.report();
        std::vector<std::string> events;
        for (const auto& call : Sink("product")) {
            // Property and progression lines can hold an equals sign too, but they are not custom
            // events and are left out. A line with no equals sign, such as a plain accrual, drops
            // out through the first test.
            const bool standard = call.rfind("SetUserProperty", 0) == 0 || call.rfind("ProgressionEnd", 0) == 0;
            if (call.find('=') != std::string::npos && !standard) {
                events.push_back(ParameterNames(call));
            }
        }
        // One report must make exactly one custom event. The win passes false for the level-up for
        // this reason too: a LevelUp line carries parameters and would count as a second event.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0], c.names);
    }
}

TEST_F(StatisticsReports, ReportsCarryTheirValues) {
    manager_->DevToDev().Init();
    facts_->location = LocationId::Solitaire;
    facts_->previous = LocationId::Au18;
    // The level's start stamp and the clock both stand at kStartTime, so moving the clock on by 95
    // seconds gives LevelTime=95L and a progression of 95.
    peaks::Game::Timestamps().Set(peaks::TimestampId::StartLevelTime, kStartTime);
    auto level = Level(12, "level_12");
    level.PrematchBoosters = peaks::PrematchBoosterType::Plane;
    level.Seed = 77;
    manager_->TrackStartLevel(level);
    // One Undo gives BoostersUndoUsed=1 and, at the price in the facts, the 100 coins in the
    // progression line.
    manager_->TrackUsingBooster(BoosterId::Undo, nullptr);
    manager_->Solitaire().OnCollectStreak();
    // The second number is the library's and comes back as CardsLeftInLibrary=9. A win has no
    // parameter for cards left on the board; that one belongs to the loss.
    manager_->Solitaire().SetCardsLeft(4, 9);
    SetNow(kStartTime + 95);
    analytics_->Clear();
    manager_->TrackWinLevel(level, false);
    EXPECT_EQ(Sink("product")[0],
              "WinLevelNew SessionNum=4 LevelName='level_12' Attempt=2 BoostersAddCardsUsed=0 BoostersJokerUsed=0 "
              "BoostersUndoUsed=1 PreBoosterJokersUsed=0 PreBoosterPlaneUsed=1 PreBoosterFanUsed=0 "
              "CardsOnBoardAtStart=28 CardsInLibraryAtStart=24 CardsLeftInLibrary=9 StreaksCount=1 "
              "StreaksFactor=0.5d LevelTime=95L Lives=3 HatStage=-1 Factor='None' Seed=77");
    // The progression's end counts the coins the boosters cost.
    EXPECT_EQ(Sink("product")[1], "ProgressionEnd level_12 true 95 spent[SpendBoostersInCoins=100] earned[]");

    peaks::BattlepassAdventure battlepass;
    SetRun(battlepass, 3, kStartTime, 500);
    // Adds a battle pass to the adventures that can be found and hands other ids on to TestFacts,
    // so the rest of the report keeps its values.
    struct BattlepassFacts : TestFacts {
        const peaks::Adventure* pass = nullptr;
        const peaks::Adventure* FindAdventure(const std::string& id) override {
            return id == "Battlepass" ? pass : TestFacts::FindAdventure(id);
        }
    };
    auto facts = std::make_unique<BattlepassFacts>();
    facts->pass = &battlepass;
    // These facts replace the fixture's, so facts_ must not be used from here on.
    peaks::GameFacts::Set(std::move(facts));
    analytics_->Clear();
    manager_->TrackBattlepassSale(peaks::StatSalesStatuses::Open);
    // Still running for the rest of its duration: 500 seconds from its start, 95 of them gone.
    EXPECT_EQ(Sink("product")[0],
              "Sales Title='BattlepassGoldenTicket' Status='Open' StartNumber=3 SessionNum=4 CurrentLevel=12 "
              "TimeUntilFinish=405L");
}

// Without facts of its own, statistics read the registry's managers.
class StatisticsOfTheRegistry : public test::StatisticsTest {
protected:
    // The base SetUp leaves the facts null, and this one keeps them so. The test sets its values
    // on the managers themselves and calls Init on the registry's own statistics.
    void SetUp() override {
        StatisticsTest::SetUp();
        peaks::Game::Build();
        SetNow(kStartTime);
        peaks::StatisticsServerConnection::Disable();
    }
    void TearDown() override {
        peaks::Game::Teardown();
        StatisticsTest::TearDown();
    }
};

TEST_F(StatisticsOfTheRegistry, ReportsReadThePlayerFromTheRegistry) {
    // Created before Init so that the start-up calls are recorded; being local, it is gone before
    // TearDown takes the registry down.
    test::FakeAnalytics analytics;
    peaks::Game::Player().SessionNum = 6;
    peaks::Game::Coins().SetCount(40);
    peaks::Game::Gems().SetCount(2);
    peaks::Game::Lives().SetCount(5);
    // Eight levels are completed, so reports that name the current level say 9.
    peaks::Game::Levels().CheatSetNumCompleted(8);
    // The mark for campaign 3 is read from the campaign settings here, and it becomes the name of
    // the user property checked further down.
    peaks::Game::AbCampaigns().Settings.Init(R"({"List":[{"Id":3,"StatisticsMark":"ab_lives"}]})");
    StatisticsManager& statistics = peaks::Game::Statistics();
    statistics.Init();
    // Named once per installation: the timestamp lives in the saved game.
    EXPECT_EQ(peaks::Game::Timestamps().Get(peaks::TimestampId::SetProfileId), kStartTime);
    EXPECT_THAT(analytics.Of("product"), Contains("SetUserProperty Uid='" + StatisticsManager::GetUid() + "'"));

    analytics.Clear();
    statistics.DevToDev().Init();
    statistics.TrackStartSession();
    // The space after a number belongs to the match: without it, SessionNum=6 would also be found
    // in SessionNum=60.
    EXPECT_THAT(analytics.Of("product"),
                Contains(AllOf(HasSubstr("StartSession SessionNum=6 "), HasSubstr("GemsCount=2 CoinsCount=40 "))));
    analytics.Clear();
    statistics.TrackInterfacesEvent("ShopPopup", peaks::StatEventInterfaces::Open);
    EXPECT_THAT(analytics.Of("product"),
                ElementsAre("Interfaces Interface='ShopPopup' Status='Open' SessionNum=6 CurrentLevel=9"));

    // Unlimited lives travel as the seconds left, negated.
    peaks::Game::Lives().AddInfin(300, false);
    analytics.Clear();
    peaks::SolitaireGameData level;
    level.SolitaireLevel.emplace().Name = "level_9";
    statistics.TrackStartLevel(level);
    EXPECT_THAT(analytics.Of("product"), Contains(AllOf(HasSubstr("StartLevelNew "), HasSubstr(" Lives=-300 "))));

    std::vector<peaks::ABCampaignGroupResponse> groups(1);
    groups[0].CampaignId = 3;
    groups[0].GroupId = 1;
    analytics.Clear();
    statistics.TrackABCampaigns(&groups);
    EXPECT_THAT(analytics.Of("product"), ElementsAre("SetUserProperty ab_lives='3_1'"));

    // The crash reporter follows the main road; a level left unfinished reaches the sink.
    analytics.Clear();
    // Init has tied the crash reporter to the registry's road, so the change of the count sends
    // the line by itself.
    peaks::Game::Levels().CheatSetNumCompleted(9);
    EXPECT_THAT(analytics.Of("crash"), ElementsAre("Level=9"));

    // A level that the last run left unfinished is read back from the cheater checker's part of
    // the saved game and reported as lost.
    peaks::SolitaireStatistics played;
    played.StartLevel("level_9", 1, {}, {}, {}, 30, 20, 0.25f, 0, false, "None", 5);
    played.UseBooster(BoosterId::Joker);
    // SaveState writes the fields of the played level into this object's stored form, which is
    // then handed to the checker as if read from the saved game.
    peaks::SolitaireStatistics stored;
    stored.SaveState(played);
    peaks::Game::CheaterChecker().ReadStates(&stored.GetState());
    analytics.Clear();
    peaks::Game::CheaterChecker().OnCheatLevelListeners.Invoke();
    // The 30 cards, the one Joker and the factor of 0.25 come from the stored level, whereas the
    // session number, 6, is that of the player now.
    EXPECT_THAT(
        analytics.Of("product"),
        Contains(AllOf(HasSubstr("LoseLevelNew SessionNum=6 LevelName='level_9' "), HasSubstr("BoostersJokerUsed=1 "),
                       HasSubstr("CardsOnBoardAtStart=30 "), HasSubstr("StreaksFactor=0.25d "))));

    // A second start names nobody again and keeps the registration time.
    analytics.Clear();
    statistics.TrackOnLoadGameStates(false);
    // The first call has stamped the registration with kStartTime. The clock moves on by 10
    // seconds, so a second stamp would show as kStartTime + 10.
    SetNow(kStartTime + 10);
    statistics.TrackOnLoadGameStates(false);
    EXPECT_EQ(peaks::Game::Timestamps().Get(peaks::TimestampId::RegistrationMyTracker), kStartTime);
}

} // namespace
