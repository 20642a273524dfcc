/*
 * Carries requests from the field's rules to the view, its effects, its sound and its card views.
 * It keeps no state: each call walks from the field to the part it needs and gives up quietly
 * where a tested link is null. Effects come from CreateEffect, are cast to their concrete class
 * and then started, so a cast that fails means nothing plays.
 */
#include "cardgame/logic/field_display.h"

#include "cardgame/display/audio_helper.h"
#include "cardgame/display/board_view.h"
#include "cardgame/display/booster_effects.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"
#include "cardgame/display/field_build_effects.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/level_end_effects.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/input_assistant.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {

// The view's own effects pointer may be null too, so callers test the result rather than the view.
FieldEffects* EffectsOf(const Field* field) {
    return field && field->View ? field->View->Effects() : nullptr;
}

} // namespace

Effect* FieldDisplay::CreateEffect(Field* field, EffectType type) {
    FieldEffects* effects = EffectsOf(field);
    return effects ? effects->Create(type) : nullptr;
}

bool FieldDisplay::EffectsPlaying(const Field* field) {
    FieldEffects* effects = EffectsOf(field);
    return effects && effects->Playing();
}

// The pointer must still refer to an existing object, because IsDead is read from it; the caller
// has to hold a reference for as long as it may want to kill the effect.
void FieldDisplay::KillEffect(Effect* effect) {
    if (effect && !effect->IsDead()) effect->Kill();
}

void FieldDisplay::ClearEffects(Field* field) {
    if (FieldEffects* effects = EffectsOf(field)) effects->Clear();
}

// Call it after the cards' LibraryIndex values are up to date, since the pile view takes its order
// from them. The board view and its pile are tested separately because either can be absent.
void FieldDisplay::RenumberLibraryPile(Field* field) {
    if (!field->View || !field->View->GetBoardView()) return;
    if (CardPileView* pile = field->View->GetBoardView()->LibraryPile) pile->UpdateIndexes();
}

void FieldDisplay::PlaySound(Field* field, const std::string& id, bool loop) {
    if (field->View && field->View->Audio()) field->View->Audio()->PlaySound(id, loop);
}

void FieldDisplay::ClearView(Field* field) {
    if (field->View) field->View->Clear();
}

std::vector<std::string> FieldDisplay::PlayingEffectsNames(const Field* field) {
    FieldEffects* effects = EffectsOf(field);
    return effects ? effects->GetPlayingEffectsNamesDebug() : std::vector<std::string>{};
}

// Has is asked before Get, so Get runs only for an id the views know; otherwise the text is
// "none". Coordinates are in world space with six decimals, so x = 1.5 reads as 1.500000.
std::string FieldDisplay::CardViewPosition(const Field* field, const Card& card) {
    if (!field->View || !field->View->Views() || !field->View->Views()->Has(card.Id)) return "none";
    glm::vec3 at = field->View->Views()->Get(card.Id)->GetNode()->WorldPosition();
    return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
}

// Add and Remove are given the same object and method, the pair that identifies the listener, so a
// change to one must be made to the other.
void FieldDisplay::SubscribeCardClicks(Field* field, InputAssistant* assistant, bool subscribe) {
    if (!field->View || !field->View->Views()) return;
    auto& clicks = field->View->Views()->OnCardClickListeners;
    if (subscribe) {
        clicks.Add(assistant, &InputAssistant::OnCardClick);
    } else {
        clicks.Remove(assistant, &InputAssistant::OnCardClick);
    }
}

void FieldDisplay::SetBridge(FieldView* view, ISolitaireBridge* bridge) {
    if (view) view->SetBridge(bridge);
}

// dynamic_cast turns null into null, so this one test covers both a field without a view and an
// effect of another class. The other Play methods rely on the same thing.
void FieldDisplay::PlayConstructField(Field* field) {
    if (auto* effect = dynamic_cast<ConstructFieldEffect*>(CreateEffect(field, EffectType::ConstructField)))
        effect->Start(field);
}

void FieldDisplay::PlayDealCards(Field* field, const std::vector<Card*>& cards) {
    if (auto* effect = dynamic_cast<DealCardsEffect*>(CreateEffect(field, EffectType::DealCards))) effect->Start(cards);
}

void FieldDisplay::PlayHidePiles(Field* field, const std::vector<Card*>& cards) {
    if (auto* effect = dynamic_cast<HidePilesEffect*>(CreateEffect(field, EffectType::HidePiles))) effect->Start(cards);
}

// Init must come before Start, as it gives the effect the level's hardness and extra coins. Both
// are read from the logic at this moment, so they have to be final by the time of the call.
void FieldDisplay::PlayCompleteLevel(Field* field) {
    if (auto* effect = dynamic_cast<CompleteLevelEffect*>(CreateEffect(field, EffectType::CompleteLevel))) {
        effect->Init(field->Logic->Hard, field->Logic->AdditionalCoins);
        effect->Start();
    }
}

// The effect's class decides how it starts, and only the double joker uses the cards. Null or an
// effect of another class starts nothing.
void FieldDisplay::StartBoosterEffect(Effect* effect, const std::vector<Card*>& cards) {
    if (auto* plane = dynamic_cast<PlaneBoosterEffect*>(effect)) {
        plane->Start();
    } else if (auto* jokers = dynamic_cast<DoubleJokerBoosterEffect*>(effect)) {
        jokers->Start(cards);
    } else if (auto* peek = dynamic_cast<PeekBoosterEffect*>(effect)) {
        peek->Start();
    }
}

// The returned event lies inside the effect, so the pointer is good only while the effect exists.
// Null or another kind of effect gives null, which the caller has to test.
engine::Event<>* FieldDisplay::RevealEvent(Effect* effect) {
    auto* peek = dynamic_cast<PeekBoosterEffect*>(effect);
    return peek ? &peek->OnRevealCardListeners : nullptr;
}

} // namespace peaks
