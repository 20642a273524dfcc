/*
 * Runs the leave-or-stay question from opening to closing. Open stores both callbacks and starts
 * the load; once the view exists, CreateGameObject finds the labels and buttons, and Appear writes
 * their texts and plays the mascot's entry clip, which passes into an idle loop. Continuing hands
 * its callback to Hide, while quitting calls its callback first and hides afterwards. Closing
 * waits for the mascot's exit clip before the base popup disappears.
 */
#include "popups/shop/quit_popup.h"

#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/raccoon_anim.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

QuitPopup::QuitPopup() : RaccoonAnim(std::make_unique<peaks::RaccoonAnim>(RaccoonAnimSetType::Sad)) {}

// Defined here, where RaccoonAnim is a complete type, because the unique_ptr member must be able
// to delete it.
QuitPopup::~QuitPopup() = default;

QuitPopup* QuitPopup::Open(Action on_continue, Action on_exit) {
    auto* popup = CreateToOpen<QuitPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    // Both callbacks are in place before loading starts, so they are ready however soon the popup
    // is shown.
    popup->on_continue_ = std::move(on_continue);
    popup->on_exit_ = std::move(on_exit);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> QuitPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : RaccoonAnim->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void QuitPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    // Without a view the references stay empty, which is why later methods test Peek() before
    // using a label or button.
    if (!view) return;
    level_popups::BindMascot(*RaccoonAnim, view);
    title_ = ComponentDeep<engine::Text>(view, "Title");
    exit_desc_ = ComponentDeep<engine::Text>(view, "Desc");
    btn_continue_ = ComponentAt<KivButton>(view, "BtnContinue");
    btn_quit_ = ComponentAt<KivButton>(view, "BtnQuit");
}

void QuitPopup::Appear() {
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get("QuitPopup_Title"));
    if (auto* t = exit_desc_.Peek()) t->SetText(texts.Get("QuitPopup_Desc"));
    if (auto* b = btn_continue_.Peek()) b->SetText(texts.Get("QuitPopup_BtnContinue"));
    if (auto* b = btn_quit_.Peek()) b->SetText(texts.Get("QuitPopup_BtnQuit"));
    RaccoonAnim->PlayAnim(RaccoonAnimType::Appear, {this, &QuitPopup::OnAppearClipEnd});
    Popup::Appear();
}

void QuitPopup::OnAppearClipEnd() {
    RaccoonAnim->PlayAnimLoop(RaccoonAnimType::Idle);
}

void QuitPopup::SetMouseListening(bool value) {
    // A repeated value stops here, so the buttons do not get the same listener twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (auto* b = btn_continue_.Peek()) Listen(&b->OnClickListeners, value, this, &QuitPopup::OnBtnContinueClick);
    if (auto* b = btn_quit_.Peek()) Listen(&b->OnClickListeners, value, this, &QuitPopup::OnBtnQuitClick);
}

void QuitPopup::OnBtnContinueClick() {
    Action action = std::move(on_continue_);
    // Emptied before hiding, so a second click or back press cannot hand the callback out again.
    on_continue_ = nullptr;
    Hide(std::move(action));
}

void QuitPopup::OnBtnQuitClick() {
    Game::Statistics().TrackInterfacesEvent(PopupName, StatEventInterfaces::Accept);
    Action action = std::move(on_exit_);
    on_exit_ = nullptr;
    // Runs while the popup is still open; the local copy keeps the callback alive even if the call
    // leads to Clear.
    if (action) action();
    Hide();
}

void QuitPopup::Disappear() {
    // The raccoon leaves first; the frame, the sound and the black screen follow.
    RaccoonAnim->PlayAnim(RaccoonAnimType::Disappear, {this, &QuitPopup::OnMascotGone});
}

void QuitPopup::OnMascotGone() {
    // The base disappearance starts only here, so the closing depends on the exit clip reporting
    // its end.
    Popup::Disappear();
}

void QuitPopup::Clear() {
    Popup::Clear();
    on_continue_ = nullptr;
    on_exit_ = nullptr;
}

} // namespace peaks
