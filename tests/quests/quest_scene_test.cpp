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
#include "economy/reward_items.h"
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

TEST_F(QuestSceneTest, AQuestWithoutConditionOrPriceIsOfferedButNeverPayable) {
    ASSERT_TRUE(Enter(LocationId::Au18));
    // Every quest of the island bought, and a map whose only quest names neither.
    std::vector<int32_t> island;
    for (const peaks::QuestSettings* quest : Game::Quests().Settings.GetLocQuests(LocationId::Au18))
        if (!Game::Quests().Completed(quest->Id)) island.push_back(quest->Id);
    for (int32_t id : island) Game::Quests().Complete(id, Game::ServerTime().Now());
    Game::Quests().Settings.Read(R"({"LocName": "Au19", "NumEnabled": 3, "List": [{"Id": 99001, "Name": "Bare"}]})");
    Game::Gems().Add(5);
    Game::Quests().StartNew(LocationId::Au19);
    EXPECT_TRUE(Game::Quests().IsActive(99001));
    EXPECT_FALSE(Game::Quests().CanBuyQuest());
    // The mark asks every map's quests, offered or not: one that can be paid elsewhere lights it.
    Game::Quests().Settings.Read(R"({"LocName": "LevelsRoad", "NumEnabled": 1, "List": [{"Id": 99002,
        "Name": "Elsewhere", "Price": {"Type": "Gems", "Count": 1}, "Access": {"Type": "True"}}]})");
    EXPECT_FALSE(Game::Quests().IsActive(99002));
    EXPECT_TRUE(Game::Quests().CanBuyQuest());
}

// The shipped story: each map's quests restore its upgrades one by one, within chapters whose gifts
// are each granted by one act.
TEST_F(QuestSceneTest, EachQuestRestoresItsOwnSpotAndBelongsToOneChapter) {
    struct Map {
        LocationId id;
        size_t quests;
        size_t chapters;
        int32_t first_chapter;
    };
    for (const Map& map : {Map{LocationId::Au18, 24, 3, 1}, Map{LocationId::Au19, 12, 2, 14001}}) {
        SCOPED_TRACE(static_cast<int>(map.id));
        ASSERT_TRUE(Enter(map.id));
        const peaks::QuestsLocationSettings* location = Game::Quests().Settings.FindLocation(map.id);
        ASSERT_TRUE(location);
        EXPECT_EQ(location->Quests.size(), map.quests);
        EXPECT_GT(location->NumEnabled, static_cast<int32_t>(map.quests));
        const auto chapters = Game::Chapters().Settings.GetByLoc(map.id);
        ASSERT_EQ(chapters.size(), map.chapters);
        EXPECT_EQ(chapters.front()->Id, map.first_chapter);
        for (const peaks::QuestSettings* quest : location->Quests) {
            SCOPED_TRACE(quest->Id);
            ASSERT_TRUE(quest->Reward);
            const auto* stage = quest->Reward->FindFirst<peaks::RewardUpgradeStage>();
            ASSERT_TRUE(stage);
            EXPECT_EQ(stage->Upgrade, quest->Id);
            const peaks::UpgradeSettings* upgrade = Game::Upgrades().Settings.Find(quest->Id);
            ASSERT_TRUE(upgrade);
            EXPECT_GT(upgrade->Stages.size(), static_cast<size_t>(stage->Stage));
            EXPECT_TRUE(quest->ActBeforeReward && quest->ActAfterReward);
            EXPECT_TRUE(quest->GetPrice());
            int holders = 0;
            for (const peaks::ChapterSettings* chapter : chapters)
                holders += static_cast<int>(std::count(chapter->Quests.begin(), chapter->Quests.end(), quest->Id));
            EXPECT_EQ(holders, 1);
        }
        for (peaks::ChapterSettings* chapter : chapters) {
            EXPECT_EQ(chapter->GetActs().size(), chapter->Rewards.Size());
            for (const auto& [id, reward] : chapter->Rewards) EXPECT_TRUE(reward.Reward);
        }
    }
}

} // namespace
