/*
 * Follows a gold card from its conversion on the board to the vault and checks that it is counted
 * a single time, whether it is matched or blown away by a fan. The count is read from the vault's
 * currencies, so the vault is enabled after each build and before the card is taken.
 */
#include <gtest/gtest.h>

#include "bonus_kinds_fixture.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/gold_card.h"
#include "economy/currency_type.h"

namespace peaks::testing {
namespace {

// Two open dealt cards and a pile of three.
const std::string kTwoOpen = R"({"Cards": [)" + CardJson("", -1, 0) + ", " + CardJson("", 1, 0) + R"(],
    "Library": [)" + CardJson("", 0, 0) +
                             ", " + CardJson("", 0, 0) + ", " + CardJson("", 0, 0) + "]}";

int32_t GoldCount(Field& field) {
    // Find gives null for a currency that has no entry yet, which counts as zero.
    const int32_t* count = field.Vault->CurrenciesCounts().Find(CurrencyType::GoldCards);
    return count ? *count : 0;
}

TEST_F(BonusKindsTest, ConvertedGoldCardTakesTheCardsPlaceAndCountsOnceWhenTaken) {
    BuildWith(kTwoOpen, false, 1);
    field->Vault->SetEnabled(true);
    auto* gold = dynamic_cast<GoldCard*>(OnBoard(CardType::GoldCard));
    ASSERT_NE(gold, nullptr);
    // Still two cards: the gold card replaces a dealt one instead of joining it.
    EXPECT_EQ(field->Board->GetCards().size(), 2u);
    EXPECT_EQ(gold->Source, CardSource::Converted);

    // The dealt ranks are not fixed by the level, so the card is set one above the current one to
    // make the match legal.
    gold->Rank = CardRankExtension::Inc(Current()->Rank);
    field->Logic->Match(gold);
    EXPECT_EQ(Current(), gold);
    EXPECT_EQ(GoldCount(*field), 1);
    gold->OnTake(); // a late trail
    EXPECT_EQ(GoldCount(*field), 1);
}

TEST_F(BonusKindsTest, GoldCardBlownByAFanCountsAtOnceAndOnlyOnce) {
    BuildWith(kTwoOpen, false, 1);
    field->Vault->SetEnabled(true);
    auto* gold = dynamic_cast<GoldCard*>(OnBoard(CardType::GoldCard));
    ASSERT_NE(gold, nullptr);
    gold->DestroyCardByFan(0, true);
    // No match took place, yet the card is marked as matched along with being counted.
    EXPECT_TRUE(gold->WasMatched);
    EXPECT_EQ(GoldCount(*field), 1);
    EXPECT_FALSE(IsOnBoard(gold));
}

} // namespace
} // namespace peaks::testing
