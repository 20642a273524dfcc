#pragma once

#include <string>

#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class KivButton;

// Said when the help, privacy or terms page could not be shown: no browser took it. The page's
// address is on the clipboard by then, and the notice says so, so the player can still read it.
// Every way out closes it.
class PageNotOpenedPopup : public Popup {
public:
    static constexpr const char* PopupName = "PageNotOpenedPopup";
    static constexpr const char* TextsFile = "page_not_opened_popup_texts";

    static PageNotOpenedPopup* Open();
    void Close() { Hide(); }

protected:
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Close(); }
    void OnBackClick() override { Close(); }

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_ok_;
};

} // namespace peaks
