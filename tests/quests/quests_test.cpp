// The quest, chapter and upgrade managers over small settings files: what is offered, what the
// map and the buttons are told, and what a saving keeps.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "economy/economy_fixture.h"
#include "economy/gems_manager.h"
#include "economy/price.h"
#include "engine/base/json.h"
#include "quests/chapters_manager.h"
#include "quests/diary_manager.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "support/log_capture.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::Game;
using peaks::LocationId;

// Three quests on Au18, the third waiting for the first; one priced by a list; one without a
// price or a condition at all.
constexpr const char* Au18Quests = R"({"LocName": "Au18", "Version": 3, "NumEnabled": 2,
 "DefaultCameraPosition": {"x": 1, "y": 2},
 "List": [
  {"Id": 1, "Name": "A", "Price": {"Type": "Gems", "Count": 2}, "Access": {"Type": "True"}, "CameraPosition": {"x": 10, "y": 0}},
  {"Id": 2, "Name": "B", "PriceList": [
     {"Price": {"Type": "Gems", "Count": 5}, "Access": {"Type": "QuestCompleted", "Id": "1"}},
     {"Price": {"Type": "Gems", "Count": 1}, "Access": {"Type": "True"}}],
   "Price": {"Type": "Gems", "Count": 9}, "CameraPosition": {"x": 20, "y": 0}},
  {"Id": 3, "Name": "C", "Access": {"Type": "QuestCompleted", "Id": "1"}, "CameraPosition": {"x": 30, "y": 0}}
 ]})";
constexpr const char* Au19Quests = R"({"LocName": "Au19", "NumEnabled": 5,
 "List": [{"Id": 11, "Name": "D", "Price": {"Type": "Gems", "Count": 1}, "Access": {"Type": "False"}}]})";

class QuestsTest : public test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Game::Quests().Settings.Read(Au18Quests);
        Game::Quests().Settings.Read(Au19Quests);
        Game::Quests().OnChangeListeners.Add(&changes_, &test::EventCount::On);
    }
    peaks::QuestsManager& Quests() { return Game::Quests(); }
    test::EventCount changes_;
};

TEST_F(QuestsTest, OffersInOrderWithConsecutiveSecondsUpToTheCap) {
    Quests().StartNew(LocationId::Au18);
    // Quest 2 has no condition, which counts as open; quest 3 waits for quest 1.
    EXPECT_EQ(Quests().GetStartedTime(1), kNow);
    EXPECT_EQ(Quests().GetStartedTime(2), kNow + 1);
    EXPECT_EQ(Quests().GetLastChangeTime(LocationId::Au18), kNow + 2);
    EXPECT_EQ(changes_.count, 1);

    // Both bought: the cap counts bought quests too, so quest 3 is never offered.
    Quests().Complete(1, kNow + 5);
    Quests().Complete(2, kNow + 5);
    changes_.count = 0;
    Quests().StartNew(LocationId::Au18);
    EXPECT_FALSE(Quests().States.Started(3));
    EXPECT_EQ(changes_.count, 0);
    EXPECT_EQ(Quests().GetLastChangeTime(LocationId::Au18), kNow + 2);
    // Bought in the same second: the one earlier in the file counts as the last.
    EXPECT_TRUE(Quests().QuestIsLastCompleted(1));
    EXPECT_FALSE(Quests().QuestIsLastCompleted(2));
    EXPECT_EQ(Quests().GetNumCompletedQuest(LocationId::Au18), 2);
    // All bought: the camera goes to the quest offered last, not the one bought last.
    EXPECT_EQ(Quests().GetCameraPositionToActiveQuest(LocationId::Au18).x, 20);
}

TEST_F(QuestsTest, ALocationWithoutSettingsAnswersEmpty) {
    Quests().StartNew(LocationId::LevelsRoad);
    EXPECT_TRUE(Quests().GetStartedNotCompleted(LocationId::LevelsRoad).empty());
    EXPECT_EQ(Quests().GetCameraPositionToActiveQuest(LocationId::LevelsRoad), glm::vec2(0));
    EXPECT_EQ(Quests().GetCameraPositionToActiveQuest(LocationId::Au18), glm::vec2(1, 2));
    EXPECT_EQ(changes_.count, 0);
}

