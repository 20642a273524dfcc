// The season pass: its tracks and thresholds, the golden ticket, the season as an adventure, and
// what it stores.
#include <gtest/gtest.h>

#include <map>

#include "economy/buying_settings.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "events/daily_mission.h"
#include "events/events_fixture.h"
#include "popups/level/reward_popup.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"

namespace {

using namespace peaks;

class Battlepass : public test::EventsFixture {
protected:
    static BattlepassManager& Manager() { return Game::Battlepass(); }
    // Registers the pass with the registry, which takes over the object; the reference is for the
    // test to drive it. The season is not started here, so a test can call Init or change the
    // settings first. The cooldown of one day is what the checks of the time to the next start
    // build on.
    BattlepassAdventure& Season(int64_t duration = 30 * 86400) {
        auto settings = std::make_shared<BattlepassAdventureSettings>();
        settings->Id = BattlepassAdventure::kId;
        settings->Duration = static_cast<int32_t>(duration);
        settings->CooldownTime = 86400;
        return Register(std::make_unique<BattlepassAdventure>(settings));
    }
    static void SetPoints(int32_t points) { Game::Currencies().SetCount(CurrencyType::BattlepassPoints, points); }
    static int32_t Points() { return Game::Currencies().GetCount(CurrencyType::BattlepassPoints); }
    // Searches the final reward too, since GetRewards includes it. The result is null for an
    // unknown id, and the tests use it without a check, so they must name a reward that exists.
    static DailyMissionReward* Find(const std::string& id) {
        for (DailyMissionReward* reward : Manager().GetRewards()) {
            if (reward->GetId() == id) return reward;
        }
        return nullptr;
    }
    // Keeps the order of GetRewards, so a comparison with the result also checks the order of the
    // rows and tracks.
    static std::vector<std::string> Available() {
        std::vector<std::string> ids;
        for (DailyMissionReward* reward : Manager().GetRewards()) {
            if (reward->IsAvailable) ids.push_back(reward->GetId());
        }
        return ids;
    }
};

TEST_F(Battlepass, RewardIdsNameTheItemsTheThresholdAndTheTrack) {
    BattlepassSettings settings;
    // The 62 rewards do not include the final one, which is built apart and has the prefix Final
    // in its id. An id joins letters for the items, the threshold and the track; the item counts
    // do not enter it.
    auto rewards = settings.InitRewards();
    ASSERT_EQ(rewards.size(), 62u);
    EXPECT_EQ(rewards[0]->GetId(), "P0Top");
    EXPECT_EQ(rewards[1]->GetId(), "B0Bottom");
    EXPECT_EQ(rewards[2]->GetId(), "CB100Top");
    EXPECT_EQ(rewards[2]->Chest, ChestType::Base);
    EXPECT_EQ(rewards[3]->GetId(), "C100Bottom");
    EXPECT_EQ(rewards[14]->Position, RewardPosition::Bottom) << "at 2200 the free row comes first";
    EXPECT_EQ(settings.InitFinalReward()->GetId(), "FinalCBBBL12600Top");

    // A negative threshold is raised to 0, so the reward is reached from the start.
    settings.Rewards = {{.PointsToGet = -5, .Position = RewardPosition::Bottom}};
    EXPECT_EQ(settings.InitRewards()[0]->CountToComplete, 0);
    // A final reward without items is no reward at all: the result is null, and callers have to
    // allow for that.
    settings.FinalReward.RewardJson.Items.clear();
    EXPECT_EQ(settings.InitFinalReward(), nullptr);
}

TEST_F(Battlepass, TheDefaultMissionsPayTheirDifficultysPointsAndTheTicketItsThreeItems) {
    BattlepassSettings settings;
    const auto missions = settings.InitMissions();
    ASSERT_EQ(missions.size(), 73u);
    std::map<DailyMissionDifficulty, int> counts;
    // The lookup below uses at, because operator[] does not work on a const map. It also makes a
    // difficulty missing from this table throw, where operator[] would have inserted 0 points.
    const std::map<DailyMissionDifficulty, int32_t> points = {{DailyMissionDifficulty::Easy, 100},
                                                              {DailyMissionDifficulty::Normal, 150},
                                                              {DailyMissionDifficulty::Hard, 200}};
    for (const auto& mission : missions) {
        ++counts[mission->Difficulty];
        ASSERT_TRUE(mission->Reward);
        ASSERT_EQ(mission->Reward->ItemsCount(), 1);
        EXPECT_EQ(mission->Reward->GetItems()[0]->GetCount(), points.at(mission->Difficulty));
    }
    // The three counts add up to the 73 missions: 22 + 22 + 29.
    EXPECT_EQ(counts[DailyMissionDifficulty::Easy], 22);
    EXPECT_EQ(counts[DailyMissionDifficulty::Normal], 22);
    EXPECT_EQ(counts[DailyMissionDifficulty::Hard], 29);
    EXPECT_EQ(missions[3]->MaxValue, 1) << "the wheel's mission is hard only";

    const BuyingSettings ticket = settings.GetBuyingSettings();
    ASSERT_TRUE(ticket.Price && ticket.Reward);
    EXPECT_EQ(ticket.Reward->ItemsCount(), 3);
}

TEST_F(Battlepass, TheStoredAssetReplacesTheDefaultsFieldByField) {
    // The asset must be there before Init, which reads it. It names two fields. The list of
    // rewards is replaced as a whole, so one reward remains, while fields it does not name, such
    // as the number of active missions and the final reward, keep their defaults.
    AddAsset(BattlepassManager::SettingsFileName, R"({"MissionsResetTime": 3600,
        "Rewards": [{"PointsToGet": 50, "Position": "Bottom", "RewardJson": {"Items": [{"Type": "Coins", "Count": 7}]}}]})");
    Manager().Init();
    EXPECT_EQ(Manager().Settings.MissionsResetTime, 3600);
    EXPECT_EQ(Manager().Settings.ActiveMissionsCount, 1);
    ASSERT_EQ(Manager().Rewards.size(), 1u);
    EXPECT_EQ(Manager().Rewards[0]->GetId(), "C50Bottom");
    EXPECT_EQ(Manager().FinalReward->CountToComplete, 12600) << "the final reward keeps its default";
}

