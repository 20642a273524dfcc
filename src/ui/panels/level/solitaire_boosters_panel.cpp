/*
 * Carries requests from the undo and joker buttons to the card game, and the game's lock, unlock
 * and highlight calls back to the buttons. CreateGameObject finds the buttons, Appear starts them
 * listening for the current level, and SetMouseListening connects their requests to the handlers
 * here. Either button may be absent from the template, so each use checks its pointer.
 */
#include "ui/panels/level/solitaire_boosters_panel.h"

#include "cardgame/logic/solitaire_game.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "economy/price.h"
#include "economy/price_json.h"
#include "engine/scene/node.h"
#include "ui/panels/level/btn_booster.h"

namespace peaks {

// Only the kind of price comes from the settings; the amount is what was paid. With a base price
// of 100 and 200 paid on a repeat, the result is 200 of the same kind. Settings without a buying
// price also give null.
std::unique_ptr<Price> PaidPrice(const BoosterSettings* settings, int32_t paid) {
    const Price* base = settings ? settings->Buying.Price.get() : nullptr;
    if (!base || paid <= 0) return nullptr;
    auto price = PriceFactory::Create(base->Type);
    PriceJson json;
    json.Count = paid;
    price->Init(base->Type, json);
    return price;
}

void ReportBoosterUse(const BoosterSettings* settings, int32_t paid) {
    if (!settings || !Game::Built()) return;
    // The price object is destroyed at the end of this statement, so the pointer is valid only
    // during the call.
    Game::Statistics().TrackUsingBooster(settings->Id, PaidPrice(settings, paid).get());
}

SolitaireBoostersPanel::SolitaireBoostersPanel() : Panel(PrefabId) {}

void SolitaireBoostersPanel::CreateGameObject() {
    SetHidingAlign(PanelHidingAlign::Bottom);
    Panel::CreateGameObject();
    engine::Node* node = GameObject();
    if (!node) return;
    if (engine::Node* undo = node->Find("BtnUndo")) Undo = undo->GetComponent<BtnUndo>();
    if (engine::Node* joker = node->Find("BtnJoker")) Joker = joker->GetComponent<BtnJoker>();
    if (Undo && !Undo->Inited()) Undo->Init();
    if (Joker) {
        Joker->Booster = BoosterId::Joker;
        if (!Joker->Inited()) Joker->Init();
    }
    // Undo is usable only once the card game has a step to take back and unlocks it.
    if (Undo) Undo->Lock();
}

void SolitaireBoostersPanel::Appear(float duration) {
    Panel::Appear(duration);
    if (Undo) Undo->StartListeningBooster(LevelNumber);
    if (Joker) Joker->StartListeningBooster(LevelNumber);
}

void SolitaireBoostersPanel::SetMouseListening(bool value) {
    // Setting the same value again must not add or remove the handlers twice, so the comparison
    // comes before the base call.
    if (value == MouseListening()) return;
    Panel::SetMouseListening(value);
    if (value) {
        if (Joker) Joker->OnClickToTakeListeners.Add(this, &SolitaireBoostersPanel::OnJokerClick);
        if (Undo) Undo->OnClickToTakeListeners.Add(this, &SolitaireBoostersPanel::OnUndoClick);
    } else {
        if (Joker) Joker->OnClickToTakeListeners.Remove(this, &SolitaireBoostersPanel::OnJokerClick);
        if (Undo) Undo->OnClickToTakeListeners.Remove(this, &SolitaireBoostersPanel::OnUndoClick);
    }
}

void SolitaireBoostersPanel::Disappear(float duration) {
    Panel::Disappear(duration);
    if (Undo) Undo->StopListeningBooster();
    if (Joker) Joker->StopListeningBooster();
}

void SolitaireBoostersPanel::OnDisappearComplete() {
    Panel::OnDisappearComplete();
    // Highlights are cleared once the slide-out has finished, not when it starts.
    Clear();
}

void SolitaireBoostersPanel::Clear() {
    if (Undo) Undo->ClearHighlightEffect();
    if (Joker) Joker->ClearHighlightEffect();
}

void SolitaireBoostersPanel::OnJokerClick(const BoosterSettings* settings, int32_t modified_price) {
    if (!Game) return;
    // The report goes along as a callback, so a click alone counts nothing; the game decides when
    // it runs. Settings pointer and price are copied into it because this call's arguments are
    // gone by then.
    Game->ActivateJoker({this, [settings, modified_price]() { ReportBoosterUse(settings, modified_price); }});
}

void SolitaireBoostersPanel::OnUndoClick(const BoosterSettings* settings, int32_t modified_price) {
    if (!Game) return;
    Game->ActivateUndo({this, [settings, modified_price]() { ReportBoosterUse(settings, modified_price); }});
}

void SolitaireBoostersPanel::LockUndoBtn() {
    if (Undo) Undo->Lock();
}
void SolitaireBoostersPanel::UnlockUndoBtn() {
    if (Undo) Undo->Unlock();
}
void SolitaireBoostersPanel::HighlightUndoBtn(bool is_highlighted) {
    if (Undo) Undo->Highlight(is_highlighted);
}
void SolitaireBoostersPanel::LockJokerBtn() {
    if (Joker) Joker->Lock();
}
void SolitaireBoostersPanel::UnlockJokerBtn() {
    if (Joker) Joker->Unlock();
}
void SolitaireBoostersPanel::HighlightJokerBtn(bool is_highlighted) {
    if (Joker) Joker->Highlight(is_highlighted);
}

} // namespace peaks
