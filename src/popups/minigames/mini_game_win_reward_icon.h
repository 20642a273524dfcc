#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivTween;
class LootFlyEffect;
class RewardItemGlow;
class VaultBurst;

// The mini-game win popup's vault: it bursts open into the coins won, and on the tap those coins
// fly to the counter. It has the level win's look but coins alone, so it keeps its own timeline.
class MiniGameWinRewardPopupIcon : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    static constexpr const char* VaultSprite = "level_win_popup_vault_icon";
    static constexpr float CoinsSpread = 0.08f;

    MiniGameWinRewardPopupIcon();
    ~MiniGameWinRewardPopupIcon() override;

    void Init(engine::Node* popup_object);
    void Appear(int32_t coins);
    void SetCoinsText(int32_t coins);
    // The glow behind the vault: it turns and breathes, or fades out while it goes on turning.
    void StartRotation();
    void StopRotation();
    // Flies the coins from the vault to the panel's icon: on_hit when the first of them lands,
    // on_complete when the flight is over.
    void SpawnAndFlyCoinsToPanel(const glm::vec3& panel_position, Done on_hit, Done on_complete);
    void Disappear(float duration);
    void DisappearFast();

    engine::Node* Object() const { return object_.Peek(); }
    bool Animating() const { return tween_ != nullptr; }
    int32_t CoinsCount = 0;

private:
    void OnTweenEnd();

    glm::vec3 tmp_position_{0.0f};
    glm::vec3 coins_container_start_position_{0.0f};
    engine::Ref<engine::Node> object_;
    std::unique_ptr<RewardItemGlow> glow_;
    engine::Ref<engine::Node> vault_icon_;
    engine::Ref<engine::Text> tmp_;
    engine::Ref<engine::CanvasGroup> canvas_group_;
    engine::Ref<engine::CanvasGroup> vault_canvas_group_;
    engine::Ref<engine::CanvasGroup> currency_canvas_group_;
    KivTween* tween_ = nullptr;
    engine::Ref<engine::Node> coins_container_;
    engine::Ref<engine::Node> coins_start_transform_;
    engine::Ref<engine::Node> coins_spawn_effect_;
    std::unique_ptr<LootFlyEffect> loot_effect_;
    std::unique_ptr<VaultBurst> burst_;
};

} // namespace peaks