TEST_F(Battlepass, TheStatusBarWalksTheThresholds) {
    Manager().Init();
    // The bar holds the last threshold reached, the points, the next threshold and the index of
    // the first of these. With thresholds 0, 100, 300 and 650, 150 points give 100, 150, 300 and
    // index 1. At the end the bar stays on its last segment, 12100 to 12600 with index 29, while
    // the vehicle moves on to 30. Points beyond 12600 are shown as 12600.
    struct Case {
        int32_t points;
        std::array<int32_t, 4> bar;
        int32_t vehicle;
    };
    const Case cases[] = {
        {0, {0, 0, 100, 0}, 0},
        {150, {100, 150, 300, 1}, 1},
        {300, {300, 300, 650, 2}, 2},
        {12600, {12100, 12600, 12600, 29}, 30},
        {99999, {12100, 12600, 12600, 29}, 30},
    };
    for (const Case& c : cases) {
        SetPoints(c.points);
        EXPECT_EQ(Manager().GetStatusBarValues(), c.bar) << c.points << " points";
        EXPECT_EQ(Manager().GetVehiclePosition(), c.vehicle) << c.points << " points";
    }
}

TEST_F(Battlepass, TheTicketOpensThePaidTrackForEveryThresholdReached) {
    Season().Start();
    Manager().Init();
    SetPoints(100);
    // At 100 points the free track is open for the thresholds 0 and 100. The paid rewards of the
    // same thresholds are reached as well but stay closed without the ticket.
    EXPECT_EQ(Available(), (std::vector<std::string>{"B0Bottom", "C100Bottom"}));
    EXPECT_FALSE(Find("FinalCBBBL12600Top")->IsAvailable);

    // Buying the ticket works backwards: paid rewards whose thresholds were passed earlier become
    // available at once, with no new points needed.
    Manager().OnTicketPaid(nullptr);
    EXPECT_TRUE(Manager().IsTicketBought());
    EXPECT_EQ(Available(), (std::vector<std::string>{"P0Top", "B0Bottom", "CB100Top", "C100Bottom"}));
    SetPoints(12600);
    EXPECT_TRUE(Find("FinalCBBBL12600Top")->IsAvailable) << "the final reward needs the ticket and its points";
}

