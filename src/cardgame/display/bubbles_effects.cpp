/*
 * Runs the bubble scene and the short steps of the bubbles card and the fan. Start collects spawn
 * points, takes the pointer, creates the bubbles and schedules their appearance, timeouts and the
 * force loop on the effect's tween. A tap comes back through OnCoinBubblePop, which sends the coin
 * off; the last coin popped starts EndScene, which returns the pointer and bursts the rest.
 * Completion needs both an ended scene and no coin in flight, and TryComplete checks the two. The
 * pointer hold is shared by all running scenes through file-level state, so each TakeInput must be
 * matched by one effective UnlockInput.
 */
#include "cardgame/display/bubbles_effects.h"

#include <algorithm>
#include <cmath>

#include "cardgame/display/bubbles_views.h"
#include "cardgame/display/card_motion.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/system/frame_time.h"
#include "tween/ease.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr int kBubblesDepth = 200;
constexpr float kSpawnRadius = 0.5f;
constexpr float kCoinScaleMin = 0.7f;
constexpr float kCoinScaleMax = 1.2f;
constexpr float kCoinGrowTime = 0.6f;
constexpr float kEmptyScaleMin = 0.2f;
constexpr float kEmptyScaleMax = 1.3f;
constexpr float kEmptyGrowTime = 0.45f;
constexpr float kEmptyLifeMin = 0.6f;
constexpr float kEmptyLifeMax = 3.0f;
constexpr float kPushAwayForce = 2.0f;
constexpr float kPushAwayDistFrom = 9.0f;
constexpr float kPushAwayDistTo = 4.0f;
constexpr float kPushAwayDistTime = 1.5f;
// The pull and push limits are compared with Q, a squared measure, not with a distance: 25 is
// reached 5 units above the centre, but only about 7.9 units to its side.
constexpr float kPullInner = 0.5f;
constexpr float kPullOuter = 25.0f;
constexpr float kPushInner = 0.75f;
constexpr float kVaultScale = 10.0f;
// The pointer layer of the bubbles: while the scene runs only it takes taps.
constexpr uint32_t kBubblesLayerBit = 1u << BubblesEffect::BubblesLayer;

// Eases from 0 at a to 1 at b, flat at both ends and clamped outside; halfway gives 0.25 * 2 =
// 0.5. a and b must differ, or the division breaks down.
float SmoothStep(float x, float a, float b) {
    const float c = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return c * c * (3.0f - 2.0f * c);
}

// A wide ellipse: bubbles spread sideways more than up and down.
float Q(const glm::vec3& v) {
    return 0.4f * v.x * v.x + v.y * v.y;
}

// A zero vector stays zero instead of becoming NaN, so a bubble exactly at the centre, or two at
// the same spot, get no force from it.
glm::vec3 Normalised(const glm::vec3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

// Clears all three triggers before setting one, so that an untaken earlier trigger can't fire
// after it. The animator must not be null; callers test it.
void FanTrigger(engine::Animator* animator, const char* name) {
    for (const char* other : {"Reset", "Activate", "FakeMatch"}) animator->ResetTrigger(other);
    animator->SetTrigger(name);
}

IUIBridge* UI(FieldView* view) {
    ISolitaireBridge* bridge = view ? view->Bridge() : nullptr;
    return bridge ? bridge->UIBridge() : nullptr;
}

// The scenes that hold the pointer now, and the mask the first of them found.
int scenes_holding_input = 0;
uint32_t saved_layer_mask = ~0u;
} // namespace

int BubblesEffect::ScenesHoldingInput() {
    return scenes_holding_input;
}

