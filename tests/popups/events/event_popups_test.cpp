// The adventures' popups over the story map: the finish exchange and its pooled reuse, the
// information pages, and pictures of every one in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/reward.h"
#include "engine/canvas/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "locations/location_id.h"
#include "popups/battlepass/battlepass_popups.h"
#include "popups/events/event_finish_popups.h"
#include "popups/events/event_info_popups.h"
#include "popups/events/levels_road_reward_popup.h"
#include "popups/events/tournament_finish_popup.h"
#include "popups/events/tournament_start_popups.h"
#include "popups/level/level_popups_fixture.h"
#include "ui/buttons/kiv_button.h"
#include "ui/effects/code_effects.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_bg.h"
#include "ui/ui_resources.h"

namespace {

using peaks::CurrencyType;
using peaks::Game;
using peaks::Language;

// The event currencies' settings, with their worth in coins.
void ReadCurrencies() {
    // The settings text is looked up among the loaded text resources, so the fixtures load
    // SettingsFile before they call this.
    Game::Currencies().ReadSettings(*peaks::Res::TextFiles().Find(peaks::CurrenciesManager::SettingsFile));
}

// Base for the tests that need the currencies' worth and a story map under the popups. The order
// in SetUp matters: the base opens the game, the settings are loaded and then read, and the map is
// entered last and given half a second to settle.
class EventPopups : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it is checked here
        // before anything touches the game.
        if (IsSkipped()) return;
        ASSERT_TRUE(Load({peaks::CurrenciesManager::SettingsFile}));
        ReadCurrencies();
        Enter(peaks::LocationId::Au18);
        Run(0.5f);
    }
    // Answers -1 when the view, the node or its text is missing. No drawn text has that alpha, so
    // a lost subtitle fails the comparison with 1 instead of crashing the test.
    static float SubtitleAlpha(const peaks::Popup& popup) {
        engine::Node* node = popup.GameObject() ? popup.GameObject()->Find("SubtitleText") : nullptr;
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetColor().a : -1.0f;
    }
};

TEST_F(EventPopups, TheKeysAreChangedOnceAndTheReusedPopupShowsItsTitleAndSubtitleAgain) {
    // The worth comes from the settings, so the sums below follow the content. It must be above
    // zero, or the coin checks would hold even with nothing paid.
    const int32_t cost = Game::Currencies().GetCurrencySettings(CurrencyType::Keys).CostInCoins;
    ASSERT_GT(cost, 0);
    // Rest height of the title, kept from the first showing for the second to be compared with.
    float title_at = 0;
    for (int showing = 0; showing < 2; ++showing) {
        // Refilled for each showing, since the exchange empties the count. The coins are read anew
        // as well, so the second sum leaves out the first payment: at a worth of 10, seven keys
        // must add 70 each time.
        Game::Currencies().SetCount(CurrencyType::Keys, 7);
        const int32_t coins = Game::Coins().Count();
        int hidden = 0;
        auto* popup = peaks::AdventureChestsFinishPopup::Open(engine::Callback<void()>::Free([&hidden] { ++hidden; }));
        ASSERT_TRUE(RunUntilOpen(popup));
        EXPECT_FLOAT_EQ(SubtitleAlpha(*popup), 1.0f) << "showing " << showing;
        EXPECT_EQ(Game::Currencies().GetCount(CurrencyType::Keys), 0);
        EXPECT_EQ(Game::Coins().Count(), coins + 7 * cost) << "granted as the popup comes";
        popup->TryBackClick(); // counts the exchange
        Run(0.5f);
        // The first back click ends the counting and leaves the popup up; it takes the second one
        // to close it and run the callback.
        EXPECT_EQ(hidden, 0);
        // The title rises away as the popup goes, and comes back down for the next showing.
        engine::Node* title = popup->GameObject()->Find("TitleText");
        // On the first pass the comparison below compares the height with itself. It says
        // something on the second, when a title left where the closing took it would be off.
        if (showing == 0) title_at = title->LocalPosition().y;
        EXPECT_FLOAT_EQ(title->LocalPosition().y, title_at) << "showing " << showing;
        popup->TryBackClick(); // closes, with the coins flying
        // Long enough for the title to have risen over 100 units, yet short enough that the
        // popup's view is still there to be measured.
        Run(0.35f);
        EXPECT_GT(title->LocalPosition().y - title_at, 100.0f) << "the title rises where the canvas draws it";
        ASSERT_TRUE(RunUntilClosed());
        EXPECT_EQ(hidden, 1);
        // The coins were added when the popup came and their flight only displays them, so the
        // total is the one seen at the opening.
        EXPECT_EQ(Game::Coins().Count(), coins + 7 * cost) << "paid once";
        EXPECT_EQ(Game::Coins().CountHidden(), 0) << "the flown coins show on the counter";
    }
}