TEST_F(Battlepass, ARewardIsGivenOnceAndOnlyWhenReached) {
    Season().Start();
    Manager().Init();
    SetPoints(100);
    const int32_t coins = Game::Coins().Count();
    // The counter is shared by all tests in the process, so it is set to 0 before the calls that
    // are to be counted.
    RewardPopup::OpenCount() = 0;
    // Of these five calls only the first pays, 250 coins in one popup. The second finds the reward
    // already given, the threshold of B300Bottom lies above the 100 points, and an unknown id is
    // ignored without an error.
    Manager().GiveRewardToPlayer("C100Bottom", nullptr);
    Manager().GiveRewardToPlayer("C100Bottom", nullptr);
    Manager().GiveRewardToPlayer("C300Bottom", nullptr);
    Manager().GiveRewardToPlayer("NoSuchReward", nullptr);
    Manager().GiveRewardToPlayer("B300Bottom", nullptr);
    EXPECT_EQ(Game::Coins().Count(), coins + 250);
    EXPECT_EQ(RewardPopup::OpenCount(), 1);
    EXPECT_TRUE(Find("C100Bottom")->IsGiven);
    Manager().GiveFinalRewardToPlayer();
    EXPECT_EQ(RewardPopup::OpenCount(), 1) << "the final reward needs the ticket";
}

TEST_F(Battlepass, TheStateKeepsItsKeysAndMakesReachedRewardsAvailable) {
    // The stored time is now and the hash is that of the default missions, so the state belongs to
    // the current period and the current list. That is what lets the stored choice come back
    // unchanged.
    engine::json::object stored{
        {"Completed", engine::json::array{"WinningEasy"}},
        {"Chosen", engine::json::array{"WinningEasy", "EarnCoinsEasy"}},
        {"Active", engine::json::object{{"EarnCoinsEasy", engine::json::object{{"CurrentValue", 120}}}}},
        {"Given", engine::json::array{"B0Bottom"}},
        {"Time", Now()},
        {"Ticket", true},
        {"MissionsHash", BattlepassManager::GetMissionsHash(BattlepassSettings().InitMissions())},
        {"rewards_claimed", true}};
    // The season starts before the state is read. Starting clears the claimed flag and builds the
    // missions anew, so a start after the reading would wipe out what is checked here.
    Season().Start();
    Manager().ReadStates(&stored);
    EXPECT_TRUE(Manager().RewardsClaimed);
    Manager().Init();
    SetPoints(100);
    engine::json::object state = Manager().GetState();
    EXPECT_EQ(state.at("Given"), (engine::json::array{"B0Bottom"}));
    EXPECT_TRUE(Find("CB100Top")->IsAvailable) << "reading the state made the reached rewards available";
    EXPECT_EQ(state.at("Chosen"), stored.at("Chosen"));
    EXPECT_EQ(state.at("Active"), stored.at("Active"));
    EXPECT_EQ(state.at("Ticket"), true);
    EXPECT_EQ(state.at("rewards_claimed"), true);
    // The saved key is rewards_claimed, spelled unlike the other keys. Writing it as
    // RewardsClaimed would lose the flag of existing saves.
    EXPECT_FALSE(state.contains("RewardsClaimed"));
}

TEST_F(Battlepass, ARestartKeepsTheMissionsInTheirStoredOrder) {
    // Claiming the winning mission moved it behind the coins one.
    engine::json::object stored{
        {"Completed", engine::json::array{"WinningEasy"}},
        {"Chosen", engine::json::array{"EarnCoinsEasy", "WinningEasy", "WinningStreakNormal", "WinningNormal"}},
        {"Active", engine::json::object{{"EarnCoinsEasy", engine::json::object{{"CurrentValue", 120}}}}},
        {"Time", Now()},
        {"MissionsHash", BattlepassManager::GetMissionsHash(BattlepassSettings().InitMissions())}};
    Season().Start();
    Manager().ReadStates(&stored);
    Manager().Init();
    const engine::json::object state = Manager().GetState();
    // JSON arrays compare element by element, so this checks the order as well as the set of four
    // missions. The choice is also not filled up to the usual six.
    EXPECT_EQ(state.at("Chosen"), stored.at("Chosen"));
    EXPECT_EQ(state.at("Active"), stored.at("Active"));
    EXPECT_EQ(state.at("Completed"), stored.at("Completed"));
}

