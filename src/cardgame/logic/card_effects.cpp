// The card's effect requests: each asks the field view for an effect of its type and starts it;
// what the card does when the effect ends runs from the effect's completion. Without a view (a
// field built only to count tasks, or a test of the rules) nothing is shown and the completion
// runs at once.
#include "cardgame/display/card_movement_effects.h"
#include "cardgame/display/card_state_effects.h"
#include "cardgame/display/effect.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_game_data.h"

namespace peaks {

namespace {
// A handle to an effect still playing for this card: once completed or killed the effect is back
// in the pool (dead), or destroyed when a level exit dropped it.
bool Running(const engine::Ref<Effect>& effect) {
    // The handle is tested first because it is false once the effect is destroyed, and IsDead()
    // could not be called through it then.
    return effect && !effect->IsDead();
}
} // namespace

// Callers start the effect only after this call, so that an effect which ends as soon as it starts
// still finds its continuation registered.
void Card::ContinueAfter(Effect* effect, engine::Callback<void()> on_complete) {
    if (!effect) {
        on_complete();
        return;
    }
    continuations_.push_back({engine::Ref<Effect>(effect), std::move(on_complete)});
    effect->OnCompleteListeners.Add(this, &Card::OnContinuedEffectComplete);
}

void Card::OnContinuedEffectComplete(Effect* effect) {
    for (auto it = continuations_.begin(); it != continuations_.end(); ++it) {
        if (it->effect.Identity() != effect) continue;
        // The callback is moved out and its entry erased before it runs, because it may call
        // ContinueAfter on this same card, and growing the vector would invalidate the iterator.
        // The return that follows keeps the loop from using it again.
        auto on_complete = std::move(it->on_complete);
        continuations_.erase(it);
        on_complete();
        return;
    }
}

void Card::PlayUpdateEffect() {
    // CreateEffect returns null without a view and throws std::logic_error when the effect is not
    // of the class asked for, so the class and the EffectType here must be changed together.
    if (auto* effect = CreateEffect<CardUpdateEffect>(EffectType::CardUpdate)) effect->Start(this);
}

void Card::PlayTakeFromLibraryEffect(engine::Callback<void()> on_complete) {
    take_from_library_complete_ = std::move(on_complete);
    auto* effect = CreateEffect<CardTakeEffect>(EffectType::CardTake);
    if (effect) {
        effect->OnCompleteListeners.Add(this, &Card::OnTakeFromLibraryComplete);
        effect->TakeFromLibrary(this);
    }
    OnStartTakeFromLibrary();
    // Completion waits until after OnStartTakeFromLibrary, so that without a view the start hook
    // still runs before OnTakeFromLibrary.
    if (!effect) OnTakeFromLibraryComplete(nullptr);
}

void Card::OnTakeFromLibraryComplete(Effect*) {
    // The member is emptied before anything else runs, so a take started from the hook or the
    // callback can store its own continuation without having it wiped here. The card's own hook
    // comes before the caller's callback.
    auto on_complete = std::move(take_from_library_complete_);
    take_from_library_complete_ = nullptr;
    OnTakeFromLibrary();
    on_complete();
}

void Card::PlayTakeFastEffect() {
    // Registers no completion listener, so this path does not lead to OnTakeFromLibrary.
    if (auto* effect = CreateEffect<CardTakeEffect>(EffectType::CardTake)) effect->StartFast(this);
}

void Card::PlayDiscardEffect() {
    if (auto* effect = CreateEffect<CardDiscardEffect>(EffectType::CardDiscard)) effect->Start(this);
}

void Card::PlayOpenEffect(int32_t order_index) {
    // A one-sided card has nothing to turn over: it skips the effects and the rustle and goes
    // straight to the completion hook.
    if (CardPerkExtension::IsOneSided(Settings.Perks)) {
        OnCompleteFlipEffect(IsOpen());
        return;
    }
    FieldDisplay::KillEffect(CloseEffect.Peek());
    CloseEffect.Reset();
    // OpenEffect needs no reset here, since it is either overwritten with the new effect or
    // cleared by OnOpenComplete below.
    FieldDisplay::KillEffect(OpenEffect.Peek());
    int32_t number = 1;
    // Loops over a copy, so changes to Blocks meanwhile cannot upset the iteration. Only cards
    // exactly one layer down rustle: from layer 3, covered cards on layers 2, 1 and 2 give the
    // first and last the numbers 1 and 2, and the middle one is skipped without using a number.
    for (Card* card : std::vector<Card*>(Blocks))
        if (card->Layer == Layer - 1) card->PlayRustleEffect(number++, order_index, CardType::Unknown);
    if (auto* effect = CreateEffect<CardOpenEffect>(EffectType::CardOpen)) {
        // The handle is stored before the start, because completion clears it; stored afterwards,
        // it could outlast an effect that ended at once.
        OpenEffect = effect;
        effect->OnCompleteListeners.Add(this, &Card::OnOpenComplete);
        effect->Start(this, order_index);
    } else {
        OnOpenComplete(nullptr);
    }
    OnStartFlipEffect(IsOpen());
}

// Mirrors PlayOpenEffect by stopping a flip in either direction first, but has no shortcut for
// one-sided cards and rustles nothing.
void Card::PlayCloseEffect() {
    FieldDisplay::KillEffect(OpenEffect.Peek());
    OpenEffect.Reset();
    FieldDisplay::KillEffect(CloseEffect.Peek());
    if (auto* effect = CreateEffect<CardCloseEffect>(EffectType::CardClose)) {
        CloseEffect = effect;
        effect->OnCompleteListeners.Add(this, &Card::OnCloseComplete);
        effect->Start(this);
    } else {
        OnCloseComplete(nullptr);
    }
    OnStartFlipEffect(IsOpen());
}

void Card::OnOpenComplete(Effect*) {
    // Cleared before the hook, so that a flip started from the hook keeps its new handle. The hook
    // receives the open flag as it stands at completion, not as it was at the start.
    OpenEffect.Reset();
    OnCompleteFlipEffect(IsOpen());
}

void Card::OnCloseComplete(Effect*) {
    CloseEffect.Reset();
    OnCompleteFlipEffect(IsOpen());
}

void Card::PlayMoveToBoardEffect(engine::Callback<void()> on_complete) {
    auto* effect = CreateEffect<CardMoveEffect>(EffectType::CardMove);
    ContinueAfter(effect, std::move(on_complete));
    if (effect) effect->MoveToStartingTransform(this);
}

void Card::PlayMoveToLibraryEffect(engine::Callback<void()> on_complete) {
    auto* effect = CreateEffect<CardMoveEffect>(EffectType::CardMove);
    ContinueAfter(effect, std::move(on_complete));
    if (effect) effect->MoveToLibrary(this);
}

void Card::PlayMoveToCardEffect(Card* destination, engine::Callback<void()> on_complete) {
    auto* effect = CreateEffect<CardMoveEffect>(EffectType::CardMove);
    ContinueAfter(effect, std::move(on_complete));
    if (effect) effect->MoveToCard(this, destination);
}

void Card::PlayUpdatePositionInLibraryEffect(int32_t index_offset) {
    if (auto* effect = CreateEffect<CardMoveEffect>(EffectType::CardMove))
        effect->UpdatePositionInLibrary(this, index_offset);
}

void Card::PlayUpdatePositionInLibraryOnStartupEffect() {
    PlayUpdatePositionInLibraryEffect(1);
}

void Card::PlayCreateSimpleEffect() {
    if (auto* effect = CreateEffect<CardCreateEffect>(EffectType::CardCreate)) effect->StartSimple(this);
}

void Card::PlayCreateAsGift(Card* original_card, int32_t order, engine::Callback<void()> on_complete) {
    auto* effect = CreateEffect<CardCreateEffect>(EffectType::CardCreate);
    ContinueAfter(effect, std::move(on_complete));
    if (effect) effect->StartGift(this, original_card, order);
}

void Card::PlayCreateAsStreakAwardEffect(engine::Callback<void()> on_complete) {
    auto* effect = CreateEffect<CardCreateEffect>(EffectType::CardCreate);
    ContinueAfter(effect, std::move(on_complete));
    if (effect) effect->StartAddToLibrary(this);
}

void Card::PlayMagicBallEffect() {
    PlayCreateSimpleEffect();
}

void Card::PlayFallEffect(int32_t order) {
    if (auto* effect = CreateEffect<CardFallEffect>(EffectType::CardFall)) effect->Start(this, order);
}

// Returns null without a view, so the caller must allow for that. The card keeps no handle of its
// own to this effect.
Effect* Card::PlayHighlightEffect() {
    auto* effect = CreateEffect<CardHighlightEffect>(EffectType::CardHighlight);
    if (effect) effect->Start(this);
    return effect;
}

void Card::PlayRustleEffect(int32_t order, int32_t open_order, CardType rustle_created_card) {
    // A rustle in progress is left to finish and the new request is dropped, unlike the flips,
    // which kill the running effect and start over.
    if (Running(RustleEffect)) return;
    auto* effect = CreateEffect<CardRustleEffect>(EffectType::CardRustle);
    if (!effect) return;
    RustleEffect = effect;
    effect->OnCompleteListeners.Add(this, &Card::OnRustleComplete);
    effect->StartEffect(this, RustleDelay(order, open_order, rustle_created_card));
}

void Card::OnRustleComplete(Effect*) {
    RustleEffect.Reset();
}

void Card::PlayTakeEffect() {
    auto* effect = CreateEffect<CardTakeEffect>(EffectType::CardTake);
    if (!effect) return;
    // Reads through Field, so the card must still be alive. A type reward of 10 with a streak
    // multiplier of 3 shows 30 coins, while fixed rewards show 0.
    int32_t coins = Field->Vault->FixedRewards()
                        ? 0
                        : SolitaireSettingsData::GetRewardForCardType(Type) * Field->Streaks->RewardMultiplier();
    effect->Start(this, coins);
}

void Card::PlayDestroyEffect() {
    if (auto* effect = CreateEffect<CardDestroyEffect>(EffectType::CardDestroy)) effect->Start(this);
}

void Card::DestroyCardFromLibrary(int32_t order) {
    // The effect has to start before Kill, which clears the card. Kill does not wait for the
    // effect to end.
    if (auto* effect = CreateEffect<CardDestroyEffect>(EffectType::CardDestroy)) effect->StartFromLibrary(this, order);
    Kill(false, true);
}

void Card::PlayDestroyByFanEffect(int32_t order) {
    auto* effect = CreateEffect<CardDestroyEffect>(EffectType::CardDestroy);
    if (!effect) {
        // Without an effect the completion is called directly, so the steps that follow a fan hit
        // still run when nothing is shown.
        OnFanDestroyComplete(nullptr);
        return;
    }
    effect->OnCompleteListeners.Add(this, &Card::OnFanDestroyComplete);
    effect->StartByFan(this);
    (void)order; // the fan's own effect staggers the cards it hits
}

void Card::PlayFakeMatchEffect() {
    if (Running(FakeMatchEffect)) return;
    auto* effect = CreateEffect<CardFakeMatchEffect>(EffectType::CardFakeMatch);
    if (!effect) return;
    FakeMatchEffect = effect;
    effect->OnCompleteListeners.Add(this, &Card::OnFakeMatchComplete);
    effect->Start(this);
}

void Card::OnFakeMatchComplete(Effect*) {
    // Dropping the handle lets the next refused match play its effect again.
    FakeMatchEffect.Reset();
}

} // namespace peaks
