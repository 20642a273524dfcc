/*
 * Opens the real HUD panels on the fixture's templates, changes the game's coins, lives and
 * levels, and reads the labels and taps the buttons as a player would. Many checks follow a change
 * with no frames between, so they also require the panels to update through their listeners at
 * once. The first test stands apart: it needs no interface and compares the shipped text files
 * with the characters the font renders ahead.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/text/font.h"
#include "hud_fixture.h"
#include "locations/locations_manager.h"
#include "locations/mult_location.h"
#include "popups/level/reward_widgets.h"
#include "popups/shop/buy_lives_popup.h"
#include "popups/shop/shop_popup.h"
#include "scripted/tutorials_manager.h"
#include "support/shop_on_top.h"
#include "ui/panels/hud/button_panels.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::Game;

// A character met for the first time renders its glyph in the frame that shows it, and some
// outlines take a whole frame and more: every character of the shipped texts, in both languages,
// and the lives counter's sign for unlimited lives are among those rendered ahead from boot.
TEST(FontWarmUp, CoversEveryCharacterOfTheShippedTextsAndTheCounters) {
    const std::u32string_view ahead = engine::Font::kCommonCharacters;
    // Gives the characters of a UTF-8 text that are not rendered ahead, each listed once, so a
    // failure prints exactly what to add.
    auto missing = [&](std::string_view utf8) {
        std::u32string out;
        for (size_t i = 0; i < utf8.size();) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            // The lead byte gives the length, and the mask below keeps its payload bits. For the
            // bytes D0 AF the length is 2, D0 & 1F gives 10, and adding the six bits 2F makes 42F,
            // the letter Я. The inner loop stops at the end of the text, so a cut-off sequence is
            // not read past it.
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
            for (int k = 1; k < length && i + size_t(k) < utf8.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
            i += size_t(length);
            // Files are checked raw, without parsing the JSON, so line breaks and other control
            // characters, braces and backslashes are passed over as syntax. A character already
            // listed is not added again.
            if (c >= U' ' && ahead.find(c) == std::u32string_view::npos && out.find(c) == std::u32string::npos &&
                c != U'{' && c != U'}' && c != U'\\')
                out += c;
        }
        return out;
    };
    EXPECT_EQ(missing(peaks::LivesPanel::InfinText), U"");
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PEAKS_ASSETS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.find("texts") == std::string::npos || !name.ends_with(".json")) continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        ++files;
        EXPECT_EQ(missing(text), U"") << entry.path();
    }
    // Without this a wrong directory or a renamed set of files would pass with nothing checked.
    EXPECT_GT(files, 50u);
}

class HudPanelsTest : public test::HudTest {
protected:
    // Adds the panel to the shared list and opens that list. The list owns the panel, so the
    // returned pointer is good while the fixture lives.
    template <class T>
    T* Open(std::unique_ptr<T> panel) {
        T* raw = list_.Add(std::move(panel));
        list_.Open();
        Run(0.3f); // slid in: taps count
        return raw;
    }
    // Compares the top popup by name; no popup at all counts as not offered.
    static bool LivesOffered() {
        const peaks::Popup* top = Game::Popups().Top();
        return top && top->Name == peaks::BuyLivesPopup::PopupName;
    }
    peaks::PanelsList list_{"HudTest", false};
};

TEST_F(HudPanelsTest, CoinsStillFlyingAreCountedInOnlyWhenTheyLand) {
    Game::Coins().SetCount(100);
    auto* coins = Open(std::make_unique<peaks::CoinsPanel>(peaks::CoinsPanelPrefabName::TopLeft, true, true));
    EXPECT_EQ(TextOf(coins->TmpCount.Peek()), "100");
    Game::Coins().Add(50);
    // The balance is already 150, but 50 of it is marked as still on its way, so the panel shows
    // 150 - 50 = 100. No frame runs between the two calls, so the full amount has no chance to
    // appear first.
    Game::Coins().AddHidden(50);
    Run(0.5f);
    EXPECT_EQ(TextOf(coins->TmpCount.Peek()), "100");
    Game::Coins().RemoveHidden();
    Run(0.5f);
    EXPECT_EQ(TextOf(coins->TmpCount.Peek()), "150");

    // Hidden, it does not follow; shown again, it starts from the amount of the moment.
    list_.CloseFast();
    // The closed panel must keep its old text. Reopening shows 7 with no frames run, so it takes
    // the amount at once instead of counting down from 150.
    Game::Coins().SetCount(7);
    EXPECT_EQ(TextOf(coins->TmpCount.Peek()), "150");
    list_.Open();
    EXPECT_EQ(TextOf(coins->TmpCount.Peek()), "7");
}

TEST_F(HudPanelsTest, OnlyAnInteractiveCoinsPanelShowsItsPlusAndOpensTheShop) {
    // False runs first because the shop opened in the second round would stay on top and spoil the
    // check for a panel that must not open it. Each round has a list of its own, named "Coins0"
    // and "Coins1".
    for (const bool interactive : {false, true}) {
        peaks::PanelsList list("Coins" + std::to_string(interactive), false);
        auto* coins =
            list.Add(std::make_unique<peaks::CoinsPanel>(peaks::CoinsPanelPrefabName::TopLeft, interactive, true));
        list.Open();
        Run(0.3f);
        Tap(coins->Interactive.Peek());
        EXPECT_EQ(test::ShopOnTop(), interactive);
        EXPECT_EQ(coins->Plus->ActiveSelf(), interactive);
    }
}

TEST_F(HudPanelsTest, LivesShowTheTimeToTheNextLifeFullOrInfinite) {
    // The panel's own table, loaded with it, joins the game's texts.
    peaks::Res::TextFiles().Add(peaks::LivesPanel::TextsFile,
                                R"({"List": [{"Id": "LivesPanel_Full", "Text": "Full"}]})");
    peaks::LivesManager& lives = Game::Lives();
    // The maximum decides what counts as full: 5 of 5 shows the text and stops the timer, 3 of 5
    // starts it.
    lives.Settings.MaxCount = 5;
    lives.SetCount(5);
    auto* panel = Open(std::make_unique<peaks::LivesPanel>());
    EXPECT_EQ(TextOf(panel->TmpTimer.Peek()), "Full");
    EXPECT_EQ(TextOf(panel->TmpCount.Peek()), "5");
    EXPECT_FALSE(panel->UpdatingTimer);
    EXPECT_FALSE(panel->Plus->ActiveSelf());
    Tap(panel->Interactive.Peek());
    EXPECT_FALSE(LivesOffered()) << "full lives: nothing to buy";

    lives.SetCount(3);
    EXPECT_TRUE(panel->UpdatingTimer) << "the timer follows the clock";
    EXPECT_EQ(TextOf(panel->TmpCount.Peek()), "3");
    EXPECT_NE(TextOf(panel->TmpTimer.Peek()), "Full");
    Tap(panel->Interactive.Peek());
    EXPECT_TRUE(LivesOffered());

    // Unlimited lives win over the count of 3: the sign replaces the number, the plus goes, and
    // the timer shows the time left, 3600 seconds as "1:00:00".
    lives.AddInfin(3600, false);
    EXPECT_EQ(TextOf(panel->TmpCount.Peek()), peaks::LivesPanel::InfinText);
    EXPECT_FALSE(panel->Plus->ActiveSelf());
    EXPECT_EQ(TextOf(panel->TmpTimer.Peek()), "1:00:00");
}

TEST_F(HudPanelsTest, PlayButtonShowsTheNextLevelAndWithoutLivesOffersThem) {
    Game::Lives().Settings.MaxCount = 5;
    // With no lives the button still shows its level, and a tap offers lives instead of starting
    // it. No level is completed yet, so the number is 1.
    Game::Lives().SetCount(0);
    auto* play = Open(std::make_unique<peaks::BtnPlayPanel>());
    EXPECT_EQ(play->LevelNumber, 1);
    EXPECT_EQ(play->ButtonType, peaks::PlayButtonType::Normal);
    EXPECT_EQ(TextOf(play->BtnPlay->GetNode()->Find("Image/Text")->GetComponent<engine::Text>()), "1");
    Tap(play->BtnPlay);
    EXPECT_TRUE(LivesOffered());

    // A won level redraws it with the next number.
    Game::Levels().CheatSetNumCompleted(1);
    EXPECT_EQ(play->LevelNumber, 2);
    EXPECT_EQ(TextOf(play->BtnPlay->GetNode()->Find("Image/Text")->GetComponent<engine::Text>()), "2");
}

TEST_F(HudPanelsTest, TheSkipPanelCoversTheMapButCannotBeSkipped) {
    Template("SkipPanel", {0.5f, 0.5f}, {0, 0}, {0, 0}, [](engine::Node* node) {
        engine::Node* container = Child(node, "Container");
        container->AddComponent<peaks::InteractiveObject>();
        Child(container, "Shadow")->AddComponent<engine::CanvasGroup>();
        Child(container, "TapToContinue")->AddComponent<engine::Text>();
    });
    peaks::Res::TextFiles().Add(peaks::SkipPanel::TextsAssetName,
                                R"({"List": [{"Id": "SkipPanel_TapToContinue", "Text": "Tap to continue"}]})");
    // The tutorial may already have listeners of its own, so the panel's is measured against this
    // count; for the cartoons the plain number is enough.
    const size_t tutorial_listeners = peaks::Game::Tutorial().OnChangeListeners.Count();
    peaks::SkipPanel& skip = peaks::SkipPanel::GetInstance();
    skip.Show();
    EXPECT_EQ(TextOf(skip.TapToContinue->Tmp()), "Tap to continue");
    // A sibling added after the panel would be drawn over it. The second Show must move the
    // existing view to the end of the children and not make another, which the count of views and
    // the check of the last child confirm.
    Child(panels_, "PopupOpenedMeanwhile");
    skip.Show();
    EXPECT_TRUE(skip.Showed);
    EXPECT_FALSE(skip.IsCanSkip);
    int views = 0;
    for (size_t i = 0; i < panels_->ChildCount(); ++i) views += panels_->Child(i)->Name() == "SkipPanel";
    EXPECT_EQ(views, 1);
    EXPECT_EQ(panels_->Child(panels_->ChildCount() - 1), skip.GameObject()) << "drawn above everything";
    Tap(skip.Interactive.Peek()); // taps do nothing
    // It follows the cartoons while shown, and only then.
    EXPECT_EQ(peaks::Game::Locations().Mult().OnStartListeners.Count(), 1u);
    EXPECT_EQ(peaks::Game::Locations().Mult().OnEndListeners.Count(), 1u);
    EXPECT_EQ(peaks::Game::Tutorial().OnChangeListeners.Count(), tutorial_listeners + 1);
    // The listeners must be gone as soon as Hide returns, while the view may take a little longer:
    // its flags are read only after 0.3 seconds of frames. The node is switched off and not
    // destroyed, so the panel still has its view.
    skip.Hide();
    EXPECT_EQ(peaks::Game::Locations().Mult().OnStartListeners.Count(), 0u);
    EXPECT_EQ(peaks::Game::Locations().Mult().OnEndListeners.Count(), 0u);
    EXPECT_EQ(peaks::Game::Tutorial().OnChangeListeners.Count(), tutorial_listeners);
    Run(0.3f);
    EXPECT_FALSE(skip.Showed);
    EXPECT_FALSE(skip.GameObject()->ActiveSelf());
}

} // namespace
