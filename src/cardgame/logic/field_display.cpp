#include "cardgame/logic/field_display.h"

#include "cardgame/logic/field.h"

namespace peaks {

// UNBUILT: the field view's effects registry, library pile and sound output; until their bodies
// land the rules run without a display, as for a field built only to count its tasks.
Effect* FieldDisplay::CreateEffect(Field*, EffectType) {
    return nullptr;
}
bool FieldDisplay::EffectsPlaying(const Field*) {
    return false;
}
void FieldDisplay::KillEffect(Effect*) {}
void FieldDisplay::ClearEffects(Field*) {}
void FieldDisplay::RenumberLibraryPile(Field*) {}
void FieldDisplay::PlaySound(Field*, const std::string&, bool) {}
void FieldDisplay::ClearView(Field*) {}
std::vector<std::string> FieldDisplay::PlayingEffectsNames(const Field*) {
    return {};
}
std::string FieldDisplay::CardViewPosition(const Field*, const Card&) {
    return "none";
}
void FieldDisplay::SubscribeCardClicks(Field*, InputAssistant*, bool) {}
void FieldDisplay::SetBridge(FieldView*, ISolitaireBridge*) {}
void FieldDisplay::PlayConstructField(Field*) {}
void FieldDisplay::PlayDealCards(Field*, const std::vector<Card*>&) {}
void FieldDisplay::PlayHidePiles(Field*, const std::vector<Card*>&) {}
void FieldDisplay::PlayCompleteLevel(Field*) {}
void FieldDisplay::PlayBoosterEffect(Field*, EffectType, const std::vector<Card*>&,
                                     engine::Callback<void()> on_complete_critical,
                                     engine::Callback<void()> on_complete, engine::Callback<void()> on_reveal) {
    on_reveal();
    on_complete_critical();
    on_complete();
}

} // namespace peaks
