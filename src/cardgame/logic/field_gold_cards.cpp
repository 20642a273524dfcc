/*
 * Swaps randomly chosen board cards for gold ones and adds one unit to the vault for each gold
 * card taken. The conversion needs a board already filled and CountToConvert already set; at 0 or
 * less it does nothing.
 */
#include "cardgame/logic/field_gold_cards.h"

#include <vector>

#include "cardgame/display/booster_effects.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/gold_card.h"

namespace peaks {

namespace {
const CurrencyType kGoldCards = static_cast<CurrencyType>(2);
} // namespace

void FieldGoldCards::ConvertRandomCardsToGold() {
    if (CountToConvert <= 0) return;
    // Preset cards and special types are never picked.
    const std::vector<Card*> chosen = Field->Board->TakeRandomCards(
        [](Card* card) { return card->Type == CardType::Card && !card->IsPreset; }, CountToConvert);
    if (Field->View) Field->View->Effects()->Create<MagicHatEffect>(EffectType::MagicHat)->Start(chosen);
    for (size_t i = 0; i < chosen.size(); ++i) {
        Card* card = chosen[i];
        Card* gold = Field->Cards->Create(CardType::GoldCard);
        gold->InitFromCard(card);
        // Every card in the old card's Blocked list drops it from Blocks, so no pointer to the
        // replaced card stays there.
        for (Card* covering : card->Blocked) std::erase(covering->Blocks, card);
        // The pin moves to the gold card while the old one is still intact.
        Field->Petards->UpdatePinnedCard(card, gold);
        card->DestroyCard(true, false);
        Field->Board->RemoveCard(card);
        Field->Board->AddCard(gold);
        gold->Reborn(gold->Id, CardType::GoldCard, Field);
        // The order staggers the effects: the third card is created with 2 and rustles with 3.
        const auto order = static_cast<int32_t>(i);
        static_cast<GoldCard*>(gold)->PlayCreateEffect(order);
        gold->PlayRustleEffect(order + 1, 0, CardType::GoldCard);
    }
}

void FieldGoldCards::OnTakeGoldCard(Card* /*card*/) {
    Field->Vault->AddCurrency(kGoldCards, 1);
}

} // namespace peaks
