#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace peaks {

class CoinsPanel;
class InteractiveObject;
class KivTween;
class LevelWinPopupTapToContinue;
class MiniGame;
class MiniGameWinRewardPopupIcon;
class PanelsList;
class PulseEffect;
class RaccoonAnim;
class Reward;
class TypewriterEffect;

// The rules of the mini-game about to start: the mascot, a picture of the rules, the title and a
// short text. A tap anywhere or the back key closes it, and the game starts once it has gone; a
// pulsing line under the frame says so, since the popup has no button.
class MiniGameStartPopup : public Popup {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* PopupName = "MiniGameStartPopup";
    static constexpr float FadeDuration = 0.1f;
    static constexpr const char* TapToStartTextId = "MiniGames_TapToStart";

    MiniGameStartPopup();
    ~MiniGameStartPopup() override;

    static MiniGameStartPopup* Open(MiniGame* mini_game, Action on_complete);

    MiniGame* Game() const { return mini_game_; }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override;
    void Disappear() override;
    void OnDisappearComplete() override;
    void Clear() override;

private:
    MiniGame* mini_game_ = nullptr;
    Action on_complete_;
    engine::Ref<InteractiveObject> page_;
    engine::Ref<engine::CanvasGroup> canvas_group_;
    engine::Ref<engine::Image> raccoon_image_;
    engine::Ref<engine::Image> desc_image_;
    engine::Ref<engine::Text> title_text_;
    engine::Ref<engine::Text> desc_text_;
    std::unique_ptr<LevelWinPopupTapToContinue> tap_to_start_;
    KivTween* tween_ = nullptr;
};

// The end of a mini-game: the happy mascot, the vault bursting into the coins won and a blinking
// hint; a tap flies the coins (already granted) into the counter and the popup closes.
class MiniGameWinPopup : public Popup {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* PopupName = "MiniGameWinPopup";
    static constexpr const char* TextsFile = "level_win_popup_texts";
    static constexpr const char* Sound = "m3_level_win_popup_sound";
    static constexpr const char* RewardSound = "sc_level_completed_reward";
    static constexpr const char* TitleTextId = "LevelWinPopup_Title";
    static constexpr const char* TapToContinueTextId = "LevelWinPopup_TapToContinue";
    static constexpr float ListenAfter = 0.2f;
    static constexpr float RewardFadeDuration = 0.36f;

    MiniGameWinPopup();
    ~MiniGameWinPopup() override;

    static MiniGameWinPopup* Open(std::shared_ptr<peaks::Reward> reward, Action callback);

    std::shared_ptr<peaks::Reward> Reward;
    peaks::CoinsPanel* CoinsPanel = nullptr;
    int32_t HiddenCoins() const { return hidden_coins_; }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override { Hide(callback_); }
    void OnBackClick() override { Hide(callback_); }
    void Disappear() override;
    void Clear() override;

private:
    void PlayRaccoonIdleAnim();
    void OnCoinsHit();
    void OnCoinsFlown();
    void OnAnimDisappearComplete();
    void RevealHidden();

    std::unique_ptr<RaccoonAnim> raccoon_;
    std::unique_ptr<MiniGameWinRewardPopupIcon> reward_icon_;
    std::unique_ptr<PanelsList> panels_;
    std::unique_ptr<LevelWinPopupTapToContinue> tap_to_continue_;
    std::unique_ptr<PulseEffect> pulse_;
    engine::Ref<engine::Text> title_;
    Action callback_;
    KivTween* tween_ = nullptr;
    std::unique_ptr<TypewriterEffect> typewriter_;
    int32_t hidden_coins_ = 0;
};

} // namespace peaks
