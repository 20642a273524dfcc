/*
 * Dissolves cards into gold, sweeps a shine over them and sends off their trail. TextureSwapper
 * feeds the dissolve material; GoldCardView drives one swapper for the face and one for the back,
 * and uses a single tween_ for both the dissolve and the idle shine, so starting one replaces the
 * other. GoldCardCreateEffect waits on its own tween, then hands over to the view, whose finished
 * dissolve completes the effect. GoldCardHighlightEffect merely starts the shine.
 */
#include "cardgame/display/gold_card_view.h"

#include <cmath>

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/particle_views.h"
#include "cardgame/logic/card.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr float kPi = 3.14159265f;
// The shine is a band of light that runs past the card's edges; it shows only over the middle.
constexpr float kShinePeak = 3.0f;

glm::vec4 Corner(const engine::SpritePtr& sprite) {
    // The third UV point (u1, v1) of the sprite's quad; zero without a sprite.
    return sprite ? glm::vec4(sprite->uv.z, sprite->uv.w, 0, 0) : glm::vec4(0);
}

void SetShineAlpha(engine::Node* node, float t) {
    if (!node) return;
    if (auto* sprite = node->GetComponent<engine::SpriteRenderer>()) {
        engine::Color c = sprite->GetColor();
        // The cube narrows the flash: t of 0.25 gives about 0.35, 0.5 gives 1, and both ends give
        // practically 0. The exponent has to stay a whole number, because kPi as a float lies just
        // above pi, so the sine at t = 1 is slightly negative and a fractional power of it would
        // be NaN.
        c.a = std::pow(std::sin(kPi * t), kShinePeak);
        sprite->SetColor(c);
    }
}
} // namespace

// ---- texture swapper ----

void TextureSwapper::Awake() {
    Sprite = GetNode()->GetComponent<engine::SpriteRenderer>();
    if (!Sprite) return;
    Sprite->SetMaterial(engine::DefaultMaterial(engine::ShaderKind::Dissolve));
    SetTextures();
}

void TextureSwapper::SetTextures() {
    if (!Sprite) return;
    // Each offset is the distance between the same corner of two quads in the atlas: 0.75 for this
    // sprite and 0.5 for the mask give 0.25. One shift can match whole pictures only if they have
    // equal size and orientation there.
    const glm::vec4 own = Sprite->GetSprite() ? Corner(Sprite->GetSprite()) : glm::vec4(0);
    const glm::vec4 noise = Corner(NoiseSprite), target = Corner(TargetSprite);
    auto& properties = Sprite->Properties();
    // A missing picture gets a zero offset, not the renderer's own corner minus nothing.
    properties.SetVector(NoiseOffsetProperty, NoiseSprite ? own - noise : glm::vec4(0));
    properties.SetVector(NewOffsetProperty, TargetSprite ? own - target : glm::vec4(0));
    if (NoiseSprite) properties.SetTexture("_NoiseTex", NoiseSprite->texture);
    if (TargetSprite) properties.SetTexture("_NewTex", TargetSprite->texture);
    // Carries over a progress that was set before the renderer was found.
    properties.SetFloat(ProgressProperty, Progress);
}

void TextureSwapper::Update(float) {
    // Progress is a public field, so a value written to it directly, without SetProgress, reaches
    // the material here.
    if (Sprite) Sprite->Properties().SetFloat(ProgressProperty, Progress);
}

void TextureSwapper::SetProgress(float progress) {
    Progress = progress;
    if (Sprite) Sprite->Properties().SetFloat(ProgressProperty, progress);
}

// ---- view ----

void GoldCardView::Construct() {
    CardView::Construct();
    engine::Node* node = GetNode();
    FaceSwapper = node->GetComponent<TextureSwapper>();
    if (engine::Node* back = node->Find("CardBack")) BackSwapper = back->GetComponent<TextureSwapper>();
    HighlightTransform = node->Find("Highlight");
    HighlightBackTransform = node->Find("HighlightBack");
    SetShineAlpha(HighlightTransform, 0);
    SetShineAlpha(HighlightBackTransform, 0);
}

void GoldCardView::Clear() {
    CardView::Clear();
    SetTextureSwapProgress(0);
    KillTrail();
    // Drops the waiting callback, so a reused view does not report to whoever started its former
    // dissolve.
    on_swap_complete_ = nullptr;
    for (engine::Node* shine : {HighlightTransform, HighlightBackTransform}) {
        if (!shine) continue;
        shine->SetLocalPosition(HighlightStartPos);
        SetShineAlpha(shine, 0);
    }
}

void GoldCardView::SetTextureSwapProgress(float progress) {
    if (FaceSwapper) FaceSwapper->SetProgress(progress);
    if (BackSwapper) BackSwapper->SetProgress(progress);
}

