// The chests adventure's window over the packed template: what its buttons offer, opening a chest
// for keys, and the back key while a reward is laid out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/adventure_reward_size.h"
#include "events/adventures_manager.h"
#include "events/chests_adventure.h"
#include "popups/events/adventure_chests_popup.h"
#include "popups/events/chest_icon.h"
#include "popups/level/level_popups_fixture.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::AdventureRewardSize;
using peaks::Game;

class AdventureChestsPopupTest : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        if (IsSkipped()) return;
        auto settings = std::make_shared<peaks::ChestsAdventureSettings>();
        settings->Id = peaks::ChestsAdventure::kId;
        settings->Duration = 86400;
        settings->Currency.Id = peaks::CurrencyType::Keys;
        settings->SmallChestCooldown = 3600;
        settings->MediumChestCooldown = 3600;
        // Marks the chest that opens once per run: its button is hidden after opening, where the
        // other two count down 3600 s.
        settings->LargeChestCooldown = -1;
        settings->SmallPrice = {"Currency", 5, "Keys"};
        settings->MediumPrice = {"Currency", 10, "Keys"};
        settings->LargePrice = {"Currency", 20, "Keys"};
        settings->SmallRewards = {peaks::RewardJson{{{"Coins", 100, {}, {}}}}};
        // Two separate entries of coins, so that the test can tell the sum paid, 250, from the
        // number of items laid out, 2.
        settings->MediumRewards = {peaks::RewardJson{{{"Coins", 200, {}, {}}, {"Coins", 50, {}, {}}}}};
        settings->LargeRewards = settings->SmallRewards;
        settings->KeysByAttempts = {1};
        auto chests = std::make_unique<peaks::ChestsAdventure>(settings);
        // The raw pointer is taken before the move, which leaves chests empty. The adventures
        // manager owns the object from then on, and chests_ only borrows it.
        chests_ = chests.get();
        Game::Adventures().Adventures.Set(peaks::ChestsAdventure::kId, std::move(chests));
        chests_->Start();
        // Keys count only while their adventure runs, as the currencies' settings say.
        ASSERT_TRUE(Load({"currencies_settings"}));
        // The result of Find is dereferenced unchecked, so the load above has to be asserted
        // first.
        Game::Currencies().ReadSettings(*peaks::Res::TextFiles().Find("currencies_settings"));
    }
    peaks::AdventureChestsPopup* OpenPopup() {
        auto* popup = peaks::AdventureChestsPopup::Open(nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a popup that fails to
        // open is still returned and the test goes on.
        EXPECT_TRUE(RunUntilOpen(popup));
        return popup;
    }
    static std::string Caption(peaks::AdventureChestsPopup& popup, AdventureRewardSize size) {
        engine::Node* node = popup.GetChestButton(size)->Button->GetNode();
        auto* text = node->Find("Image/Text")->GetComponent<engine::Text>();
        return text->GetText();
    }
    void SetKeys(int32_t count) {
        auto& currencies = Game::Currencies();
        // Adds the difference, which is negative when there are too many: from 40 keys to 25 it
        // adds -15.
        currencies.Add(peaks::CurrencyType::Keys, count - currencies.GetCount(peaks::CurrencyType::Keys));
    }

    peaks::ChestsAdventure* chests_ = nullptr;
};

TEST_F(AdventureChestsPopupTest, TooFewKeysOfferThePriceOnADisabledButtonThatDoesNothing) {
    SetKeys(3);
    peaks::AdventureChestsPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    peaks::ChestButton& small = *popup->GetChestButton(AdventureRewardSize::Small);
    EXPECT_TRUE(small.Button->GetNode()->ActiveSelf());
    EXPECT_TRUE(small.Button->Disabled());
    // The player holds 3 keys and the price is 5, so the digit looked for belongs to the price and
    // not to the stock.
    EXPECT_NE(Caption(*popup, AdventureRewardSize::Small).find('5'), std::string::npos);
    // Called directly, past the disabled button, so Buy itself has to refuse when the keys are
    // short.
    popup->Buy(AdventureRewardSize::Small);
    EXPECT_EQ(Game::Currencies().GetCount(peaks::CurrencyType::Keys), 3);
    EXPECT_EQ(chests_->SmallChestOpenTime, 0);
}

TEST_F(AdventureChestsPopupTest, OpeningAChestPaysItsRewardAndCountsItsCooldownDownOnTheButton) {
    SetKeys(25);
    const int32_t coins = Game::Coins().Count();
    peaks::AdventureChestsPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->Buy(AdventureRewardSize::Medium);
    // 25 - 10 = 15, still enough for another medium chest. The button found disabled below is
    // therefore held by the cooldown and not by a lack of keys.
    EXPECT_EQ(Game::Currencies().GetCount(peaks::CurrencyType::Keys), 15);
    EXPECT_EQ(Game::Coins().Count(), coins + 250) << "granted at once";
    EXPECT_TRUE(popup->GetChestIcon(AdventureRewardSize::Medium)->IsOpen());
    peaks::ChestButton& medium = *popup->GetChestButton(AdventureRewardSize::Medium);
    ASSERT_NE(medium.TimerText, nullptr);
    EXPECT_TRUE(medium.TimerText->GetNode()->ActiveSelf());
    // No frame has run since Buy, so the whole 3600 s are still shown.
    EXPECT_EQ(medium.TimerText->GetText(), "1:00:00");
    EXPECT_TRUE(medium.Button->Disabled());

    // The back key waits while the reward is laid out, then clears it, then closes the window.
    popup->TryBackClick();
    EXPECT_EQ(Game::Popups().Top(), popup);
    Run(1.5f);
    EXPECT_EQ(popup->GetChestIcon(AdventureRewardSize::Medium)->ShownItems(), 2);
    // One whole second of the 1.5 s has been counted: 3599 s is left, and below an hour the hours
    // are dropped from the text.
    EXPECT_EQ(medium.TimerText->GetText(), "59:59");
    popup->TryBackClick();
    EXPECT_FALSE(popup->FullScreenClicker()->GetNode()->ActiveSelf());
    // Time for a closing to show: the press that cleared the reward must not have closed the
    // window as well.
    Run(0.5f);
    EXPECT_EQ(Game::Popups().Top(), popup);
    popup->TryBackClick();
    EXPECT_TRUE(RunUntilClosed());
}

TEST_F(AdventureChestsPopupTest, TheWindowCountsDownTheTimeTheAdventureHasLeft) {
    peaks::AdventureChestsPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    engine::Text* left = popup->TimeLeftText();
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->GetNode()->ActiveInHierarchy());
    // The 86400 s of the settings appear as 24 hours, not as one day; after 1.5 s, 86399 s gives
    // 23:59:59.
    EXPECT_EQ(left->GetText(), "Ends in 24:00:00");
    Run(1.5f);
    EXPECT_EQ(left->GetText(), "Ends in 23:59:59");
}

TEST_F(AdventureChestsPopupTest, AChestOpenedOncePerRunHidesItsButton) {
    // Exactly the price of the large chest, so a purchase that uses up the last key is covered
    // too.
    SetKeys(20);
    peaks::AdventureChestsPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->Buy(AdventureRewardSize::Large);
    EXPECT_FALSE(popup->GetChestButton(AdventureRewardSize::Large)->Button->GetNode()->ActiveSelf());
}

} // namespace
