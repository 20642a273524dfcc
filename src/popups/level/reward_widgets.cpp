/*
 * Runs the tweened parts of the reward popups: a breathing text line, a turning glow and a vault
 * that bursts into its contents. The parts look their nodes up through Peek at each use and skip
 * what comes back null. The line and the glow each keep a tween of their own, which they kill and
 * null, while the burst keeps none and puts its steps on the tween its caller passes in. A burst
 * needs Bind first, then Hide to set the starting look, then Play. The glow's alpha is shared:
 * both its own tween and the burst's write to it.
 */
#include "popups/level/reward_widgets.h"

#include <glm/vec2.hpp>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/ui_resources.h"

namespace peaks {

// The tap line.

LevelWinPopupTapToContinue::LevelWinPopupTapToContinue() = default;

LevelWinPopupTapToContinue::~LevelWinPopupTapToContinue() {
    // The fade step calls back into this object, so the tween has to end before the object does.
    Stop();
}

void LevelWinPopupTapToContinue::Init(engine::Text* text, const std::string& caption) {
    tmp_ = text;
    if (text) text->SetText(caption);
}

void LevelWinPopupTapToContinue::SetAlpha(float alpha) {
    if (auto* text = tmp_.Peek()) text->SetAlpha(alpha);
}

void LevelWinPopupTapToContinue::Appear() {
    engine::Text* text = tmp_.Peek();
    if (!text) return;
    tween_ = KivTween::Reset(tween_, nullptr);
    engine::Node* node = text->GetNode();
    // Size and alpha are put at their starting values by hand because the steps below wait 0.35 s;
    // without this the line would show its old state until then.
    node->SetLocalScale({Scale, Scale, 1});
    SetAlpha(0.0f);
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, 1.0f, AppearDuration)->SetDelay(AppearDelay);
    // Each half of the pulse takes 0.9 s, so one full breath from 0.95 to 1 and back lasts 1.8 s.
    // It repeats without end, until Disappear or Stop.
    tween_->ScaleFromTo(node, Scale, 1.0f, ScaleDuration)
        ->SetDelay(AppearDelay)
        ->SetRepeat(-1, RepeatType::Yoyo)
        ->SetEase(EaseType::SineInOut);
}

void LevelWinPopupTapToContinue::Disappear() {
    engine::Text* text = tmp_.Peek();
    if (!text) return;
    // Starting over on the tween drops the endless pulse, so the text fades at whatever size it
    // had reached.
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->AlphaTo(text, 0.0f, DisappearDuration);
}

void LevelWinPopupTapToContinue::DisappearFast() {
    SetAlpha(0.0f);
}

void LevelWinPopupTapToContinue::Stop() {
    // The pointer is nulled with the kill, so a second Stop, such as the destructor's after a
    // popup's own, does nothing.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

// The glow.

RewardItemGlow::RewardItemGlow(engine::Node* transform) {
    Init(transform);
}

RewardItemGlow::~RewardItemGlow() {
    Clear();
}

void RewardItemGlow::Init(engine::Node* node) {
    game_object_ = node;
    image_ = node ? node->GetComponent<engine::Image>() : nullptr;
    if (node) ui_res::ReplaceImages(node);
}

void RewardItemGlow::StartRotation() {
    engine::Node* node = game_object_.Peek();
    if (!node) return;
    node->SetLocalEuler({0, 0, 0});
    ResetScale();
    // The tween is made on the first start and reused by later ones until Clear drops it.
    if (!tween_) tween_ = KivTween::Create(KivTweenGroup::Default);
    tween_->Reset(nullptr);
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, 1.0f, FadeDuration);
    // A turn runs from 0 to -359 degrees in 20 s, about 18 degrees a second, then starts again
    // from 0.
    tween_->RotateFromTo(node, 0.0f, -359.0f, GlowRotate360Duration)->SetRepeat(-1, RepeatType::Loop);
    tween_->ScaleFromTo(node, GlowScaleFrom, GlowScaleTo, GlowScaleDuration)
        ->SetRepeat(-1, RepeatType::Yoyo)
        ->SetEase(EaseType::SineInOut);
}

void RewardItemGlow::StopRotation() {
    if (!tween_) return;
    // The turning and breathing go on under the fade; only the fade is added.
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 1.0f, 0.0f, FadeDuration);
    // Timed with the same 0.5 s as the fade, so the tween is killed when the glow has just gone
    // dark.
    tween_->DoAfter({this, &RewardItemGlow::OnStopped}, FadeDuration);
}

void RewardItemGlow::OnStopped() {
    Clear();
}

