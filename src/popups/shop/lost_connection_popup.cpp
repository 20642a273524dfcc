#include "popups/shop/lost_connection_popup.h"

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

LostConnectionPopup* LostConnectionPopup::Open(BlackScreen* black_screen, LoadingIcon* loading_icon, Done on_close) {
    auto* popup = CreateToOpen<LostConnectionPopup>(PopupName);
    // A handed-over screen is already dark and stays as it is; the framework makes and fades in
    // its own only when none is given.
    popup->SetBlackScreen(black_screen);
    popup->SetLoadingIcon(loading_icon);
    popup->OnCloseCallback = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void ReplaceWithLostConnection(Popup& popup, Popup::Done on_close) {
    BlackScreen* black_screen = popup.GetBlackScreen();
    LoadingIcon* loading_icon = popup.GetLoadingIcon();
    // The notice owns them from here: the failing popup must not kill them as it leaves.
    popup.SetBlackScreen(nullptr);
    popup.SetLoadingIcon(nullptr);
    popup.Kill();
    LostConnectionPopup::Open(black_screen, loading_icon, std::move(on_close));
}

void NoticePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    desc_ = ComponentAt<engine::Text>(view, "Text");
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_ok_ = ComponentAt<KivButton>(view, "BtnOk");
}

void NoticePopup::Appear() {
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get(title_text_));
    if (auto* t = desc_.Peek()) t->SetText(texts.Get(desc_text_));
    if (auto* b = btn_ok_.Peek()) b->SetText(texts.Get(ok_text_));
    Popup::Appear();
}

void NoticePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &NoticePopup::Close);
    if (auto* b = btn_ok_.Peek()) Listen(&b->OnClickListeners, value, this, &NoticePopup::Close);
}

void LostConnectionPopup::Hide(Done callback) {
    if (GetStage() == Stage::Disappearing || GetStage() == Stage::Pooled) return;
    // Taken before hiding, so a second tap while it disappears passes nothing on.
    if (!callback) callback = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Popup::Hide(std::move(callback));
}

void LostConnectionPopup::Clear() {
    OnCloseCallback = nullptr;
    Popup::Clear();
}

} // namespace peaks