TEST_F(EventPopups, AnInformationPageClosesOnItsFirstTapWithItsCallback) {
    int closed = 0;
    // An information page has nothing to count, so one back click is enough here, where the
    // exchange popup takes two.
    auto* popup = peaks::ChestsInfographicPopup::Open(engine::Callback<void()>::Free([&closed] { ++closed; }));
    ASSERT_TRUE(RunUntilOpen(popup));
    popup->TryBackClick();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(closed, 1);
}

// Each information page names its event on the frame's ribbon.
TEST_F(EventPopups, EveryInformationPageShowsItsTitle) {
    // Pairs a title's text key with the way to open its page. The lambdas capture nothing, so they
    // fit a plain function pointer, and their stated return type turns each popup class into the
    // common Popup pointer.
    struct Page {
        const char* title;
        peaks::Popup* (*open)();
    };
    const Page pages[] = {
        {"TournamentGoldCardsInfographicPopup_Title",
         []() -> peaks::Popup* { return peaks::TournamentGoldCardsInfographicPopup::Open(nullptr); }},
        {"Battlepass_InfographicPopup_Title",
         []() -> peaks::Popup* { return peaks::BattlepassInfographicPopup::Open(nullptr); }},
        {"Adventure_Chests_Info_Popup_Title",
         []() -> peaks::Popup* { return peaks::ChestsInfographicPopup::Open(nullptr); }},
        {"FortuneWheel_Info_Popup_Title",
         []() -> peaks::Popup* { return peaks::FortuneWheelInfographicPopup::Open(nullptr); }},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.title);
        peaks::Popup* popup = page.open();
        ASSERT_TRUE(RunUntilOpen(popup));
        const peaks::PopupBg* bg = popup->GetPopupBg();
        ASSERT_TRUE(bg && bg->Head() && bg->Title());
        EXPECT_TRUE(bg->Head()->GetNode()->ActiveInHierarchy()) << "the ribbon is shown";
        EXPECT_EQ(bg->Title()->GetText(), Game::Texts().Get(page.title));
        // The check above would also hold if a lookup answered with the key itself, so the shown
        // text must differ from the key too.
        EXPECT_NE(bg->Title()->GetText(), page.title) << "the text is in the content";
        // Closed before the next page opens, so that the waits of the next round deal with a
        // single popup.
        popup->TryBackClick();
        ASSERT_TRUE(RunUntilClosed());
    }
}

