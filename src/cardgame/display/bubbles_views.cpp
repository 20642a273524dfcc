/*
 * Implements the bubbles of the scene and the two card views that show bubbles or a fan with
 * lamps. A tap runs through BubbleView::OnClick, which tells the listeners and then destroys the
 * view; the kill at the end of that animation leads to Clear, which readies the view for its next
 * use. A coin bubble keeps its coin's flight and its own burst on one tween, so the order of the
 * calls that reset that tween matters. The fan remembers how many lamps are lit, so that each
 * activation continues the row.
 */
#include "cardgame/display/bubbles_views.h"

#include "cardgame/logic/bubbles_cards.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "engine/animation/animator.h"
#include "engine/input/collider.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"
#include "tween/ease.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"

namespace peaks {

namespace {
constexpr const char* kPopSound = "sc_pop";
constexpr const char* kBubblesInMapSound = "sc_bubbles_in_map";
constexpr const char* kCoinsToBankSound = "sc_coins_to_bank";
constexpr const char* kBubblesFromCardSound = "sc_bubbles_from_card";
constexpr float kHideCoinDuration = 0.4f;

// Silent when the game isn't built, so the views can run without it.
void PlayAppSound(const char* id) {
    if (Game::Built()) Game::Sounds().Play(id);
}

// A trigger that is never taken stays pending (a "Reset" while already at rest), and would pull the
// animator back later; each new trigger clears the others first. Bubbles, and the bubbles on a
// card, know these; a fan's lamp knows only its "Activate".
void Trigger(engine::Animator* animator, const char* name) {
    if (!animator) return;
    for (const char* other : {"Reset", "Appear", "Disappear"}) animator->ResetTrigger(other);
    animator->SetTrigger(name);
}
} // namespace

// ---- bubbles of the scene ----

void BubbleView::Construct() {
    View::Construct();
    engine::Node* node = GetNode();
    if (engine::Node* area = node->Find("InteractiveObject")) {
        Interactive = area->GetComponent<InteractiveObject>();
        // The table's click area switches its collider with it, so a popped bubble takes no tap.
        if (auto* card_area = dynamic_cast<CardInteractiveObject*>(Interactive))
            card_area->Collider = area->GetComponent<engine::Collider2D>();
        if (Interactive) Interactive->OnClickListeners.Add(this, &BubbleView::OnClick);
    }
    SortingGroup = node->GetComponent<engine::SortingGroup>();
    Animator = node->GetComponent<engine::Animator>();
}

void BubbleView::Clear() {
    View::Clear();
    GetNode()->SetLocalScale(glm::vec3(1.0f));
    // Drops the listeners of the last user, or a reused bubble would report to them as well. The
    // listener that Construct added to the click area stays, as it is added only once.
    OnClickListeners.Clear();
    IsActive = false;
    Velocity = glm::vec3(0.0f);
    // Undoes the disabling in OnClick; without it a reused bubble would take no taps.
    if (Interactive) Interactive->SetDisabled(false);
}

void BubbleView::MoveToDepth(int depth) {
    if (SortingGroup) SortingGroup->SetSortingOrder(depth);
}

void BubbleView::PlayIdleAnim() {
    Trigger(Animator, "Appear");
}

void BubbleView::PlayDestroyAnim(engine::Callback<void()> on_complete, float delay) {
    // Drops the view's running tracks, so only the burst and its callback are left. CoinBubbleView
    // overrides this method to keep them.
    Tween()->Reset(nullptr);
    Tween()->DoAfter({this, [this]() { Trigger(Animator, "Disappear"); }}, delay);
    Tween()->DoAfter(std::move(on_complete), delay + DestroyDuration);
}

void BubbleView::Destroy() {
    PlayAppSound(kPopSound);
    PlayDestroyAnim({this, &View::Kill}, 0.0f);
}

// IsActive is cleared first so that a second tap is ignored. Listeners run before Destroy because
// for a coin bubble they call MoveCoin, whose reset would wipe out a kill already scheduled.
void BubbleView::OnClick() {
    if (!IsActive || IsDead()) return;
    IsActive = false;
    OnClickListeners.Invoke(this);
    if (Interactive) Interactive->SetDisabled(true);
    Destroy();
}

void CoinBubbleView::Construct() {
    BubbleView::Construct();
    if (engine::Node* coin = GetNode()->Find("Coin")) {
        CoinParticles = coin->GetComponent<engine::ParticleSystem>();
        // Remembered because the flight moves the coin away; Clear puts it back here.
        CoinLocalPos = coin->LocalPosition();
        coin_ = coin;
    }
}

void CoinBubbleView::Clear() {
    // A coin on its way to the vault arrives, however the bubble ends.
    if (coin_arrival_) {
        // Moved out and emptied before the call, so the arrival is reported once, even if it leads
        // back into this view.
        auto arrival = std::move(coin_arrival_);
        coin_arrival_ = nullptr;
        arrival();
    }
    BubbleView::Clear();
    if (CoinParticles) CoinParticles->Stop();
    // A separate flag is needed, as coin_arrival_ is already empty after a normal landing. Bubbles
    // that were never popped make no sound here.
    if (coin_sent_) PlayAppSound(kCoinsToBankSound);
    coin_sent_ = false;
    if (coin_) {
        coin_->SetLocalScale(glm::vec3(1.0f));
        coin_->SetLocalPosition(CoinLocalPos);
    }
}

void CoinBubbleView::PlayDestroyAnim(engine::Callback<void()> on_complete, float delay) {
    // The coin may be flying: its tracks stay.
    Tween()->DoAfter({this, [this]() { Trigger(Animator, "Disappear"); }}, delay);
    // Waits for the whole flight, since killing the view earlier would reset the coin in mid-air.
    Tween()->DoAfter(std::move(on_complete), delay + CoinMoveDuration);
}

void CoinBubbleView::StartCoin() {
    if (CoinParticles) CoinParticles->Play();
    PlayAppSound(kBubblesInMapSound);
}

void CoinBubbleView::MoveCoin(const glm::vec3& target, engine::Callback<void()> on_complete) {
    Tween()->Reset(nullptr);
    coin_arrival_ = std::move(on_complete);
    coin_sent_ = true;
    if (coin_) {
        const glm::vec3 from = coin_->WorldPosition();
        const glm::vec3 to(target.x, target.y, 0.0f);
        // The coin sets off sideways and then turns towards the vault's height: from (1, -2) to
        // (4, 5) the control point is (4, -2).
        const glm::vec3 control(target.x, from.y, 0.0f);
        Tween()->MoveBezierGlobal(coin_, from, control, to, CoinMoveDuration)->SetEase(EaseType::SineIn);
        Tween()->ScaleFromTo3(coin_, glm::vec3(1.0f), CoinEndScale, CoinMoveDuration)->SetEase(EaseType::SineIn);
    }
    // Stands outside the test for the coin node, so the arrival is reported even when there is no
    // coin to show.
    Tween()->DoAfter({this, &CoinBubbleView::OnCoinArrived}, CoinMoveDuration);
}

// Does nothing when Clear has already delivered the arrival.
void CoinBubbleView::OnCoinArrived() {
    auto arrival = std::move(coin_arrival_);
    coin_arrival_ = nullptr;
    if (arrival) arrival();
}

// Resets the tween, so it must be called before Destroy, never after it.
void CoinBubbleView::HideCoin() {
    Tween()->Reset(nullptr);
    if (coin_)
        Tween()->ScaleFromTo3(coin_, glm::vec3(1.0f), glm::vec3(0.0f), kHideCoinDuration)->SetEase(EaseType::BackIn);
}

// ---- bubbles card ----

void BubblesCardView::Construct() {
    CardView::Construct();
    if (engine::Node* bubbles = GetNode()->Find("Bubbles")) BubblesAnimator = bubbles->GetComponent<engine::Animator>();
}

void BubblesCardView::UpdateView() {
    CardView::UpdateView();
    auto* card = dynamic_cast<BubblesCard*>(GetCard());
    // The bubbles are hidden only when the card is a bubbles card whose bubbles are gone; with any
    // other card, or none, they show.
    if (engine::Node* bubbles = GetNode()->Find("Bubbles")) bubbles->SetActive(!card || card->BubblesActive);
    Trigger(BubblesAnimator, "Reset");
}

void BubblesCardView::PlayDisappearAnim() {
    Trigger(BubblesAnimator, "Disappear");
}

void BubblesCardView::PlayAppearAnim() {
    PlaySound(kBubblesFromCardSound);
    Trigger(BubblesAnimator, "Appear");
}

// ---- bubbles fan ----

void BubblesFanCardView::Construct() {
    CardView::Construct();
    engine::Node* node = GetNode();
    if (engine::Node* fan = node->Find("Fan/FanAnimator")) FanAnimator = fan->GetComponent<engine::Animator>();
    LampsContainer = node->Find("Fan/LampsContainer");
    LampAnimators.clear();
    if (LampsContainer) {
        LampsContainerStartPos = LampsContainer->LocalPosition();
        // Each child gets an entry, with or without an animator, so that a lamp's index is the
        // same in both lists; ActivateLamps tests for null.
        for (size_t i = 0; i < LampsContainer->ChildCount(); ++i)
            LampAnimators.push_back(LampsContainer->Child(i)->GetComponent<engine::Animator>());
    }
}

void BubblesFanCardView::Clear() {
    CardView::Clear();
    VisibleLamps = 0;
    LampsActivated = 0;
    HasSetVisibleLamps = false;
}

void BubblesFanCardView::UpdateView() {
    CardView::UpdateView();
    // The row is laid out once per use, on the first update with a fan card; later updates leave
    // it alone until Clear resets the flag.
    if (HasSetVisibleLamps || !LampsContainer) return;
    auto* fan = dynamic_cast<BubblesFanCard*>(GetCard());
    if (!fan) return;
    HasSetVisibleLamps = true;
    VisibleLamps = fan->BubblesCount();
    // The row is centred over the fan.
    const float x = static_cast<float>(1 - VisibleLamps) * LampXInterval * 0.5f;
    LampsContainer->SetLocalPosition({x, LampsContainerStartPos.y, LampsContainerStartPos.z});
    for (size_t i = 0; i < LampsContainer->ChildCount(); ++i)
        LampsContainer->Child(i)->SetActive(static_cast<int>(i) < VisibleLamps);
}

// Continues after the lamps already lit: with 3 lit, a count of 2 lights lamps 3 and 4, the second
// one LampInterval later. Indices beyond the row are skipped.
void BubblesFanCardView::ActivateLamps(int count) {
    for (int k = 0; k < count; ++k) {
        const int lamp = LampsActivated + k;
        if (lamp < 0 || lamp >= static_cast<int>(LampAnimators.size())) continue;
        engine::Animator* animator = LampAnimators[static_cast<size_t>(lamp)];
        Tween()->DoAfter({this,
                          [animator]() {
                              if (animator) animator->SetTrigger("Activate");
                          }},
                         static_cast<float>(k) * LampInterval + LampDelay);
    }
    // Raised at once, not when the lamps light, so a second call during the delay goes on with the
    // next lamps.
    LampsActivated += count;
}

} // namespace peaks
