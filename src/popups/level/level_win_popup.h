#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "ui/popups/popup.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class CoinsPanel;
class CurrencyItem;
class GemsPanel;
class KivTween;
class LevelWinPopupTapToContinue;
class LevelsManager;
class LootFlyEffect;
class PanelsList;
class PulseEffect;
class RaccoonAnim;
class RaccoonBubble;
class TypewriterEffect;
class Reward;
class RewardItemGlow;
class VaultBurst;

// The win popup's reward: a vault that bursts into the win's coins and gem, with the event
// currencies beside them; on the tap the gem and then the coins fly to the counters.
class LevelWinPopupRewardIcon : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    static constexpr float AppearDelay = 0.2f;
    static constexpr float AppearDuration = 0.5f;
    static constexpr float VaultAppearDuration = 0.3f;
    static constexpr float VaultOpenDelay = 0.2f;
    static constexpr float GemFlyDuration = 0.7f;
    static constexpr float PrepareToFlyDuration = 0.5f;
    static constexpr const char* VaultSprite = "level_win_popup_vault_icon";
    static constexpr float CoinsSpread = 0.08f;

    // One currency line of the reward: its kind and count.
    struct CurrencyShown {
        int32_t Type = 0;
        int32_t Count = 0;
    };

    LevelWinPopupRewardIcon();
    ~LevelWinPopupRewardIcon() override;

    void Init(engine::Node* popup_object);
    void Appear(int32_t coins, int32_t gems, const std::vector<CurrencyShown>& currencies);
    void FlyGemToPanel(const glm::vec3& panel_position, Done on_complete);
    void SpawnAndFlyCoinsToPanel(const glm::vec3& panel_position, Done on_complete);
    void Disappear(float duration);
    void DisappearFast();
    // The glow behind the vault: it turns and breathes, or fades out while it goes on turning.
    void StartRotation();
    void StopRotation();

    // The coins line: the coin's sprite tag and the amount, empty for none.
    static std::string FormatCoins(int32_t coins);
    // The currencies line: a blank, the currency's sprite tag and the count for each currency
    // earned that has a sprite tag.
    static std::string FormatCurrencies(const std::vector<CurrencyShown>& currencies);

    engine::Node* Object() const { return object_.Peek(); }
    int32_t CoinsCount = 0;
    bool Animating() const { return tween_ != nullptr; }
    RewardItemGlow* Glow() const { return glow_.get(); }
    engine::Node* GemIcon() const { return gem_icon_.Peek(); }
    engine::Text* GemCount() const { return gem_count_.Peek(); }

private:
    void OnTweenEnd();
    void OnDisappearEnd();

    glm::vec3 tmp_position_{0.0f};
    glm::vec3 coins_container_start_position_{0.0f};
    glm::vec3 gem_icon_start_pos_{0.0f};
    glm::vec3 gem_icon_start_place_{0.0f};
    engine::Ref<engine::Node> object_;
    std::unique_ptr<RewardItemGlow> glow_;
    engine::Ref<engine::Node> gem_icon_;
    engine::Ref<engine::Node> vault_icon_;
    engine::Ref<engine::Text> tmp_;
    engine::Ref<engine::Text> currency_text_;
    engine::Ref<engine::Text> gem_count_;
    engine::Ref<engine::CanvasGroup> canvas_group_;
    engine::Ref<engine::CanvasGroup> text_canvas_group_;
    engine::Ref<engine::CanvasGroup> vault_canvas_group_;
    engine::Ref<engine::CanvasGroup> currency_canvas_group_;
    engine::Ref<engine::CanvasGroup> currency_text_canvas_group_;
    engine::Ref<engine::Node> coins_container_;
    engine::Ref<engine::Node> coins_start_transform_;
    engine::Ref<engine::Node> coins_spawn_effect_;
    KivTween* tween_ = nullptr;
    std::unique_ptr<LootFlyEffect> loot_effect_;
    std::unique_ptr<VaultBurst> burst_;
};

// Closes every won level, whose reward the card table has already granted: the happy raccoon,
// a typewriter title, the reward icon and a pulsing tap-to-continue line. The coins and gem of
// the reward are held out of the counters until they land, so the counters rise as they arrive.
// Its follow-up is the way back to the map, or first the challenges' reward effects.
class LevelWinPopup : public Popup {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* PopupName = "LevelWinPopup";
    static constexpr const char* TextsFile = "level_win_popup_texts";
    static constexpr const char* Sound = "m3_level_win_popup_sound";
    static constexpr const char* RewardSound = "sc_level_completed_reward";
    static constexpr const char* TitleText = "LevelWinPopup_Title";
    static constexpr const char* TapToContinueText = "LevelWinPopup_TapToContinue";
    static constexpr const char* PanelsName = "LevelWinPopupPanels";
    static constexpr const char* CoinsPanelPrefab = "CoinsPanel_TopLeft";
    static constexpr const char* GemsPanelPrefab = "GemsPanel_TopRight";
    static constexpr float ChallengesEffectsDuration = 0.8f;
    static constexpr float ChallengesEffectsDelayNoSounds = 1.0f;
    static constexpr float ChallengesEffectsDelayWithSounds = 2.0f;
    static constexpr float AppearDuration = 0.2f;
    static constexpr float BubbleFadeDuration = 0.2f;
    static constexpr float RewardFadeDuration = 0.36f;
    static constexpr float TitleHideDuration = 0.15f;
    static constexpr float EndWait = 0.1f;
    static constexpr float BlackScreenHideDuration = 0.1f;
    static inline const glm::vec3 OffsetSquareScreen{0, -200, 0};

    LevelWinPopup();
    ~LevelWinPopup() override;

    static LevelWinPopup* Open(std::shared_ptr<peaks::Reward> reward, Action callback,
                               peaks::LevelsManager* levels_manager);

    const std::unique_ptr<peaks::RaccoonAnim> RaccoonAnim;
    const std::unique_ptr<LevelWinPopupRewardIcon> RewardIcon;
    const std::unique_ptr<PanelsList> Panels;
    std::unique_ptr<LevelWinPopupTapToContinue> TapToContinue;
    std::shared_ptr<peaks::Reward> Reward;
    peaks::CoinsPanel* CoinsPanel = nullptr;
    peaks::GemsPanel* GemsPanel = nullptr;
    peaks::LevelsManager* LevelsManager = nullptr;
    RaccoonBubble* Bubble() const;
    // The coins held out of the counter by this showing; 0 once revealed.
    int32_t HiddenCoins() const { return hidden_coins_; }

    void OnTap();

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnBlackScreenClick() override { OnTap(); }
    void OnBackClick() override { OnTap(); }
    void Disappear() override;
    void Clear() override;

private:
    void PlayChallengesGrowth();
    void OnGemLanded();
    void OnCoinsLanded();
    void EndSteps();
    void RevealHidden();
    void OnTitleHidden();
    void StopChallengesTimer();
    void StartIdle();

    Action callback_;
    engine::Ref<engine::Text> title_;
    engine::Ref<RaccoonBubble> bubble_;
    KivTween* challenges_timer_ = nullptr;
    KivTween* tween_ = nullptr;
    std::unique_ptr<TypewriterEffect> typewriter_;
    std::unique_ptr<PulseEffect> coins_pulse_;
    std::unique_ptr<PulseEffect> gems_pulse_;
    bool closing_ = false;
    int32_t hidden_coins_ = 0;
    int32_t hidden_gems_ = 0;
};

} // namespace peaks
