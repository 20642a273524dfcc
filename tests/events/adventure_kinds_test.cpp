// The chests, the gold-cards tournament and the levels road as adventures: what they hold, count
// and pay, and how their state comes back.
#include <gtest/gtest.h>

#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "economy/levels_settings.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "events/bot_kinds.h"
#include "events/chests_adventure.h"
#include "events/events_fixture.h"
#include "events/levels_road_adventure.h"
#include "events/tournament_gold_cards_adventure.h"
#include "popups/level/reward_popup.h"

namespace {

using namespace peaks;

// Builds adventures from settings written in code, so each expected number below can be traced to
// a table here. The builders pass ownership to Register and return a reference. A test that calls
// a builder twice gets a second adventure with the same settings but none of the first one's
// progress, which is how the state tests prove that a value came from the saved state.
class AdventureKinds : public test::EventsFixture {
protected:
    // The medium and large chests share large_cooldown. A cooldown of -1 marks a chest that opens
    // once per run instead of one that reopens after a wait.
    ChestsAdventure& Chests(int64_t small_cooldown, int64_t large_cooldown) {
        auto settings = std::make_shared<ChestsAdventureSettings>();
        settings->Id = "Chests";
        settings->Duration = 86400;
        settings->Currency.Id = CurrencyType::Keys;
        settings->SmallChestCooldown = small_cooldown;
        settings->MediumChestCooldown = large_cooldown;
        settings->LargeChestCooldown = large_cooldown;
        settings->SmallPrice = {"Currency", 5, "Keys"};
        settings->MediumPrice = {"Currency", 10, "Keys"};
        settings->LargePrice = {"Currency", 20, "Keys"};
        settings->SmallRewards = {RewardJson{{{"Coins", 100, {}, {}}}}};
        settings->MediumRewards = settings->SmallRewards;
        settings->LargeRewards = settings->SmallRewards;
        // Indexed by the attempts on the current level, with the last entry serving every higher
        // count: 0 attempts give 1 key, 2 give 3, and 7 still give 3.
        settings->KeysByAttempts = {1, 2, 3};
        return Register(std::make_unique<ChestsAdventure>(settings));
    }
    TournamentGoldCardsAdventure& Tournament() {
        auto settings = std::make_shared<TournamentGoldCardsAdventureSettings>();
        settings->Id = "TournamentGoldCards";
        settings->Duration = 86400;
        settings->Currency.Id = CurrencyType::GoldCards;
        // The first two steps of a growing series: 3 cards with no streak, 5 after one win, then 2
        // more for each further win up to a streak of 4.
        settings->CardsPoints = {3, 5};
        // Both bounds are inclusive and given as text.
        auto place = [](const char* lo, const char* hi) {
            return AccessJson{"AdventurePlaceTaken", {}, lo, hi, "TournamentGoldCards", {}};
        };
        // Places 1 to 3 pay 500 coins and places 4 and 5 pay 100. Place 6 and below match no row,
        // which the test of Finish relies on.
        settings->Rewards.Rewards = {{place("1", "3"), "gold_cards_gift", RewardJson{{{"Coins", 500, {}, {}}}}},
                                     {place("4", "5"), "", RewardJson{{{"Coins", 100, {}, {}}}}}};
        return Register(std::make_unique<TournamentGoldCardsAdventure>(settings));
    }
    static std::vector<BotScores> BotsAt(std::initializer_list<int32_t> points) {
        std::vector<BotScores> bots;
        for (const int32_t p : points) bots.push_back({Profile(), p});
        return bots;
    }
};

TEST_F(AdventureKinds, AChestReopensOnTheSecondItsCooldownEnds) {
    ChestsAdventure& chests = Chests(3600, -1);
    chests.Start();
    EXPECT_TRUE(chests.CanOpen(AdventureRewardSize::Large)) << "never opened, once per run";
    chests.SetOpened(AdventureRewardSize::Small, true);
    chests.SetOpened(AdventureRewardSize::Large, true);
    // Present-day times are whole seconds apart: no rounding moves the boundary.
    Pass(3599);
    // One second short of the 3600 the chest is still shut; the next Pass lands exactly on the
    // end, which must already count as open.
    EXPECT_FALSE(chests.CanOpen(AdventureRewardSize::Small));
    EXPECT_EQ(chests.GetCooldownLeft(AdventureRewardSize::Small), 1);
    Pass(1);
    EXPECT_TRUE(chests.CanOpen(AdventureRewardSize::Small));
    EXPECT_EQ(chests.GetCooldownLeft(AdventureRewardSize::Small), 0);
    EXPECT_FALSE(chests.CanOpen(AdventureRewardSize::Large)) << "opened in this run";
    // The small chest still counts as progress although it can be opened again.
    EXPECT_EQ(chests.GetProgress(), 2);

    // A once-only chest is judged by whether its opening time falls inside the current run, so a
    // time 10 seconds before the new start leaves it openable.
    chests.Start();
    chests.LargeChestOpenTime = chests.StartTime - 10;
    EXPECT_TRUE(chests.CanOpen(AdventureRewardSize::Large)) << "opened in the previous run";
    // The value 3 lies past the three chest sizes, and asking its price must throw rather than
    // return some other chest's price.
    EXPECT_THROW(chests.GetPrice(static_cast<AdventureRewardSize>(3)), std::out_of_range);
}

TEST_F(AdventureKinds, ChestsOfferKeysByAttemptsAndEndWhenEveryOnceOnlyChestIsOpen) {
    ChestsAdventure& chests = Chests(-1, -1);
    EXPECT_EQ(chests.GetCurrencyCountAtStart(), 0) << "not running";
    chests.Start();
    LevelsManager& levels = Game::Levels();
    // The loop can only raise the attempts, so the cases must stay in ascending order.
    for (const auto& [attempts, keys] : {std::pair{0, 1}, {2, 3}, {7, 3}}) {
        while (levels.GetCurrentLevelAttempts() < attempts) levels.IncAttempts(levels.GetLevelToPlay());
        EXPECT_EQ(chests.GetCurrencyCountAtStart(), keys) << attempts << " attempts";
    }
    chests.MediumChestOpenTime = -5; // the medium one counts as gone for good
    chests.SetOpened(AdventureRewardSize::Small, true);
    // The large chest is still unopened, and one such chest is enough to keep the adventure
    // running.
    EXPECT_TRUE(chests.IsActive());
    chests.SetOpened(AdventureRewardSize::Large, true);
    EXPECT_FALSE(chests.IsActive());
    EXPECT_FALSE(chests.IsLost());

    boost::json::object state = chests.GetState();
    ChestsAdventure& again = Chests(-1, -1);
    again.SetState(&state);
    // No time passes between opening the chest and this check, so the restored opening time must
    // equal Now(). This adventure was never started itself, so its StartNumber of 1 can only come
    // from the state.
    EXPECT_EQ(again.SmallChestOpenTime, Now());
    EXPECT_EQ(again.StartNumber, 1);
}

TEST_F(AdventureKinds, TheLeaderboardListsThePlayerFirstAmongEqualScores) {
    TournamentGoldCardsAdventure& tournament = Tournament();
    tournament.UpdateScores(BotsAt({0, 0}));
    EXPECT_TRUE(tournament.Scores.front().IsPlayer) << "all at 0: the player leads";
    // The player's score is the number of gold cards held. With 20 the order is 30, player, 20,
    // 20, 5, so the player takes place 2. Places count from 1, which makes that Scores[1].
    Game::Currencies().SetCount(CurrencyType::GoldCards, 20);
    tournament.UpdateScores(BotsAt({30, 20, 20, 5}));
    EXPECT_EQ(tournament.Place(), 2);
    EXPECT_EQ(tournament.Scores[1].Score, 20);
}

TEST_F(AdventureKinds, GoldCardsGrowWithTheStreakAndALongStreakHoldsTheDifficulty) {
    TournamentGoldCardsAdventure& tournament = Tournament();
    EXPECT_EQ(tournament.GetCardsCountToSpawn(), 0) << "not running";
    tournament.Start();
    // Streak 3 gives 3 + 3 * 2 = 9 and streak 4 gives 11; streak 9 also gives 11, which shows the
    // cap.
    const std::pair<int64_t, int32_t> cases[] = {{0, 3}, {1, 5}, {3, 9}, {4, 11}, {9, 11}};
    for (const auto& [streak, cards] : cases) {
        tournament.WinStreak = streak;
        EXPECT_EQ(tournament.GetCardsCountToSpawn(), cards) << "streak " << streak;
    }
    // A streak of 5 does not yet hold the difficulty; the next win does, and a loss clears the
    // streak.
    tournament.WinStreak = 5;
    EXPECT_FALSE(tournament.WantsToStopProgress());
    tournament.OnLevelWin(0);
    EXPECT_TRUE(tournament.WantsToStopProgress());
    tournament.OnLevelLose();
    EXPECT_EQ(tournament.WinStreak, 0);
}

TEST_F(AdventureKinds, FinishingBelowTheMedalsPaysOnceAndEmptiesTheGoldCards) {
    TournamentGoldCardsAdventure& tournament = Tournament();
    tournament.Start();
    Game::Currencies().SetCount(CurrencyType::GoldCards, 10);
    // The player's 10 cards rank below all three bots, so place 4 falls in the row that pays 100.
    tournament.UpdateScores(BotsAt({50, 40, 30}));
    ASSERT_EQ(tournament.Place(), 4);
    // Coins and popups are compared with their counts before Finish, so the test does not depend
    // on what the fixture starts with.
    const int32_t coins = Game::Coins().Count();
    const int opened = RewardPopup::OpenCount();
    int completed = 0;
    tournament.Finish(engine::Callback<void()>::Free([&completed] { ++completed; }));
    EXPECT_EQ(Game::Coins().Count(), coins + 100);
    EXPECT_EQ(RewardPopup::OpenCount(), opened + 1);
    EXPECT_EQ(Game::Currencies().GetCount(CurrencyType::GoldCards), 0);
    EXPECT_EQ(completed, 0) << "the reward popup calls back when it closes";
    EXPECT_FALSE(tournament.CanShowIcon() && !tournament.IsActive());

    // No row for the place: nothing is paid, and the callback runs at once.
    tournament.UpdateScores(BotsAt({50, 40, 30, 20, 10, 5}));
    // The first Finish emptied the gold cards, so the player now has 0 against six higher scores
    // and comes 7th, beyond the last row. The count of 1 below is this callback's alone, as the
    // first one still waits for its popup.
    tournament.Finish(engine::Callback<void()>::Free([&completed] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Game::Coins().Count(), coins + 100);
}

TEST_F(AdventureKinds, TheTournamentsStateKeepsItsRivals) {
    TournamentGoldCardsAdventure& tournament = Tournament();
    boost::json::object bare = tournament.GetState();
    EXPECT_FALSE(bare.contains("Bots")) << "no rivals yet";
    tournament.WinStreak = 4;
    tournament.ShownStartPopup = true;
    tournament.Bots.Bots.push_back(BotsFactory::Create(BotType::ByStrength, 0));
    boost::json::object state = tournament.GetState();
    TournamentGoldCardsAdventure& again = Tournament();
    again.SetState(&state);
    EXPECT_EQ(again.WinStreak, 4);
    EXPECT_TRUE(again.ShownStartPopup);
    EXPECT_EQ(again.Bots.Count(), 1);
}

TEST_F(AdventureKinds, EachRoadRunTakesTheNextRoadAndForgetsTheLastRoadsLevels) {
    auto settings = std::make_shared<LevelsRoadAdventureSettings>();
    settings->Id = "LevelsRoad";
    settings->Duration = 3600;
    settings->SettingsFiles = {{"Indonesia", "indonesia_levels", "indonesia_world"},
                               {"Garden", "garden_levels", "garden_world"}};
    LevelsRoadAdventure& road = Register(std::make_unique<LevelsRoadAdventure>(settings));
    // Three runs over two roads show the choice wrapping round to the first road.
    const char* expected[] = {"Indonesia", "Garden", "Indonesia"};
    for (const char* name : expected) {
        road.Start();
        EXPECT_EQ(road.LastActiveLevelsRoad, name);
        EXPECT_EQ(road.LevelsSettingsFile, std::string(name) == "Garden" ? "garden_levels" : "indonesia_levels");
        // From the second pass on, this follows a run that set 12 levels, and the third returns to
        // a road already played, so Start must clear the levels even then.
        EXPECT_EQ(road.LevelsManager->Settings.NumTotal, 0) << "the last road's levels are gone";
        // As the road's location reads them on entry.
        road.LevelsManager->Settings.NumTotal = 12;
        road.LevelsManager->CheatSetNumCompleted(3);
        // Update within a run must not repeat the clearing that Start does, or progress would be
        // lost midway.
        road.Update();
        EXPECT_EQ(road.LevelsManager->Settings.NumTotal, 12) << "the same road keeps its levels";
        road.Stop();
    }
    road.LastActiveLevelsRoad = "Atlantis";
    // Emptied first, so that any file name Update set for the unknown road would show.
    road.LevelsSettingsFile.clear();
    road.Update();
    EXPECT_TRUE(road.LevelsSettingsFile.empty()) << "an unknown road sets no files";
}

} // namespace
