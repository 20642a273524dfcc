// The conditions against the game's own managers rather than a test world: each answer must come
// from the manager that owns it.
#include <gtest/gtest.h>

#include <memory>

#include "core/access/access.h"
#include "core/access/access_json.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "core/test_registry.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "events/challenge.h"
#include "events/challenges_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/tutorials_manager.h"

namespace peaks {
namespace {

// The range comes after the value, so a test without an id or value passes empty strings to reach
// it. The type must not be empty: TryCreate would give null, and the result is used at once.
bool Holds(const std::string& type, const std::string& id = {}, const std::string& value = {},
           const std::string& min = {}, const std::string& max = {}) {
    AccessJson json;
    json.Type = type;
    json.Id = id;
    json.Value = value;
    json.Min = min;
    json.Max = max;
    return Access::TryCreate(&json)->IsEnabled();
}

TEST(GameAccessSourcesTest, AFreshGameAnswersAsNothingStarted) {
    test::TestRegistry registry;
    EXPECT_FALSE(Holds("TutorialShowed", "21035"));
    EXPECT_FALSE(Holds("QuestCompleted", "3"));
    // Equal bounds turn a range into a test for one exact value, here stage 0 for an upgrade that
    // was not touched.
    EXPECT_TRUE(Holds("UpgradeStage", "1830", "", "0", "0"));
    EXPECT_FALSE(Holds("SomeAdventureIsActive"));
    EXPECT_TRUE(Holds("AdventureNextInQueue", "Chests"));
    EXPECT_FALSE(Holds("SessionLevelPlayed"));
    EXPECT_TRUE(Holds("FortuneWheelSpins", "", "", "0", "0"));
}

TEST(GameAccessSourcesTest, AnswersFollowTheirManagers) {
    test::TestRegistry registry;
    Game::ServerTime().SetNow(1'000'000);
    Game::Tutorial().SetShowed(21035);
    Game::Upgrades().SetStage(1830, 2);
    Game::Player().SessionNum = 4;
    EXPECT_TRUE(Holds("TutorialShowed", "21035"));
    EXPECT_TRUE(Holds("UpgradeStage", "1830", "", "2", "2"));
    EXPECT_TRUE(Holds("SessionNum", "", "", "4", "4"));

    // The season pass alone is not "some adventure".
    auto& adventures = Game::Adventures();
    auto pass = std::make_unique<BattlepassAdventure>();
    // Started now with an hour to run, so the false answer below comes from what the pass is and
    // not from its having ended.
    pass->StartTime = Game::ServerTime().Now();
    pass->Duration = 3600;
    adventures.Adventures.Set(BattlepassAdventure::kId, std::move(pass));
    EXPECT_FALSE(Holds("SomeAdventureIsActive"));
    auto chests = std::make_unique<Adventure>("Chests");
    // At 1'000'000 this has run for 1000 of its 3600, so it is active, and the elapsed time
    // checked below is exactly 1000.
    chests->StartTime = 999'000;
    chests->Duration = 3600;
    adventures.Adventures.Set("Chests", std::move(chests));
    // Moves the queue on: a fresh game names Chests as next, and with Chests last the answer
    // becomes TournamentGoldCards.
    adventures.LastActiveAdventure = "Chests";
    EXPECT_TRUE(Holds("SomeAdventureIsActive"));
    EXPECT_TRUE(Holds("AdventureLastActive", "Chests"));
    EXPECT_TRUE(Holds("AdventureNextInQueue", "TournamentGoldCards"));
    EXPECT_TRUE(Holds("AdventureTimeSinceStart", "Chests", "", "1000", "1000"));

    // A challenge without duration never ends, so the time since its end is far below zero.
    Game::Challenges().Challenges.Set("Pumpkin", std::make_unique<Challenge>(ChallengeType::Pumpkin));
    // With no minimum, a maximum of -1 accepts any negative time.
    EXPECT_TRUE(Holds("ChallengeTimeSinceEnd", "Pumpkin", "", "", "-1"));
    // No Hat challenge was added, so its end counts as time 0 and the time since then is the whole
    // clock, 1'000'000.
    EXPECT_TRUE(Holds("ChallengeTimeSinceEnd", "Hat", "", "1000000", "1000000"));
}

} // namespace
} // namespace peaks
