// The popups that sell quests, on the real island with its packed templates: what the list and
// the chapter bar show, what a buy pays, records and hands to the map, and when the player may
// leave without buying.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/price.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "popups/shop/infographic_popup.h"
#include "quests/chapters_manager.h"
#include "quests/popups/map_quest_popup.h"
#include "quests/popups/quests_popup.h"
#include "quests/popups/quests_popup_chapter.h"
#include "quests/popups/quests_popup_list.h"
#include "quests/popups/quests_popup_settings.h"
#include "quests/quest_effects.h"
#include "quests/quest_popup_manager.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "scripted/tutorials_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_resources.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/map_fixture.h"

namespace {

using peaks::Game;
using peaks::LocationId;
using peaks::QuestsPopup;

constexpr int32_t FirstQuest = 1801;

std::string ButtonCaption(peaks::KivButton* button) {
    engine::Node* caption = button->GetNode()->Find("Image/Text");
    return caption ? caption->GetComponent<engine::Text>()->GetText() : std::string();
}

class QuestsPopupTest : public test::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (!open_) GTEST_SKIP() << "no packed content or GL";
        map_ = Enter(LocationId::Au18);
        ASSERT_TRUE(map_);
    }
    // A scene still playing would go on acting on the map as it is taken down.
    void TearDown() override {
        if (map_) {
            map_->QuestCompleteEffect().Cancel();
            map_->QuestInteractiveItemEffect().Cancel();
        }
        MapTest::TearDown();
    }

    // The quests tutorial, due on the first affordable visit, holds the popup a second longer.
    // Whether the gems explanation stands in the closed popup's place; it is closed again.
    bool InfographicShown() {
        Run(0.5f);
        peaks::Popup* top = Game::Popups().Top();
        if (!top || top->Name != peaks::InfographicPopup::PopupName) return false;
        top->TryBackClick();
        Run(0.5f);
        return true;
    }

    QuestsPopup* OpenList() {
        peaks::QuestPopupManager::OpenQuestPopup();
        Run(1.5f);
        auto* popup = dynamic_cast<QuestsPopup*>(Game::Popups().Top());
        EXPECT_TRUE(popup && popup->GetStage() == peaks::Popup::Stage::Open);
        return popup;
    }
    peaks::MapQuestPopup* OpenSmall(int32_t quest) {
        peaks::QuestPopupManager::OpenMapQuestPopup(*Game::Quests().Settings.Find(quest), nullptr);
        Run(0.6f);
        auto* popup = dynamic_cast<peaks::MapQuestPopup*>(Game::Popups().Top());
        EXPECT_TRUE(popup && popup->GetStage() == peaks::Popup::Stage::Open);
        return popup;
    }
    static peaks::QuestsPopupItem* Row(QuestsPopup& popup, size_t index) {
        auto views = popup.Quests().Scroller()->ActiveCellViews();
        return index < views.size() ? static_cast<peaks::QuestsPopupItem*>(views[index]) : nullptr;
    }
    // Every quest of the island bought but the given ones, which are then offered.
    static void BuyAllBut(const std::vector<int32_t>& kept) {
        for (const peaks::QuestSettings* quest : Game::Quests().Settings.GetLocQuests(LocationId::Au18)) {
            if (std::find(kept.begin(), kept.end(), quest->Id) != kept.end()) continue;
            if (Game::Quests().Completed(quest->Id)) continue;
            if (!Game::Quests().States.Started(quest->Id))
                Game::Quests().States.Start(quest->Id, Game::ServerTime().Now() - 1);
            Game::Quests().Complete(quest->Id, Game::ServerTime().Now());
        }
        Game::Quests().StartNew(LocationId::Au18);
    }

    peaks::StoryLocation* map_ = nullptr;
};

