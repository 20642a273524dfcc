#include "cardgame/logic/field_bubbles.h"

#include "cardgame/display/bubbles_effects.h"
#include "cardgame/logic/bubbles_cards.h"
#include "cardgame/logic/cardgame_utils.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"

namespace peaks {

namespace {
bool IsOpenWrapped(const BubblesCard* card) {
    return !card->IsDead() && card->State == CardState::OnBoard && card->IsOpen() && card->BubblesActive;
}
} // namespace

void FieldBubbles::Prepare() {
    std::vector<BubblesFanCard*> fans = Field->Board->GetCards<BubblesFanCard>(CardType::BubblesFan);
    Fan = fans.empty() ? nullptr : fans.front();
    IsEnabled = Fan != nullptr;
    if (!IsEnabled) return;
    Bubbles = Field->Board->GetCards<BubblesCard>(CardType::BubblesCard);
    for (BubblesCard* card : Bubbles) card->ActivateBubbles();
    ActiveBubbles = GetBubblesCount();
}

int32_t FieldBubbles::GetBubblesCount() const {
    int32_t count = 0;
    for (const BubblesCard* card : Bubbles)
        if (card->BubblesActive) ++count;
    return count;
}

bool FieldBubbles::AnyOpenWrapped() const {
    for (const BubblesCard* card : Bubbles)
        if (IsOpenWrapped(card)) return true;
    return false;
}

// The flip that will end in a bubble scene holds the player's taps until the scene has started.
// Only a flip that still finds wrapped cards open takes the lock: when the flip's end came first
// (a card that already showed its face), the bubbles are gone and nothing would give it back.
void FieldBubbles::OnStartFanOpen() {
    if (AnyOpenWrapped() && !Field->Input->IsInputLocked()) Field->Input->LockInput(this);
}

void FieldBubbles::OnStartBubblesCardOpen() {
    if (Fan && !Fan->IsDead() && Fan->IsOpen() && AnyOpenWrapped() && !Field->Input->IsInputLocked())
        Field->Input->LockInput(this);
}

void FieldBubbles::OnBubblesCardOrFanOpen() {
    if (!Fan) return;
    const int32_t before = ActiveBubbles;
    if (!TryRemoveBubbles()) return;
    Field->Undo->ResetSteps();
    const int32_t cleared = before - ActiveBubbles;
    if (ActiveBubbles > 0) {
        Fan->PlayActivateEffect(cleared);
        return;
    }
    // The fan's work is done: it leaves the board now and spins away on screen.
    BubblesFanCard* fan = Fan;
    Field->Board->RemoveCard(fan);
    fan->Destroy(cleared);
}

bool FieldBubbles::TryRemoveBubbles() {
    if (!Fan || Fan->IsDead() || !Fan->IsOpen()) return false;
    std::vector<Card*> cleared;
    for (BubblesCard* card : Bubbles) {
        if (!IsOpenWrapped(card)) continue;
        card->RemoveBubbles();
        cleared.push_back(card);
    }
    const auto n = static_cast<int32_t>(cleared.size());
    if (n == 0) return false;
    if (auto* effect = dynamic_cast<BubblesEffect*>(FieldDisplay::CreateEffect(Field, EffectType::BubblesEffect))) {
        effect->OnCoinBubblePopListeners.Add(this, &FieldBubbles::OnCoinBubblePop);
        effect->OnEffectStartedListeners.Add(this, &FieldBubbles::OnBubblesEffectStarted);
        const int32_t empty = Array::EngineRange(n * EmptyBubblesCountMin, n * EmptyBubblesCountMax + 1);
        effect->Start(cleared, n * CoinBubblesCount, empty);
    } else {
        // No scene to start: the flip's hold ends here.
        Field->Input->UnlockInput(this);
    }
    ActiveBubbles -= n;
    return true;
}

void FieldBubbles::OnBubblesEffectStarted() {
    Field->Input->UnlockInput(this);
}

void FieldBubbles::OnCoinBubblePop() {
    Field->Vault->AddCoins(CoinsInBubble);
}

void FieldBubbles::Clear() {
    IsEnabled = false;
    ActiveBubbles = 0;
    Fan = nullptr;
    Bubbles.clear();
}

} // namespace peaks
