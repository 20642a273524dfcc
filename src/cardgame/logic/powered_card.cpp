/*
 * Takes one layer off per match or fan hit and falls back on the plain Card behaviour when Power
 * reaches 0. A hit before that spends the hand's current card, brings up the next one and pays
 * coins at once, while the spent card is destroyed only after its flight.
 */
#include "cardgame/logic/powered_card.h"

#include <algorithm>

#include "cardgame/display/powered_unstable_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"

namespace peaks {

bool PoweredCard::Match() {
    // From Power 3, two matches cost a layer each and the third takes the card.
    Power = std::max(0, Power - 1);
    if (Power == 0) return Card::Match();
    Field->Undo->ResetSteps();
    // Kept before the release, while the hand still names it as current.
    FlyingCard = Field->Hand->CurrentCard;
    Field->Hand->ReleaseCurrentCard();
    UpdateCurrentCard();
    Reward = Field->Vault->FixedRewards() ? 0 : LayerReward * Field->Streaks->RewardMultiplier();
    Field->Vault->AddCoins(Reward);
    // Each hit lands its own card: a second hit may come before the first card has arrived.
    Card* flying = FlyingCard;
    const int32_t reward = Reward;
    MoveFlyingCardToThis({this, [this, flying, reward]() { OnCardReach(flying, reward); }});
    return true;
}

// The discard pile goes first, so the draw pile loses a card only when there is nothing to return.
void PoweredCard::UpdateCurrentCard() {
    FieldHand* hand = Field->Hand.get();
    if (hand->DiscardCount() > 0) {
        hand->ReturnCardFromDiscardPile();
    } else if (hand->LibraryCount() > 0) {
        hand->TakeCardFromLibrary();
        // That may have been the last card of the pile.
        Field->Logic->TryLose();
    }
}

void PoweredCard::MoveFlyingCardToThis(engine::Callback<void()> on_complete) {
    if (!FlyingCard) {
        on_complete();
        return;
    }
    FlyingCard->PlayMoveToCardEffect(this, std::move(on_complete));
}

void PoweredCard::OnCardReachThis() {
    OnCardReach(FlyingCard, Reward);
}

void PoweredCard::OnCardReach(Card* flying, int32_t reward) {
    // A later hit may have put its own card here already; that one must stay.
    if (FlyingCard == flying) FlyingCard = nullptr;
    // Comes before the test on this card, so the spent card goes even if its target is already
    // dead.
    if (flying && !flying->IsDead()) flying->DestroyCard(false, true);
    if (IsDead()) return;
    if (auto* effect = CreateEffect<PoweredCardUpdateEffect>(EffectType::PoweredCardUpdate))
        effect->Start(this, reward);
}

void PoweredCard::PlayUpdateByFanEffect(int32_t order) {
    if (auto* effect = CreateEffect<PoweredCardUpdateEffect>(EffectType::PoweredCardUpdate))
        effect->StartByFan(this, order);
}

void PoweredCard::DestroyCardByFan(int32_t order, bool add_streak) {
    Power = std::max(0, Power - 1);
    if (Power > 0) {
        PlayUpdateByFanEffect(order);
        return;
    }
    Card::DestroyCardByFan(order, add_streak);
}

void PoweredCard::OnCompleteFlipEffect(bool is_open) {
    Card::OnCompleteFlipEffect(is_open);
    if (is_open && !IsDead() && State == CardState::OnBoard) Field->Undo->ResetSteps();
}

void PoweredCard::Clear() {
    Card::Clear();
    FlyingCard = nullptr;
}

} // namespace peaks
