#pragma once

#include "popups/shop/lost_connection_popup.h"

namespace peaks {

// Said when the help, privacy or terms page could not be shown: no browser took it. The page's
// address is on the clipboard by then, and the notice says so, so the player can still read it.
class PageNotOpenedPopup : public NoticePopup {
public:
    static constexpr const char* PopupName = "PageNotOpenedPopup";
    static constexpr const char* TextsFile = "page_not_opened_popup_texts";

    PageNotOpenedPopup()
        : NoticePopup("PageNotOpenedPopup_Title", "PageNotOpenedPopup_Desc", "PageNotOpenedPopup_BtnOk") {}

    static PageNotOpenedPopup* Open();
};

} // namespace peaks
