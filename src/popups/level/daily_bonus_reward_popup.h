#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "ui/popups/popup.h"

namespace engine {
class Text;
} // namespace engine

namespace peaks {

class BlackScreen;
class Reward;
class RewardIcons;

// The reward that comes out of a gift (the daily bonus's box, a challenge's gift): a title, a
// "tap to take" line and the reward as icons. A tap or the back key accepts it: the reward is
// granted with its amounts held back, the popup closes over a screen that stays dimmed a little
// longer, and the icons fly to their counters, each counter catching up as its icon lands.
// The owner prepares it with Create at the start of its own sequence (it counts as open from
// then on), subscribes to its two events and opens it when its moment comes.
class RewardDailyBonusPopup : public Popup {
public:
    static constexpr const char* PopupName = "DailyRewardPopup";
    static constexpr const char* TextsFile = "reward_popup_texts";
    static constexpr const char* Sound = "reward_sound";
    static constexpr const char* TitleTextId = "RewardPopup_Title";
    static constexpr const char* TapToTakeTextId = "RewardPopup_TapToTake";
    static constexpr const char* ClickSound = "m3_snail_click_sound";
    static constexpr const char* WindowSound = "smallwindow_appear_sound";
    // The dimmed screen outlives the popup so that the icons fly over it.
    static constexpr float BlackScreenHideDelay = 1.1f;
    static constexpr float BlackScreenHideDuration = 0.5f;

    RewardDailyBonusPopup();
    ~RewardDailyBonusPopup() override;

    // The reward is not owned: the owner keeps it until OnCompleteListeners.
    static RewardDailyBonusPopup* Create(const peaks::Reward* reward);
    void Open();
    void SetUseReverseScaling(bool value) { UseReverseScaling = value; }
    void SetBlackScreen(BlackScreen* black_screen) { Popup::SetBlackScreen(black_screen); }
    // Everything the popup needs, for its owner's own preloading.
    std::vector<std::string> GetIdsToLoad() const override;

    const peaks::Reward* Reward = nullptr;
    bool UseReverseScaling = false;
    // The reward was granted before the popup: accepting only holds its amounts back for the
    // flight, so that it does not pay twice.
    bool RewardTaken = false;
    engine::Event<> OnAcceptListeners;
    engine::Event<> OnCompleteListeners;

    RewardIcons& Icons() { return *icons_; }
    engine::Text* Title() const;
    engine::Text* TapToTake() const;

protected:
    void Load() override;
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override { AcceptAndClose(); }
    void OnBackClick() override { AcceptAndClose(); }
    void Disappear() override;

private:
    void AcceptAndClose();
    void FlyIcons();
    void OnIconsComplete();
    std::vector<std::string> BaseIdsToLoad() const;

    std::unique_ptr<RewardIcons> icons_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> tap_to_take_;
};

} // namespace peaks