TEST_F(QuestsTest, APriceListChoosesTheFirstOpenPriceAndKeepsIt) {
    peaks::QuestSettings* quest = Quests().Settings.Find(2);
    ASSERT_TRUE(quest->GetPrice());
    EXPECT_EQ(quest->GetPrice()->Count, 1); // the plain price is ignored beside a list
    Quests().Complete(1, kNow);
    EXPECT_EQ(quest->GetPrice()->Count, 1);
}

TEST_F(QuestsTest, TheSavingKeepsEveryFieldAndLargeTimes) {
    const auto saved = engine::json::Parse(R"({"quests": {
        "1": {"started_time": 4102444800, "completed_time": 0, "item_stage": 2, "item_info": {"a": 7, "b": "x"}},
        "2": 5}})");
    Quests().ReadStates(&saved->get_object());
    EXPECT_EQ(Quests().GetStartedTime(1), 4102444800);
    EXPECT_EQ(Quests().States.Find(1)->ItemInfo.At("a"), "7");
    EXPECT_EQ(Quests().States.Find(2)->StartedTime, 0); // not a dictionary: all zeros
    EXPECT_EQ(changes_.count, 0);

    const engine::json::object written = Quests().GetStates();
    Quests().ReadStates(&written);
    EXPECT_EQ(Quests().GetStates(), written);
    EXPECT_EQ(Quests().States.Find(1)->ItemStage, 2);
}

TEST_F(QuestsTest, BuyingAQuestNeverOfferedStartsItAndSaysSo) {
    test::LogCapture log;
    Quests().Complete(3, kNow);
    EXPECT_TRUE(Quests().Completed(3));
    EXPECT_EQ(Quests().GetStartedTime(3), kNow);
    EXPECT_TRUE(log.Contains("Remove auto creating quest!"));
}

TEST_F(QuestsTest, ARepeatedQuestIdRaises) {
    EXPECT_ANY_THROW(Quests().Settings.Read(R"({"LocName": "Au19", "List": [{"Id": 1}]})"));
    EXPECT_ANY_THROW(Quests().Settings.Read(R"({"LocName": "Nowhere", "List": []})"));
}

constexpr const char* Chapters = R"({"LocName": "Au18", "List": [
  {"Id": 1, "IdStr": "1", "Quests": [1, 2], "Rewards": [{"Id": 1, "RequireProgress": 1, "View": "gift"}],
   "Acts": [{"Type": "Log", "Value": "a", "Access": {"Type": "False"}}, {"Type": "Log", "Value": "b"}]},
  {"Id": 2, "IdStr": "2", "Quests": [3]},
  {"Id": 3, "IdStr": "3", "Quests": []}]})";

TEST_F(QuestsTest, ChaptersCompleteInOrderOfTheirQuests) {
    peaks::ChaptersManager& chapters = Game::Chapters();
    chapters.Settings.Read(Chapters);
    // Chapter 2 is done though chapter 1 is not.
    Quests().Complete(3, kNow);
    EXPECT_EQ(chapters.FindWantsComplete(LocationId::Au18), 2);
    chapters.Complete(2, kNow);
    // The empty chapter comes next, with its progress an error.
    EXPECT_EQ(chapters.FindWantsComplete(LocationId::Au18), 3);
    test::LogCapture log;
    EXPECT_EQ(chapters.CalcProgress(3), 0);
    EXPECT_TRUE(log.Contains("There is no quests at chapter 3"));
    Quests().Complete(1, kNow);
    EXPECT_FLOAT_EQ(chapters.CalcProgress(1), 0.5f);
    EXPECT_EQ(chapters.GetQuestChapter(3), 2);
    // The first enabled act, the same object every time.
    auto act = chapters.Settings.Find(1)->GetAvailableAct();
    ASSERT_TRUE(act);
    EXPECT_EQ(act, chapters.Settings.Find(1)->GetAvailableAct());
    EXPECT_EQ(act, chapters.Settings.Find(1)->GetActs()[1]);

    EXPECT_FALSE(chapters.RewardAccepted(1, 1));
    chapters.SetRewardAccepted(1, 1, true);
    const auto saved = engine::json::Parse(R"({"1": {"completed_time": 4102444800, "rewards": {"1": true}}})");
    chapters.ReadStates(&saved->get_object());
    EXPECT_TRUE(chapters.RewardAccepted(1, 1));
    EXPECT_FALSE(chapters.Completed(2));
    EXPECT_EQ(chapters.GetStates().at("1").at("completed_time").as_int64(), 4102444800);
}

