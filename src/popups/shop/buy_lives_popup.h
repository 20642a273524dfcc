#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class BuyingSettings;
class CoinsPanel;
class KivButton;
class PanelsList;

// Refills the lives for coins: the lives there are, the time to the next one and the price.
// It follows the lives while open and closes by itself once they are full.
class BuyLivesPopup : public Popup {
public:
    static constexpr const char* PopupName = "BuyLivesPopup";
    static constexpr const char* TextsFile = "buy_lives_popup_texts";
    static constexpr const char* PanelsName = "BuyLivesPopupPanels";
    static constexpr const char* CoinsPanelPrefab = "CoinsPanel_TopLeft";
    static constexpr const char* BuySound = "buy_item_sound";

    BuyLivesPopup();
    ~BuyLivesPopup() override;

    // on_bought runs once the popup has closed after a purchase: the player who wanted to play
    // goes on to the level asked for. Closing without buying drops it.
    static BuyLivesPopup* Open(Done on_bought = nullptr);
    void SetOnBought(Done on_bought) { on_bought_ = std::move(on_bought); }

    // "{0:00}:{1:00}" of whole minutes (past 99 if need be) and seconds.
    static std::string FormatTimer(int64_t secs_left);

    void OnBtnBuyClick();
    void OnBtnCloseClick() { Hide(); }

    const BuyingSettings* Buying = nullptr;
    bool UpdatingTimer = false;
    const std::unique_ptr<PanelsList> Panels;
    engine::Text* TimerValue() const { return timer_value_.Peek(); }
    engine::Text* LivesCount() const { return lives_count_.Peek(); }

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }
    void Disappear() override;
    void Clear() override;

private:
    Done on_bought_;
    void UpdateCountView();
    void UpdateTimerView();
    void OnLivesChange();
    void StopFollowing();

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> timer_title_;
    engine::Ref<engine::Text> timer_value_;
    engine::Ref<engine::Text> lives_count_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_buy_;
    bool lives_listening_ = false;
};

} // namespace peaks
