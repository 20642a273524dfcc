/*
 * Connects small effect views to the components on their nodes. Construct finds those components,
 * adding a sorting group to a node that has none, and the depth, glow and sparkle methods then
 * work through the stored pointers. They do nothing while a pointer is null, so Construct must
 * come before them. The gold trail stores no component and flies its node on a tween that it
 * resets for each flight.
 */
#include "cardgame/display/particle_views.h"

#include "cardgame/logic/card.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr float kGoldTrailFade = 0.3f;
constexpr float kGoldTrailDip = 3.0f;

engine::SortingGroup* GroupOf(engine::Node* node) {
    if (!node) return nullptr;
    auto* group = node->GetComponent<engine::SortingGroup>();
    return group ? group : node->AddComponent<engine::SortingGroup>();
}
} // namespace

void DepthOrderedView::Construct() {
    SortingGroup = GroupOf(GetNode());
}

void DepthOrderedView::MoveToDepth(int depth) {
    if (SortingGroup) SortingGroup->SetSortingOrder(depth);
}

void CardCreateParticlesView::Clear() {
    DepthOrderedView::Clear();
    // A scale given to the node during use is undone here, so it does not carry over to the next
    // use.
    GetNode()->SetLocalScale(glm::vec3(1));
}

void CardHighlightView::Construct() {
    engine::Node* glow = GetNode()->Find("Glow");
    Glow = glow ? glow->GetComponent<engine::SpriteRenderer>() : nullptr;
    GlowSortingGroup = GroupOf(glow);
    ParticlesSortingGroup = GroupOf(GetNode()->Find("Particles"));
}

void CardHighlightView::MoveToDepth(int depth) {
    MoveGlowToDepth(depth);
    MoveParticlesToDepth(depth);
}

void CardHighlightView::MoveGlowToDepth(int depth) {
    if (GlowSortingGroup) GlowSortingGroup->SetSortingOrder(depth);
}

void CardHighlightView::MoveParticlesToDepth(int depth) {
    if (ParticlesSortingGroup) ParticlesSortingGroup->SetSortingOrder(depth);
}

// Changes alpha alone. SetColorByCardType writes a whole colour whose alpha is 1, so a
// transparency has to be set after it, or it is lost.
void CardHighlightView::SetGlowTransparency(float a) {
    if (!Glow) return;
    engine::Color color = Glow->GetColor();
    color.a = a;
    Glow->SetColor(color);
}

void CardHighlightView::SetColorByCardType(CardType card_type) {
    if (Glow) Glow->SetColor(card_type == CardType::Joker ? JokerGlowColor : NormalGlowColor);
}

void MagicBallSwapView::Construct() {
    Particles = GetNode()->GetComponent<engine::ParticleSystem>();
}

void MagicBallSwapView::Swap() {
    if (Particles) Particles->Play();
}

void MagicBallSwapView::Stop() {
    if (Particles) Particles->Stop();
}

void GoldCardTrailView::FlyTo(const glm::vec3& to, engine::Callback<void()> on_fly_complete,
                              engine::Callback<void()> on_complete) {
    GetNode()->SetActive(true);
    glm::vec3 p = GetNode()->WorldPosition();
    // The control point lies 3 units under the midpoint: from (0, 0, 0) to (4, 2, 0) it is (2, -2,
    // 0).
    glm::vec3 mid = (p + to) * 0.5f - glm::vec3(0, kGoldTrailDip, 0);
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->MoveBezierGlobal(GetNode(), p, mid, to, FlyDuration)->SetEase(EaseType::SineIn);
    if (on_fly_complete) tween_->DoAfter(std::move(on_fly_complete), FlyDuration);
    // The tween itself leaves the node active; Hide turns it off.
    if (on_complete) tween_->DoAfter(std::move(on_complete), FlyDuration + kGoldTrailFade);
}

void GoldCardTrailView::Hide() {
    GetNode()->SetActive(false);
}

} // namespace peaks
