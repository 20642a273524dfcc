// The quests and upgrades cheat popups on the real island with their packed templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "devtools/cheats/nodes/quests_tree.h"
#include "devtools/cheats/popups/quests_cheat_popup.h"
#include "devtools/cheats/popups/upgrades_cheat_popup.h"
#include "economy/coins_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "locations/locations_manager.h"
#include "quests/chapters_manager.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "ui/buttons/interactive_object.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/map_fixture.h"

namespace {

using peaks::Game;
using peaks::LocationId;
using peaks::QuestsCheatPopup;
using peaks::QuestSettings;
using peaks::UpgradesCheatPopup;

// Opens the cheat popups on the map fixture and finds their rows by quest, for all the tests
// below.
class CheatPopups : public test::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // A skip inside SetUp also keeps the test body from running, so the tests can count on an
        // open map fixture.
        if (!open_) GTEST_SKIP() << "no packed content or GL";
    }

    template <class P>
    P* OpenPopup() {
        // The popup is taken from the top of the stack once Run has given it time to open. If the
        // top is of another type the cast gives null; the expectation records that but does not
        // stop the test, so callers assert the pointer before using it.
        P::Open();
        Run(1.5f);
        auto* popup = dynamic_cast<P*>(Game::Popups().Top());
        EXPECT_TRUE(popup && popup->GetStage() == peaks::Popup::Stage::Open);
        return popup;
    }
    void Close(peaks::Popup* popup) {
        // The run lets the closing finish before the test looks at the game or opens another
        // popup.
        popup->Hide();
        Run(1.0f);
    }

    // The visible row of a quest, if any.
    static peaks::QuestsCheatPopupItem* RowOf(QuestsCheatPopup& popup, const QuestSettings* quest) {
        for (auto& ref : popup.ScrollArea->Items) {
            // An item may have no row yet, and an inactive row may still hold a quest, so both are
            // passed over. A quest that is scrolled out of view gives null.
            if (auto* row = ref.Peek(); row && row->GetNode()->ActiveInHierarchy() && row->Quest() == quest) return row;
        }
        return nullptr;
    }
    // A visible quest with a parent that has a parent of its own, and that chain.
    static std::vector<const QuestSettings*> ChainOfThree(QuestsCheatPopup& popup) {
        for (auto& ref : popup.ScrollArea->Items) {
            auto* row = ref.Peek();
            if (!row || !row->Quest()) continue;
            auto* node = popup.Data->QuestsNodes.GetNode(row->Quest());
            for (auto* parent : node->Link.GetParents()) {
                auto grand = parent->Node->Link.GetParents();
                // Only the first grandparent is tried. Parent and grandparent need visible rows
                // because the marks test clicks and reads them. The result runs from the earliest
                // prerequisite to the quest itself, and is empty when no such chain is in view.
                if (!grand.empty() && RowOf(popup, parent->Node->Content) && RowOf(popup, grand[0]->Node->Content)) {
                    return {grand[0]->Node->Content, parent->Node->Content, row->Quest()};
                }
            }
        }
        return {};
    }
};

// The popup opened where there is no story map: nothing to list, and Apply does nothing.
TEST_F(CheatPopups, TheQuestsPopupOutsideAStoryMapIsEmptyAndApplyDoesNothing) {
    ASSERT_NE(Game::Locations().GetCurrentLocationId(), LocationId::Au18);
    // One completed quest gives the states something to lose: an Apply that rebuilt them from the
    // empty list would differ from the stored copy.
    Game::Quests().States.Complete(1801, 100);
    const auto stored = Game::Quests().GetStates();
    auto* popup = OpenPopup<QuestsCheatPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Data->Quests.empty());
    EXPECT_EQ(popup->ScrollArea->NumberOfCells(*popup->ScrollArea->Scroller()), 0);
    // Apply is passed to Hide as a callback, not called directly while the popup is open.
    popup->Hide({popup, [popup] { popup->Data->Apply(); }});
    Run(1.0f);
    EXPECT_EQ(Game::Quests().GetStates(), stored);
    EXPECT_EQ(Game::Popups().Top(), nullptr) << "nothing holds the screen";
}

