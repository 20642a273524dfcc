/*
 * Opens the buy-lives, options, quit and about popups in a running game and checks what they do to
 * lives, coins, the clipboard and the set of open popups. The lives tests set the counts they rely
 * on before opening, since the offer acts on the shared managers behind Game. A popup is opened by
 * its static Open and brought up by RunUntilOpen; its click handlers are then called directly
 * instead of through pointer input. The timer format is a static function and is tested without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/lives_manager.h"
#include "economy/price.h"
#include "engine/scene/node.h"
#include "engine/services/desktop.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/shop/buy_lives_popup.h"
#include "popups/shop/options_popup.h"
#include "popups/shop/quit_popup.h"
#include "popups/shop/shop_popup.h"
#include "support/shop_on_top.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::Game;
using Stage = peaks::Popup::Stage;

class SystemPopups : public test::LevelPopupsTest {};

std::string TextOf(const engine::Text* text) {
    return text ? text->GetText() : std::string("<none>");
}

// The argument is in seconds: 3725 = 62 * 60 + 5 gives "62:05". Both parts are padded to two
// digits, and the minutes simply grow wider when they need more, as 6000 does.
TEST(BuyLivesTimer, ShowsWholeMinutesAndSeconds) {
    EXPECT_EQ(peaks::BuyLivesPopup::FormatTimer(3725), "62:05") << "no hours: the minutes run past 60";
    EXPECT_EQ(peaks::BuyLivesPopup::FormatTimer(59), "00:59");
    EXPECT_EQ(peaks::BuyLivesPopup::FormatTimer(6000 * 60 + 1), "6000:01");
}

// Starts below the maximum with plenty of coins, so the offer has something to sell and the
// purchase cannot fail on price.
TEST_F(SystemPopups, BuyingLivesSpendsOnceReportsTheMissingAndClosesOnce) {
    peaks::LivesManager& lives = Game::Lives();
    lives.SetCount(2);
    Game::Coins().SetCount(100000);
    auto* popup = peaks::BuyLivesPopup::Open();
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_EQ(TextOf(popup->LivesCount()), "2");
    EXPECT_NE(TextOf(popup->TimerValue()), "") << "recovering: the countdown is written";
    EXPECT_TRUE(popup->UpdatingTimer);

    // Taken just before the taps, so the check below measures the purchase alone. Exactly one
    // price may be missing; a second purchase would take two.
    const int32_t coins = Game::Coins().Count();
    popup->OnBtnBuyClick();
    popup->OnBtnBuyClick(); // a double tap buys once
    EXPECT_EQ(lives.Count(), lives.Settings.MaxCount);
    EXPECT_EQ(Game::Coins().Count(), coins - lives.Settings.Buying.Price->Count);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
}

TEST_F(SystemPopups, WithoutCoinsTheShopOpensAndNothingIsSpent) {
    Game::Lives().SetCount(1);
    Game::Coins().SetCount(0);
    auto* popup = peaks::BuyLivesPopup::Open();
    ASSERT_TRUE(RunUntilOpen(popup));
    popup->OnBtnBuyClick();
    EXPECT_TRUE(test::ShopOnTop());
    EXPECT_EQ(Game::Lives().Count(), 1);
    EXPECT_EQ(popup->GetStage(), Stage::Open) << "the offer stays under the shop";
}

// Being full does not close the offer; only becoming full while it is up does, as the next test
// shows. The extra second gives an unwanted self-close time to happen.
TEST_F(SystemPopups, FullLivesLeaveTheTimerAloneAndTheOfferOpen) {
    Game::Lives().SetCount(Game::Lives().Settings.MaxCount);
    auto* popup = peaks::BuyLivesPopup::Open();
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_FALSE(popup->UpdatingTimer);
    Run(1.0f);
    EXPECT_EQ(popup->GetStage(), Stage::Open);
}

// The last life coming back while the offer is still loading or popping in closes it, and the
// input it held for its appearing must be free again.
TEST_F(SystemPopups, LastLifeReturningWhileAppearingFreesTheInput) {
    peaks::LivesManager& lives = Game::Lives();
    lives.SetCount(lives.Settings.MaxCount - 1);
    auto* popup = peaks::BuyLivesPopup::Open();
    // Steps in small slices because Appearing is a passing stage that one long Run could go
    // straight through to Open. The limit of 200 turns keeps a popup that never gets there from
    // hanging the test; the assert after the loop then fails.
    for (int i = 0; i < 200 && popup->GetStage() != Stage::Appearing; ++i) Run(0.005f);
    ASSERT_EQ(popup->GetStage(), Stage::Appearing);
    EXPECT_TRUE(Game::Mouse().Locked());
    lives.SetCount(lives.Settings.MaxCount);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_FALSE(Game::Mouse().Locked());
    // The pointer can still be read here because a closed popup goes back to its pool.
    lives.SetCount(1);
    EXPECT_EQ(popup->GetStage(), Stage::Pooled) << "a pooled offer no longer follows the lives";
}

// The shown line must hold the real bundle version and neither placeholder, and the clipboard must
// receive that same text, character for character.
TEST_F(SystemPopups, OptionsIdLineIsWhatTheCopyAreaCopies) {
    auto* popup = peaks::OptionsPopup::Open();
    ASSERT_TRUE(RunUntilOpen(popup));
    const std::string line = TextOf(popup->Id());
    EXPECT_NE(line.find(Game::BundleVersion()), std::string::npos);
    EXPECT_EQ(line.find("[id]"), std::string::npos);
    EXPECT_EQ(line.find("[ver]"), std::string::npos);
    popup->OnTapToCopyClick();
    EXPECT_EQ(engine::Services::Desktop().Clipboard(), line);
    engine::Node* copied = popup->AppearingText->TextField()->GetNode();
    EXPECT_TRUE(copied->ActiveSelf());
    // The second tap lands 0.7 s into the effect. One second later, 1.0 s after that tap, the text
    // still shows; after another second, 2.0 s after it, the text is gone.
    Run(0.7f);
    popup->OnTapToCopyClick(); // a second tap starts the effect over
    Run(1.0f);
    EXPECT_TRUE(copied->ActiveSelf()) << "restarted, so still showing 1.7 s after the first tap";
    Run(1.0f);
    EXPECT_FALSE(copied->ActiveSelf());
    popup->OnBtnCloseClick();
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(SystemPopups, QuitFromOptionsContinuesBackIntoOptions) {
    auto* options = peaks::OptionsPopup::Open();
    ASSERT_TRUE(RunUntilOpen(options));
    options->OnBtnQuitClick();
    Run(1.0f);
    peaks::Popup* quit = Game::Popups().Top();
    ASSERT_NE(quit, nullptr);
    ASSERT_EQ(quit->Name, peaks::QuitPopup::PopupName);
    ASSERT_TRUE(RunUntilOpen(quit));
    Game::Keys().OnBackListeners(); // the back key continues
    Run(2.0f);
    // Options are looked up again through Top() instead of the earlier pointer, so the test does
    // not depend on the same instance coming back.
    ASSERT_NE(Game::Popups().Top(), nullptr);
    EXPECT_EQ(Game::Popups().Top()->Name, peaks::OptionsPopup::PopupName);
    ASSERT_TRUE(RunUntilOpen(Game::Popups().Top()));
    Game::Popups().Top()->Hide();
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(SystemPopups, QuitCallsExitAtOnceAndContinueNothingElse) {
    int exits = 0;
    // The callback holds a reference to the local counter, so the popup has to be done with it
    // before the test returns.
    auto* popup = peaks::QuitPopup::Open(nullptr, engine::Callback<void()>::Free([&exits] { ++exits; }));
    ASSERT_TRUE(RunUntilOpen(popup));
    popup->OnBtnQuitClick();
    EXPECT_EQ(exits, 1) << "before the popup has gone";
    ASSERT_TRUE(RunUntilClosed());

    // The counter is kept from the first half: it stays at 1 if Continue leaves the exit callback
    // alone and would reach 2 if it did not.
    popup = peaks::QuitPopup::Open(nullptr, engine::Callback<void()>::Free([&exits] { ++exits; }));
    ASSERT_TRUE(RunUntilOpen(popup));
    popup->OnBtnContinueClick();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(exits, 1);
}

// The about page's two links are a pair: in either language both captions are set at the
// button's full size, neither shrunk to fit beside the other.
class AboutGameCaptions : public test::LevelPopupsTest, public ::testing::WithParamInterface<peaks::Language> {
protected:
    // Takes the place of the base SetUp instead of extending it, so that the game is opened in the
    // language of the test parameter.
    void SetUp() override { OpenAt(1920, 1080, GetParam()); }
};

TEST_P(AboutGameCaptions, AreSetAtOneFullSize) {
    auto* popup = peaks::AboutGamePopup::Open();
    ASSERT_TRUE(RunUntilOpen(popup));
    for (const char* button : {"BtnPolicy", "BtnTerms"}) {
        SCOPED_TRACE(button);
        engine::Node* node = popup->GameObject()->Find(std::string(button) + "/Image/Text");
        // A missing node turns into a null caption, so the assert below reports it under the
        // traced button name.
        auto* caption = node ? node->GetComponent<engine::Text>() : nullptr;
        ASSERT_TRUE(caption);
        EXPECT_FALSE(caption->GetText().empty());
        // The layout's used size equals the style's maximum only when the text was not shrunk to
        // fit.
        EXPECT_FLOAT_EQ(caption->Layout().used_size, caption->Style().max_size) << caption->GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AboutGameCaptions, ::testing::Values(peaks::Language::En, peaks::Language::Ru));

} // namespace
