/*
 * Drives a coin label by tweening its node's scale and position and its text's alpha. Value holds
 * the number and Scale the resting size that a pulse starts from and returns to. Appear,
 * PlayAwardEffect and AddValueWithEffect all restart the same tween, so a label plays one of them
 * at a time.
 */
#include "cardgame/display/coins_view.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr int kAwardDepth = 200;
constexpr float kAwardPop = 0.2f;
constexpr float kAwardRise = 0.5f;
// The fade starts at 0.3 s and lasts 0.2 s, so it ends together with the 0.5 s rise.
constexpr float kAwardFadeDelay = 0.3f;
constexpr float kAwardFade = 0.2f;
constexpr float kAppear = 0.1f;
const glm::vec3 kAwardLift{0, 2, 0};
} // namespace

void CoinsView::Construct() {
    engine::Node* node = GetNode();
    engine::Node* text = node->Find("Text");
    Text = text ? text->GetComponent<engine::WorldText>() : nullptr;
    engine::Node* particles = node->Find("Particles");
    Particles = particles ? particles->GetComponent<engine::ParticleSystem>() : nullptr;
    SortingGroup = node->GetComponent<engine::SortingGroup>();
    if (!SortingGroup) SortingGroup = node->AddComponent<engine::SortingGroup>();
}

void CoinsView::Clear() {
    View::Clear();
    // An award leaves the text at alpha 0, so the next use needs it restored.
    SetAlpha(1);
    Value = 0;
    // At zero scale the label stays invisible until Appear or PlayAwardEffect grows it.
    GetNode()->SetLocalScale(glm::vec3(0));
    Scale = glm::vec3(1);
}

void CoinsView::MoveToDepth(int depth) {
    if (SortingGroup) SortingGroup->SetSortingOrder(depth);
}

void CoinsView::SetText() {
    if (Text) Text->SetText("+ " + std::to_string(Value));
}

void CoinsView::SetAlpha(float a) {
    if (Text) Text->SetAlpha(a);
}

void CoinsView::AddValue(int value) {
    Value += value;
    SetText();
}

void CoinsView::Appear(const glm::vec3& scale) {
    GetNode()->SetLocalScale(glm::vec3(0));
    Scale = scale;
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->ScaleFromTo3(GetNode(), glm::vec3(0), scale, kAppear)->SetEase(EaseType::BackOut);
}

// The three tracks run side by side, and on_complete belongs to the whole tween, so it waits for
// the rise and the fade.
void CoinsView::PlayAwardEffect(int value, const glm::vec3& start_pos, const glm::vec3& scale,
                                engine::Callback<void()> on_complete) {
    GetNode()->SetLocalScale(glm::vec3(0));
    Value = value;
    SetText();
    MoveToDepth(kAwardDepth);
    Scale = scale;
    tween_ = KivTween::Reset(tween_, std::move(on_complete));
    tween_->ScaleFromTo3(GetNode(), glm::vec3(0), scale, kAwardPop)->SetEase(EaseType::BackOut);
    tween_->MoveFromTo3(GetNode(), start_pos, start_pos + kAwardLift, kAwardRise)->SetEase(EaseType::SineIn);
    tween_->FromTo({this, [this](float a) { SetAlpha(a); }}, 1.0f, 0.0f, kAwardFade)->SetDelay(kAwardFadeDelay);
    GetNode()->SetLocalPosition(start_pos);
}

// Value changes at once but the text only after 0.05 s. SetText reads Value when it runs, so
// adding 5 and then 3 in quick succession ends on the sum.
void CoinsView::AddValueWithEffect(int value) {
    Value += value;
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->ScaleFromTo3(GetNode(), Scale, Scale * EffectScaleFactor, EffectDuration)->SetRepeat(2, RepeatType::Yoyo);
    tween_->DoAfter({this, &CoinsView::SetText}, EffectDuration);
}

} // namespace peaks