TEST_F(Battlepass, WithoutThePassInTheListTheSeasonHasNeverStarted) {
    // No pass is registered, so the manager has no season start to count from. The stored time
    // lies three days back, which puts the stored choice of one mission in an earlier period.
    engine::json::object stored{{"Time", Now() - 3 * 86400}, {"Chosen", engine::json::array{"WinningEasy"}}};
    Manager().ReadStates(&stored);
    EXPECT_NO_THROW(Manager().Init());
    EXPECT_FALSE(Manager().IsActive());
    EXPECT_FALSE(Manager().CanBuyTicket());
    // For example, at second 100000 the remainder is 13600 and 72800 seconds are left. Exactly on
    // a boundary the remainder is 0 and a whole day is left.
    EXPECT_EQ(Manager().GetTimeLeft(), 86400 - Now() % 86400) << "the periods count from time 0";
    EXPECT_EQ(Manager().GetState().at("Chosen").as_array().size(), 6u)
        << "a period passed: six missions are chosen anew";
}

TEST_F(Battlepass, ASeasonStartsOpenEvenWhenTheLockedIconMarkedItFinishable) {
    BattlepassAdventure& pass = Season();
    Manager().Init();
    // Both flags are set as a leftover from before the season. Start has to clear them: with
    // CanBeFinished still set, the map step below would end the new season at once.
    pass.CanBeFinished = true;
    Manager().RewardsClaimed = true;
    pass.Start();
    EXPECT_TRUE(pass.IsActive());
    EXPECT_FALSE(Manager().RewardsClaimed);
    adventures().TryFinishAdventures();
    EXPECT_FALSE(pass.Finished()) << "the map step leaves a running season alone";
}

TEST_F(Battlepass, ASeasonWhoseRewardsAreAllTakenEndsAtTheNextMapStep) {
    BattlepassAdventure& pass = Season();
    Manager().Init();
    pass.Start();
    Manager().OnTicketPaid(nullptr);
    // Two of the season's thirty days have passed, so what ends the season below is the taking of
    // the last reward and not the clock.
    Pass(2 * 86400);
    SetPoints(12600);
    for (DailyMissionReward* reward : Manager().GetRewards()) {
        // The final reward is skipped to show that the season stays open until it too is taken.
        // The comparison is by pointer, since GetRewards returns it along with the others.
        if (reward != Manager().FinalReward.get()) Manager().GiveRewardToPlayer(*reward);
    }
    EXPECT_TRUE(pass.IsActive());
    // Taking the last reward only marks the season as finishable and inactive. The finish time,
    // the reset of points and ticket, and the claimed flag come with the next map step.
    Manager().GiveFinalRewardToPlayer();
    EXPECT_TRUE(pass.CanBeFinished);
    EXPECT_FALSE(pass.IsActive());
    EXPECT_TRUE(pass.IsLost() == false);

    EXPECT_TRUE(adventures().TryFinishAdventures());
    EXPECT_EQ(pass.FinishTime, Now());
    EXPECT_FALSE(pass.CanBeFinished);
    EXPECT_TRUE(Manager().RewardsClaimed);
    EXPECT_FALSE(Manager().IsTicketBought());
    EXPECT_EQ(Points(), 0);
    // The season ended about 28 days early, and the next one may start a day after this finish
    // instead of a day after the planned end.
    EXPECT_EQ(pass.GetRemainingTimeToStart(), 86400) << "the cooldown counts from the finish";
    // A repeated step must not start a season by itself, so the start count stays at 1.
    adventures().TryFinishAdventures();
    EXPECT_EQ(pass.StartNumber, 1);
}

TEST_F(Battlepass, ASeasonThatEndedWhileClosedHandsOutWhatWasReachedInOnePopup) {
    BattlepassAdventure& pass = Season(86400);
    Manager().Init();
    pass.Start();
    SetPoints(300);
    Manager().GetState(); // the saving after the points came
    Manager().GiveRewardToPlayer("B0Bottom", nullptr);
    // The season has just begun: one day until its end plus one day of cooldown.
    EXPECT_EQ(pass.GetRemainingTimeToStart(), 2 * 86400) << "before the finish, from the season's end";
    Pass(86400 + 60);
    const int32_t coins = Game::Coins().Count();
    // Set to 0 after the claim of B0Bottom, so that only popups of the finish are counted. With
    // 300 points and no ticket the finish still owes C100Bottom, which holds the 250 coins, and
    // B300Bottom. Both come in a single popup.
    RewardPopup::OpenCount() = 0;
    EXPECT_TRUE(adventures().TryFinishAdventures());
    EXPECT_EQ(Game::Coins().Count(), coins + 250);
    EXPECT_EQ(RewardPopup::OpenCount(), 1);
    EXPECT_TRUE(Find("B300Bottom")->IsGiven);
    EXPECT_FALSE(Find("P0Top")->IsGiven) << "paid rewards without the ticket stay";
    EXPECT_EQ(Points(), 0);
}

