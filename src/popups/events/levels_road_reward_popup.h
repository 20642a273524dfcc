#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "ui/popups/popup.h"

namespace peaks {

class ChestIcon;
class LevelWinPopupTapToContinue;
class Reward;

// The chest of a levels-road level just won, with the reward inside it, which was granted with the
// level's win. Its template holds one chest per reward id under its root, in order. The first tap
// opens the chest and lays the reward out; the second closes the popup. Under each chest a pulsing
// line asks for the tap.
class LevelsRoadRewardPopup : public Popup {
public:
    static constexpr const char* PopupName = "LevelRoadRewardPopup";
    // The prompt's words are the reward popups' own.
    static constexpr const char* TextsFile = "reward_chapter_popup_texts";
    static constexpr const char* TapToContinueId = "RewardChapterPopup_TapToContinue";

    LevelsRoadRewardPopup();
    ~LevelsRoadRewardPopup() override;

    // The reward belongs to the road's levels settings, which outlive the popup.
    static LevelsRoadRewardPopup* Open(int32_t reward_id, const Reward* reward, Done on_close);
    void OpenChest();

    ChestIcon* GetChestIcon() const { return chest_icon_; }
    bool RewardShown = false;
    int32_t RewardId = 0;
    const peaks::Reward* Reward = nullptr;
    Done OnClose;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void Disappear() override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }
    void Clear() override;

private:
    void OnRewardShown();

    std::vector<std::unique_ptr<ChestIcon>> chests_;
    ChestIcon* chest_icon_ = nullptr;
    std::unique_ptr<LevelWinPopupTapToContinue> tap_to_continue_;
    MouseLocker reward_lock_{PopupName};
};

} // namespace peaks