// Runs the dissolve on the side that shows and puts the hidden side at 1 at once, so a later flip
// finds it gold. A view without a card counts as closed, so its back is the side that runs.
void GoldCardView::PlayTextureSwapEffect(engine::Callback<void()> on_complete) {
    on_swap_complete_ = std::move(on_complete);
    const bool open = GetCard() && GetCard()->IsOpen();
    TextureSwapper* running = open ? FaceSwapper : BackSwapper;
    TextureSwapper* jumping = open ? BackSwapper : FaceSwapper;
    if (jumping) jumping->SetProgress(1);
    tween_ = KivTween::Reset(tween_, {this, &GoldCardView::OnSwapComplete});
    if (running) {
        tween_->DoProgress({this, [running](float p) { running->SetProgress(p); }}, SwapDuration);
    } else {
        // Without a swapper there is nothing to animate, but the completion still comes after the
        // same half second.
        tween_->Wait(SwapDuration);
    }
}

void GoldCardView::OnSwapComplete() {
    SetTextureSwapProgress(1);
    PlayIdleAnim();
    // The callback is moved out and the member emptied before the call, because the callback may
    // start another dissolve and store a new one, which must not be wiped afterwards.
    auto done = std::move(on_swap_complete_);
    on_swap_complete_ = nullptr;
    done();
}

// Sweeps both shines from y = 2 to y = -2 in 0.6 seconds while their alpha rises and falls, then
// queues its own next run on the same tween. The loop lasts until something else resets tween_.
void GoldCardView::PlayIdleAnim() {
    tween_ = KivTween::Reset(tween_, nullptr);
    for (engine::Node* shine : {HighlightTransform, HighlightBackTransform}) {
        if (!shine) continue;
        tween_->MoveFromTo3(shine, HighlightStartPos, -HighlightStartPos, HighlightSweepDuration)
            ->SetEase(EaseType::SineInOut);
        tween_->DoProgress({shine, [shine](float t) { SetShineAlpha(shine, t); }}, HighlightSweepDuration);
    }
    ScheduleNextShine();
}

void GoldCardView::ScheduleNextShine() {
    // Each wait is drawn anew, so that gold cards side by side do not shine in step.
    const float wait = engine::Services::Random().Range(MinIdleWait, MaxIdleWait);
    tween_->DoAfter({this, &GoldCardView::PlayIdleAnim}, wait);
}

void GoldCardView::CreateAndFlyTrailView(const glm::vec3& end_pos, engine::Callback<void()> on_fly_complete) {
    KillTrail();
    FieldView* field_view = GetFieldView();
    if (!field_view) return;
    TrailView = field_view->Views()->Create<GoldCardTrailView>(ViewType::GoldCardTrail);
    if (!TrailView) {
        // With no trail to wait for, the flight is reported as finished at once, so the caller's
        // sequence goes on.
        on_fly_complete();
        return;
    }
    TrailView->GetNode()->SetWorldPosition(GetNode()->WorldPosition());
    TrailView->FlyTo(end_pos, std::move(on_fly_complete), {this, &GoldCardView::KillTrail});
}

void GoldCardView::KillTrail() {
    if (!TrailView) return;
    GoldCardTrailView* trail = TrailView;
    // Forgotten before the kill, so a nested call to KillTrail finds nothing left to do.
    TrailView = nullptr;
    if (!trail->IsDead()) trail->Kill();
}

// ---- creation ----

float GoldCardCreateEffect::CalculateDelay(int order) {
    // Order 0 starts after 1.95 seconds and order 3 after 2.25, which makes a row of cards turn to
    // gold one after another.
    return static_cast<float>(order) * CreateDelay + 0.6f + 1.35f;
}

void GoldCardCreateEffect::Start(Card* card, int order) {
    PlaySound(GoldCardAppearSound);
    FieldViews* views = GetFieldView()->Views();
    // Reuses the card's registered view if there is one, since creating a second under the same id
    // throws. A registered view of another class throws as well.
    View = views->Has(card->Id) ? views->Get<GoldCardView>(card->Id) : views->Create<GoldCardView>(card);
    Tween()->Reset(nullptr);
    if (!View) {
        Complete();
        return;
    }
    View->SetTextureSwapProgress(0);
    View->SetPositionOnBoard();
    View->UpdateView();
    Tween()->DoAfter({this, &GoldCardCreateEffect::Swap}, CalculateDelay(order));
}

void GoldCardCreateEffect::Swap() {
    // The view may have died during the delay; completing here keeps the effect from waiting for a
    // dissolve that will not run.
    if (!View || View->IsDead()) {
        Complete();
        return;
    }
    View->PlayTextureSwapEffect({this, &GoldCardCreateEffect::Complete});
}

// Lets go of the view without killing it, as it stays on the board as the card's view.
void GoldCardCreateEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

// ---- shine on opening ----

void GoldCardHighlightEffect::Start(Card* card) {
    FieldViews* views = GetFieldView()->Views();
    View = views->Has(card->Id) ? dynamic_cast<GoldCardView*>(views->Get(card->Id)) : nullptr;
    // The tween holds nothing but the 0.05 second delay, so the effect completes once the shine
    // has been started; the sweep goes on in the view's own tween.
    Tween()->Reset({this, &GoldCardHighlightEffect::Complete});
    Tween()->DoAfter({this, &GoldCardHighlightEffect::Shine}, Delay);
}

void GoldCardHighlightEffect::Shine() {
    if (View && !View->IsDead()) View->PlayIdleAnim();
}

void GoldCardHighlightEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

} // namespace peaks