// The difficulty is left at its default, Easy, which is why the ids made from these rows end in
// Easy. The reward is an amount of pass points and may differ from what the default missions of
// that difficulty pay.
BattlepassMissionSerializable MissionRow(DailyMissionType type, int32_t amount, int32_t points) {
    return {.BattlepassMissionType = type,
            .Amount = amount,
            .RewardJson = {.Items = {{.Type = "Currency", .Count = points, .Id = "BattlepassPoints"}}}};
}

TEST_F(Battlepass, ALevelWonMovesTheMissionAndClaimingItPaysItsPointsOnce) {
    BattlepassAdventure& pass = Season();
    Manager().Init();
    // The missions are replaced after Init and before Start, because the start chooses from the
    // settings as they are then. Changing them later would not affect the season already running.
    Manager().Settings.Missions = {MissionRow(DailyMissionType::Winning, 2, 100),
                                   MissionRow(DailyMissionType::EarnCoins, 500, 150)};
    pass.Start();
    ASSERT_EQ(Manager().GetMissions().size(), 2u);
    DailyMission* winning = Manager().GetExecutableMission();
    ASSERT_NE(winning, nullptr);
    EXPECT_EQ(winning->GetId(), "WinningEasy");

    const DailyMissionData won{.IsWin = DailyMissionIsWin::True};
    // The target is 2. The first win gives 1, the loss in between changes nothing, and the second
    // win completes the mission, so the wins need not be in a row.
    Manager().UpdateMissionsValue(won);
    EXPECT_EQ(winning->CurrentValue, 1);
    EXPECT_FALSE(Manager().HaveSmthToShow());
    Manager().UpdateMissionsValue(DailyMissionData{.IsWin = DailyMissionIsWin::False});
    Manager().UpdateMissionsValue(won);
    EXPECT_EQ(Manager().TrackedMission, winning);
    EXPECT_TRUE(Manager().HaveSmthToShow());
    EXPECT_EQ(Manager().GetExecutableMission()->GetId(), "EarnCoinsEasy") << "the next mission counts at once";

    // A ready mission pays when it is claimed, not when it reaches its target. The second claim
    // finds it completed and adds nothing, so the points stay at 100.
    Manager().CompleteMission("WinningEasy");
    Manager().CompleteMission("WinningEasy");
    EXPECT_EQ(Points(), 100);
    EXPECT_FALSE(Manager().HaveSmthToShow());
    EXPECT_TRUE(Find("C100Bottom")->IsAvailable);

    // The claimed mission stays claimed through the saved game.
    engine::json::object state = Manager().GetState();
    EXPECT_EQ(state.at("Completed"), engine::json::array{"WinningEasy"});
    // Reads the saved state back as a restart would. The claimed mission must neither pay again
    // nor become the one to work on.
    Manager().ReadStates(&state);
    Manager().Init();
    EXPECT_EQ(Points(), 100);
    EXPECT_EQ(Manager().GetExecutableMission()->GetId(), "EarnCoinsEasy");
}

// A season whose one mission is to earn 1000 coins, counting from the start.
class BattlepassCoins : public Battlepass {
protected:
    // Init comes before the settings are replaced and Start after, so that the season's one
    // mission is the row given here. Period and season start fall together, so the tests have a
    // whole day before a reset.
    void SetUp() override {
        Battlepass::SetUp();
        BattlepassAdventure& pass = Season();
        Manager().Init();
        Manager().Settings.Missions = {MissionRow(DailyMissionType::EarnCoins, 1000, 100)};
        pass.Start();
        coins = Manager().GetExecutableMission();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(coins, nullptr);
    }
    // The mission belongs to the manager, which rebuilds its missions at a period boundary and at
    // a season start. The tests of this class do neither after SetUp.
    DailyMission* coins = nullptr;
};