// Marks this scene as a holder even when there is no UI bridge, so that the count stays balanced
// with UnlockInput.
void BubblesEffect::TakeInput() {
    IUIBridge* ui = UI(GetFieldView());
    UnlockedInput = false;
    holds_input_ = true;
    // Overlapping scenes (bubbles under a key and under its lock) share one hold: the first saves
    // the mask, and only the last to end puts it back.
    if (scenes_holding_input++ == 0) saved_layer_mask = ui ? ui->GetPhysicsRaycasterLayerMask() : ~0u;
    OldLayerMask = saved_layer_mask;
    if (ui) {
        ui->SetPhysicsRaycasterLayerMask(kBubblesLayerBit);
        ui->SetEnabledGraphicRaycaster(false);
    }
}

// Works once per TakeInput: EndScene and Clear both call it, and a second call must not take away
// the hold of another scene. With two scenes running, the first to end lowers the count from 2 to
// 1 and leaves the mask alone; the second reaches 0 and restores it.
void BubblesEffect::UnlockInput() {
    if (UnlockedInput || !holds_input_) return;
    UnlockedInput = true;
    holds_input_ = false;
    if (--scenes_holding_input > 0) return;
    scenes_holding_input = 0;
    if (IUIBridge* ui = UI(GetFieldView())) {
        ui->SetPhysicsRaycasterLayerMask(saved_layer_mask);
        ui->SetEnabledGraphicRaycaster(true);
    }
}

