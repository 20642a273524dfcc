/*
 * Checks the factors that may replace the normal difficulty of the next deal with a wanted win or
 * loss. Settings assets describe the factors, level results and a fake set of inputs change their
 * conditions, and ChooseSeedCategory() activates those whose conditions hold. The first active one
 * decides the category; with none active the deal follows the difficulty curve. Level results end
 * active factors, while cooldowns are released only during a deal. The tests also cover saving,
 * switching between settings assets and broken settings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "economy/game_factor_inputs.h"
#include "economy/game_factor_kinds.h"
#include "economy/game_factors_manager.h"
#include "economy/history_factor_modifiers.h"
#include "economy/levels_manager.h"
#include "economy_fixture.h"
#include "support/log_capture.h"

using peaks::Game;
using peaks::LevelSeedCategory;

namespace {

// The world the factors read, set by each test.
struct FakeInputs : peaks::GameFactorInputs {
    // Installs itself as the current inputs for as long as it lives. The destructor clears that
    // unconditionally, even if another object has been installed since.
    FakeInputs() { Set(this); }
    ~FakeInputs() override { Set(nullptr); }

    // A plain number independent of the fixture's clock, so a test moves time for the factors by
    // changing this field.
    int64_t now = 1'000'000;
    int32_t coins = 0, levels_completed = 0, joker_and_cards = 0, boosters_total = 0, boosters_coins = 0,
            prestart_coins = 0, chosen_prestart = 0, session_num = 1, purchases = 0;
    // A session start of 0 does not count as a long absence: the first deal of the session
    // factor's case sees 0 with now at 1,000,000 and must still follow the curve.
    int64_t last_session_start = 0, avg_session = 0, last_purchase = 0;
    std::optional<int64_t> tournament_streak;
    bool adventure_stop = false, lottery = false;
    float random = 0.5f;

    int64_t Now() override { return now; }
    int32_t Coins() override { return coins; }
    int32_t LevelsCompleted() override { return levels_completed; }
    // The level being played is the one after the last completed.
    int32_t CurrentLevelNumber() override { return levels_completed + 1; }
    int32_t JokerAndAdditionalCardUsedOnLastLevel() override { return joker_and_cards; }
    int32_t TotalBoostersUsedOnLastLevel() override { return boosters_total; }
    int32_t BoostersInCoins() override { return boosters_coins; }
    int32_t PrestartBoostersInCoins() override { return prestart_coins; }
    int32_t ChosenPrestartBoosters() override { return chosen_prestart; }
    int32_t SessionNum() override { return session_num; }
    int64_t LastSessionStartTime() override { return last_session_start; }
    int64_t AvgSessionLength() override { return avg_session; }
    int32_t PurchasesMade() override { return purchases; }
    int64_t LastPurchaseTimestamp() override { return last_purchase; }
    std::optional<int64_t> TournamentWinStreak() override { return tournament_streak; }
    bool AdventureWantsToStopProgress() override { return adventure_stop; }
    bool LotteryActiveOnCurrentLevel() override { return lottery; }
    // The draw is whatever the test sets, so a probability check has a known result.
    float Random01() override { return random; }
    // Returns the upper bound every time, which keeps values drawn from a range predictable.
    int32_t RandomRange(int32_t min, int32_t max) override { return max; }
};

class GameFactors : public test::EconomyFixture {
protected:
    // The assets are removed by id, so the settings of one test do not reach the next.
    void TearDown() override {
        for (const char* id : {"GameFactorsSettingsList", "FactorsA", "FactorsB"})
            peaks::Res::ScriptableObjects().Remove(id);
        EconomyFixture::TearDown();
    }
    static void AddAsset(const std::string& id, const std::string& json) {
        // Removing first lets the same id be filled again, as happens for each kind in the table
        // test.
        peaks::Res::ScriptableObjects().Remove(id);
        peaks::Res::ScriptableObjects().Add(
            id, std::make_shared<const peaks::ResSettingsAsset>(peaks::ResSettingsAsset{id, json}));
    }
    // One settings asset holding the given factor records, for everyone.
    void UseFactors(const std::string& factors) {
        // The entry has no access condition, so it holds for any player. Both assets must be in
        // place before Init() reads them.
        AddAsset("GameFactorsSettingsList", R"({"List": [{"Settings": "FactorsA"}]})");
        AddAsset("FactorsA", R"({"WinLuck": 0.75, "WinStreaks": 0.25, "Factors": [)" + factors + "]}");
        Game::GameFactors().Init();
    }
    peaks::GameFactorsManager& factors() { return Game::GameFactors(); }
    // A deal is more than a question: it releases finished cooldowns and activates factors, so the
    // number and order of calls matter.
    LevelSeedCategory Deal() { return factors().ChooseSeedCategory(); }

    FakeInputs in;
};

// For each kind: the records, how to bring it to activate, and how to make it stand down.
struct KindCase {
    // Has to equal the id the factor reports, and also labels failures.
    const char* name;
    // One JSON record as it stands in the Factors list of the asset.
    const char* record;
    // Only brings the conditions about; the factor becomes active in the deal that follows.
    std::function<void(GameFactors&, FakeInputs&)> arm;
    // Must end the factor before the next deal and leave its conditions unmet, or that deal would
    // activate it again.
    std::function<void(GameFactors&, FakeInputs&)> disarm;
};

// Takes each kind through the same course: no effect before its condition, its target category
// once armed, the curve again after it ends, and a state that comes through a save and a load. A
// new kind needs only a row in the table.
TEST_F(GameFactors, EachKindChangesTheNextDealWhenItShould) {
    auto win = [this](int n) {
        for (int i = 0; i < n; ++i) factors().OnLevelWin();
    };
    auto lose = [this](int n) {
        for (int i = 0; i < n; ++i) factors().OnLevelLose();
    };
    const KindCase cases[] = {
        {"WinStreakFactor", R"({"Kind": "WinStreakFactorSettings", "TargetOutcome": "Loss", "WinStreak": 3})",
         [&](auto&, auto&) { win(3); }, [&](auto&, auto&) { lose(1); }},
        {"LoseStreakFactor",
         R"({"Kind": "LoseStreakFactorSettings", "TargetOutcome": "Win", "LoseStreak": {"ConstValue": 2},
             "Wins": {"ConstValue": 1}})",
         // A new one activates at the first deal: its required streak starts at 0.
         [&](auto&, auto&) {}, [&](auto&, auto&) { win(1); }},
        {"TournamentProgressionFactor",
         R"({"Kind": "TournamentProgressFactorSettings", "TargetOutcome": "Loss", "Wins": 1, "Losses": 1, "BoostersUsed": 3})",
         [&](auto&, FakeInputs& i) {
             // A streak of 6 is the lowest that counts here, since 5 is not enough. The two wins
             // go one past the Wins of 1 in the record.
             i.tournament_streak = 6;
             win(2);
         },
         [&](auto&, auto&) { lose(1); }},
        {"RecentPurchaseFactor",
         R"({"Kind": "RecentPurchaseFactorSettings", "TargetOutcome": "Win", "TimeSincePurchase": 600, "Duration": 3600})",
         [&](auto&, FakeInputs& i) {
             i.purchases = 1;
             // Bought 10 seconds ago, well inside the 600 the record allows.
             i.last_purchase = i.now - 10;
         },
         [&](auto&, FakeInputs& i) {
             // One second past the Duration of 3600, followed by a level result.
             i.now += 3601;
             win(1);
         }},
        {"TimeSinceLastPurchase",
         R"({"Kind": "TimeSinceLastPurchaseFactorSettings", "TargetOutcome": "Loss", "LevelsCompleted": 10, "Wins": 1,
             "Losses": 2, "Time": 86400})",
         [&](auto&, FakeInputs& i) {
             // One more than the 10 levels in the record, with no purchase made so far.
             i.levels_completed = 11;
             win(2);
         },
         [&](auto&, FakeInputs& i) {
             i.purchases = 1;
             // A purchase at this very moment also keeps the next deal from activating the factor
             // again.
             i.last_purchase = i.now;
             win(1);
         }},
        {"TimeSinceLastSessionFactor",
         R"({"Kind": "TimeSinceLastSessionFactorSettings", "TargetOutcome": "Win", "Time": 86400, "WinsSinceActivation": 2})",
         [&](auto&, FakeInputs& i) { i.last_session_start = i.now - 90000; },
         [&](auto&, FakeInputs& i) {
             // A session that has just started removes the reason to activate again. The three
             // losses come first to show that only the two wins count towards the end.
             i.last_session_start = i.now;
             lose(3);
             win(2);
         }},
        {"EngagedPlayerFactor",
         R"({"Kind": "EngagedPlayerFactorSettings", "TargetOutcome": "Loss", "SessionsPlayed": 5, "AvgSessionLength": 600,
             "Losses": {"ConstValue": 2}, "Wins": {"ConstValue": 2}})",
         [&](auto&, FakeInputs& i) {
             // Both values sit exactly on their limits, which is enough.
             i.session_num = 5;
             i.avg_session = 600;
             win(2);
         },
         [&](auto&, auto&) { lose(2); }},
        {"ResourcesAmountFactor",
         R"({"Kind": "ResourcesAmountFactorSettings", "TargetOutcome": "Loss", "Wins": 1, "Losses": 5, "CoinsAmount": 5000,
             "BoostersValue": 9000, "PreboostersValue": 9000})",
         [&](auto&, FakeInputs& i) {
             // One of the three resources at its limit is sufficient; coins and ordinary boosters
             // stay at 0.
             i.prestart_coins = 9000;
             win(1);
         },
         [&](auto&, FakeInputs& i) {
             i.prestart_coins = 0;
             // A single loss is far from the Losses of 5, so it is the spent resource that ends
             // the factor.
             lose(1);
         }},
        {"BoostersUsedFactor",
         R"({"Kind": "BoostersUsedFactorSettings", "TargetOutcome": "Win", "Wins": {"ConstValue": 1}, "BoostersUsed": 2,
             "PreboostersUsed": 0})",
         [&](auto&, FakeInputs& i) { i.joker_and_cards = 2; },
         [&](auto&, FakeInputs& i) {
             // With the usage back at 0 the win ends the factor and the next deal has no reason to
             // start it again.
             i.joker_and_cards = 0;
             win(1);
         }},
        {"LotteryProgressionFactor",
         R"({"Kind": "LotteryProgressFactorSettings", "TargetOutcome": "Loss", "ActivationProbability": 0.4})",
         [&](auto&, FakeInputs& i) {
             i.lottery = true;
             // A draw equal to the probability of 0.4 still activates.
             i.random = 0.4f;
         },
         [&](auto&, FakeInputs& i) {
             i.random = 0.9f; // the next draw fails, so it acts for one deal only
             lose(1);
         }},
        {"MiniEventProgression",
         R"({"Kind": "MiniEventProgressionFactorSettings", "TargetOutcome": "Loss", "Losses": {"ConstValue": 3},
             "BoostersUsed": 5, "UseAdventureProgress": true})",
         [&](auto&, FakeInputs& i) { i.adventure_stop = true; },
         [&](auto&, FakeInputs& i) {
             // Ends after one loss instead of the three in the record, because the adventure no
             // longer asks for it.
             i.adventure_stop = false;
             lose(1);
         }},
        {"HistoryFactor",
         R"({"Kind": "HistoryFactorSettings", "TargetOutcome": "Loss", "HistoryDepth": {"ConstValue": 3},
             "WinsToActivate": {"ConstValue": 2}, "LossesToDeactivate": {"ConstValue": 1}})",
         [&](auto&, auto&) { win(3); }, [&](auto&, auto&) { win(1); }},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        Rebuild(); // a new run: settings assets are read once a run
        in = FakeInputs();
        // Needed after the assignment above: its temporary installed itself and then cleared the
        // current inputs when it was destroyed.
        peaks::GameFactorInputs::Set(&in);
        UseFactors(kind.record);
        // The lines below index the first factor, so a record that failed to load has to stop the
        // test here.
        ASSERT_EQ(factors().Factors.size(), 1u);
        EXPECT_EQ(factors().Factors[0]->GetId(), kind.name);
        const auto target = factors().Factors[0]->GetSeedCategory();
        // This kind is already active at its first deal, so it has no earlier state to check.
        if (std::string(kind.name) != "LoseStreakFactor") {
            EXPECT_EQ(Deal(), LevelSeedCategory::DifficultyCurve) << "not before its condition";
            EXPECT_EQ(factors().LastActivatedFactor, nullptr);
        }
        kind.arm(*this, in);
        EXPECT_EQ(Deal(), target);
        EXPECT_EQ(factors().LastActivatedFactor, factors().Factors[0].get());
        kind.disarm(*this, in);
        // Checked before the next deal, because the level result itself has to end the factor.
        EXPECT_FALSE(factors().Factors[0]->IsActive);
        EXPECT_EQ(Deal(), LevelSeedCategory::DifficultyCurve) << "not after its goal";
        // Its state survives a save and a load unchanged.
        const auto saved = factors().GetStates();
        Rebuild();
        peaks::GameFactorInputs::Set(&in);
        // States are read before Init() builds the factors, which then pick up their own entries
        // by id.
        Game::GameFactors().ReadStates(&saved);
        Game::GameFactors().Init();
        EXPECT_EQ(engine::json::Write(Game::GameFactors().GetStates()), engine::json::Write(saved));
    }
}

// Both factors become active in one deal, and the order in the settings decides between them. One
// loss then breaks the streak of the first and reaches the Losses of 1 of the second.
TEST_F(GameFactors, TheEarlierActiveFactorDecidesAndBothCount) {
    UseFactors(R"({"Kind": "WinStreakFactorSettings", "TargetOutcome": "Loss", "WinStreak": 1},
                  {"Kind": "ResourcesAmountFactorSettings", "TargetOutcome": "Win", "Wins": 1, "Losses": 1,
                   "CoinsAmount": 10, "BoostersValue": 99999, "PreboostersValue": 99999})");
    // Coins sit exactly at their limit, while the two limits of 99999 keep the other resources out
    // of play.
    in.coins = 10;
    factors().OnLevelWin();
    EXPECT_EQ(Deal(), LevelSeedCategory::Loss);
    EXPECT_TRUE(factors().Factors[1]->IsActive);
    factors().OnLevelLose(); // ends both
    EXPECT_EQ(Deal(), LevelSeedCategory::DifficultyCurve);
    // Both fractions are exact in binary, so comparing floats for equality is reliable here.
    EXPECT_EQ(factors().GetWinLuck(), 0.75f);
    EXPECT_EQ(factors().GetWinStreaksDifficulty(), 0.25f);
}

TEST_F(GameFactors, CooldownsEndOnlyInADealsPass) {
    // A required streak of 0 makes the factor ready at every deal, so only the cooldown can hold
    // it back.
    UseFactors(R"({"Kind": "WinStreakFactorSettings", "TargetOutcome": "Loss", "WinStreak": 0, "Cooldown": 100})");
    EXPECT_EQ(Deal(), LevelSeedCategory::Loss);
    factors().OnLevelLose();
    // Refers to a factor of this run; after Rebuild() the test goes through Game::GameFactors()
    // instead.
    auto& factor = *factors().Factors[0];
    EXPECT_TRUE(factor.IsCoolingDown);
    EXPECT_EQ(factor.CooldownStartedAt, in.now);
    // At 99 of 100 seconds the cooldown still holds; one second more reaches the limit and the
    // same deal uses the factor again.
    in.now += 99;
    EXPECT_EQ(Deal(), LevelSeedCategory::DifficultyCurve);
    in.now += 1;
    EXPECT_EQ(Deal(), LevelSeedCategory::Loss) << "released and activated in the same pass";

    // Stored cooling down without a start: it stays so.
    engine::json::object stored{{"WinStreakFactor", {{"IsCoolingDown", true}, {"TimeCooldownStartedAt", 0}}}};
    Rebuild();
    peaks::GameFactorInputs::Set(&in);
    Game::GameFactors().ReadStates(&stored);
    Game::GameFactors().Init();
    // Far longer than any cooldown in this test, yet a start time of 0 is not taken as a cooldown
    // begun long ago.
    in.now += 1'000'000;
    EXPECT_EQ(Game::GameFactors().ChooseSeedCategory(), LevelSeedCategory::DifficultyCurve);
}

// The two entries cover 0 to 4 and 5 to 9 completed levels, so 20 matches neither. The limits of
// 99 keep the factors from activating, which leaves the counters as the only thing that changes.
TEST_F(GameFactors, RefreshKeepsSharedStatesAndSurvivesNoMatchingEntry) {
    AddAsset("GameFactorsSettingsList", R"({"List": [{"AccessJson": {"Type": "LevelsCompleted", "Max": "4"},
                                                       "Settings": "FactorsA"},
                                                      {"AccessJson": {"Type": "LevelsCompleted", "Min": "5", "Max": "9"},
                                                       "Settings": "FactorsB"}]})");
    AddAsset("FactorsA", R"({"Factors": [{"Kind": "WinStreakFactorSettings", "WinStreak": 99},
                                         {"Kind": "LoseStreakFactorSettings", "LoseStreak": {"ConstValue": 99}}]})");
    AddAsset("FactorsB", R"({"Factors": [{"Kind": "WinStreakFactorSettings", "WinStreak": 99}]})");
    Game::Levels().CheatSetNumCompleted(20);
    {
        test::LogCapture log;
        factors().Init(); // nothing holds at start-up: no factors, no crash
        EXPECT_TRUE(log.Contains("no settings entry holds"));
        EXPECT_TRUE(factors().Factors.empty());
        EXPECT_EQ(Deal(), LevelSeedCategory::DifficultyCurve);
    }
    Game::Levels().CheatSetNumCompleted(0);
    factors().Refresh(false);
    ASSERT_EQ(factors().Factors.size(), 2u);
    factors().OnLevelWin();
    factors().OnLevelWin();
    factors().Refresh(false); // the same asset: counters stay
    // The cast relies on the order of records in the asset, where the win streak comes first.
    EXPECT_EQ(static_cast<peaks::WinStreakFactor&>(*factors().Factors[0]).WinStreak, 2);
    // Five completed levels switch to FactorsB, which has no lose streak factor, so the list
    // shrinks to one.
    Game::Levels().CheatSetNumCompleted(5);
    factors().Refresh(false); // another asset: the shared id keeps its state
    ASSERT_EQ(factors().Factors.size(), 1u);
    EXPECT_EQ(static_cast<peaks::WinStreakFactor&>(*factors().Factors[0]).WinStreak, 2);
    // Unlike at start-up, there are factors to fall back on now, and losing them would also lose
    // their counters.
    Game::Levels().CheatSetNumCompleted(20);
    factors().Refresh(false); // nothing holds: the factors in use stay
    EXPECT_EQ(factors().Factors.size(), 1u);
}

TEST_F(GameFactors, TheTournamentFactorWaitsForItsAdventure) {
    UseFactors(R"({"Kind": "TournamentProgressFactorSettings", "TargetOutcome": "Loss", "Wins": 0})");
    // With Wins at 0 this satisfies the level condition, so the deals below depend on the
    // tournament streak alone.
    factors().OnLevelWin();
    in.tournament_streak.reset(); // not configured
    EXPECT_EQ(Deal(), LevelSeedCategory::DifficultyCurve);
    in.tournament_streak = 5;
    EXPECT_EQ(Deal(), LevelSeedCategory::DifficultyCurve);
    in.tournament_streak = 6;
    EXPECT_EQ(Deal(), LevelSeedCategory::Loss);
}

// Follows one history factor through a time when its modifier blocks it, then through filling its
// window, activating and ending.
TEST_F(GameFactors, HistoryWindowPseudoWinsAndModifiers) {
    // The payment modifier shortens the window below nothing: results never pile up, and the
    // factor cannot activate while it applies.
    UseFactors(R"({"Kind": "HistoryFactorSettings", "TargetOutcome": "Loss", "HistoryDepth": {"ConstValue": 2},
                   "WinsToActivate": {"ConstValue": 2}, "LossesToDeactivate": {"ConstValue": 2},
                   "UpdateModifiersAfterEachAttempt": true,
                   "Modifiers": [{"Kind": "TimeSinceLastPaymentModifierSettings", "LevelsComplete": 0,
                                  "TimeSinceLastPayment": 0, "LengthModifier": {"ConstValue": -5},
                                  "Duration": 100, "Cooldown": 1000}]})");
    auto& history = static_cast<peaks::HistoryFactor&>(*factors().Factors[0]);
    // The modifier applies at once and turns the depth of 2 into 2 - 5 = -3, so none of the five
    // wins is kept.
    for (int i = 0; i < 5; ++i) factors().OnLevelWin();
    EXPECT_TRUE(history.History.empty());
    EXPECT_EQ(history.GetStatisticsName(), "HistoryTimeLastPay");
    EXPECT_EQ(Deal(), LevelSeedCategory::DifficultyCurve);

    // Once the modifier's time is over the window fills; a pseudo win enters it as a loss.
    in.now += 101;
    factors().OnLevelWin();
    factors().OnPseudoWin();
    // The newest result stands at the front: the pseudo win as false, the real win before it as
    // true.
    EXPECT_EQ(history.History, (std::vector<bool>{false, true}));
    // Two more wins push both older results out of the window of 2, leaving the two wins needed to
    // activate.
    factors().OnLevelWin();
    factors().OnLevelWin();
    EXPECT_TRUE(history.WantsToActivate);
    EXPECT_EQ(Deal(), LevelSeedCategory::Loss);
    EXPECT_EQ(history.GetStatisticsName(), "History");
    // The wish to activate is cleared once the factor is active, and the adjustments are back to 0
    // because the modifier has ended.
    EXPECT_EQ(engine::json::Write(history.GetState()),
              R"({"IsActive":true,"IsCoolingDown":false,"TimeCooldownStartedAt":0,"History":[true,true],)"
              R"("Modifiers":{"TimeSinceLastPaymentModifier":{"IsActive":false,"ActivationTime":1000000}},)"
              R"("Losses":0,"WantsToActivate":false,"WantsToDeactivate":false,"LengthMod":0,"WinsMod":0,)"
              R"("LossesMod":0,"WinsRequired":2,"LossesRequired":-1,"HistoryDepthRequired":2})");
    factors().OnPseudoWin(); // a pseudo win ends it like a win
    EXPECT_FALSE(history.IsActive);
    // The window is emptied when the factor ends, so old wins cannot activate it again.
    EXPECT_TRUE(history.History.empty());
}

TEST_F(GameFactors, ALevelLeftByThePreviousRunCountsAsALoss) {
    UseFactors(R"({"Kind": "WinStreakFactorSettings", "WinStreak": 9})");
    factors().OnLevelWin();
    // Raises the event directly in place of a real interrupted level; the factors manager listens
    // to it and resets the streak from 1 to 0.
    Game::CheaterChecker().OnCheatLevelListeners.Invoke();
    EXPECT_EQ(static_cast<peaks::WinStreakFactor&>(*factors().Factors[0]).WinStreak, 0);
    // The log entry is the Russian word for a defeat.
    EXPECT_EQ(factors().Log.back(), "Поражение");
}

// The first record is valid, so the path has to point at the second, which has index 1. The error
// ends up in the log and does not leave Init().
TEST_F(GameFactors, BadSettingsNameTheAssetAndTheField) {
    test::LogCapture log;
    AddAsset("GameFactorsSettingsList", R"({"List": [{"Settings": "FactorsA"}]})");
    AddAsset("FactorsA", R"({"Factors": [{"Kind": "WinStreakFactorSettings"}, {"Kind": "GuessFactorSettings"}]})");
    factors().Init();
    EXPECT_TRUE(log.Contains("FactorsA: $.Factors[1]")) << "the unknown kind is named";
}

} // namespace
