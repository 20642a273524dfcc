#pragma once

#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class BlackScreen;
class KivButton;
class LoadingIcon;

// A short notice: a title, a line, a close and an OK button, every way out closing it. Each kind
// names its three texts.
class NoticePopup : public Popup {
public:
    // The same as a tap on OK.
    void Close() { Hide(); }

protected:
    NoticePopup(const char* title_text, const char* desc_text, const char* ok_text)
        : title_text_(title_text), desc_text_(desc_text), ok_text_(ok_text) {}
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Close(); }
    void OnBackClick() override { Close(); }

private:
    const char* title_text_;
    const char* desc_text_;
    const char* ok_text_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_ok_;
};

// The one notice for a missing connection. Every way out closes it and runs the opener's
// callback once; what happens next is the opener's choice. A popup that could not get its store
// or data hands over its black screen and loading icon, so the notice takes its place without
// the screen flickering.
class LostConnectionPopup : public NoticePopup {
public:
    static constexpr const char* PopupName = "LostConnectionPopup";
    static constexpr const char* TextsFile = "lost_connection_popup_texts";

    // Either of black_screen and loading_icon may be null: the popup then makes its own.
    static LostConnectionPopup* Open(BlackScreen* black_screen, LoadingIcon* loading_icon, Done on_close);
    static LostConnectionPopup* Open(Done on_close) { return Open(nullptr, nullptr, std::move(on_close)); }

    LostConnectionPopup()
        : NoticePopup("LostConnectionPopup_Title", "LostConnectionPopup_Desc", "LostConnectionPopup_BtnOk") {}

    // Every way out runs the opener's callback once, even a notice that could not show: the
    // start-up waits on it.
    void Hide(Done callback = nullptr) override;

    Done OnCloseCallback;

protected:
    void Clear() override;
};

// Hands a popup that cannot show over to the lost-connection notice: its black screen and
// loading icon move to the notice, and the popup leaves the pool's count and frees its input.
void ReplaceWithLostConnection(Popup& popup, Popup::Done on_close);

} // namespace peaks
