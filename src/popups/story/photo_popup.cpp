/*
 * Opens a story photo by its number, fills it with its picture, title and button text, and reports
 * back once when it goes away. Open names the sprite before loading starts, GetIdsToLoad adds that
 * name to the resources, and Appear looks the sprite up. The completion callback is moved out of
 * the popup before it is used, so the OK and disappear paths cannot both call it.
 */
#include "popups/story/photo_popup.h"

#include <utility>

#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

PhotoPopup* PhotoPopup::Open(int32_t index, Done on_complete) {
    auto* popup = CreateToOpen<PhotoPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->BgTexture = FormatPattern(BgTextureFormat, {index});
    popup->LoadAndShow();
    // Stored only after loading has begun, so a Clear during that call cannot wipe it; the check
    // below covers a popup that is already gone.
    popup->OnCompleteCallback = std::move(on_complete);
    // Gone already (its template missing): the opener is not kept waiting.
    if (popup->GetStage() == Stage::Pooled) {
        Done callback = std::move(popup->OnCompleteCallback);
        popup->OnCompleteCallback = nullptr;
        if (callback) callback();
    }
    return popup;
}

std::vector<std::string> PhotoPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.push_back(BgTexture);
    return ids;
}

void PhotoPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    btn_ok_ = ComponentDeep<KivButton>(view, "BtnOk");
    bg_ = ComponentAt<engine::Image>(view, "Bg");
}

void PhotoPopup::Appear() {
    if (PopupBg* bg = GetPopupBg(); bg && bg->Title()) bg->Title()->SetText(Game::Texts().Get(TitleId));
    if (auto* button = btn_ok_.Peek()) button->SetText(Game::Texts().Get(BtnOkTextId));
    if (auto* bg = bg_.Peek()) bg->SetSprite(ui_res::FindSprite(BgTexture));
    Popup::Appear();
}

void PhotoPopup::SetMouseListening(bool value) {
    // A repeated value must stop here, or the OK handler would be added or removed twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* button = btn_ok_.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this, &PhotoPopup::OnBtnOkClick);
}

void PhotoPopup::OnBtnOkClick() {
    Done callback = std::move(OnCompleteCallback);
    OnCompleteCallback = nullptr;
    Hide(std::move(callback));
}

void PhotoPopup::OnDisappearComplete() {
    // A photo that never came up still lets its opener go on.
    Done callback = std::move(OnCompleteCallback);
    // Empty already if OK was pressed, since the callback then went to Hide.
    OnCompleteCallback = nullptr;
    Popup::OnDisappearComplete();
    if (callback) callback();
}

void PhotoPopup::Clear() {
    OnCompleteCallback = nullptr;
    Popup::Clear();
}

} // namespace peaks