TEST_F(QuestsPopupTest, BuyingARowPaysRecordsAndHandsTheSceneToTheMap) {
    Game::Gems().Add(3);
    peaks::QuestPopupManager::OpenQuestPopup();
    Run(0.6f);
    auto* popup = dynamic_cast<QuestsPopup*>(Game::Popups().Top());
    ASSERT_TRUE(popup);
    // The first quest is affordable: its tutorial comes a second after the popup, which waits.
    EXPECT_FALSE(Game::Tutorial().IsShowed(peaks::TutorialId::MapTutorialQuestsPopup));
    EXPECT_NE(popup->GetStage(), peaks::Popup::Stage::Open);
    Run(1.0f);
    EXPECT_TRUE(Game::Tutorial().IsShowed(peaks::TutorialId::MapTutorialQuestsPopup));
    EXPECT_EQ(popup->GetStage(), peaks::Popup::Stage::Open);
    ASSERT_EQ(popup->Quests().Quests.size(), 1u);
    peaks::QuestsPopupItem* row = Row(*popup, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Quest()->Id, FirstQuest);
    EXPECT_EQ(row->Tmp()->GetText(), Game::Texts().Get("Quest1801"));
    EXPECT_EQ(popup->Chapter().Progress, 0.0f);
    ASSERT_EQ(popup->GiftIcons.Size(), 2u);
    Shoot("quests_popup");

    row->BtnBuy()->Click();
    // Paid and recorded at once; the row slides away while the bar fills, and the input is held.
    EXPECT_TRUE(Game::Quests().Completed(FirstQuest));
    EXPECT_EQ(Game::Gems().Count(), 2);
    EXPECT_FALSE(map_->QuestCompleteEffect().Active());
    Run(0.2f);
    EXPECT_TRUE(popup->Quests().Mouse.Locked());
    Run(0.6f);
    // The popup is gone and the map plays the quest's scene; the next quest is on offer.
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
    ASSERT_TRUE(map_->QuestCompleteEffect().Active());
    EXPECT_EQ(map_->QuestCompleteEffect().Quest->Id, FirstQuest);
    EXPECT_TRUE(Game::Quests().IsActive(1802));
    EXPECT_NEAR(popup->Chapter().Progress, 1.0f / 8, 1e-4f);
}

TEST_F(QuestsPopupTest, TooFewGemsClosesTheListAndExplainsGemsInstead) {
    QuestsPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    ASSERT_EQ(Game::Gems().Count(), 0);
    Row(*popup, 0)->BtnBuy()->Click();
    EXPECT_TRUE(InfographicShown());
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
    EXPECT_FALSE(Game::Quests().Completed(FirstQuest));
}

// After the first won level the list holds the player until the first quest is bought, unless
// there is nothing left to buy.
TEST_F(QuestsPopupTest, TheFirstVisitCannotBeLeftWhileAQuestIsOnOffer) {
    Game::Levels().CheatSetNumCompleted(1);
    struct Case {
        bool offered;
        bool closes;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.offered);
        if (!c.offered) BuyAllBut({});
        QuestsPopup* popup = OpenList();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->IsLockHide);
        EXPECT_EQ(popup->Quests().HasQuests(), c.offered);
        popup->TryBackClick();
        Run(0.4f);
        EXPECT_EQ(Game::Popups().CountOpened(), c.closes ? 0 : 1);
        if (!c.closes) popup->Hide();
        Run(0.4f);
    }
}

TEST_F(QuestsPopupTest, WithEverythingBoughtTheFirstIslandOffersTheWayOn) {
    BuyAllBut({});
    QuestsPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Quests().HasQuests());
    EXPECT_TRUE(popup->CompletedAllIcon()->ActiveSelf());
    EXPECT_EQ(popup->CompletedAllText()->GetText(), Game::Texts().Get("QuestsPopup_CompletedAllCanContinue"));
    ASSERT_TRUE(popup->BtnGotoNextLocation());
    EXPECT_TRUE(popup->BtnGotoNextLocation()->GetNode()->ActiveSelf());
    // Every chapter is done: the bar stands full without a title, and the last chapter's gifts,
    // taken by then, are hidden.
    EXPECT_EQ(popup->Chapter().Progress, 1.0f);
    for (auto& [id, icon] : popup->GiftIcons) EXPECT_FALSE(icon->GameObject()->ActiveSelf());
    Shoot("quests_popup_all_done");
}

