/*
 * Checks how a powered card wears down: a matching hit costs the current card and one layer, pays
 * coins, and refills the hand from the discard pile or, when that is empty, from the draw pile. A
 * hit that finds one layer or none takes the card into the hand. The Five that PoweredLevel puts
 * on top of the pile is the first current card and matches the powered Six.
 */
#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/powered_card.h"

namespace peaks::testing {
namespace {

// A powered Six (0) with some layers of ivy and a King (1) that stays; the draw pile holds the
// given plain cards from the bottom up, and a Five on top.
std::string PoweredLevel(int power, const std::vector<std::string>& under_top) {
    std::string text = R"({"Cards": [{"Type": "PoweredCard", "Rank": "Six", "Suit": "Clubs", "Power": )" +
                       std::to_string(power) + R"(, "Position": {"x": -3, "y": 0}},)" + CardJson("King", 3, 0) +
                       R"(], "Library": [)";
    // The Five always follows, so a comma after each entry is right, even for an empty list.
    for (size_t i = 0; i < under_top.size(); ++i) text += CardJson(under_top[i], 0, 0) + ",";
    return text + CardJson("Five", 0, 0) + R"(], "Blocks": []})";
}

class PoweredCardsTest : public FieldTest {
protected:
    PoweredCard* Powered() const { return dynamic_cast<PoweredCard*>(BoardCard(0)); }
    void Match(Card* card) {
        field->Logic->Match(card);
        Frames();
    }
};

TEST_F(PoweredCardsTest, AHitSpendsTheCurrentCardForCoinsAndTheLastLayerTakesTheCard) {
    BuildAndStart(PoweredLevel(2, {"Seven", "Five"}));
    field->Vault->SetEnabled(true);
    field->Logic->TakeCard(); // a second Five: the first goes onto the discard pile
    Frames();
    Card* spent = Current();
    const int32_t coins = field->Vault->CoinsCount();
    // Read before the hit, so the expected coins use the multiplier the hit started with.
    const int32_t multiplier = field->Streaks->RewardMultiplier();
    Match(Powered());
    EXPECT_TRUE(spent->IsDead()) << "the spent card flew onto the powered card and is gone";
    EXPECT_EQ(Powered()->Power, 1);
    EXPECT_EQ(Powered()->State, CardState::OnBoard);
    EXPECT_EQ(Current()->Rank, CardRank::Five) << "the previous current card comes back from the pile";
    EXPECT_EQ(field->Hand->DiscardCount(), 0);
    EXPECT_EQ(field->Vault->CoinsCount() - coins, PoweredCard::LayerReward * multiplier);
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
    // Powered() looks on the board, so the pointer is taken before the last hit moves the card to
    // the hand.
    PoweredCard* powered = Powered();
    Match(powered);
    EXPECT_EQ(Current(), powered);
}

TEST_F(PoweredCardsTest, OneLayerOrNoneIsTakenAtOnce) {
    for (int power : {0, 1}) {
        BuildAndStart(PoweredLevel(power, {"Seven"}));
        PoweredCard* powered = Powered();
        Match(powered);
        EXPECT_EQ(Current(), powered) << "power " << power;
        TearDown();
    }
}

TEST_F(PoweredCardsTest, WithAnEmptyDiscardPileAHitDrawsAndTheLastDrawIsALoss) {
    BuildAndStart(PoweredLevel(3, {"Seven"}));
    // Three layers become two, the Five is spent and, with nothing discarded, the Seven is drawn,
    // which empties the pile.
    Match(Powered());
    EXPECT_EQ(Current()->Rank, CardRank::Seven) << "the next draw-pile card becomes the current card";
    EXPECT_EQ(field->Hand->LibraryCount(), 0);
    EXPECT_EQ(bridge.Count("CardsLeft 2 0"), 1) << "that was the last card of the pile: the loss test ran";
    // The Seven matches the Six again: with nothing left anywhere the hand ends up empty.
    Match(Powered());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Powered()->Power, 1);
    // A hit counted here would take the card, as one layer is left.
    Match(Powered());
    EXPECT_EQ(Powered()->Power, 1) << "with no current card nothing matches";
}

TEST_F(PoweredCardsTest, AFanHitTakesOneLayerAndTheLastHitMatches) {
    BuildAndStart(PoweredLevel(2, {"Seven"}));
    PoweredCard* powered = Powered();
    // Needs no Match: two fan hits take the power from 2 to 1 and then put the card in the hand.
    powered->DestroyCardByFan(0, false);
    EXPECT_EQ(powered->Power, 1);
    EXPECT_EQ(powered->State, CardState::OnBoard);
    powered->DestroyCardByFan(0, false);
    EXPECT_EQ(Current(), powered);
}

} // namespace
} // namespace peaks::testing
