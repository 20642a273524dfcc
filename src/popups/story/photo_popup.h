/*
 * Declares a photo popup that is opened through a static call and closed by its OK button or the
 * back key, both through the same handler. The sprite name and callback belong to one showing and
 * are set by Open.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
} // namespace engine

namespace peaks {

class KivButton;

// A story photo in full, by its number, with an OK button.
class PhotoPopup : public Popup {
public:
    // Names the template that Open asks for.
    static constexpr const char* PopupName = "PhotoPopup";
    static constexpr const char* TextsFile = "photo_popup_texts";
    static constexpr const char* BgTextureFormat = "photo_bg_{0}";
    static constexpr const char* BtnOkTextId = "PhotoPopup_BtnOk";
    static constexpr const char* TitleId = "PhotoPopup_Title";

    static PhotoPopup* Open(int32_t index, Done on_complete);

    Done OnCompleteCallback;
    std::string BgTexture;
    KivButton* BtnOk() const { return btn_ok_.Peek(); }
    engine::Image* Bg() const { return bg_.Peek(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    // Left empty on purpose of the override: a tap beside the photo does not close it.
    void OnBlackScreenClick() override {}
    void OnBackClick() override { OnBtnOkClick(); }
    void OnDisappearComplete() override;
    void Clear() override;

private:
    void OnBtnOkClick();

    engine::Ref<KivButton> btn_ok_;
    engine::Ref<engine::Image> bg_;
};

} // namespace peaks