TEST_F(QuestsPopupTest, TheLastQuestOfAChapterClosesItBeforeTheNextAreOffered) {
    // Chapter 1 lacks only its last quest.
    std::vector<int32_t> kept;
    for (const peaks::QuestSettings* quest : Game::Quests().Settings.GetLocQuests(LocationId::Au18))
        if (quest->Id >= 1808) kept.push_back(quest->Id);
    BuyAllBut(kept);
    Game::Gems().Add(5);
    QuestsPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->ChapterSettings->Id, 1);
    Row(*popup, 0)->BtnBuy()->Click();
    Run(1);
    EXPECT_EQ(popup->CompletedChapter, 1);
    EXPECT_TRUE(Game::Chapters().Completed(1));
    EXPECT_EQ(Game::Chapters().States.Items.Find(1)->CompletedTime, Game::Quests().States.CompletedTime(1808));
    EXPECT_TRUE(Game::Quests().IsActive(1809));
    // The scene learns the chapter the quest belongs to; the next opening shows chapter 2.
    ASSERT_TRUE(map_->QuestCompleteEffect().Active());
    map_->QuestCompleteEffect().Cancel();
    Run(2);
    popup = OpenList();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ChapterSettings->Id, 2);
}

// Two quests on offer: buying the top one slides it out and moves the other up into its place.
TEST_F(QuestsPopupTest, ABoughtRowMakesWayForTheOneBelow) {
    peaks::QuestsManager& quests = Game::Quests();
    quests.StartNew(1802);
    // Offered a second after the first.
    quests.States.Find(1802)->StartedTime = quests.GetStartedTime(FirstQuest) + 1;
    Game::Gems().Add(5);
    QuestsPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Quests().Quests.size(), 2u);
    // Started last, listed first.
    EXPECT_EQ(popup->Quests().Quests[0]->Id, 1802);
    peaks::QuestsPopupItem* top = Row(*popup, 0);
    peaks::QuestsPopupItem* below = Row(*popup, 1);
    auto at = [](peaks::QuestsPopupItem* row) {
        return row->GetNode()->GetComponent<engine::RectTransform>()->AnchoredPosition();
    };
    const glm::vec2 top_at = at(top);
    const glm::vec2 below_at = at(below);
    top->BtnBuy()->Click();
    // Half way up: the bought row has left to the left and the other is on its way to its place.
    Run(0.33f);
    EXPECT_LT(at(top).x, top_at.x - 700);
    EXPECT_GT(at(below).y, below_at.y + 1);
    EXPECT_LT(at(below).y, top_at.y - 1);
    Run(0.6f);
    EXPECT_EQ(at(below), top_at);
    EXPECT_TRUE(quests.Completed(1802));
    EXPECT_TRUE(quests.IsActive(FirstQuest));
}

TEST_F(QuestsPopupTest, ChapterHeaderAndGiftsFollowTheChapter) {
    peaks::QuestsPopupSettings settings;
    peaks::QuestsPopupChapter header;
    engine::Node root("Header");
    auto* bar = root.CreateChild("Bar")->AddComponent<engine::RectTransform>();
    bar->SetSizeDelta({400, 40});
    auto* percent = root.CreateChild("Percent")->AddComponent<engine::Text>();
    header.Init(nullptr, percent, bar, &settings);
    struct Case {
        float progress;
        const char* text;
        bool bar_shown;
        float width;
    };
    for (const Case& c :
         {Case{0.0f, "0%", false, 30}, Case{0.999f, "99%", true, 30 + 370 * 0.999f}, Case{1.0f, "100%", true, 400}}) {
        header.SetProgress(c.progress);
        EXPECT_EQ(percent->GetText(), c.text);
        EXPECT_EQ(bar->GetNode()->ActiveSelf(), c.bar_shown);
        EXPECT_NEAR(bar->SizeDelta().x, c.width, 0.01f);
    }

    // The chapter's last gift stands at the bar's right end.
    QuestsPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    peaks::QuestsChapterGiftIcon* last = popup->GiftIcons.Find(2)->get();
    const float bar_width = last->GameObject()->Parent()->GetComponent<engine::RectTransform>()->SizeDelta().x;
    EXPECT_NEAR(last->GameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x, bar_width, 0.01f);
}

