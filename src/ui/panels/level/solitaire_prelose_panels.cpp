#include "ui/panels/level/solitaire_prelose_panels.h"

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/solitaire_game.h"
#include "core/game.h"
#include "economy/booster_id.h"
#include "engine/scene/node.h"
#include "ui/buttons/kiv_button.h"
#include "ui/panels/level/btn_booster.h"
#include "ui/panels/level/solitaire_boosters_panel.h"

namespace peaks {

namespace unbuilt_prelose {
// UNBUILT: the sales' level-exit trigger, the level's pre-lose popup and the tutorials. Until
// they are in, no sale reacts to the exit, so the popup's path runs at once, and its exit action
// ends the level; the additional-card tutorial counts as shown.
void RunExitTriggerActions(engine::Callback<void()> show_pre_lose_popup) {
    show_pre_lose_popup();
}
void OpenPreLosePopup(engine::Callback<void()> on_exit) {
    on_exit();
}
bool IsTutorialShown(int32_t /*tutorial*/) {
    return true;
}
void ShowTutorial(int32_t /*tutorial*/) {}
void FinishTutorialIfRunning(int32_t /*tutorial*/) {}
} // namespace unbuilt_prelose

// ---- exit ----

SolitaireExitPanel::SolitaireExitPanel() : Panel("ExitPanel") {}

std::vector<std::string> SolitaireExitPanel::GetIdsToLoad() const {
    return Panel::GetIdsToLoad();
}

void SolitaireExitPanel::CreateGameObject() {
    Panel::CreateGameObject();
    if (engine::Node* node = GameObject() ? GameObject()->Find("BtnExit") : nullptr) {
        BtnExit = node->GetComponent<KivButton>();
        if (BtnExit && !BtnExit->Inited()) BtnExit->Init();
    }
}

void SolitaireExitPanel::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Panel::SetMouseListening(value);
    if (!BtnExit) return;
    if (value) {
        BtnExit->OnClickListeners.Add(this, &SolitaireExitPanel::OnExitClick);
    } else {
        BtnExit->OnClickListeners.Remove(this, &SolitaireExitPanel::OnExitClick);
    }
}

void SolitaireExitPanel::Disappear(float duration) {
    Panel::Disappear(duration);
    Clear();
}

void SolitaireExitPanel::Clear() {
    if (BtnExit) BtnExit->OnClickListeners.Remove(this, &SolitaireExitPanel::OnExitClick);
}

void SolitaireExitPanel::OnExitClick() {
    unbuilt_prelose::RunExitTriggerActions({this, &SolitaireExitPanel::ShowPreLosePopup});
}

void SolitaireExitPanel::ShowPreLosePopup() {
    unbuilt_prelose::OpenPreLosePopup({this, [this]() { OnExitLevel(); }});
}

// ---- additional cards ----

SolitaireAdditionalCardPanel::SolitaireAdditionalCardPanel() : Panel("AdditionalCardPanel") {
    SetHidingAlign(PanelHidingAlign::Bottom);
}

void SolitaireAdditionalCardPanel::CreateGameObject() {
    Panel::CreateGameObject();
    if (!GameObject()) return;
    BtnBooster = GameObject()->GetComponent<BtnAdditionalCards>();
    if (BtnBooster) {
        BtnBooster->Booster = BoosterId::AdditionalCard;
        if (!BtnBooster->Inited()) BtnBooster->Init();
    }
}

bool SolitaireAdditionalCardPanel::TutorialShown() const {
    return unbuilt_prelose::IsTutorialShown(BoosterTutorial);
}

void SolitaireAdditionalCardPanel::Appear(float duration) {
    // Before the tutorial has been seen, a last card that still fits is the player's to find.
    if (!TutorialShown() && Field && Field->Board->CardsCount() < 2 && Field->Hints->FindHint()) {
        Hide(0);
        return;
    }
    if (HasAppeared) return;
    HasAppeared = true;
    Panel::Appear(duration);
    if (!BtnBooster) return;
    BtnBooster->StartListeningBooster(1);
    if (!subscribed_) {
        BtnBooster->OnClickToTakeListeners.Add(this, &SolitaireAdditionalCardPanel::OnClick);
        subscribed_ = true;
    }
    if (!TutorialShown()) unbuilt_prelose::ShowTutorial(BoosterTutorial);
    BtnBooster->Highlight(true);
}

void SolitaireAdditionalCardPanel::OnClick(const BoosterSettings* settings, int32_t modified_price) {
    if (!Game) return;
    Game->ActivateAdditionalCards({this, [settings, modified_price]() { ReportBoosterUse(settings, modified_price); }});
}

void SolitaireAdditionalCardPanel::OnDisappearComplete() {
    Panel::OnDisappearComplete();
    if (BtnBooster) {
        BtnBooster->StopListeningBooster();
        BtnBooster->ClearHighlightEffect();
        if (subscribed_) BtnBooster->OnClickToTakeListeners.Remove(this, &SolitaireAdditionalCardPanel::OnClick);
    }
    subscribed_ = false;
    HasAppeared = false;
    unbuilt_prelose::FinishTutorialIfRunning(BoosterTutorial);
}

} // namespace peaks