TEST_F(CheatPopups, MarksKeepPrerequisitesWithAQuestAndFollowersWithout) {
    ASSERT_TRUE(Enter(LocationId::Au18));
    // The last check of this test relies on this: a quest completed beforehand would look the same
    // as one applied by mistake.
    Game::Quests().CheatSetCompleted({});
    auto* popup = OpenPopup<QuestsCheatPopup>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Data->Quests.size(), Game::Quests().Settings.GetLocQuests(LocationId::Au18).size());
    const auto chain = ChainOfThree(*popup);
    ASSERT_EQ(chain.size(), 3u) << "the island has a quest three deep in view";
    // One click on the deepest quest has to mark both of its prerequisites too, in the popup's
    // data and in the rows on screen.
    popup->ScrollArea->OnMarkClick(RowOf(*popup, chain[2]));
    for (const QuestSettings* quest : chain) {
        EXPECT_TRUE(popup->Data->GetSelected(quest)) << quest->Id;
        EXPECT_TRUE(RowOf(*popup, quest)->Selected()) << quest->Id;
    }
    // The other direction: taking the mark off the earliest quest takes it off the two that depend
    // on it.
    popup->ScrollArea->OnMarkClick(RowOf(*popup, chain[0]));
    for (const QuestSettings* quest : chain) {
        EXPECT_FALSE(popup->Data->GetSelected(quest)) << quest->Id;
        EXPECT_FALSE(RowOf(*popup, quest)->Selected()) << quest->Id;
    }
    // Closing without Apply leaves the game as it was.
    popup->ScrollArea->OnMarkClick(RowOf(*popup, chain[2]));
    Close(popup);
    for (const QuestSettings* quest : chain) EXPECT_FALSE(Game::Quests().Completed(quest->Id));
}

TEST_F(CheatPopups, ApplyRebuildsTheMapsProgressFromTheMarks) {
    ASSERT_TRUE(Enter(LocationId::Au18));
    const auto& quests = Game::Quests().Settings.GetLocQuests(LocationId::Au18);
    std::vector<int32_t> all;
    for (const QuestSettings* quest : quests) all.push_back(quest->Id);
    // Everything starts out completed and one upgrade is raised, so that each kind of clearing has
    // something to clear. Coins are counted after this setup, so the later comparison covers only
    // what Apply does.
    Game::Quests().CheatSetCompleted(all);
    auto upgrades = Game::Upgrades().Settings.GetByLoc(LocationId::Au18);
    ASSERT_FALSE(upgrades.empty());
    Game::Upgrades().SetStage(upgrades.back()->Id, 1);
    const int coins = Game::Coins().Count();

    // Nothing marked: quests, chapters and upgrades are cleared, nothing is granted and the first
    // quests start anew.
    auto* popup = OpenPopup<QuestsCheatPopup>();
    ASSERT_TRUE(popup);
    // Works on the data instead of clicking rows, so quests out of view lose their marks as well.
    popup->Data->QuestsNodes.DeactivateAllNodes();
    popup->Hide({popup, [popup] { popup->Data->Apply(); }});
    Run(3.0f);
    for (int32_t id : all) EXPECT_FALSE(Game::Quests().Completed(id)) << id;
    // Started and completed are separate states: the first quest is not only cleared but running
    // again.
    EXPECT_TRUE(Game::Quests().States.Started(quests.front()->Id));
    EXPECT_EQ(Game::Upgrades().GetStage(upgrades.back()->Id), 0);
    for (auto* chapter : Game::Chapters().Settings.GetByLoc(LocationId::Au18)) {
        EXPECT_FALSE(Game::Chapters().Completed(chapter->Id));
    }
    // An equal count means that clearing neither pays rewards nor takes earlier ones back.
    EXPECT_EQ(Game::Coins().Count(), coins);

    // The first quest marked: it is completed, and its reward granted.
    popup = OpenPopup<QuestsCheatPopup>();
    ASSERT_TRUE(popup);
    popup->Data->QuestsNodes.Activate(quests.front());
    popup->Hide({popup, [popup] { popup->Data->Apply(); }});
    Run(3.0f);
    EXPECT_TRUE(Game::Quests().Completed(quests.front()->Id));
    // Applying marks leaves the island as the current location.
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::Au18);
}

