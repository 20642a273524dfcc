// What statistics read of the game comes from the managers that own it: the card table, the
// live events and the levels road.
#include <gtest/gtest.h>

#include <memory>

#include "content/statistics/game_facts.h"
#include "content/statistics/statistics_fixture.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/levels_manager.h"
#include "events/adventures_manager.h"
#include "events/challenge.h"
#include "events/challenge_fortune_wheel.h"
#include "events/challenges_manager.h"
#include "events/levels_road_adventure.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"

namespace {

using peaks::Game;

// Every test gets a whole Game built on its own data folder, so the facts are read from real
// managers that the test fills by hand.
class GameFactsTest : public test::StatisticsTest {
protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        // The path has to be set before Build, so that the managers are built on the test's
        // folder.
        Game::SetDataPath(Folder());
        Game::Build();
    }
    // Taken down in reverse: the Game goes before the base fixture it was built on.
    void TearDown() override {
        Game::Teardown();
        StatisticsTest::TearDown();
    }
    peaks::GameFacts& facts() { return peaks::GameFacts::Current(); }
};

// A pumpkin challenge that runs, some levels into its run.
class RunningPumpkin : public peaks::Challenge {
public:
    // Overriding both answers spares the test from setting up times and levels: the challenge
    // counts as active and reports 3 levels at once.
    RunningPumpkin() : Challenge(peaks::ChallengeType::Pumpkin) {}
    bool IsActive() const override { return true; }
    int32_t CalcLevelsCompleted() const override { return 3; }
};

TEST_F(GameFactsTest, AdventuresAreFoundByIdAndCountOnlyWhileActive) {
    EXPECT_EQ(facts().FindAdventure("Chests"), nullptr);
    auto& adventures = Game::Adventures().Adventures;
    adventures.Set("Chests", std::make_unique<peaks::Adventure>("Chests"));
    ASSERT_NE(facts().FindAdventure("Chests"), nullptr);
    EXPECT_EQ(facts().FindActiveAdventure("Chests"), nullptr);
    // With no start and duration the adventure was found but not active. Starting now and lasting
    // 3600 makes it active, and both lookups then give the same object.
    adventures.Find("Chests")->get()->StartTime = Game::ServerTime().Now();
    adventures.Find("Chests")->get()->Duration = 3600;
    EXPECT_EQ(facts().FindActiveAdventure("Chests"), facts().FindAdventure("Chests"));

    // The levels road's own road, beside the main one.
    EXPECT_EQ(facts().LevelsRoadLevels(), nullptr);
    auto road = std::make_unique<peaks::LevelsRoadAdventure>();
    road->LevelsManager->CheatSetNumCompleted(4);
    // The raw pointer is taken before the move. Moving the unique_ptr leaves the adventure where
    // it is, so the address can still be compared afterwards.
    const peaks::LevelsManager* own = road->LevelsManager.get();
    adventures.Set(peaks::LevelsRoadAdventure::kId, std::move(road));
    EXPECT_EQ(facts().LevelsRoadLevels(), own);
    EXPECT_EQ(facts().LevelsRoadCompleted(), 4);
}

TEST_F(GameFactsTest, ChallengesCountOnlyWhileActive) {
    auto& challenges = Game::Challenges().Challenges;
    challenges.Set("Pumpkin", std::make_unique<peaks::Challenge>(peaks::ChallengeType::Pumpkin));
    // A challenge that is present but not running gives no value at all, which differs from a
    // running one with 0 levels done.
    EXPECT_EQ(facts().ActivePumpkinLevels(), std::nullopt);
    challenges.Clear();
    challenges.Set("Pumpkin", std::make_unique<RunningPumpkin>());
    EXPECT_EQ(facts().ActivePumpkinLevels(), 3);
    EXPECT_EQ(facts().ActiveHatStage(), std::nullopt);

    // The start number is 0 without a wheel, and is read from the wheel even while it is inactive:
    // 4 here, although FortuneWheelActive is false.
    EXPECT_EQ(facts().FortuneWheelStartNumber(), 0);
    auto wheel = std::make_unique<peaks::ChallengeFortuneWheel>();
    wheel->State.StartNumber = 4;
    challenges.Set("FortuneWheel", std::move(wheel));
    EXPECT_EQ(facts().FortuneWheelStartNumber(), 4);
    EXPECT_FALSE(facts().FortuneWheelActive());
}

TEST_F(GameFactsTest, TheCardTableTellsItsRoadAndLevel) {
    peaks::LevelsManager road;
    peaks::SolitaireLocation& table = Game::Locations().Solitaire();
    table.LevelsManager = &road;
    table.Data.LevelNumber = 5;
    // Compared by address: the facts hand out the very manager that the table points to.
    EXPECT_EQ(facts().SolitaireLevels(), &road);
    EXPECT_EQ(facts().SolitaireLevelNumber(), 5);
}

} // namespace
