/*
 * Gives the economy managers recognisable values, saves them, calls Rebuild(), loads the saving
 * back through its hash and saves once more. Economy() turns both savings into text, so one string
 * comparison covers seven keys and a failure prints the differing part.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/state/game_state.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/timestamps_manager.h"
#include "economy_fixture.h"

using peaks::Game;

namespace {

class SavedGame : public test::EconomyFixture {};

// The economy's part of a saving, as text, key by key.
std::string Economy(const peaks::GameState& state) {
    std::string text;
    for (const char* key : {"coins", "gems", "lives", "levels", "timestamps", "currencies", "daily_bonus"}) {
        const auto* part = state.GetData(key);
        // A key without data becomes "none", for example "gems=none", so a part lost in loading
        // changes the text.
        text += std::string(key) + "=" + (part ? engine::json::Write(*part) : "none") + "\n";
    }
    return text;
}

TEST_F(SavedGame, EveryEconomyManagerComesBackUnchanged) {
    Game::Lives().Settings.MaxCount = 5;
    Game::Coins().SetCount(1234);
    // The saving keeps the whole 1234 although 34 are hidden here, and the last check expects all
    // of them visible again.
    Game::Coins().AddHidden(34);
    Game::Gems().SetCount(7);
    Game::Lives().SetCount(3);
    Game::Lives().Occupy();
    Game::Lives().Infin.Add(900);
    Game::Levels().IncAttempts(4);
    Game::Levels().IncSeedsUsed(4);
    Game::Levels().CheatSetNumCompleted(3);
    Game::Timestamps().Set(peaks::TimestampId::IntroCartoon);
    Game::Currencies().Add(peaks::CurrencyType::GoldCards, 6);
    engine::json::object bonus{{"time", Now() - 10}, {"day", 4}};
    Game::DailyBonus().ReadStates(&bonus);

    peaks::GameState saved;
    saved.PrepareNewSaving();
    const std::string before = Economy(saved);
    // Proves the first saving holds real values; two savings made only of "none" would also
    // compare equal.
    EXPECT_NE(before.find(R"(coins={"count":1234})"), std::string::npos) << before;

    Rebuild();
    peaks::GameState loaded;
    loaded.Read(saved.GetHash());
    loaded.ApplyToGameManagers();
    peaks::GameState again;
    again.PrepareNewSaving();
    EXPECT_EQ(Economy(again), before);
    EXPECT_EQ(Game::Coins().CountVisible(), 1234) << "nothing is hidden after a load";
}

} // namespace
