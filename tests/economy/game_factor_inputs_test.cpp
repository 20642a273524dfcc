/*
 * Checks the real source of the values that game factors read, by changing the game's own managers
 * and looking at what the inputs report. It covers the chosen prestart boosters, the tournament
 * and the lottery.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "core/server_time.h"
#include "economy/game_factor_inputs.h"
#include "economy/prestart_booster_id.h"
#include "economy_fixture.h"
#include "events/adventures_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"

using peaks::Game;

namespace {

class GameFactorInputsOfTheGame : public test::EconomyFixture {
protected:
    // Returns the inputs currently in force; this fixture never replaces them with a fake.
    static peaks::GameFactorInputs& inputs() { return peaks::GameFactorInputs::Current(); }
};

TEST_F(GameFactorInputsOfTheGame, ReadTheCardTableAndTheTournament) {
    auto& table = Game::Locations().Solitaire().Data;
    table.PrestartBoosterIds = {peaks::PrestartBoosterId::Fan, peaks::PrestartBoosterId::Plane};
    EXPECT_EQ(inputs().ChosenPrestartBoosters(), 2);

    EXPECT_FALSE(inputs().TournamentWinStreak().has_value()) << "no tournament configured";
    EXPECT_FALSE(inputs().AdventureWantsToStopProgress());

    auto tournament = std::make_unique<peaks::TournamentGoldCardsAdventure>();
    // Ownership moves into the adventures below, so this plain pointer is kept to change the
    // tournament while they hold it.
    auto* running = tournament.get();
    Game::Adventures().Adventures.Set(peaks::TournamentGoldCardsAdventure::kId, std::move(tournament));
    running->WinStreak = 6;
    // The streak is reported even before the tournament is active; only the wish to stop progress
    // depends on that.
    EXPECT_EQ(inputs().TournamentWinStreak(), 6);
    EXPECT_FALSE(inputs().AdventureWantsToStopProgress()) << "only an active adventure holds progress back";
    // Starting now and lasting 3600 seconds makes it active. With a streak of 6 it holds progress
    // back, with 5 it does not.
    running->StartTime = Game::ServerTime().Now();
    running->Duration = 3600;
    EXPECT_TRUE(inputs().AdventureWantsToStopProgress());
    running->WinStreak = 5;
    EXPECT_FALSE(inputs().AdventureWantsToStopProgress());

    EXPECT_FALSE(inputs().LotteryActiveOnCurrentLevel()) << "no lottery configured";
}

} // namespace
