#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "events/adventure_reward_size.h"
#include "ui/popups/popup.h"

namespace engine {
class Animator;
class Node;
} // namespace engine

namespace peaks {

class ChestIcon;
class KivButton;
class Reward;
class InteractiveObject;

// The reward of the tournament's first three places: a chest of the place's size drops in, opens
// and lays out the reward, which is granted as the popup comes on screen.
class TournamentGoldCardsFinishPopup : public Popup {
public:
    static constexpr const char* PopupName = "TournamentGoldCardsFinishPopup";
    static constexpr const char* TextsFile = "golden_cards_finish_popup_texts";

    TournamentGoldCardsFinishPopup();
    ~TournamentGoldCardsFinishPopup() override;

    static TournamentGoldCardsFinishPopup* Open(AdventureRewardSize size, std::shared_ptr<const Reward> reward,
                                                Done on_close);

    AdventureRewardSize RewardSize = AdventureRewardSize::Small;
    std::shared_ptr<const peaks::Reward> Reward;
    Done OnClose;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }
    void OnDisappearComplete() override;
    void Clear() override;

private:
    void EnableFullScreenListeners();
    void OnFullScreenClick();
    void ListenFullScreen(bool on);

    engine::Ref<engine::Animator> animator_;
    engine::Ref<KivButton> btn_start_;
    engine::Ref<InteractiveObject> full_screen_clicker_;
    std::array<std::unique_ptr<ChestIcon>, 3> chest_icons_;
    bool full_screen_listened_ = false;
    bool locked_for_reward_ = false;
    MouseLocker reward_lock_{PopupName};
};

} // namespace peaks