TEST_F(BattlepassCoins, TheCoinsOfThePassOwnRewardsCountTowardACoinsMission) {
    SetPoints(100);
    // Claiming goes through the same path as other coins earned: the 250 coins of the reward
    // count. The ticket then adds 5000, and the value stops at the target of 1000.
    Manager().GiveRewardToPlayer("C100Bottom", nullptr);
    EXPECT_EQ(coins->CurrentValue, 250);
    Manager().OnTicketPaid(nullptr);
    EXPECT_EQ(coins->CurrentValue, 1000) << "the ticket's 5000 coins, up to the target";
}

TEST_F(BattlepassCoins, CoinsTakenAwayDoNotMoveACoinsMission) {
    RewardCoins(300).Take();
    // If the count were simply added, the mission would fall from 300 to 100. A loss of coins has
    // to be ignored by the mission.
    RewardCoins(-200).Take();
    EXPECT_EQ(coins->CurrentValue, 300) << "a negative count must neither lower nor complete the mission";
    EXPECT_FALSE(coins->IsReadyToComplete());
}

// Two easy missions: winning one level (100 points), then earning three coins (150 points).
class BattlepassMissions : public Battlepass {
protected:
    BattlepassAdventure& StartTwoMissions() {
        BattlepassAdventure& pass = Season();
        Manager().Init();
        Manager().Settings.Missions = {MissionRow(DailyMissionType::Winning, 1, 100),
                                       MissionRow(DailyMissionType::EarnCoins, 3, 150)};
        pass.Start();
        return pass;
    }
    // Reading the missions also carries out a period reset that has come due. After the clock has
    // moved, a call of this helper can therefore pay ready missions and return one of the new
    // period.
    static DailyMission* Mission(const std::string& id) {
        for (DailyMission* mission : Manager().GetMissions()) {
            if (mission->GetId() == id) return mission;
        }
        return nullptr;
    }
    static void Win() { Manager().UpdateMissionsValue(DailyMissionData{.IsWin = DailyMissionIsWin::True}); }
    // Reports the coins to the missions alone; the player's balance is not touched.
    static void Earn(int32_t coins) { Manager().UpdateMissionsValue(DailyMissionData{.Coins = coins}); }
};

TEST_F(BattlepassMissions, AtAPeriodBoundaryReadyMissionsPayAndProgressIsLost) {
    StartTwoMissions();
    // The win comes first because one mission is active at a time by default. Completing it makes
    // the coins mission active, so the two coins reported next are counted.
    Win();
    Earn(2);
    ASSERT_EQ(Mission("EarnCoinsEasy")->CurrentValue, 2);
    Pass(86400);
    // This read crosses the boundary. The winning mission stood at 1 of 1 and pays its 100 points
    // unclaimed, while the coins mission at 2 of 3 pays nothing of its 150 and starts again from
    // 0.
    EXPECT_EQ(Manager().GetMissions().size(), 2u);
    EXPECT_EQ(Points(), 100) << "the ready mission was paid";
    for (DailyMission* mission : Manager().GetMissions()) {
        EXPECT_EQ(mission->CurrentValue, 0) << mission->GetId();
        EXPECT_FALSE(mission->IsCompleted) << mission->GetId();
    }
    EXPECT_EQ(Manager().GetExecutableMission()->GetId(), "WinningEasy");
}

TEST_F(BattlepassMissions, ClaimingABatchPaysItsPointsInOneGo) {
    Manager().Settings.ActiveMissionsCount = 2;
    StartTwoMissions();
    Win();
    // Five coins are reported for a target of three, which completes the mission.
    Earn(5);
    // The batch pays 100 + 150 = 250 points. Passing the same missions again must skip both, since
    // they are completed by then.
    Manager().CompleteMissions(Manager().GetMissions());
    EXPECT_EQ(Points(), 250);
    EXPECT_TRUE(Mission("WinningEasy")->IsCompleted);
    EXPECT_TRUE(Mission("EarnCoinsEasy")->IsCompleted);
    EXPECT_TRUE(Find("C100Bottom")->IsAvailable);
    Manager().CompleteMissions(Manager().GetMissions());
    EXPECT_EQ(Points(), 250) << "claimed missions pay once";
}

// The missions popup claims the batch it took before its medal flew; a period reset may have come
// between.
TEST_F(BattlepassMissions, ABatchTakenBeforeAPeriodResetPaysNothingMore) {
    StartTwoMissions();
    Win();
    // Holds the mission of the old period across the reset. The new period has a mission with the
    // same id, so claiming the old one must not complete the new one by its name.
    const std::vector<DailyMission*> batch = {Mission("WinningEasy")};
    ASSERT_TRUE(batch[0]->IsReadyToComplete());
    Pass(86400);
    Manager().GetMissions();
    ASSERT_EQ(Points(), 100) << "the reset paid the ready mission";
    Manager().CompleteMissions(batch);
    EXPECT_EQ(Points(), 100);
    for (DailyMission* mission : Manager().GetMissions()) EXPECT_FALSE(mission->IsCompleted) << mission->GetId();
}

