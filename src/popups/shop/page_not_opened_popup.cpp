#include "popups/shop/page_not_opened_popup.h"

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

PageNotOpenedPopup* PageNotOpenedPopup::Open() {
    auto* popup = CreateToOpen<PageNotOpenedPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void PageNotOpenedPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    desc_ = ComponentAt<engine::Text>(view, "Text");
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_ok_ = ComponentAt<KivButton>(view, "BtnOk");
}

void PageNotOpenedPopup::Appear() {
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get("PageNotOpenedPopup_Title"));
    if (auto* t = desc_.Peek()) t->SetText(texts.Get("PageNotOpenedPopup_Desc"));
    if (auto* b = btn_ok_.Peek()) b->SetText(texts.Get("PageNotOpenedPopup_BtnOk"));
    Popup::Appear();
}

void PageNotOpenedPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &PageNotOpenedPopup::Close);
    if (auto* b = btn_ok_.Peek()) Listen(&b->OnClickListeners, value, this, &PageNotOpenedPopup::Close);
}

} // namespace peaks
