/*
 * Shows the coins won as a vault that bursts into an amount, then sends them flying to the
 * counter. Init finds the parts under the popup's "Reward" child and binds them to the burst,
 * Appear resets them and plays it, and SpawnAndFlyCoinsToPanel launches the count that Appear
 * stored. The burst and the closing fade share one tween, so starting either ends the other.
 * DisappearFast is the common end, reached directly or when the fade is over.
 */
#include "popups/minigames/mini_game_win_reward_icon.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/reward_widgets.h"
#include "tween/kiv_tween.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks {

MiniGameWinRewardPopupIcon::MiniGameWinRewardPopupIcon() : burst_(std::make_unique<VaultBurst>()) {}

MiniGameWinRewardPopupIcon::~MiniGameWinRewardPopupIcon() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void MiniGameWinRewardPopupIcon::Init(engine::Node* popup_object) {
    engine::Node* reward = popup_object ? popup_object->Find("Reward") : nullptr;
    object_ = reward;
    if (!reward) return;
    // The icon owns the glow; the burst is merely given a pointer to it.
    if (engine::Node* glow = reward->Find("Glow")) glow_ = std::make_unique<RewardItemGlow>(glow);
    vault_icon_ = reward->Find("VaultIconGroup/VaultIcon");
    tmp_ = level_popups::ComponentAt<engine::Text>(reward, "Currency/Text");
    canvas_group_ = reward->GetComponent<engine::CanvasGroup>();
    vault_canvas_group_ = level_popups::ComponentAt<engine::CanvasGroup>(reward, "VaultIconGroup");
    currency_canvas_group_ = level_popups::ComponentAt<engine::CanvasGroup>(reward, "Currency");
    coins_container_ = reward->Find("CoinsContainer");
    coins_start_transform_ = reward->Find("CoinsStartTransform");
    coins_spawn_effect_ = reward->Find("CoinsSpawnEffect");
    level_popups::UseFontIcons(tmp_.Peek());
    if (auto* vault = vault_icon_.Peek()) {
        if (auto* image = vault->GetComponent<engine::Image>()) image->SetSprite(ui_res::FindSprite(VaultSprite));
    }
    // The layout's own positions are noted once here, and Appear puts both nodes back on them for
    // each showing.
    if (auto* text = tmp_.Peek()) tmp_position_ = text->GetNode()->LocalPosition();
    if (auto* container = coins_container_.Peek()) coins_container_start_position_ = container->LocalPosition();
    // Has to come last, as it passes on the references filled above. Missing parts go in as null
    // and the burst skips them.
    burst_->Bind(reward, vault_icon_.Peek(), canvas_group_.Peek(), vault_canvas_group_.Peek(),
                 currency_canvas_group_.Peek(), coins_spawn_effect_.Peek(), glow_.get());
}

void MiniGameWinRewardPopupIcon::SetCoinsText(int32_t coins) {
    if (auto* text = tmp_.Peek())
        text->SetText(coins > 0 ? std::string(FontIcon::CoinsLevelWinPopup) + std::to_string(coins) : std::string());
}

void MiniGameWinRewardPopupIcon::Appear(int32_t coins) {
    engine::Node* reward = object_.Peek();
    if (!reward) return;
    reward->SetActive(coins > 0);
    if (auto* text = tmp_.Peek()) text->GetNode()->SetLocalPosition(tmp_position_);
    if (auto* container = coins_container_.Peek()) container->SetLocalPosition(coins_container_start_position_);
    if (glow_) glow_->ResetScale();
    // Kept for the later flight, which is not told the count again.
    CoinsCount = coins;
    SetCoinsText(coins);
    StartRotation();
    // Must precede Play, whose fades and growth start from the values set here.
    burst_->Hide();
    if (coins <= 0) {
        // With nothing to show, a burst left over from an earlier showing is ended and no new one
        // starts.
        if (tween_) tween_->Kill();
        tween_ = nullptr;
        return;
    }
    tween_ = KivTween::Reset(tween_, {this, &MiniGameWinRewardPopupIcon::OnTweenEnd});
    burst_->Play(tween_, this);
}

void MiniGameWinRewardPopupIcon::OnTweenEnd() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void MiniGameWinRewardPopupIcon::SpawnAndFlyCoinsToPanel(const glm::vec3& panel_position, Done on_hit,
                                                         Done on_complete) {
    SetCoinsText(0);
    engine::Node* start_node = coins_start_transform_.Peek();
    const glm::vec3 start = start_node ? start_node->WorldPosition() : glm::vec3(0.0f);
    // The target takes its depth from the start, so the coins fly in one plane: from z 5 to a
    // panel at (3, 4, 0) they end at (3, 4, 5).
    const glm::vec3 end{panel_position.x, panel_position.y, start.z};
    // A flight still under way is cleared before its replacement is made.
    if (loot_effect_) loot_effect_->Clear();
    loot_effect_ = std::make_unique<LootFlyEffect>(start, end, coins_container_.Peek());
    loot_effect_->Play(CoinsCount, CoinsSpread, std::move(on_complete), true);
    // The hit belongs to the flight: it is timed from the same start as its coins, and a flight
    // cleared before its coins land never reports one.
    if (CoinsCount > 0 && on_hit) loot_effect_->OnFirstLanding(std::move(on_hit));
}

void MiniGameWinRewardPopupIcon::Disappear(float duration) {
    // Ends a burst that is still playing, which would otherwise go on changing the alpha being
    // faded here.
    if (tween_) tween_->Kill();
    tween_ = KivTween::Create();
    tween_->Reset({this, &MiniGameWinRewardPopupIcon::DisappearFast});
    if (auto* g = canvas_group_.Peek()) {
        tween_->AlphaTo(g, 0, duration)->SetEase(EaseType::QuadOut);
    } else {
        // Keeps the timing the same without a canvas group, so DisappearFast still follows after
        // the given duration.
        tween_->Wait(duration);
    }
}

void MiniGameWinRewardPopupIcon::DisappearFast() {
    // Both members are passed by reference and come back null, so a repeated call finds no tween
    // or flight left to end.
    burst_->PutAway(tween_, loot_effect_);
}

void MiniGameWinRewardPopupIcon::StartRotation() {
    if (glow_) glow_->StartRotation();
}

void MiniGameWinRewardPopupIcon::StopRotation() {
    if (glow_) glow_->StopRotation();
}

} // namespace peaks
