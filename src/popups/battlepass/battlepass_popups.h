#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include "engine/base/callback.h"

#include "engine/base/object.h"
#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class KivButton;
class KivTween;
class LevelWinPopupTapToContinue;
class Reward;
class RewardPopupItem;
class TypewriterEffect;

// Sells the season pass's golden ticket, which opens the paid track for the rest of the season.
// It comes up only once the store can sell; otherwise the lost-connection notice stands in.
class BattlepassTicketPopup : public Popup {
public:
    static constexpr const char* PopupName = "BattlepassTicketPopup";
    static constexpr const char* TextsFile = "daily_missions_popup_texts";
    static constexpr std::array<std::pair<const char*, const char*>, 7> Texts{{
        {"TextHeader", "Battlepass_TicketPopup_Header"},
        {"TextUnderHeader", "Battlepass_TicketPopup_UnderHeader"},
        {"TextColumns1", "Battlepass_TicketPopup_Columns1"},
        {"TextColumns2", "Battlepass_TicketPopup_Columns2"},
        {"TextSlot1", "Battlepass_TicketPopup_Slot1"},
        {"TextSlot2", "Battlepass_TicketPopup_Slot2"},
        {"TextSlot3", "Battlepass_TicketPopup_Slot3"},
    }};

    ~BattlepassTicketPopup() override;
    static BattlepassTicketPopup* Open();

    void OnBuyClick();
    // The store has been found ready once.
    static bool& CanBuy();

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }

private:
    void OnStoreInitialized(bool success);
    void StopStoreWait();
    void OnLoadError();

    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_buy_;
    bool waiting_store_ = false;
};

// The season pass explained in five lines; a tap anywhere closes it.
class BattlepassInfographicPopup : public Popup {
public:
    static constexpr const char* PopupName = "BattlepassInfographicPopup";
    static constexpr const char* TitleText = "Battlepass_InfographicPopup_Title";

    ~BattlepassInfographicPopup() override;
    static BattlepassInfographicPopup* Open(Done on_complete);

    Done OnComplete;

protected:
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }

private:
    std::array<engine::Ref<engine::Text>, 5> texts_;
};

// What the golden ticket gave, shown once the purchase has granted it.
class RewardBattlepassPopup : public Popup {
public:
    static constexpr const char* Sound = "reward_sound";
    static constexpr const char* Prefab = "RewardBattlepassPopup";
    static constexpr const char* TitleId = "RewardBattlepassPopup_Title";
    static constexpr const char* SubtitleId = "RewardBattlepassPopup_SubtitleTicket";
    static constexpr const char* TapToContinueId = "RewardChapterPopup_TapToContinue";
    static constexpr const char* TapTextsFile = "reward_chapter_popup_texts";
    static constexpr float DisappearAnimDuration = 0.6f;
    static constexpr float SubtitleFadeDuration = 0.5f;
    static constexpr float ItemsWait = 0.2f;
    static constexpr float ItemStep = 0.1f;
    static constexpr float TitleCharsPerSecond = 40.0f;

    RewardBattlepassPopup();
    ~RewardBattlepassPopup() override;
    static RewardBattlepassPopup* Open(std::shared_ptr<const peaks::Reward> reward, Done on_close);

    std::shared_ptr<const peaks::Reward> Reward;
    std::string TitleTextId = TitleId;
    Done OnCloseCallback;
    const std::vector<std::unique_ptr<RewardPopupItem>>& PopupItems() const { return items_; }

protected:
    void AppearBackScreen() override { AppearFramelessBackScreen(); }
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }
    void Disappear() override;
    void Clear() override;

private:
    engine::Ref<engine::Node> items_container_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> subtitle_;
    glm::vec3 title_start_{0.0f};
    std::unique_ptr<LevelWinPopupTapToContinue> tap_to_continue_;
    std::vector<std::unique_ptr<RewardPopupItem>> items_;
    KivTween* tween_ = nullptr;
    std::unique_ptr<TypewriterEffect> typewriter_;
};

} // namespace peaks