// Ends the motion but leaves alpha, angle and scale where they are; StartRotation sets all three
// again.
void RewardItemGlow::Clear() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void RewardItemGlow::SetAlpha(float alpha) {
    // Only the alpha changes; the image keeps its tint.
    if (auto* image = image_.Peek()) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void RewardItemGlow::ResetScale() {
    if (auto* node = game_object_.Peek()) node->SetLocalScale({1, 1, 1});
}

// A reward item on its own.

std::unique_ptr<RewardPopupItem> RewardPopupItem::Create(const RewardItem* reward_item, engine::Node* parent) {
    engine::Node* node = ui_res::Instantiate(PrefabName, parent);
    if (!node) return nullptr;
    // The pictures of the new copy are replaced before the view is built on it and filled with the
    // reward. The caller owns the view it gets back.
    ui_res::ReplaceImages(node);
    auto item = std::make_unique<RewardPopupItem>(node);
    item->Init(reward_item);
    return item;
}

engine::Text* LevelWinPopupTapToContinue::Tmp() const {
    return tmp_.Peek();
}

engine::Node* RewardItemGlow::GameObject() const {
    return game_object_.Peek();
}

engine::Image* RewardItemGlow::GetImage() const {
    return image_.Peek();
}

// The vault's burst.

namespace {
// Seconds counted from the start of Play. The stages meet end to end: the squash runs from 0.7 to
// 0.8, the pop from 0.8 to 0.95, and the amounts start at 0.95. Moving one start means moving its
// neighbours too.
constexpr float kVaultSquashAt = 0.7f;
constexpr float kVaultSquashDuration = 0.1f;
constexpr glm::vec2 kVaultSquash{1.2f, 0.8f};
constexpr float kVaultPopAt = 0.8f;
constexpr float kVaultPopDuration = 0.15f;
constexpr glm::vec2 kVaultPop{1.3f, 1.3f};
constexpr float kVaultFadeDuration = 0.25f;
constexpr float kAmountsFadeInAt = 0.95f;
constexpr float kGlowFadeAt = 1.2f;
constexpr float kGlowFadeDuration = 0.2f;
} // namespace

VaultBurst::VaultBurst() = default;
VaultBurst::~VaultBurst() = default;

void VaultBurst::Bind(engine::Node* reward, engine::Node* vault_icon, engine::CanvasGroup* icon,
                      engine::CanvasGroup* vault, engine::CanvasGroup* amounts, engine::Node* spawn_effect,
                      RewardItemGlow* glow) {
    reward_ = reward;
    vault_icon_ = vault_icon;
    icon_ = icon;
    vault_ = vault;
    amounts_ = amounts;
    spawn_effect_ = spawn_effect;
    glow_ = glow;
}

void VaultBurst::Hide() const {
    // Play's fades and the icon's growth name just an end value, so they depend on the values set
    // here. The glow and the spawn effect are left alone.
    for (auto* group : {icon_.Peek(), vault_.Peek(), amounts_.Peek()})
        if (group) group->SetAlpha(0);
    if (auto* vault = vault_icon_.Peek()) vault->SetLocalScale({1, 1, 1});
    if (auto* reward = reward_.Peek()) reward->SetLocalScale({IconStartScale, IconStartScale, 1});
}

void VaultBurst::PutAway(KivTween*& tween, std::unique_ptr<LootFlyEffect>& flight) const {
    if (auto* glow = glow_.Peek()) glow->Clear();
    if (tween) tween->Kill();
    // The tween is taken by reference so that the caller's own pointer is nulled too and can't be
    // used after the kill.
    tween = nullptr;
    if (auto* reward = reward_.Peek()) reward->SetActive(false);
    if (flight) flight->Clear();
    flight.reset();
    if (auto* effect = spawn_effect_.Peek()) effect->SetActive(false);
    // Play leaves the glow at alpha 0 after 1.4 s, so it is made opaque again here, once both
    // tweens that could write to it are dead.
    if (auto* glow = glow_.Peek()) glow->SetAlpha(1);
}

void VaultBurst::Play(KivTween* tween, engine::Object* owner) const {
    if (auto* g = vault_.Peek()) tween->AlphaTo(g, 1, VaultAppearDuration)->SetEase(EaseType::QuadIn);
    if (auto* reward = reward_.Peek()) tween->ScaleTo(reward, 1.0f, AppearDuration)->SetEase(EaseType::BackOut);
    if (auto* g = icon_.Peek()) tween->AlphaTo(g, 1, AppearDuration)->SetEase(EaseType::QuadIn);
    if (auto* vault = vault_icon_.Peek()) {
        // The squash ends at the scale the pop starts from, 1.2 by 0.8, so the vault doesn't jump
        // between them.
        tween->ScaleFromTo(vault, {1, 1}, kVaultSquash, kVaultSquashDuration)->SetDelay(kVaultSquashAt);
        tween->ScaleFromTo(vault, kVaultSquash, kVaultPop, kVaultPopDuration)->SetDelay(kVaultPopAt);
    }
    // The delayed steps carry copies of the references instead of this object, and run under the
    // caller as owner; a part that is gone by then is skipped.
    tween->DoAfter({owner,
                    [spawn = spawn_effect_] {
                        if (auto* effect = spawn.Peek()) effect->SetActive(true);
                    }},
                   kVaultSquashAt);
    if (auto* g = vault_.Peek()) tween->AlphaTo(g, 0, kVaultFadeDuration)->SetDelay(kVaultPopAt);
    if (auto* g = amounts_.Peek())
        tween->AlphaTo(g, 1, AppearDuration)->SetDelay(kAmountsFadeInAt)->SetEase(EaseType::QuadIn);
    // By 1.2 s the vault's fade, from 0.8 to 1.05, is over; setting 0 here settles its final
    // value.
    tween->DoAfter({owner,
                    [spawn = spawn_effect_, vault = vault_] {
                        if (auto* g = vault.Peek()) g->SetAlpha(0);
                        // The burst is one flash, over once the coins are out.
                        if (auto* effect = spawn.Peek()) effect->SetActive(false);
                    }},
                   kGlowFadeAt);
    // The glow fades quickly once the vault is gone, and goes on turning unseen until the icon leaves.
    if (glow_) {
        tween
            ->FromTo({owner,
                      [glow = glow_](float alpha) {
                          if (auto* g = glow.Peek()) g->SetAlpha(alpha);
                      }},
                     1.0f, 0.0f, kGlowFadeDuration)
            ->SetDelay(kGlowFadeAt);
    }
}

} // namespace peaks