TEST_F(EventPopups, TheTournamentsChestOpensAndLaysItsItemsOutSideBySide) {
    // Three items of different kinds, so the chest's row must end up with exactly three children.
    peaks::RewardJson prize{{{"Coins", 1000, {}, {}}, {"Booster", 2, "Joker", {}}, {"LivesInfin", 7200, {}, {}}}};
    std::shared_ptr<const peaks::Reward> reward = peaks::Reward::TryCreate(prize);
    auto* popup = peaks::TournamentGoldCardsFinishPopup::Open(peaks::AdventureRewardSize::Large, reward, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    // The popup counts as open before its chest has finished: the items are still being laid out,
    // so they get two more seconds.
    Run(2.0f);
    engine::Node* chest = popup->GameObject()->Find("PopUp/LargeChestIcon");
    ASSERT_NE(chest, nullptr);
    engine::Node* closed = chest->Find("Closed");
    engine::Node* opened = chest->Find("Opened");
    ASSERT_TRUE(closed && opened) << "the chest has a closed and an opened look";
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_TRUE(opened->ActiveSelf());
    engine::Node* row = chest->Find("RewardsContainer");
    ASSERT_NE(row, nullptr);
    // The count is asserted first because the loop starts at the second child: with none or one it
    // would compare nothing and pass.
    ASSERT_EQ(row->ChildCount(), 3u);
    // Side by side, not stacked on one spot.
    for (size_t i = 1; i < row->ChildCount(); ++i)
        EXPECT_GT(row->Child(i)->WorldPosition().x - row->Child(i - 1)->WorldPosition().x, 1.0f) << "item " << i;
    // Closing is not under test here, so the popup is killed rather than tapped through.
    popup->Kill();
}

// The chest of the place is the only one shown; its prize is paid once, as the popup comes, and a
// tap while the items are still being laid out collects nothing.
TEST_F(EventPopups, TheTournamentsFinishPaysOnceAndTakesTheCollectingTapOnlyOnceLaidOut) {
    peaks::RewardJson prize{{{"Coins", 250, {}, {}}}};
    std::shared_ptr<const peaks::Reward> reward = peaks::Reward::TryCreate(prize);
    // Read before Open, since the prize is already on the counter by the time the popup is open.
    const int32_t coins = Game::Coins().Count();
    auto* popup = peaks::TournamentGoldCardsFinishPopup::Open(peaks::AdventureRewardSize::Small, reward, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_EQ(Game::Coins().Count(), coins + 250);
    engine::Node* view = popup->GameObject();
    EXPECT_TRUE(view->Find("PopUp/SmallChestIcon")->ActiveSelf());
    EXPECT_FALSE(view->Find("PopUp/MediumChestIcon")->ActiveSelf());
    EXPECT_FALSE(view->Find("PopUp/LargeChestIcon")->ActiveSelf());
    engine::Node* items = view->Find("PopUp/SmallChestIcon/RewardsContainer");
    engine::Node* clicker = view->Find("FullScreenClickHandler");
    ASSERT_TRUE(items && clicker);
    // Comes right after the opening, with the items still on their way. It must be ignored: two
    // seconds later the one item is still there and the click handler is still on.
    Tap(clicker);
    Run(2.0f);
    EXPECT_EQ(items->ChildCount(), 1u) << "the early tap collected nothing";
    EXPECT_TRUE(clicker->ActiveSelf());
    // The same tap on the same node now collects: the row goes from one child to none and the
    // handler switches itself off.
    Tap(clicker);
    Run(2.0f);
    EXPECT_EQ(items->ChildCount(), 0u) << "collected once laid out";
    EXPECT_FALSE(clicker->ActiveSelf());
    popup->TryBackClick();
    ASSERT_TRUE(RunUntilClosed());
    // Checked again at the end, so that neither collecting nor closing adds a second 250.
    EXPECT_EQ(Game::Coins().Count(), coins + 250) << "paid once";
}

// The main panel's animator starts over when the pooled view is shown again: its entry must be
// asked for at every appearance, or the title and the button stay hidden the second time.
TEST_F(EventPopups, TheTournamentsFinishPopsItsTitleInEveryTimeItAppears) {
    peaks::RewardJson prize{{{"Coins", 100, {}, {}}}};
    std::shared_ptr<const peaks::Reward> reward = peaks::Reward::TryCreate(prize);
    for (int showing = 0; showing < 2; ++showing) {
        auto* popup = peaks::TournamentGoldCardsFinishPopup::Open(peaks::AdventureRewardSize::Small, reward, nullptr);
        ASSERT_TRUE(RunUntilOpen(popup));
        engine::Node* title = popup->GameObject()->Find("PopUp/main/Title");
        engine::Node* button = popup->GameObject()->Find("PopUp/main/кнопка");
        ASSERT_TRUE(title && button);
        Run(2.0f);
        // Full scale is the sign that the entry has played to its end; the two seconds above leave
        // it time to do so.
        EXPECT_FLOAT_EQ(title->LocalScale().x, 1.0f) << "showing " << showing;
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1.0f) << "showing " << showing;
        // The first time by the back key, the second by its own button.
        if (showing == 0) {
            popup->TryBackClick();
        } else {
            // The button component sits on a child of the scaled node. A missing child gives a
            // null button, which the assertion reports.
            engine::Node* holder = button->Find("BtnStart");
            auto* start = holder ? holder->GetComponent<peaks::KivButton>() : nullptr;
            ASSERT_TRUE(start);
            start->Click();
        }
        ASSERT_TRUE(RunUntilClosed());
    }
}

// The title types out letter by letter: a Russian title, two bytes a letter, types in the time
// of its letters, and the popup takes taps as soon as both it and the exchange icons are in.
// A leaderboard row is far longer and taller than its plate's picture: the plate stretches its
// middle only, so its round ends keep their shape.
TEST_F(EventPopups, TheLeaderboardsRowPlatesStretchOnlyTheirMiddle) {
    ASSERT_TRUE(Load({"TournamentGoldCardsPlayerPanel"}));
    for (const char* plate : {"gold_cards_row", "gold_cards_row_player"}) {
        const engine::SpritePtr sprite = peaks::ui_res::FindSprite(plate);
        ASSERT_TRUE(sprite) << plate;
        // A sliced sprite keeps its borders at their own size and stretches what lies between
        // them.
        EXPECT_TRUE(sprite->Sliced()) << plate;
    }
}

// Replaces the parent's SetUp rather than extending it, because the language and the window size
// have to be given when the game is opened. The remaining steps are the same and in the same
// order.
class RussianEventPopups : public EventPopups {
protected:
    void SetUp() override {
        OpenAt(1280, 720, Language::Ru);
        if (IsSkipped()) return;
        ASSERT_TRUE(Load({peaks::CurrenciesManager::SettingsFile}));
        ReadCurrencies();
        Enter(peaks::LocationId::Au18);
        Run(0.5f);
    }
};

TEST_F(RussianEventPopups, AFinishPopupsTitleTypesInTheTimeOfItsLetters) {
    auto* popup = peaks::AdventureChestsFinishPopup::Open(nullptr);
    // Stops at the start of the appearing, which is what gets measured; waiting until the popup is
    // open would run past it. The cap of 300 frames turns a popup that never comes into a failure
    // instead of an endless loop.
    for (int i = 0; i < 300 && popup->GetStage() != peaks::Popup::Stage::Appearing; ++i) Frame();
    ASSERT_EQ(popup->GetStage(), peaks::Popup::Stage::Appearing);
    auto* title = popup->GameObject()->Find("TitleText")->GetComponent<engine::Text>();
    const std::string& text = title->GetText();
    const int letters = peaks::TypewriterEffect::CountLetters(text);
    // Cyrillic letters take two bytes each in UTF-8, so fewer letters than bytes shows that the
    // title can tell the two ways of counting apart.
    ASSERT_LT(letters, static_cast<int>(text.size())) << "a Cyrillic title";
    // Thirty letters a second, with half a second at least. A title of 24 letters takes 0.8 s, or
    // 48 frames, and passes with up to 51. Typed by its 48 bytes it would need about 96 frames and
    // fail. Twelve letters would take 0.4 s and are raised to 0.5.
    const float typing = std::max(0.5f, static_cast<float>(letters) / 30.0f);
    int frames = 0;
    while (popup->GetStage() == peaks::Popup::Stage::Appearing && frames < 300) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(popup->GetStage(), peaks::Popup::Stage::Open);
    EXPECT_LE(frames, static_cast<int>(typing * 60.0f) + 3) << "open once the last letter is in";
    // At least, not exactly: a limit above the number of letters shows the whole title just as
    // well.
    EXPECT_GE(title->MaxVisibleCharacters(), letters);
    popup->Kill();
}

// One window size and language to draw the popups in.
struct Shape {
    int width;
    int height;
    Language language;
};

// Pictures of every adventure popup, written to PEAKS_SCREENSHOT_DIR; skipped without it, since
// drawing on the software renderer takes a while.
class EventPopupShots : public test::LevelPopupsTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        // Asked before the game is opened, so a run without the variable costs next to nothing.
        if (!std::getenv("PEAKS_SCREENSHOT_DIR")) GTEST_SKIP() << "set PEAKS_SCREENSHOT_DIR to look at the popups";
        OpenAt(GetParam().width, GetParam().height, GetParam().language);
        if (IsSkipped()) return;
        ASSERT_TRUE(Load({peaks::CurrenciesManager::SettingsFile}));
        ReadCurrencies();
        Enter(peaks::LocationId::Au18);
        Run(0.5f);
    }
    // Opens, settles, draws one frame into a PNG and removes the popup. The assertions return from
    // this helper alone, so a picture that fails does not keep the later ones from being tried. A
    // popup with a longer entry gets a larger extra.
    void ShowAndShoot(peaks::Popup* popup, const std::string& what, float extra = 1.5f) {
        ASSERT_TRUE(RunUntilOpen(popup)) << what;
        Run(extra);
        const Shape& s = GetParam();
        const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR");
        std::filesystem::create_directories(dir);
        // The capture is requested first and applies to the frame drawn right after it; the pixels
        // are read once that frame is done.
        app_.CaptureNextFrame();
        Frame(true);
        // Size and language are part of the name, so the runs do not overwrite each other: the
        // first popup at 1920 by 1080 in Russian becomes
        // event_popup_tournament_start_ru_1920x1080.png.
        const std::string path = std::string(dir) + "/event_popup_" + what +
                                 (s.language == Language::Ru ? "_ru" : "_en") + "_" + std::to_string(width_) + "x" +
                                 std::to_string(height_) + ".png";
        ASSERT_TRUE(engine::WritePng(path, width_, height_, app_.CapturedPixels())) << path;
        popup->Kill();
        Run(0.2f);
    }
};

