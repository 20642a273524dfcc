// The card's effect requests: each asks the field view for an effect of its type and starts it;
// what the card does when the effect ends runs from the effect's completion. Without a view (a
// field built only to count tasks, or a test of the rules) nothing is shown and the completion
// runs at once.
#include "cardgame/display/effect.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_game_data.h"

namespace peaks {

void Card::PlayUpdateEffect() {}

void Card::PlayTakeFromLibraryEffect(engine::Callback<void()> on_complete) {
    take_from_library_complete_ = std::move(on_complete);
    OnStartTakeFromLibrary();
    OnTakeFromLibraryComplete(nullptr);
}

void Card::OnTakeFromLibraryComplete(Effect*) {
    auto on_complete = std::move(take_from_library_complete_);
    take_from_library_complete_ = nullptr;
    OnTakeFromLibrary();
    on_complete();
}

void Card::PlayTakeFastEffect() {}
void Card::PlayDiscardEffect() {}

void Card::PlayOpenEffect(int32_t order_index) {
    if (CardPerkExtension::IsOneSided(Settings.Perks)) {
        OnCompleteFlipEffect(IsOpen());
        return;
    }
    int32_t number = 1;
    for (Card* card : std::vector<Card*>(Blocks))
        if (card->Layer == Layer - 1) card->PlayRustleEffect(number++, order_index, CardType::Unknown);
    OnOpenComplete(nullptr);
    OnStartFlipEffect(IsOpen());
}

void Card::PlayCloseEffect() {
    OnCloseComplete(nullptr);
    OnStartFlipEffect(IsOpen());
}

void Card::OnOpenComplete(Effect*) {
    OpenEffect.Reset();
    OnCompleteFlipEffect(IsOpen());
}

void Card::OnCloseComplete(Effect*) {
    CloseEffect.Reset();
    OnCompleteFlipEffect(IsOpen());
}

void Card::PlayMoveToBoardEffect(engine::Callback<void()> on_complete) {
    on_complete();
}
void Card::PlayMoveToLibraryEffect(engine::Callback<void()> on_complete) {
    on_complete();
}
void Card::PlayMoveToCardEffect(Card*, engine::Callback<void()> on_complete) {
    on_complete();
}
void Card::PlayUpdatePositionInLibraryEffect(int32_t) {}
void Card::PlayUpdatePositionInLibraryOnStartupEffect() {
    PlayUpdatePositionInLibraryEffect(1);
}
void Card::PlayCreateSimpleEffect() {}
void Card::PlayCreateAsGift(Card*, int32_t, engine::Callback<void()> on_complete) {
    on_complete();
}
void Card::PlayCreateAsStreakAwardEffect(engine::Callback<void()> on_complete) {
    on_complete();
}
void Card::PlayMagicBallEffect() {
    PlayCreateSimpleEffect();
}
void Card::PlayFallEffect(int32_t) {}
Effect* Card::PlayHighlightEffect() {
    return nullptr;
}

void Card::PlayRustleEffect(int32_t, int32_t, CardType) {}
void Card::OnRustleComplete(Effect*) {
    RustleEffect.Reset();
}

void Card::PlayTakeEffect() {}
void Card::PlayDestroyEffect() {}

void Card::DestroyCardFromLibrary(int32_t) {
    Kill(false, true);
}

void Card::PlayDestroyByFanEffect(int32_t) {
    OnFanDestroyComplete(nullptr);
}

void Card::PlayFakeMatchEffect() {}
void Card::OnFakeMatchComplete(Effect*) {
    FakeMatchEffect.Reset();
}

} // namespace peaks