void BubblesEffect::Start(const std::vector<Card*>& bubbles_cards, int32_t bubbles_with_coins, int32_t empty_bubbles) {
    ++run_;
    FieldViews* views = GetFieldView()->Views();
    std::vector<glm::vec3> spawns;
    for (Card* card : bubbles_cards) {
        // Only open, living cards that lie on the board and have a view can give off bubbles.
        if (card->IsDead() || !card->IsOpen() || card->State != CardState::OnBoard || !views->Has(card->Id)) continue;
        glm::vec3 at = views->Get(card->Id)->GetNode()->WorldPosition();
        // Keeps the scene in the plane z = 0, where the centre lies, so the forces never move a
        // bubble in depth.
        at.z = 0.0f;
        spawns.push_back(at);
    }

    TakeInput();
    OnEffectStartedListeners.Invoke();
    Tween()->Reset({this, &BubblesEffect::OnTweenEnd});
    if (spawns.empty()) {
        // Nothing to rise from: the scene is over before it began.
        Tween()->Reset(nullptr);
        Complete();
        return;
    }

    engine::RandomSource& random = engine::Services::Random();
    const float start = StartDelay;
    auto place = [&](BubbleView* view, int i, float scale) {
        view->MoveToDepth(kBubblesDepth);
        view->PlayIdleAnim();
        // Until its appearance callback sets this, the bubble ignores taps and takes no part in
        // the forces.
        view->IsActive = false;
        view->GetNode()->SetLocalScale(StartScale);
        const float angle = random.Range(0.0f, 6.2831853f);
        // The square root spreads the points evenly over the disc: a draw of 0.25 gives radius
        // 0.25, and that inner disc holds a quarter of the whole area. Without it they would crowd
        // in the middle.
        const float radius = kSpawnRadius * std::sqrt(random.Range(0.0f, 1.0f));
        const glm::vec3 offset(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
        // Bubbles take the cards in turn: with three spawn points, bubble 4 starts at point 1. The
        // early return above keeps the modulus from being zero.
        view->GetNode()->SetWorldPosition(spawns[static_cast<size_t>(i) % spawns.size()] + offset);
        view->Scale = glm::vec3(scale, scale, 1.0f);
        Bubbles.push_back(view);
    };

    coins_left_ = 0;
    for (int i = 0; i < bubbles_with_coins; ++i) {
        auto* view = views->Create<CoinBubbleView>(ViewType::CoinBubbleView);
        if (!view) continue;
        const float s = random.Range(kCoinScaleMin, kCoinScaleMax);
        place(view, i, s);
        // Counts created views, not requested ones, so a failed Create can't leave the scene
        // waiting for a coin that doesn't exist.
        ++coins_left_;
        view->OnClickListeners.Add(this, &BubblesEffect::OnCoinBubblePop);
        // The callbacks below run later, so they keep the id beside the pointer and let Owns check
        // both.
        const int id = view->Id();
        const float appear = static_cast<float>(i) * BubbleSpawnDelay + start;
        Tween()->DoAfter({this,
                          [this, view, id]() {
                              if (!Owns(view, id)) return;
                              view->IsActive = true;
                              view->StartCoin();
                          }},
                         appear);
        Tween()
            ->ScaleFromTo3(view->GetNode(), StartScale, view->Scale, kCoinGrowTime)
            ->SetDelay(appear)
            ->SetEase(EaseType::SineIn);
        Tween()->DoAfter({this,
                          [this, view, id]() {
                              // A popped bubble is still alive while its coin flies, but no longer
                              // active; without this test it would be taken off coins_left_ a
                              // second time.
                              if (Owns(view, id) && view->IsActive) OnCoinBubbleTimeout(view);
                          }},
                         static_cast<float>(i) * CoinBubbleDeathInterval + CoinBubbleLifetime + start);
    }
    for (int i = 0; i < empty_bubbles; ++i) {
        auto* view = views->Create<BubbleView>(ViewType::EmptyBubbleView);
        if (!view) continue;
        const float s = random.Range(kEmptyScaleMin, kEmptyScaleMax);
        place(view, i, s);
        const int id = view->Id();
        const float appear = static_cast<float>(i) * BubbleSpawnDelay + start;
        Tween()->DoAfter({this,
                          [this, view, id]() {
                              if (Owns(view, id)) view->IsActive = true;
                          }},
                         appear);
        Tween()
            ->ScaleFromTo3(view->GetNode(), StartScale, view->Scale, kEmptyGrowTime)
            ->SetDelay(appear)
            ->SetEase(EaseType::SineIn);
        const float life = random.Range(kEmptyLifeMin, kEmptyLifeMax);
        Tween()->DoAfter({this,
                          [this, view, id]() {
                              if (Owns(view, id)) DestroyBubble(view);
                          }},
                         appear + life);
    }

    CenterAttractionForce = CenterAttractionForceTarget;
    PushAwayForce = kPushAwayForce;
    Tween()
        ->FromTo({this, [this](float v) { PushAwayDist = v; }}, kPushAwayDistFrom, kPushAwayDistTo, kPushAwayDistTime)
        ->SetDelay(start);
    // Outlasts the last coin's timeout by one interval. With 10 coins the forces run for 4.0 s
    // from 0.15 to 4.15, while coin 9 times out at 0.9 + 3.0 + 0.15 = 4.05.
    const float forces_time = static_cast<float>(bubbles_with_coins) * CoinBubbleDeathInterval + CoinBubbleLifetime;
    Tween()->DoFunc({this, &BubblesEffect::OnFrame}, forces_time)->SetDelay(start);
    // With no coin bubble there is no pop to start the end, so it starts here and the pointer goes
    // back at once.
    if (coins_left_ == 0) EndScene();
}

bool BubblesEffect::Owns(const BubbleView* view, int id) const {
    return view && !view->IsDead() && view->Id() == id;
}

void BubblesEffect::OnFrame() {
    ForceStep(engine::FrameTime::Delta());
}

// Velocity is computed afresh in each step from the centre's pull and the pushes of the other
// bubbles; nothing carries over as momentum. At (5, 0, 0) Q is 10, SmoothStep gives about 0.33,
// and the pull is about 0.67 units per second.
void BubblesEffect::ForceStep(float dt) {
    std::vector<BubbleView*> moving;
    for (BubbleView* view : Bubbles)
        if (!view->IsDead() && view->IsActive) moving.push_back(view);
    // All forces are taken from the positions at the start of the step, and bubbles move only in
    // the last loop, so the result doesn't depend on their order in the list.
    std::vector<glm::vec3> at;
    at.reserve(moving.size());
    for (BubbleView* view : moving) {
        const glm::vec3 p = view->GetNode()->WorldPosition();
        at.push_back(p);
        const glm::vec3 v = Center - p;
        // Bubbles near the middle feel no pull.
        view->Velocity = Normalised(v) * CenterAttractionForce * SmoothStep(Q(v), kPullInner, kPullOuter);
    }
    for (size_t a = 0; a < moving.size(); ++a) {
        for (size_t b = a + 1; b < moving.size(); ++b) {
            const glm::vec3 d = at[b] - at[a];
            // The smaller bubble sets the strength, full up to Q = 0.75 and gone at PushAwayDist:
            // sizes 0.7 and 1.2 push with at most 0.7 * 2 = 1.4. Each pair is visited once and
            // pushed equally in opposite directions.
            const float f = std::min(moving[a]->Scale.x, moving[b]->Scale.x) * PushAwayForce *
                            (1.0f - SmoothStep(Q(d), kPushInner, PushAwayDist));
            const glm::vec3 push = Normalised(d) * f;
            moving[b]->Velocity += push;
            moving[a]->Velocity -= push;
        }
    }
    for (size_t i = 0; i < moving.size(); ++i) moving[i]->GetNode()->SetWorldPosition(at[i] + moving[i]->Velocity * dt);
}

// Called from the bubble's OnClick after it has gone inactive and before it is destroyed, so
// EndScene below skips it.
void BubblesEffect::OnCoinBubblePop(BubbleView* view) {
    auto* coin = dynamic_cast<CoinBubbleView*>(view);
    if (!coin) return;
    --coins_left_;
    // Without a UI bridge the coin flies to the origin, but still arrives and is counted.
    glm::vec3 vault(0.0f);
    if (IUIBridge* ui = UI(GetFieldView())) vault = ui->GetVaultPosition();
    ++coins_flying_;
    // The coin may land after this effect was cleared and started again; comparing the run number
    // keeps it from paying into the later scene.
    const int run = run_;
    coin->MoveCoin(vault * kVaultScale, {this, [this, run]() {
                                             if (run == run_ && !IsDead()) OnCoinArrived();
                                         }});
    if (coins_left_ <= 0) EndScene();
}

// Doesn't start EndScene, unlike a pop; when the last coin times out, the end is left to
// OnTweenEnd.
void BubblesEffect::OnCoinBubbleTimeout(BubbleView* view) {
    // A coin bubble that floats away unpopped pays nothing.
    --coins_left_;
    DestroyBubble(view);
}

void BubblesEffect::OnCoinArrived() {
    --coins_flying_;
    if (IUIBridge* ui = UI(GetFieldView())) ui->PlayPulseEffectOnVault();
    // Listeners are told before TryComplete because Clear drops them, and the last coin must still
    // be paid.
    OnCoinBubblePopListeners.Invoke();
    TryComplete();
}

// Safe to request twice, as a bubble can have both a life timer and a burst from EndScene: the
// first call makes it inactive and the second returns.
void BubblesEffect::DestroyBubble(BubbleView* view) {
    if (!view || view->IsDead() || !view->IsActive) return;
    view->IsActive = false;
    // Must come before Destroy: HideCoin resets the view's tween and would otherwise drop the kill
    // that Destroy schedules there.
    if (auto* coin = dynamic_cast<CoinBubbleView*>(view)) coin->HideCoin();
    view->Destroy();
}

// Every coin is popped: the taps go back to the cards and what still floats bursts, one after
// another.
void BubblesEffect::EndScene() {
    if (ending_) return;
    ending_ = true;
    UnlockInput();
    float last = 0.0f;
    int k = 0;
    for (BubbleView* view : Bubbles) {
        if (view->IsDead() || !view->IsActive) continue;
        last = static_cast<float>(k++) * CoinBubbleDeathInterval;
        const int id = view->Id();
        Tween()->DoAfter({this,
                          [this, view, id]() {
                              if (Owns(view, id)) DestroyBubble(view);
                          }},
                         last);
    }
    // Waits for the last burst: five bubbles burst at 0 to 0.4 s, so the end is reached at 0.6 s.
    // With none left it is EndDelay alone.
    Tween()->DoAfter({this, &BubblesEffect::OnEndReached}, last + EndDelay);
}

void BubblesEffect::OnEndReached() {
    ended_ = true;
    TryComplete();
}

// Callback given to the tween in Start; it covers scenes in which the last coin was never popped.
void BubblesEffect::OnTweenEnd() {
    ended_ = true;
    TryComplete();
}

// Coins pay only when they land, so the scene lasts until the last one has.
void BubblesEffect::TryComplete() {
    if (IsDead() || !ended_ || coins_flying_ > 0) return;
    Complete();
}

void BubblesEffect::Clear() {
    // Gives the pointer back when the effect is cleared before EndScene ran; after EndScene it
    // does nothing.
    UnlockInput();
    UnlockedInput = false;
    for (BubbleView* view : Bubbles)
        if (!view->IsDead() && view->IsActive) view->Kill();
    Bubbles.clear();
    OnCoinBubblePopListeners.Clear();
    OnEffectStartedListeners.Clear();
    coins_flying_ = 0;
    coins_left_ = 0;
    ending_ = false;
    ended_ = false;
    // Makes coins still in flight stale: popped bubbles are inactive and were not killed above, so
    // their arrival can come after this.
    ++run_;
    Effect::Clear();
}

// ---- bubbles card ----

void BubblesCardEffect::StartDisappear(Card* card) {
    auto* view = GetFieldView()->Views()->Get<BubblesCardView>(card->Id);
    // The tween holds nothing but the short delay, so the effect doesn't wait for the burst
    // animation it triggers.
    Tween()->Reset({this, &Effect::Complete});
    Tween()->DoAfter({view, [view]() { view->PlayDisappearAnim(); }}, DisappearDelay);
}

// ---- bubbles fan ----

void BubblesFanEffect::StartAppear(Card* card) {
    View = GetFieldView()->Views()->Get<BubblesFanCardView>(card->Id);
    if (View && View->FanAnimator) FanTrigger(View->FanAnimator, "Reset");
    Complete();
}

// Completes at once; the lamps light up on the card view's own tween and need no running effect.
void BubblesFanEffect::StartActivate(Card* card, int32_t lamps_activated) {
    View = GetFieldView()->Views()->Get<BubblesFanCardView>(card->Id);
    if (View) {
        if (View->FanAnimator) FanTrigger(View->FanAnimator, "Activate");
        View->ActivateLamps(lamps_activated);
    }
    PlaySound(FanSound);
    Complete();
}

void BubblesFanEffect::StartDestroy(Card* card, int32_t lamps_activated) {
    View = GetFieldView()->Views()->Get<BubblesFanCardView>(card->Id);
    Tween()->Reset({this, &Effect::Complete});
    if (!View) {
        Complete();
        return;
    }
    // The callback holds its own copy because Clear sets the View member to null.
    BubblesFanCardView* view = View;
    Tween()->DoAfter({view,
                      [view, lamps_activated]() {
                          if (view->FanAnimator) FanTrigger(view->FanAnimator, "Activate");
                          view->ActivateLamps(lamps_activated);
                      }},
                     DestroyLampsDelay);
    PlaySound(FanSound);
    // Each lamp to light puts the spin off by one more LampInterval, so a longer row has time to
    // light before the card leaves.
    const float delay = static_cast<float>(lamps_activated) * BubblesFanCardView::LampInterval + DestroySpinDelay;
    CardSpinAndDestroyHelper::Start(Tween(), view, delay, card->StartingRotation, 0.0f);
}

void BubblesFanEffect::StartFakeMatch(Card* card) {
    View = GetFieldView()->Views()->Get<BubblesFanCardView>(card->Id);
    if (View && View->FanAnimator) FanTrigger(View->FanAnimator, "FakeMatch");
    Complete();
}

void BubblesFanEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

} // namespace peaks
