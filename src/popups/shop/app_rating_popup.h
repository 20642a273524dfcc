#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

class BtnCheck;
class KivButton;
class RaccoonAnim;

// Asks for a rating in the store: OK opens the game's store page, "later" postpones, and the
// check box stops further requests. Whether to ask again is settled as the popup disappears.
class AppRatingPopup : public Popup {
public:
    static constexpr const char* PopupName = "AppRatingPopup";
    static constexpr const char* TextsFile = "app_rating_popup_texts";

    AppRatingPopup();
    ~AppRatingPopup() override;

    static AppRatingPopup* Open(Done callback);
    // UNBUILT: until it shows, it closes itself after a pause as if "later" was chosen.
    static constexpr float kStandInCloseSeconds = 2.0f;
    static int OpenCount();
    // Hides with the callback, like "later" but without counting as a dismissal.
    void Close();

    void OnBtnOkClick();
    void OnBtnLaterClick();

    bool BtnLaterClicked = false;
    Done Callback;
    const std::unique_ptr<RaccoonAnim> Raccoon;
    BtnCheck* Check() const { return btn_check_.Peek(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { OnBtnLaterClick(); }
    void OnBackClick() override { OnBtnLaterClick(); }
    void Disappear() override;
    void Clear() override;

private:
    engine::Ref<engine::Text> desc_;
    engine::Ref<engine::Text> do_not_reminder_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_ok_;
    engine::Ref<BtnCheck> btn_check_;
};

} // namespace peaks
