// Buying the first quest of the island in the running game: the scene plays over the map, and a
// game killed in the middle of it has already kept the purchase and the restored spot.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"
#include "core/input/mouse.h"
#include "core/server_time.h"
#include "economy/gems_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "quests/chapters_manager.h"
#include "quests/quest_effects.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/map_fixture.h"

namespace {

using peaks::Game;
using peaks::LocationId;

constexpr int32_t FirstQuest = 1801;

bool Shows(LocationId map, const std::string& view) {
    const auto views = Game::Upgrades().GetViews(map);
    return std::find(views.begin(), views.end(), view) != views.end();
}

class QuestSceneTest : public test::MapTest {
protected:
    // What the quests popup does on its buy button, then the map's scene.
    void Buy(peaks::StoryLocation& map, peaks::QuestSettings& quest) {
        if (quest.Reward) quest.Reward->Take();
        quest.GetPrice()->Spend();
        Game::Quests().Complete(quest.Id, Game::ServerTime().Now());
        if (int32_t chapter = Game::Chapters().FindWantsComplete(LocationId::Au18))
            Game::Chapters().Complete(chapter, Game::ServerTime().Now());
        Game::Quests().StartNew(LocationId::Au18);
        effect_.Init(map);
        effect_.Start(quest, Game::Chapters().Settings.Find(Game::Chapters().GetQuestChapter(quest.Id)));
    }
    peaks::QuestCompleteEffect effect_;
};

TEST_F(QuestSceneTest, TheFirstQuestIsOfferedAffordableAndRestoresThePier) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    peaks::QuestSettings* quest = Game::Quests().Settings.Find(FirstQuest);
    ASSERT_TRUE(quest);
    EXPECT_TRUE(Game::Quests().IsActive(FirstQuest));
    EXPECT_GT(Game::Quests().Settings.FindLocation(LocationId::Au18)->NumEnabled,
              static_cast<int32_t>(Game::Quests().Settings.GetLocQuests(LocationId::Au18).size()));
    EXPECT_FALSE(Game::Quests().CanBuyQuest());
    Game::Gems().Add(1); // what one won level pays
    EXPECT_TRUE(Game::Quests().CanBuyQuest());
    EXPECT_TRUE(Shows(LocationId::Au18, "au18_pier_ruined"));
    Shoot("quest_before");

    Buy(*map, *quest);
    EXPECT_TRUE(effect_.Active());
    Run(0.2f);
    // Killed here: what a saving holds now is what the next run reads.
    const auto quests = Game::Quests().GetStates();
    const auto upgrades = Game::Upgrades().GetStates();
    peaks::QuestsManager next_quests;
    next_quests.ReadStates(&quests);
    EXPECT_TRUE(next_quests.Completed(FirstQuest));
    peaks::UpgradesManager next_upgrades;
    next_upgrades.ReadStates(&upgrades);
    EXPECT_EQ(next_upgrades.GetStage(1801), 1);
    EXPECT_TRUE(Shows(LocationId::Au18, "au18_pier_restored"));

    Run(6, true);
    EXPECT_FALSE(effect_.Active());
    EXPECT_FALSE(Game::Mouse().Locked());
    EXPECT_TRUE(Game::Quests().IsActive(1802)); // the next quest is offered
    Shoot("quest_after");
}

TEST_F(QuestSceneTest, SkippingTheSceneKeepsThePurchase) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    Game::Gems().Add(1);
    Buy(*map, *Game::Quests().Settings.Find(FirstQuest));
    Run(0.1f);
    effect_.Cancel();
    EXPECT_FALSE(effect_.Active());
    Run(1);
    // The purchase stands whatever the scene had reached; the map is reloaded after a skip.
    EXPECT_TRUE(Game::Quests().Completed(FirstQuest));
    EXPECT_EQ(Game::Upgrades().GetStage(1801), 1);
}

} // namespace
