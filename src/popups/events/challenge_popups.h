#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/challenge_timer.h"
#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class Challenge;
class ChallengeHat;
class ChallengePumpkin;
class KivButton;

enum class ChallengePopupType { Normal = 0, Progress = 1 };

// What a challenge says when it starts, or when the player asks from its panel: a title, a
// description, the time left and two buttons. OK leads on to the next level's start popup. It
// follows the clock while open and closes itself when the run ends.
class ChallengePopup : public Popup {
public:
    ChallengePopup();
    ~ChallengePopup() override;

    void UpdateTimerView();

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Desc;
    engine::Ref<KivButton> BtnClose;
    engine::Ref<KivButton> BtnOk;
    ChallengeTimer Timer;
    // The challenge shown.
    engine::Ref<peaks::Challenge> Settings;
    int64_t EndTime = 0;
    ChallengePopupType Type = ChallengePopupType::Normal;

protected:
    // Opens a popup of that kind for the challenge.
    template <class T>
    static T* OpenFor(const std::string& name, const std::string& texts_file, peaks::Challenge* challenge);

    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { OnBtnCloseClick(); }
    void OnBackClick() override { OnBtnCloseClick(); }
    void Disappear() override;
    virtual void OnBtnCloseClick();
    virtual void OnBtnOkClick();
    // The texts of the kind: its title, description and OK caption.
    void WriteTexts(const char* title_id, const char* desc_id, const char* ok_id);

private:
    void OnChangeServerTime();
    static void TryOpenLevelStartPopup();
    bool listening_clock_ = false;
};

class ChallengePumpkinPopup : public ChallengePopup {
public:
    static constexpr const char* PopupName = "ChallengePumpkinPopup";
    static constexpr const char* TextsFile = "challenge_pumpkin_popup_texts";

    static ChallengePumpkinPopup* Open(ChallengePumpkin* challenge);

protected:
    void Appear() override;
};

class ChallengeHatPopup : public ChallengePopup {
public:
    static constexpr const char* PopupName = "ChallengeHatPopup";
    static constexpr const char* TextsFile = "challenge_hat_popup_texts";

    // `is_always_start_level`: closing leads back to the level start popup, as OK does.
    static ChallengeHatPopup* Open(ChallengeHat* challenge, bool is_always_start_level);

    bool IsAlwaysStartLevel = false;

protected:
    void Appear() override;
    void OnBtnCloseClick() override;
};

} // namespace peaks