TEST_F(QuestsPopupTest, TheMapIconsPopupBuysAtOnceAndPlaysTheSceneOnceItHasGone) {
    Game::Gems().Add(2);
    peaks::MapQuestPopup* popup = OpenSmall(FirstQuest);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Text()->GetText(), Game::Texts().Get("Quest1801"));
    // The quest's own picture, and no second one where the quest names none.
    ASSERT_TRUE(popup->QuestImage() && popup->QuestImageAdd());
    const std::string& icon = Game::Quests().Settings.Find(FirstQuest)->Icon;
    EXPECT_EQ(popup->QuestImage()->GetSprite(), peaks::ui_res::FindSprite(icon));
    EXPECT_TRUE(popup->QuestImage()->GetNode()->ActiveSelf());
    EXPECT_FALSE(popup->QuestImageAdd()->GetNode()->ActiveSelf());
    EXPECT_EQ(popup->GetBlackScreen()->Alpha(), 0.0f);
    Shoot("map_quest_popup");
    popup->Button()->Click();
    EXPECT_TRUE(Game::Quests().Completed(FirstQuest));
    EXPECT_TRUE(Game::Quests().IsActive(1802));
    EXPECT_FALSE(map_->QuestCompleteEffect().Active());
    Run(0.3f);
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
    EXPECT_TRUE(map_->QuestCompleteEffect().Active());
    EXPECT_EQ(Game::Gems().Count(), 1);
}

TEST_F(QuestsPopupTest, TheMapIconsPopupClosesWithoutBuyingOnATapBesideOrTooFewGems) {
    int shown = 0;
    for (bool tap_beside : {true, false}) {
        peaks::MapQuestPopup* popup = OpenSmall(FirstQuest);
        ASSERT_TRUE(popup);
        if (tap_beside) {
            popup->TryBackClick();
        } else {
            popup->Button()->Click();
        }
        shown += InfographicShown();
        EXPECT_EQ(Game::Popups().CountOpened(), 0);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Game::Quests().Completed(FirstQuest));
}

// A puzzle paid for earlier goes on without gems; a quest whose every price has a condition that
// fails cannot be paid and shows no price.
TEST_F(QuestsPopupTest, PuzzlesInProgressContinueAndUnpricedQuestsShowNoPrice) {
    peaks::QuestSettings* quest = Game::Quests().Settings.Find(FirstQuest);
    quest->SetPlainPrice(nullptr);
    Game::Gems().Add(5);
    QuestsPopup* list = OpenList();
    ASSERT_TRUE(list);
    peaks::QuestsPopupItem* row = Row(*list, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(ButtonCaption(row->BtnBuy()), "");
    row->BtnBuy()->Click();
    EXPECT_TRUE(InfographicShown());
    EXPECT_FALSE(Game::Quests().Completed(FirstQuest));
    EXPECT_EQ(Game::Gems().Count(), 5);

    Game::Gems().Add(-5);
    quest->InteractiveItemId = "BackPack";
    Game::Quests().SetInteractiveItemProgress(FirstQuest, 1, nullptr);
    peaks::MapQuestPopup* popup = OpenSmall(FirstQuest);
    ASSERT_TRUE(popup);
    EXPECT_EQ(ButtonCaption(popup->Button()), Game::Texts().Get("quest_continue"));
    popup->Button()->Click();
    // Handed to the puzzle, which is where such a quest is paid for and completed.
    EXPECT_FALSE(InfographicShown());
    EXPECT_EQ(Game::Gems().Count(), 0);
    quest->InteractiveItemId.reset();
}

} // namespace
