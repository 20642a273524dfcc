#include "popups/level/reward_widgets.h"

#include "economy/reward.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "ui/labels.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

engine::Node* DirectChild(engine::Node* parent, const char* name) {
    if (!parent) return nullptr;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (parent->Child(i)->Name() == name) return parent->Child(i);
    return nullptr;
}

} // namespace

// The tap line.

LevelWinPopupTapToContinue::LevelWinPopupTapToContinue() = default;

LevelWinPopupTapToContinue::~LevelWinPopupTapToContinue() {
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
    node->SetLocalScale({Scale, Scale, 1});
    SetAlpha(0.0f);
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, 1.0f, AppearDuration)->SetDelay(AppearDelay);
    tween_->ScaleFromTo(node, Scale, 1.0f, ScaleDuration)
        ->SetDelay(AppearDelay)
        ->SetRepeat(-1, RepeatType::Yoyo)
        ->SetEase(EaseType::SineInOut);
}

void LevelWinPopupTapToContinue::Disappear() {
    engine::Text* text = tmp_.Peek();
    if (!text) return;
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->AlphaTo(text, 0.0f, DisappearDuration);
}

void LevelWinPopupTapToContinue::DisappearFast() {
    SetAlpha(0.0f);
}

void LevelWinPopupTapToContinue::Stop() {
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
    if (!tween_) tween_ = KivTween::Create(KivTweenGroup::Default);
    tween_->Reset(nullptr);
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, 1.0f, FadeDuration);
    tween_->RotateFromTo(node, 0.0f, -359.0f, GlowRotate360Duration)->SetRepeat(-1, RepeatType::Loop);
    tween_->ScaleFromTo(node, GlowScaleFrom, GlowScaleTo, GlowScaleDuration)
        ->SetRepeat(-1, RepeatType::Yoyo)
        ->SetEase(EaseType::SineInOut);
}

void RewardItemGlow::StopRotation() {
    if (!tween_) return;
    // The turning and breathing go on under the fade; only the fade is added.
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 1.0f, 0.0f, FadeDuration);
    tween_->DoAfter({this, &RewardItemGlow::OnStopped}, FadeDuration);
}

void RewardItemGlow::OnStopped() {
    Clear();
}

void RewardItemGlow::Clear() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void RewardItemGlow::SetAlpha(float alpha) {
    if (auto* image = image_.Peek()) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void RewardItemGlow::ResetScale() {
    if (auto* node = game_object_.Peek()) node->SetLocalScale({1, 1, 1});
}

// A reward item on its own.

RewardPopupItem::RewardPopupItem() = default;

RewardPopupItem::~RewardPopupItem() {
    Clear();
}

std::unique_ptr<RewardPopupItem> RewardPopupItem::Create(const RewardItem* reward_item, engine::Node* parent) {
    engine::Node* node = ui_res::Instantiate(PrefabName, parent);
    if (!node) return nullptr;
    std::unique_ptr<RewardPopupItem> item(new RewardPopupItem());
    item->Init(node);
    item->Update(reward_item);
    return item;
}

void RewardPopupItem::Init(engine::Node* node) {
    game_object_ = node;
    canvas_group_ = node->GetComponent<engine::CanvasGroup>();
    if (!canvas_group_) canvas_group_ = node->AddComponent<engine::CanvasGroup>();
    engine::Node* icon = DirectChild(node, "Icon");
    icon_ = icon ? icon->GetComponent<engine::Image>() : nullptr;
    count_text_ = FindLabel(DirectChild(node, "Count"));
    take_effect_ = DirectChild(node, "TakeEffect");
    if (engine::Node* glow = DirectChild(node, "Glow")) glow_ = std::make_unique<RewardItemGlow>(glow);
    ui_res::ReplaceImages(node);
}

void RewardPopupItem::Update(const RewardItem* reward_item) {
    reward_ = reward_item;
    SetAlpha(0.0f);
    if (!reward_item) return;
    if (auto* icon = icon_.Peek()) icon->SetSprite(ui_res::FindSprite(reward_item->GetIconTexture()));
    SetLabel(count_text_.Peek(), reward_item->GetIconText());
}

void RewardPopupItem::SetAlpha(float alpha) {
    if (auto* group = canvas_group_.Peek()) group->SetAlpha(alpha);
}

float RewardPopupItem::Alpha() const {
    auto* group = canvas_group_.Peek();
    return group ? group->Alpha() : 0.0f;
}

void RewardPopupItem::PlayAppearEffect() {
    if (glow_) glow_->StartRotation();
    if (!tween_) tween_ = KivTween::Create(KivTweenGroup::Default);
    tween_->Reset({this, [this] {
                       if (tween_) tween_->Kill();
                       tween_ = nullptr;
                   }});
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, 1.0f, EffectDuration);
    if (auto* node = game_object_.Peek())
        tween_->ScaleFromTo(node, AppearScaleFrom, 1.0f, EffectDuration)->SetEase(EaseType::BackOut);
}

void RewardPopupItem::PlayTakeEffect() {
    if (glow_) glow_->StopRotation();
    if (auto* take = take_effect_.Peek()) take->SetActive(true);
    if (!tween_) tween_ = KivTween::Create(KivTweenGroup::Default);
    tween_->Reset({this, [this] {
                       if (auto* take = take_effect_.Peek()) take->SetActive(false);
                   }});
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 1.0f, 0.0f, EffectDuration);
}

void RewardPopupItem::Clear() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (glow_) glow_->Clear();
    SetAlpha(0.0f);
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

engine::Node* RewardPopupItem::GameObject() const {
    return game_object_.Peek();
}

engine::Node* RewardPopupItem::TakeEffect() const {
    return take_effect_.Peek();
}

engine::Text* RewardPopupItem::CountText() const {
    return count_text_.Peek();
}

engine::Image* RewardPopupItem::Icon() const {
    return icon_.Peek();
}

} // namespace peaks
