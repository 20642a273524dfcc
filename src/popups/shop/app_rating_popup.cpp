/*
 * Asks the player to rate the game and reports to the rating manager whether to ask again. Open
 * stores the callback and starts loading; Appear resets the state of the previous showing, fills
 * the texts and starts the raccoon. Both buttons end in Hide, which hands the callback on, while
 * Disappear reads the check box and BtnLaterClicked to settle the answer. Those two must therefore
 * stay untouched until Disappear has run.
 */
#include "popups/shop/app_rating_popup.h"

#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/rating/app_rating_manager.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/raccoon_anim.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/standard_buttons.h"

namespace peaks {

using level_popups::ComponentAt;

// Created with the popup, not with the view, so GetIdsToLoad can already ask it for its ids.
AppRatingPopup::AppRatingPopup() : Raccoon(std::make_unique<RaccoonAnim>(RaccoonAnimSetType::Happy)) {}

// Defined here because unique_ptr needs the complete RaccoonAnim to delete it, and the header only
// declares that class.
AppRatingPopup::~AppRatingPopup() = default;

AppRatingPopup* AppRatingPopup::Open(Done callback) {
    auto* popup = CreateToOpen<AppRatingPopup>(PopupName);
    popup->Callback = std::move(callback);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> AppRatingPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : Raccoon->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void AppRatingPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    desc_ = ComponentAt<engine::Text>(view, "Desc");
    do_not_reminder_ = ComponentAt<engine::Text>(view, "DoNotReminderText");
    btn_close_ = ComponentAt<KivButton>(view, "BtnLate");
    btn_ok_ = ComponentAt<KivButton>(view, "BtnOk");
    btn_check_ = ComponentAt<BtnCheck>(view, "BtnCheck");
    if (engine::Node* mascot = view->Find("RaccoonAnim")) Raccoon->SetGameObject(mascot);
}

void AppRatingPopup::Appear() {
    // A popup object may be shown again, so the last answer is cleared before this one.
    BtnLaterClicked = false;
    shown_ = true;
    Game::Statistics().TrackInterfacesEvent(PopupName, StatEventInterfaces::Open);
    TextsManager& texts = Game::Texts();
    if (auto* t = desc_.Peek()) t->SetText(texts.Get("AppRatingPopup_SetRating_Desc"));
    if (auto* t = do_not_reminder_.Peek()) t->SetText(texts.Get("AppRatingPopup_SetRating_DoNotReminder"));
    if (auto* b = btn_ok_.Peek()) b->SetText(texts.Get("AppRatingPopup_SetRating_BtnOk"));
    if (auto* b = btn_close_.Peek()) b->SetText(texts.Get("AppRatingPopup_SetRating_BtnLater"));
    if (auto* b = btn_check_.Peek()) b->SetChecked(false);
    // When the entrance animation finishes, its callback switches the raccoon to the idle loop.
    Raccoon->PlayAnim(RaccoonAnimType::Appear, {this, [this] { Raccoon->PlayAnimLoop(RaccoonAnimType::Idle); }});
    Popup::Appear();
}

void AppRatingPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    // No click handler is attached here: the box is just switched on or off, and its state is read
    // in Disappear.
    if (auto* b = btn_check_.Peek()) b->SetMouseListening(value);
    if (auto* b = btn_ok_.Peek()) Listen(&b->OnClickListeners, value, this, &AppRatingPopup::OnBtnOkClick);
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &AppRatingPopup::OnBtnLaterClick);
}

void AppRatingPopup::OnBtnOkClick() {
    // A tap that arrives while the popup is opening or closing neither tracks nor opens the store.
    if (GetStage() != Stage::Open) return;
    Game::Statistics().TrackInterfacesEvent(PopupName, StatEventInterfaces::Accept);
    OpenAppStorePage();
    Close();
}

void AppRatingPopup::OnBtnLaterClick() {
    if (GetStage() != Stage::Open) return;
    BtnLaterClicked = true;
    Close();
}

void AppRatingPopup::Hide(Done callback) {
    // Once the popup is leaving or pooled, a second Hide returns here and cannot hand the callback
    // on again.
    if (GetStage() == Stage::Disappearing || GetStage() == Stage::Pooled) return;
    // A callback passed in takes precedence; without one, the stored callback is used.
    if (!callback) callback = std::move(Callback);
    Callback = nullptr;
    Popup::Hide(std::move(callback));
}

void AppRatingPopup::Disappear() {
    Raccoon->PlayAnim(RaccoonAnimType::Disappear, nullptr);
    const bool checked = btn_check_.Peek() && btn_check_.Peek()->Checked();
    // A ticked box gives false whichever button was used. Unticked, "later" gives true and OK
    // gives false.
    if (shown_ && Game::Built()) Game::AppRating().SetNeedShowAgain(checked ? false : BtnLaterClicked);
    shown_ = false;
    Popup::Disappear();
}

void AppRatingPopup::Clear() {
    Callback = nullptr;
    Popup::Clear();
}

} // namespace peaks
