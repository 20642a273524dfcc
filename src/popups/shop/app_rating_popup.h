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
    // Hides with the callback, like "later" but without counting as a dismissal.
    void Close() { Hide(); }
    // Every way out runs the opener's callback once, even a request that could not show: the
    // act that opened it waits on it.
    void Hide(Done callback = nullptr) override;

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
    // Only a request the player saw decides whether to ask again.
    bool shown_ = false;
};

// Opens the game's page in the store; an empty address in the settings opens nothing.
void OpenAppStorePage();

} // namespace peaks