TEST_F(CheatPopups, UpgradeStagesAreButtonsInARowAndKeepUnappliedChoices) {
    // Opened first off the map, the popup lists nothing and still fills on the map.
    ASSERT_NE(Game::Locations().GetCurrentLocationId(), LocationId::Au18);
    auto* popup = OpenPopup<UpgradesCheatPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Data->Upgrades.empty());
    Close(popup);
    ASSERT_TRUE(Enter(LocationId::Au18));
    popup = OpenPopup<UpgradesCheatPopup>();
    ASSERT_TRUE(popup);
    peaks::UpgradesCheatPopupItem* row = nullptr;
    for (auto& ref : popup->ScrollArea->Items) {
        // There is no break, so the last fitting row is kept. At least two stages are needed for
        // the choice below to differ from stage 0.
        if (auto* item = ref.Peek(); item && item->Upgrade() && item->Upgrade()->Stages.size() >= 2) row = item;
    }
    ASSERT_TRUE(row);
    const size_t count = row->Upgrade()->Stages.size();
    const int32_t id = row->Upgrade()->Id;
    // A row may hold more stage views than its upgrade has stages, so only the first ones are
    // checked.
    ASSERT_GE(row->StagesViews().size(), count);
    for (size_t k = 0; k < count; ++k) {
        auto* rect = row->StagesViews()[k]->GameObject()->GetComponent<engine::RectTransform>();
        // Buttons stand 80 apart from -200 on: -200, -120, -40 and so forth.
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 80.0f * static_cast<float>(k) - 200.0f);
        EXPECT_TRUE(row->StagesViews()[k]->GameObject()->ActiveSelf());
    }
    // Stages count from zero, so an upgrade with three stages is set to 2, its last.
    const int32_t chosen = static_cast<int32_t>(count) - 1;
    row->StagesViews()[static_cast<size_t>(chosen)]->Clickable()->OnClickListeners.Invoke();
    // Choosing a stage also marks every lower one; with the last stage chosen, the whole row is
    // marked.
    for (size_t k = 0; k < count; ++k) EXPECT_TRUE(row->StagesViews()[k]->Selected());
    EXPECT_EQ(popup->Data->GetStage(id), chosen);
    const int32_t before = Game::Upgrades().GetStage(id);

    // Closed without Apply: nothing changes, and the next opening shows the choice.
    Close(popup);
    // The choice was held by the popup's data only, and the game's own stage has not moved.
    EXPECT_EQ(Game::Upgrades().GetStage(id), before);
    popup = OpenPopup<UpgradesCheatPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Data->GetStage(id), chosen);
    // The stage is not clicked again after reopening, so what Apply writes is the choice kept from
    // the earlier opening.
    popup->Hide({popup, [popup] { popup->Data->Apply(); }});
    Run(1.0f);
    EXPECT_EQ(Game::Upgrades().GetStage(id), chosen);
}

// The island's quests as a tree: each reachable quest one deeper than its deepest prerequisite.
TEST_F(CheatPopups, TheQuestsTreeMeasuresTheLongestChainFromTheFirstQuest) {
    ASSERT_TRUE(Enter(LocationId::Au18));
    peaks::QuestsTree tree;
    // No island is named here; the checks below expect the quests of the one just entered, so
    // Enter has to come first.
    tree.Init(Game::Quests().Settings, LocationId::None);
    const auto& quests = Game::Quests().Settings.GetLocQuests(LocationId::Au18);
    ASSERT_EQ(tree.GetAll().size(), quests.size());
    ASSERT_TRUE(tree.First);
    EXPECT_EQ(tree.First->Quest, quests.front());
    // Depth counts from 1 at the first quest, which leaves 0 for quests that can't be reached from
    // it. The loop skips those.
    EXPECT_EQ(tree.First->Depth, 1);
    int deepest = 0;
    for (peaks::QuestsTreeNode* node : tree.GetAll()) {
        if (node == tree.First || node->Depth == 0) continue;
        int parents = 0;
        // The deepest parent decides, not the nearest: parents at depths 1 and 3 put a quest at 4.
        // An unreached parent has depth 0 and doesn't raise the maximum.
        for (peaks::QuestsTreeNode* parent : node->GetParents()) parents = std::max(parents, parent->Depth);
        EXPECT_EQ(node->Depth, parents + 1) << node->Quest->Id;
        deepest = std::max(deepest, node->Depth);
    }
    // Keeps the loop from passing without checking anything: if it had skipped every node, deepest
    // would still be 0.
    EXPECT_GT(deepest, 2);
    EXPECT_EQ(tree.Find(quests.back()->Id)->Quest, quests.back());
    // An id that no quest has gives null instead of raising.
    EXPECT_EQ(tree.Find(-5), nullptr);
}

} // namespace
