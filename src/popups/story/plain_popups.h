#pragma once

#include "ui/popups/popup.h"

namespace peaks {

class KivButton;

// A popup with a close button and nothing else, over its own template. The close button, a tap
// on the dimming layer and the back key all close it without a callback.
class PlainPopup : public Popup {
public:
    KivButton* BtnClose() const { return btn_close_.Peek(); }

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { Hide(nullptr); }

private:
    engine::Ref<KivButton> btn_close_;
};

// The boosters' plain popup; only the development build's popup cheats open it.
class BoosterPopup : public PlainPopup {
public:
    static constexpr const char* PopupName = "BoosterPopup";
    static BoosterPopup* Open();
};

// A plain popup for trying the popup framework out; only the popup cheats open it.
class TestPopup : public PlainPopup {
public:
    static constexpr const char* PopupName = "TestPopup";
    static TestPopup* Open();
};

} // namespace peaks
