/*
 * Gives simple popups their close button and opens the two kinds built on it. The button is bound
 * when the view is created, and its click handler follows the popup's mouse listening.
 */
#include "popups/story/plain_popups.h"

#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

void PlainPopup::CreateGameObject() {
    Popup::CreateGameObject();
    if (engine::Node* view = GameObject()) btn_close_ = level_popups::ComponentAt<KivButton>(view, "BtnClose");
}

void PlainPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    // The handler is virtual, so overriding it in a derived popup changes the button too.
    if (auto* button = btn_close_.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this, &PlainPopup::OnBlackScreenClick);
}

void PlainPopup::OnBlackScreenClick() {
    Hide(nullptr);
}

BoosterPopup* BoosterPopup::Open() {
    auto* popup = CreateToOpen<BoosterPopup>(PopupName);
    popup->LoadAndShow();
    return popup;
}

TestPopup* TestPopup::Open() {
    auto* popup = CreateToOpen<TestPopup>(PopupName);
    popup->LoadAndShow();
    return popup;
}

} // namespace peaks