TEST_P(EventPopupShots, EveryPopup) {
    ShowAndShoot(peaks::TournamentGoldCardsStartPopup::Open(nullptr), "tournament_start");
    ShowAndShoot(peaks::TournamentGoldCardsInfographicPopup::Open(nullptr), "tournament_info");
    peaks::RewardJson prize{{{"Coins", 1000, {}, {}}, {"Booster", 2, "Joker", {}}, {"LivesInfin", 7200, {}, {}}}};
    std::shared_ptr<const peaks::Reward> reward = peaks::Reward::TryCreate(prize);
    ShowAndShoot(peaks::TournamentGoldCardsFinishPopup::Open(peaks::AdventureRewardSize::Large, reward, nullptr),
                 "tournament_finish");
    // The finish popup exchanges what the player holds as it comes, so the keys are set before it
    // opens; the tickets below likewise.
    Game::Currencies().SetCount(CurrencyType::Keys, 7);
    ShowAndShoot(peaks::AdventureChestsFinishPopup::Open(nullptr), "chests_finish");
    ShowAndShoot(peaks::ChestsInfographicPopup::Open(nullptr), "chests_info");
    Game::Currencies().SetCount(CurrencyType::FortuneTickets, 4);
    ShowAndShoot(peaks::FortuneWheelFinishPopup::Open(nullptr), "wheel_finish");
    ShowAndShoot(peaks::FortuneWheelInfographicPopup::Open(nullptr), "wheel_info");
    // Takes a bare pointer, and the shared reward above keeps the object alive until the test
    // ends.
    ShowAndShoot(peaks::LevelsRoadRewardPopup::Open(2, reward.get(), nullptr), "road_reward", 3.0f);
}

// Three shapes of window, about 1.78, 2.22 and 1.33 times as wide as high, each in both languages:
// six runs.
INSTANTIATE_TEST_SUITE_P(Screens, EventPopupShots,
                         ::testing::Values(Shape{1920, 1080, Language::En}, Shape{1920, 1080, Language::Ru},
                                           Shape{2400, 1080, Language::En}, Shape{2400, 1080, Language::Ru},
                                           Shape{1440, 1080, Language::En}, Shape{1440, 1080, Language::Ru}));

} // namespace
