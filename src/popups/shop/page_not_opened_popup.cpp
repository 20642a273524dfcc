/*
 * Makes the notice and names its texts file before loading, then returns it.
 */
#include "popups/shop/page_not_opened_popup.h"

namespace peaks {

PageNotOpenedPopup* PageNotOpenedPopup::Open() {
    auto* popup = CreateToOpen<PageNotOpenedPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

} // namespace peaks