TEST_F(BattlepassMissions, PointsThatWouldCompleteThePassStartNoFurtherMission) {
    StartTwoMissions();
    // The points are 100 short of the last threshold, and the winning mission pays exactly 100.
    // Points of a ready but unclaimed mission count as if already there, so no further mission is
    // started.
    SetPoints(12500);
    Win();
    EXPECT_EQ(Manager().GetExecutableMission(), nullptr) << "the pending 100 points reach 12600";
    EXPECT_FALSE(Mission("EarnCoinsEasy")->IsActive);
    // The claim brings the points to 12600. From here the pass has nothing left to earn, and the
    // missions are no longer shown.
    Manager().CompleteMission("WinningEasy");
    EXPECT_EQ(Points(), 12600);
    EXPECT_FALSE(Manager().CanShowMissions());

    Pass(86400);
    EXPECT_EQ(Manager().GetMissions().size(), 2u) << "a new period chooses again";
    EXPECT_EQ(Manager().GetExecutableMission(), nullptr) << "but starts none";
}

TEST_F(Battlepass, TheFinishHandsOutTheFinalRewardOnlyWithTheTicket) {
    BattlepassAdventure& pass = Season(86400);
    Manager().Init();
    pass.Start();
    Manager().OnTicketPaid(nullptr);
    SetPoints(12600);
    Manager().GetState(); // the saving after the points came
    Pass(86400 + 1);
    EXPECT_TRUE(adventures().TryFinishAdventures());
    EXPECT_TRUE(Manager().FinalReward->IsGiven);
    EXPECT_FALSE(Manager().IsTicketBought());

    // Two days pass, more than the one-day cooldown, before the second season starts. Start is
    // called directly, without a map step.
    Pass(2 * 86400);
    pass.Start();
    SetPoints(12600);
    Manager().GetState();
    Pass(86400 + 1);
    EXPECT_TRUE(adventures().TryFinishAdventures());
    EXPECT_FALSE(Manager().FinalReward->IsGiven) << "a season without the ticket";
    // Both directions are checked: all free rewards are given and no paid one is. The first season
    // had given the paid ones too, so this also shows that a new season clears the given marks.
    for (DailyMissionReward* reward : Manager().GetRewards())
        EXPECT_EQ(reward->IsGiven, reward->Position == RewardPosition::Bottom) << reward->GetId();
}

TEST_F(Battlepass, SixMissionsAreChosenAndEachDifficultyTakesNewKinds) {
    Season().Start();
    Manager().Init();
    const std::vector<DailyMission*> chosen = Manager().GetMissions();
    ASSERT_EQ(chosen.size(), 6u);
    for (size_t i = 0; i < chosen.size(); ++i) {
        // There are two missions of each difficulty, so i / 2 runs 0, 0, 1, 1, 2, 2 and matches
        // the difficulty's value.
        EXPECT_EQ(chosen[i]->Difficulty, DailyMissionDifficulty(i / 2)) << "ordered Easy, Normal, Hard";
        // The integer division makes i / 2 * 2 the index of the first mission of the same
        // difficulty. For i = 3 it is 2, so mission 3 is compared with 0 and 1 but not with 2: two
        // missions of one difficulty may share a kind.
        for (size_t j = 0; j < i / 2 * 2; ++j) EXPECT_NE(chosen[i]->Type, chosen[j]->Type) << chosen[i]->GetId();
    }
    // Six are chosen, but by default one is active at a time.
    EXPECT_EQ(std::count_if(chosen.begin(), chosen.end(), [](auto* m) { return m->IsActive; }), 1);
}

TEST_F(Battlepass, TheMissionsHashIgnoresOrderAndSeesAChangedTarget) {
    BattlepassSettings settings;
    // The hash is saved with the state and stands for the list of missions. Reordering the
    // settings must not look like a change, while a different target must.
    const int32_t hash = BattlepassManager::GetMissionsHash(settings.InitMissions());
    std::reverse(settings.Missions.begin(), settings.Missions.end());
    EXPECT_EQ(BattlepassManager::GetMissionsHash(settings.InitMissions()), hash);
    settings.Missions[0].Amount += 1;
    EXPECT_NE(BattlepassManager::GetMissionsHash(settings.InitMissions()), hash);
}

