#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

class ChestIcon;
class ChestsAdventure;
class InteractiveObject;
class KivButton;
class KivTween;
enum class AdventureRewardSize : int32_t;

// A chest's button: the price with a key icon, or the waiting time until it opens again.
class ChestButton {
public:
    explicit ChestButton(engine::Node* node);
    void SetText(const std::string& text);
    void SetTimerText(const std::string& text);

    KivButton* Button = nullptr;
    engine::Node* KeyIcon = nullptr;
    engine::Text* TimerText = nullptr;
};

// The chests adventure's window: three chests, small, medium and large, each opened for keys with
// its button. An opened chest lays out the reward it gave, which a tap anywhere clears; a chest
// that cannot open again yet counts its waiting time down on its button.
class AdventureChestsPopup : public Popup {
public:
    static constexpr const char* PopupName = "AdventureChestsPopup";
    static constexpr const char* TextsFile = "adventure_chests_popup_texts";
    static constexpr const char* StatSource = "AdventureChests";

    AdventureChestsPopup();
    ~AdventureChestsPopup() override;

    static AdventureChestsPopup* Open(Done on_close);
    // The close button leaves as a tap beside the window does, so the opener still goes on.
    void OnCloseButtonClick() { OnBlackScreenClick(); }
    void CloseChest(AdventureRewardSize size);
    // What a tap on the size's button does.
    void Buy(AdventureRewardSize size);

    ChestsAdventure* Adventure = nullptr;
    Done OnClose;
    ChestIcon* GetChestIcon(AdventureRewardSize size) const;
    ChestButton* GetChestButton(AdventureRewardSize size) const;
    InteractiveObject* FullScreenClicker() const { return clicker_; }
    // "Ends in 1:02:05": the time the adventure has left, counted down once a second.
    engine::Text* TimeLeftText() const { return time_left_; }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override;
    void Clear() override;

private:
    void UpdateButtons();
    void UpdateButton(AdventureRewardSize size);
    void UpdateChests();
    void UpdateKeys();
    void UpdateTimeLeft();
    void OnUpdate();
    void ShowClicker(bool on);
    void OnRewardShown();
    void OnClickerClick();
    void OnSmallClick();
    void OnMediumClick();
    void OnLargeClick();
    void OnHelpClick();
    void OpenAgain();

    std::array<std::unique_ptr<ChestIcon>, 3> chests_;
    std::array<std::unique_ptr<ChestButton>, 3> buttons_;
    InteractiveObject* clicker_ = nullptr;
    bool clicker_listened_ = false;
    KivButton* help_ = nullptr;
    KivButton* close_ = nullptr;
    engine::Text* keys_text_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* time_left_ = nullptr;
    KivTween* update_tween_ = nullptr;
};

} // namespace peaks