TEST_F(QuestsTest, UpgradesShowTheViewsOfTheirStages) {
    peaks::UpgradesManager& upgrades = Game::Upgrades();
    upgrades.Settings.Read(R"({"LocName": "Au18", "List": [
      {"Id": 7, "Name": "Pier", "Stages": [{"Views": ["ruin"]}, {"Views": ["pier", "flag"]}, {"Views": []}]},
      {"Id": 8, "Name": "Off", "Access": {"Type": "False"}, "Stages": [{"Views": ["hidden"]}]},
      {"Id": 9, "Name": "Hut", "Stages": [{"Views": ["hut", "pier"]}]}]})");
    using Views = std::vector<std::string>;
    EXPECT_EQ(upgrades.GetViews(LocationId::Au18), (Views{"ruin", "hut", "pier"}));
    upgrades.SetStage(7, 1);
    EXPECT_EQ(upgrades.GetViews(LocationId::Au18), (Views{"pier", "flag", "hut", "pier"}));
    test::LogCapture log;
    upgrades.SetStage(7, 5);
    EXPECT_EQ(upgrades.GetViews(LocationId::Au18), (Views{"hut", "pier"}));
    EXPECT_TRUE(log.Contains("There is no stage 5 settings for upgrade Pier"));

    test::EventCount changes;
    upgrades.OnChangeListeners.Add(&changes, &test::EventCount::On);
    upgrades.Clear({7, 9});
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(upgrades.GetStates().size(), 2u);
    EXPECT_EQ(upgrades.GetStage(7), 0);
}

int diary_closed = 0;
void OnDiaryClosed() {
    ++diary_closed;
}

TEST_F(QuestsTest, TheDiaryOpensKnownPagesAndLetsAMissingOneGoAtOnce) {
    peaks::DiaryManager& diary = Game::Diary();
    diary.Read(R"({"List": [{"Id": 4, "PopupType": "DiaryNote", "Bg": "note", "BgOffset": {"x": 1, "y": 2}},
                            {"Id": 6, "PopupType": "DiaryPelmoWithFatherPhoto"}]})");
    EXPECT_EQ(diary.List[0].BgOffset, glm::vec2(1, 2));
    test::LogCapture log;
    diary_closed = 0;
    diary.OpenPopup(9, &OnDiaryClosed);
    diary.OpenPopup(9, nullptr);
    EXPECT_EQ(diary_closed, 1);
    EXPECT_TRUE(log.Contains("Undefined Diary with id=9"));
    // The developer walk starts with the first page, shown by its own kind of popup; each page's
    // closing shows the next.
    diary.CheatOpenAll();
    EXPECT_TRUE(log.Contains("Show cheat diary with id=4"));
    EXPECT_EQ(diary.CurrentCheatDiary, &diary.List[0]);
    ASSERT_TRUE(Game::Popups().Top());
    EXPECT_EQ(Game::Popups().Top()->Name, "DiaryPopupNote");
    EXPECT_ANY_THROW(diary.Read(R"({"List": [{"Id": 1, "PopupType": "Scroll"}]})"));
}

} // namespace