TEST_F(Battlepass, ThePassTutorialsAreMarkedShownAsTheyStart) {
    BattlepassAdventure& pass = Season();
    Manager().Init();
    TutorialsManager& tutorials = Game::Tutorial();
    // Before the season starts the icon may appear as well, and that must not use up the start
    // tutorial, which would then be missing when the season begins.
    pass.OnIconAppear();
    EXPECT_FALSE(tutorials.IsShowed(TutorialId::BattlepassStart)) << "no season runs yet";
    pass.Start();
    pass.OnIconAppear();
    EXPECT_TRUE(tutorials.IsShowed(TutorialId::BattlepassStart));
    // Each tutorial has its own mark: showing the one about rewards must leave the one about
    // missions still to come.
    Manager().ShowTutorialReward();
    EXPECT_TRUE(tutorials.IsShowed(TutorialId::BattlepassReward));
    EXPECT_FALSE(tutorials.IsShowed(TutorialId::BattlepassMissions));
    Manager().ShowTutorialMissions();
    EXPECT_TRUE(tutorials.IsShowed(TutorialId::BattlepassMissions));
}

// The sidebar icon reads the tracked mission; each time the missions are rebuilt it must let go
// of the old one.
TEST_F(Battlepass, NoRebuildOfTheMissionsLeavesTheTrackedOneBehind) {
    BattlepassAdventure& pass = Season();
    Manager().Init();
    pass.Start();
    const DailyMissionData won{.IsWin = DailyMissionIsWin::True};
    // The assertion inside the lambda ends only the lambda when it fails, not the test. The calls
    // that follow would still run.
    const auto track = [&] {
        Manager().UpdateMissionsValue(won);
        ASSERT_NE(Manager().TrackedMission, nullptr);
    };

    track();
    Pass(86400);
    Manager().GetMissions();
    EXPECT_EQ(Manager().TrackedMission, nullptr) << "a period boundary";

    track();
    // Starting again while a season runs rebuilds the missions too, so the tracked one must be let
    // go here as well.
    pass.Start();
    EXPECT_EQ(Manager().TrackedMission, nullptr) << "a new season";

    // One win is worth all 12600 points, so claiming it completes the whole pass. The manager then
    // empties its list of missions, the third way in which the tracked one can go away.
    Manager().Settings.Missions = {MissionRow(DailyMissionType::Winning, 1, 12600)};
    pass.Start();
    track();
    Manager().CompleteMissions(Manager().GetMissions());
    EXPECT_TRUE(Manager().Missions.empty());
    EXPECT_EQ(Manager().TrackedMission, nullptr) << "the pass completed";
}

TEST_F(Battlepass, AClockSetBackBeforeTheSeasonChoosesTheMissionsOnlyOnce) {
    BattlepassAdventure& pass = Season();
    Manager().Init();
    pass.Start();
    engine::json::object state = Manager().GetState();
    // The clock now stands before the season's start, 500 seconds beyond three whole days back.
    // The 60 seconds passed later therefore cross no boundary of days counted from that start.
    Pass(-3 * 86400 - 500);
    // The state saved at the later time is read back, as after a restart with the clock set back.
    // Its stored time lies in the future, which may cause one new choice but not one at each read.
    Manager().ReadStates(&state);
    Manager().Init();
    const int64_t chosen_at = Manager().TimeStampLast;
    // The ids are copied as strings, so that they can still be compared if a later read were to
    // replace the missions.
    const std::vector<std::string> ids = [] {
        std::vector<std::string> ids;
        for (const DailyMission* mission : Manager().GetMissions()) ids.push_back(mission->GetId());
        return ids;
    }();
    Pass(60);
    // Each read checks whether a new period has begun. If a time before the season's start kept
    // counting as a new period, every one of these reads would choose again and move the time
    // stamp.
    for (int read = 0; read < 3; ++read) Manager().GetMissions();
    EXPECT_EQ(Manager().TimeStampLast, chosen_at);
    EXPECT_EQ(Manager().GetMissions().size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Manager().GetMissions()[i]->GetId(), ids[i]);
}

} // namespace
