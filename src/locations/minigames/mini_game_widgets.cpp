/*
 * Runs the cards, progress bar, countdown and drag input that the mini-games share. Components
 * look up their child nodes by name when they awake, and absent parts are mostly held as null and
 * skipped. Timed motion is scheduled up front on a tween passed in by the caller, with delays
 * worked out from an order or a count, while ProgressBar and SwipeObject move frame by frame in
 * Update. Coin flights of cards and bar icons both go through MiniGameCard::TrailFlyTo.
 * SwipeObject reports presses to MiniGameSwipeCard, which passes them on to its own listeners.
 * RegisterMiniGameComponentKinds makes the components available to templates by name.
 */
#include "locations/minigames/mini_game_widgets.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "cardgame/display/card_motion.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/table_component_kinds.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card_enums.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/assets/template.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/interfaces_manager.h"
#include "ui/ui_component_kinds.h"

namespace peaks {

namespace {
using table_math::AngleAxis;

float RandomRange(float min, float max) {
    return engine::Services::Random().Range(min, max);
}

constexpr float kBounceScale = 1.2f;
constexpr float kBounceDuration = 0.1f;
constexpr float kBarSlideDuration = 0.6f;
constexpr float kBarHiddenShift = 200;
constexpr float kBarFillInset = 8;
constexpr float kBurstDuration = 1.0f;
constexpr float kIconTrailSag = 0.3f;
constexpr float kCardTrailSag = 3.0f;
constexpr float kTrailHideAfter = 1.0f;
} // namespace

// ---- card ----

const glm::quat MiniGameCard::ClosedRotation = AngleAxis(180, {0, 1, 0});

// Awake only forwards to the virtual OnAwake, so a derived card extends the setup by overriding
// that and calling its base version first.
void MiniGameCard::Awake() {
    OnAwake();
}

void MiniGameCard::OnAwake() {
    engine::Node* node = GetNode();
    interactive_ = level_popups::ComponentAt<InteractiveObject>(node, "InteractiveObject");
    if (interactive_) interactive_->OnClickListeners.Add(this, &MiniGameCard::OnInteractiveClick);
    trail_ = node->Find("Trail");
    sorting_ = node->GetComponent<engine::SortingGroup>();
    sprites_ = node->GetComponentsInChildren<engine::SpriteRenderer>(true);
    // The trail's own picture keeps its look when the card fades.
    if (trail_) {
        for (auto* s : trail_->GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprites_.erase(std::remove(sprites_.begin(), sprites_.end(), s), sprites_.end());
    }
    HideTrail();
}

void MiniGameCard::OnInteractiveClick() {
    OnClickListeners.Invoke(this);
}

void MiniGameCard::ResetRotation(bool closed) {
    GetNode()->SetLocalRotation(closed ? ClosedRotation : OpenRotation);
    IsOpen = !closed;
}

// IsOpen changes at once, before the card has turned, so code that reads it during the flip sees
// the final side. Input is off from the call itself, including the wait of order * 0.025 s (order
// 4 waits 0.1 s).
void MiniGameCard::Flip(KivTween* tween, int order, Action on_complete) {
    IsOpen = !IsOpen;
    DisableInput();
    const float delay = order * FlipDelay;
    tween->DoAfter({this, [] { PlaySound(CardFlipSound); }}, delay);
    glm::quat end{};
    CardFlipHelper::Start(tween, GetNode(), 180, delay,
                          {this,
                           [this, done = std::move(on_complete)]() mutable {
                               // Input comes back before the caller's callback runs, so that
                               // callback can disable it again and have the last word.
                               EnableInput();
                               if (done) done();
                           }},
                          end);
}

void MiniGameCard::EnableInput() {
    if (interactive_) interactive_->SetDisabled(false);
}

void MiniGameCard::DisableInput() {
    if (interactive_) interactive_->SetDisabled(true);
}

void MiniGameCard::PlayDealAnim(KivTween* tween, const glm::vec3& target_pos, int order, float y_angle) {
    engine::Node* node = GetNode();
    const float d = order * DealInterval;
    const bool left = target_pos.x <= 0;
    // The control point lies 4 units beyond the target on its outer side and 1.5 below it, so the
    // card swings outward and comes back. A target at x = 2 gets a control x of 6; x = 0 counts as
    // left and gets -4.
    const glm::vec3 control{target_pos.x + (left ? -4.0f : 4.0f), target_pos.y - 1.5f, -2};
    node->SetWorldPosition(DealStartPos);
    tween->MoveBezierGlobal(node, DealStartPos, control, target_pos, DealDuration)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(d);
    const float roll = left ? -360.0f : 360.0f;
    // This equals the roll's pose at p = 0, so the card already shows the right side while it
    // waits for its delay.
    node->SetLocalRotation(AngleAxis(y_angle, {0, 1, 0}));
    tween
        ->DoProgress({this,
                      [this, roll, y_angle](float p) {
                          // The roll is multiplied on the left, so it spins the already turned
                          // card about its parent's z axis. At p = 1 it is a full circle, which
                          // leaves just y_angle.
                          GetNode()->SetLocalRotation(AngleAxis(roll * p, {0, 0, 1}) * AngleAxis(y_angle, {0, 1, 0}));
                      }},
                     DealDuration)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(d);
    // The small scale is set now rather than at landing: the card flies at 0.9 and grows to 1 when
    // it touches down.
    node->SetLocalScale(LandScale);
    tween->ScaleFromTo(node, glm::vec2(LandScale), glm::vec2(1, 1), ScaleDuration)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(d + DealDuration);
    tween->DoAfter({this,
                    [] {
                        const int at = engine::Services::Random().Range(0, static_cast<int>(DealSounds.size()));
                        PlaySound(DealSounds[static_cast<size_t>(at)]);
                    }},
                   d + DealDuration);
    // Just an exact 0 counts as face up; any other angle marks the card closed.
    IsOpen = y_angle == 0;
}

void MiniGameCard::PlayFallAnim(KivTween* tween, int order) {
    engine::Node* node = GetNode();
    // The start point is read at the call, not when the delay ends, so the card must already be in
    // its place when the fall is scheduled.
    const glm::vec3 p = node->WorldPosition();
    tween->MoveFromTo3Global(node, p, {p.x, p.y - 15, p.z}, 0.4f)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(order * FallInterval);
}

// A two-part fall in local space: a short drop outward, then a long plunge with random drift. The
// first path runs from d + 0.2 to d + 0.7, where the second takes over at the same point. The two
// turns meet at d + 0.6, and everything ends at d + 1.2.
void MiniGameCard::PlayFallAnimPretty(KivTween* tween, int order) {
    engine::Node* node = GetNode();
    const glm::vec3 p = node->LocalPosition();
    const float r1 = RandomRange(-1, 1);
    const float r2 = RandomRange(-2, 0);
    const float d = order * 0.03f;
    const glm::vec3 end1{1.3f * p.x, p.y - 3, p.z - 1};
    tween->MoveBezier(node, p, {1.3f * p.x, p.y - 3, p.z}, end1, 0.5f)->SetEase(EaseType::QuadIn)->SetDelay(d + 0.2f);
    // The x factors push cards away from the centre line. A card at x = 2 passes 2.6 and ends at
    // 4.4, give or take 1, while one at x = -2 mirrors it.
    const glm::vec3 end2{2.2f * p.x + r1, p.y - 15, p.z + r2};
    const glm::vec3 mid{(end1.x + end2.x) / 2, (end1.y + end2.y) / 2, p.z};
    tween->MoveBezier(node, end1, mid, end2, 0.5f)->SetEase(EaseType::SineIn)->SetDelay(d + 0.7f);
    // Just the turn about y is kept as the starting pose, which preserves the side the card shows;
    // a tilt about the other axes is dropped when the rotation begins.
    const float y = node->LocalEuler().y;
    const glm::quat q0 = AngleAxis(y, {0, 1, 0});
    const glm::vec3 right = node->WorldRotation() * glm::vec3(1, 0, 0);
    // The twist grows with the distance from the centre and takes its sign from x: 20 degrees at x
    // = 2, -20 at x = -2. q1 must end this turn and start the next, or the card would jump between
    // them.
    const glm::quat q1 = q0 * AngleAxis(RandomRange(70, 120), right) * AngleAxis(10 * p.x, {0, 1, 0});
    const glm::quat q2 = glm::quat(glm::radians(glm::vec3(180, y + RandomRange(-90, 90), 0)));
    tween->RotateFromTo(node, q0, q1, 0.4f)->SetEase(EaseType::SineIn)->SetDelay(d + 0.2f);
    tween->RotateFromTo(node, q1, q2, 0.6f)->SetEase(EaseType::SineOut)->SetDelay(d + 0.6f);
}

// Lifts the card by one unit while it fades, both over 0.2 s. Neither position nor alpha is
// restored here, so a card that is to be shown again needs both set anew.
void MiniGameCard::PlayFadeOutAnim(KivTween* tween, float delay) {
    engine::Node* node = GetNode();
    const glm::vec3 p = node->WorldPosition();
    tween->MoveFromTo3Global(node, p, p + glm::vec3(0, 1, 0), 0.2f)->SetEase(EaseType::SineIn)->SetDelay(delay);
    tween->DoProgress({this, [this](float t) { SetAlpha(1 - t); }}, 0.2f)->SetEase(EaseType::SineIn)->SetDelay(delay);
}

void MiniGameCard::TrailFlyTo(KivTween* tween, engine::Node* trail, const glm::vec3& to, float delay, float sag,
                              Action on_fly_complete, Action on_complete) {
    // Without a trail node the callbacks still come at their usual times, so a caller that waits
    // for the hit or the end is not left hanging.
    if (!trail) {
        if (on_fly_complete) tween->DoAfter(std::move(on_fly_complete), delay + TrailFlyDuration);
        if (on_complete) tween->DoAfter(std::move(on_complete), delay + kTrailHideAfter);
        return;
    }
    // The start point is taken now, even when the flight is delayed, so callers place the trail
    // before calling.
    const glm::vec3 p = trail->WorldPosition();
    glm::vec3 mid = (p + to) * 0.5f;
    // A quadratic curve passes halfway between its chord and its control point at the middle, so
    // the visible dip is half of sag: 3 gives 1.5 units.
    mid.y -= sag;
    tween->DoAfter({trail, [trail] { trail->SetActive(true); }}, delay);
    tween->MoveBezierGlobal(trail, p, mid, to, TrailFlyDuration)->SetEase(EaseType::SineIn)->SetDelay(delay);
    if (on_fly_complete) tween->DoAfter(std::move(on_fly_complete), delay + TrailFlyDuration);
    // This comes 1 s after the start while the flight takes 0.7 s, so the trail stays on at the
    // target for 0.3 s before the usual callback hides it.
    if (on_complete) tween->DoAfter(std::move(on_complete), delay + kTrailHideAfter);
}

void MiniGameCard::FlyTrailView(KivTween* tween, const glm::vec3& end_pos, float delay, Action on_fly_complete) {
    if (trail_) {
        // The trail is brought back to its resting place on the card first, because TrailFlyTo
        // reads its position as the start of the flight.
        trail_->SetParent(GetNode(), true);
        trail_->SetLocalPosition({0, 0, -0.1f});
    }
    TrailFlyTo(tween, trail_, end_pos, delay, kCardTrailSag,
               {this,
                [done = std::move(on_fly_complete)]() mutable {
                    PlaySound(TrailHitSound);
                    if (done) done();
                }},
               {this, &MiniGameCard::HideTrail});
}

void MiniGameCard::HideTrail() {
    if (!trail_) return;
    trail_->SetActive(false);
    trail_->SetLocalPosition({0, 0, -0.1f});
}

void MiniGameCard::SetDepth(int depth) {
    if (sorting_) sorting_->SetSortingOrder(depth);
}

// Sprites come from the list cached at awake, so one added later does not fade; texts are looked
// up on each call. Texts under the trail are skipped for the same reason its sprites were left out
// of the list.
void MiniGameCard::SetAlpha(float alpha) {
    for (auto* s : sprites_) {
        engine::Color c = s->GetColor();
        c.a = alpha;
        s->SetColor(c);
    }
    for (auto* t : GetNode()->GetComponentsInChildren<engine::WorldText>(true)) {
        if (trail_ && t->GetNode()->IsChildOf(trail_)) continue;
        engine::Color c = t->GetColor();
        c.a = alpha;
        t->SetColor(c);
    }
}

void MiniGameCard::PlaySound(const std::string& name) {
    // With no built game the sound is skipped, so animations can run without one.
    if (Game::Built()) Game::Sounds().Play(name);
}

// ---- ranked card ----

void MiniGameStreakCard::OnAwake() {
    MiniGameCard::OnAwake();
    RankSprite = level_popups::ComponentAt<engine::SpriteRenderer>(GetNode(), "CardRank");
    SuitSprite = level_popups::ComponentAt<engine::SpriteRenderer>(GetNode(), "CardSuit");
}

// Set RankSuitPair before calling; changing it does not refresh the pictures by itself. The
// container is looked up until it is found and then kept.
void MiniGameStreakCard::UpdateSprites() {
    // The pictures are the card table's own, held once by the mini-game's root for all its cards.
    if (!SpriteSets) SpriteSets = GetNode()->GetComponentInParent<CardSpriteSetsContainer>();
    if (!SpriteSets) return;
    const CardSpriteSet& set = SpriteSets->GetSpriteSet(RankSuitPair.Suit);
    if (RankSprite) RankSprite->SetSprite(set.GetRankSprite(RankSuitPair.Rank));
    if (SuitSprite) SuitSprite->SetSprite(set.GetSuitSprite());
}

// ---- countdown ----

GameStartTimer::GameStartTimer(engine::Node* object) : object_(object) {
    // A null object is accepted: both pointers stay null, and the countdown, bounce and text calls
    // then do nothing.
    if (object_) {
        text_ = level_popups::ComponentAt<engine::WorldText>(object_, "TimerText");
        object_->SetActive(false);
    }
}

void GameStartTimer::SetText(const std::string& text) {
    if (text_) text_->SetText(text);
}

// One label change and bounce per second. For 3 seconds it shows 3 at 0 s, 2 at 1 s, 1 at 2 s and
// the start word at 3 s, then hides at 4 s. The callbacks hold this timer's address, so it must
// neither move nor be destroyed before they are done.
void GameStartTimer::StartCountdown(KivTween* tween, int seconds) {
    if (!object_) return;
    // Without a built game the text id itself is shown in place of the translated word.
    const std::string start = Game::Built() ? Game::Texts().Get(StartTextId) : std::string(StartTextId);
    object_->SetActive(true);
    SetText(std::to_string(seconds));
    for (int n = seconds; n >= 1; --n) {
        const float at = static_cast<float>(seconds - n);
        tween->DoAfter({object_, [this, n] { SetText(std::to_string(n)); }}, at);
        PlayScaleBounceAnim(tween, at);
    }
    tween->DoAfter({object_, [this, start] { SetText(start); }}, static_cast<float>(seconds));
    PlayScaleBounceAnim(tween, static_cast<float>(seconds));
    tween->DoAfter({object_, [this] { object_->SetActive(false); }}, seconds + 1.0f);
}

// Grows the object to 1.2 and back in two passes of 0.1 s, short enough to finish well before the
// next second's bounce.
void GameStartTimer::PlayScaleBounceAnim(KivTween* tween, float delay) {
    if (!object_) return;
    tween->ScaleTo(object_, kBounceScale, kBounceDuration)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(delay)
        ->SetRepeat(2, RepeatType::Yoyo);
}

// ---- bar ----

void ProgressBarIcon::Awake() {
    icon_ = level_popups::ComponentAt<engine::Image>(GetNode(), "Icon");
    text_ = level_popups::ComponentAt<engine::Text>(GetNode(), "Text");
    trail_ = GetNode()->Find("Trail");
    toggle_particles_ = GetNode()->Find("ToggleParticles");
    HideTrail();
    if (toggle_particles_) toggle_particles_->SetActive(false);
}

void ProgressBarIcon::OnDestroy() {
    // The burst tween belongs to the icon and not to the game, so the icon has to end it before
    // its callback could run on a destroyed component.
    if (burst_) burst_->Kill();
    burst_ = nullptr;
}

void ProgressBarIcon::UpdateView(float progress) {
    // The threshold is inclusive: an icon at 0.5 lights when progress is exactly 0.5.
    const bool enabled = progress >= EnableAtValue;
    // The burst plays on a change in either direction, so progress falling below the threshold
    // sets it off too. Repeated calls on the same side leave the particles alone.
    if (enabled != IsEnabled && toggle_particles_) {
        toggle_particles_->SetActive(true);
        burst_ = KivTween::Reset(burst_, KivTweenGroup::MiniGames, nullptr);
        burst_->DoAfter({this,
                         [this] {
                             if (toggle_particles_) toggle_particles_->SetActive(false);
                             if (burst_) burst_->Kill();
                             // Clearing the pointer after the kill keeps OnDestroy and the next
                             // toggle from using a finished tween.
                             burst_ = nullptr;
                         }},
                        kBurstDuration);
    }
    IsEnabled = enabled;
    SetEnabled(enabled);
}

// Changes colours alone and leaves IsEnabled as it is, which lets an icon look spent while it
// still counts as lit.
void ProgressBarIcon::SetEnabled(bool on) {
    if (icon_) icon_->SetColor(on ? EnabledColor : DisabledColor);
    if (text_) text_->SetColor(on ? EnabledColor : TextDisabledColor);
}

void ProgressBarIcon::FlyTrail(KivTween* tween, float delay, const glm::vec3& target_pos,
                               engine::Callback<void()> on_complete) {
    // The coin starts from the icon's current place, and this has to come before TrailFlyTo, which
    // reads the position at once.
    if (trail_) trail_->SetWorldPosition(GetNode()->WorldPosition());
    MiniGameCard::TrailFlyTo(tween, trail_, target_pos, delay, kIconTrailSag, std::move(on_complete),
                             {this, &ProgressBarIcon::HideTrail});
}

void ProgressBarIcon::HideTrail() {
    if (!trail_) return;
    trail_->SetActive(false);
    trail_->SetLocalPosition({0, 0, 0});
}

void ProgressBar::Awake() {
    fill_ = level_popups::ComponentAt<engine::RectTransform>(GetNode(), "Fill");
    auto* fill_bg = level_popups::ComponentAt<engine::RectTransform>(GetNode(), "FillBg");
    // Full width leaves out the inset: a background 308 wide gives a fill of 300 at progress 1.
    // Without a background the fill has no width at all.
    MaxFillWidth = fill_bg ? fill_bg->SizeDelta().x - kBarFillInset : 0;
    rect_ = GetNode()->GetComponent<engine::RectTransform>();
    // The layout position at awake becomes the shown position, so the bar must not have been moved
    // away before this runs. The hidden one lies 200 above it.
    VisiblePos = rect_ ? rect_->AnchoredPosition() : glm::vec2(0);
    HiddenPos = VisiblePos + glm::vec2(0, kBarHiddenShift);
    Icons = GetNode()->GetComponentsInChildren<ProgressBarIcon>(true);
}

// Moves by 0.3 per second in either direction, so 0.2 to 0.5 takes one second. A step that would
// reach or pass the target lands exactly on it and stops further updates, which also covers a
// target equal to the current progress.
void ProgressBar::Update(float dt) {
    if (TargetProgressReached) return;
    const float diff = TargetProgress - Progress;
    const float step = (diff > 0 ? 1.0f : diff < 0 ? -1.0f : 0.0f) * ProgressChangeSpeed * dt;
    if (std::abs(step) >= std::abs(diff)) {
        SetProgress(TargetProgress);
        TargetProgressReached = true;
    } else {
        SetProgress(Progress + step);
    }
}

void ProgressBar::SetTargetProgress(float p) {
    TargetProgress = p;
    TargetProgressReached = false;
}

// Leaves the target alone, so if a glide is under way, Update carries on from the new value.
void ProgressBar::SetProgress(float p) {
    Progress = p;
    if (fill_) fill_->SetSizeDelta({MaxFillWidth * p, fill_->SizeDelta().y});
    for (auto* icon : Icons) icon->UpdateView(p);
}

// Jumps without a glide. Icons get their state directly instead of through UpdateView, so no burst
// plays; setting the target as well keeps Update from pulling the bar back.
void ProgressBar::SetProgressFast(float p) {
    Progress = TargetProgress = p;
    if (fill_) fill_->SetSizeDelta({MaxFillWidth * p, fill_->SizeDelta().y});
    TargetProgressReached = true;
    for (auto* icon : Icons) {
        icon->IsEnabled = p >= icon->EnableAtValue;
        icon->SetEnabled(icon->IsEnabled);
    }
}

void ProgressBar::MoveToHiddenPos() {
    if (rect_) rect_->SetAnchoredPosition(HiddenPos);
}

// The slide starts at HiddenPos wherever the bar is now, so a bar that is already visible jumps up
// first. Hide likewise starts from VisiblePos.
void ProgressBar::Show(KivTween* tween) {
    if (!rect_) return;
    tween
        ->FromTo({this, [this](glm::vec2 p) { rect_->SetAnchoredPosition(p); }}, HiddenPos, VisiblePos,
                 kBarSlideDuration)
        ->SetEase(EaseType::SineOut);
}

void ProgressBar::Hide(KivTween* tween) {
    if (!rect_) return;
    tween
        ->FromTo({this, [this](glm::vec2 p) { rect_->SetAnchoredPosition(p); }}, VisiblePos, HiddenPos,
                 kBarSlideDuration)
        ->SetEase(EaseType::SineOut);
}

void ProgressBar::HideTrails() {
    for (auto* icon : Icons) icon->HideTrail();
}

void ProgressBar::FlyTrailsFromActiveCoins(KivTween* tween, const glm::vec3& target_pos,
                                           engine::Callback<void()> on_trail_hit) {
    // The lit icons are counted first because the delays run backwards: with three lit, they leave
    // at 0.75, 0.5 and 0.25 s in list order, so the last lit icon goes first.
    int n = 0;
    for (auto* icon : Icons) n += icon->IsEnabled ? 1 : 0;
    for (auto* icon : Icons) {
        if (!icon->IsEnabled) continue;
        const float delay = n * RewardDelay;
        tween->DoAfter({icon, [icon] { icon->SetEnabled(false); }}, delay);
        // Each coin carries its own copy of the callback, so it runs once per lit icon, 0.7 s
        // after that coin leaves. With no lit icon it does not run at all.
        icon->FlyTrail(tween, delay, target_pos, {this, [hit = on_trail_hit]() mutable {
                                                      MiniGameCard::PlaySound(TrailHitSound);
                                                      if (hit) hit();
                                                  }});
        --n;
    }
}

// ---- swipe ----

glm::vec3 CardsStack::GetPos() const {
    // The offset is along world z and ignores the stack's rotation. With no cards counted the
    // position is the node's own; with two it is 0.1 nearer the viewer.
    return GetNode()->WorldPosition() + Offset * static_cast<float>(CardsCount);
}

glm::quat CardsStack::GetRotation() const {
    return GetNode()->WorldRotation();
}

void SwipeObject::Awake() {
    // A node that was already assigned is kept. MiniGameSwipeCard assigns the card itself, and the
    // result is the same whichever of the two awakes first.
    if (!Moved) Moved = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
}

void SwipeObject::OnDestroy() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void SwipeObject::OnPointerDown(const engine::PointerEvent& event) {
    // Only pointer 0 can take the card, and a second press while it is held is ignored, so
    // listeners get one press per hold.
    if (event.pointer_id != 0 || Held || !Enabled()) return;
    Held = true;
    OnMouseDownListeners.Invoke();
    tween_ = KivTween::Reset(tween_, KivTweenGroup::MiniGames, nullptr);
    tween_->ScaleTo(Moved, 1.2f, 0.2f)->SetEase(EaseType::SineOut);
    // The target begins at the card's own position and the card counts as not arrived, so it flies
    // to the finger at FlySpeed instead of jumping. Movement waits for the first drag event, which
    // sets IsDragging.
    ReachedTarget = false;
    TargetPos = Moved->WorldPosition();
}

void SwipeObject::OnDrag(const engine::PointerEvent& event) {
    if (!Held) return;
    engine::Camera* camera = event.camera;
    if (!camera && Game::Built()) camera = Game::Interfaces().Camera();
    if (!camera) return;
    IsDragging = true;
    glm::vec3 world = camera->ScreenToWorldPoint({event.position.x, event.position.y, engine::Camera::kFieldDistance});
    // The card keeps its own depth, so dragging moves it just in x and y.
    world.z = Moved->WorldPosition().z;
    TargetPos = world;
}

void SwipeObject::OnPointerUp(const engine::PointerEvent& event) {
    if (event.pointer_id != 0 || !Held) return;
    Held = false;
    // Listeners run before Reset, so IsDragging still tells them whether the press became a drag.
    OnMouseUpListeners.Invoke();
    tween_ = KivTween::Reset(tween_, KivTweenGroup::MiniGames, nullptr);
    tween_->ScaleTo(Moved, 1.0f, 0.2f)->SetEase(EaseType::SineOut);
    if (ResetRotationOnRelease) tween_->RotateTo(Moved, glm::quat(1, 0, 0, 0), 0.2f)->SetEase(EaseType::SineOut);
    // Clearing IsDragging stops Update, which would otherwise go on tilting the card against the
    // tween that turns it upright.
    Reset();
}

void SwipeObject::Reset() {
    IsDragging = false;
    Held = false;
}

void SwipeObject::Update(float dt) {
    if (!IsDragging || !Moved) return;
    const glm::vec3 pos = Moved->WorldPosition();
    LastPos = pos;
    const glm::vec3 v = TargetPos - pos;
    const float m = glm::length(v);
    // The direction is computed only for a real distance, since dividing by a length near zero
    // would give a useless vector.
    if (m > 1e-5f) {
        const glm::vec3 n = v / m;
        const glm::quat rot = Moved->WorldRotation();
        // The tilt grows with the distance to the finger. With the default values, a target 0.25
        // straight up along the card gives 2 * 0.25 * 40 = 20 degrees, and from 0.5 on it is held
        // at 40.
        const float a =
            std::clamp(TiltFactor * m * MaxAngle * glm::dot(n, rot * glm::vec3(0, 1, 0)), -MaxAngle, MaxAngle);
        const float b =
            std::clamp(-TiltFactor * m * MaxAngle * glm::dot(n, rot * glm::vec3(1, 0, 0)), -MaxAngle, MaxAngle);
        const glm::quat want = glm::quat(glm::radians(glm::vec3(a, b, 0)));
        const glm::quat now = Moved->LocalRotation();
        const float angle = glm::degrees(glm::angle(glm::inverse(now) * want));
        const float step = RotateSpeed * dt;
        // Turns by at most RotateSpeed * dt. At 45 degrees per second and dt = 0.02 the step is
        // 0.9, so a gap of 9 degrees is closed by a tenth; a smaller gap is closed outright.
        Moved->SetLocalRotation(angle <= step || angle < 1e-3f ? want : glm::slerp(now, want, step / angle));
    }
    // Once the card has caught the finger it sticks to it without a speed limit until the next
    // press clears the flag.
    if (ReachedTarget) {
        Moved->SetWorldPosition(TargetPos);
        return;
    }
    // Returning here also protects the division by m below.
    if (m < 1e-5f) {
        ReachedTarget = true;
        return;
    }
    const glm::vec3 s = v / m * FlySpeed * dt;
    // A step longer than the remaining distance would overshoot and make the card swing around the
    // finger, so it lands on the target instead.
    if (m < glm::length(s)) {
        Moved->SetWorldPosition(TargetPos);
        ReachedTarget = true;
    } else {
        Moved->SetWorldPosition(pos + s);
    }
}

void MiniGameSwipeCard::OnAwake() {
    MiniGameStreakCard::OnAwake();
    Swipe = GetNode()->GetComponentInChildren<SwipeObject>(true);
    if (Swipe) {
        Swipe->Moved = GetNode();
        Swipe->OnMouseDownListeners.Add(this, &MiniGameSwipeCard::OnSwipeDown);
        Swipe->OnMouseUpListeners.Add(this, &MiniGameSwipeCard::OnSwipeUp);
    }
}

// IsTaken stays set after release, while IsAnimated covers just the time the card is held.
void MiniGameSwipeCard::OnSwipeDown() {
    IsTaken = true;
    IsAnimated = true;
    OnMouseDownListeners.Invoke(this);
}

void MiniGameSwipeCard::OnSwipeUp() {
    IsAnimated = false;
    OnMouseUpListeners.Invoke(this);
}

// ---- shuffle card ----

void MiniGameShuffleCard::OnAwake() {
    MiniGameCard::OnAwake();
    NotClaimedSprite = level_popups::ComponentAt<engine::SpriteRenderer>(GetNode(), "NotClaimed");
    ClaimedSprite = level_popups::ComponentAt<engine::SpriteRenderer>(GetNode(), "Claimed");
    ClaimedText = level_popups::ComponentAt<engine::WorldText>(GetNode(), "ClaimedText");
    CoinsText = level_popups::ComponentAt<engine::WorldText>(GetNode(), "CoinsText");
    if (ClaimedText && Game::Built()) ClaimedText->SetText(Game::Texts().Get(ClaimedTextId));
    // The label is built once from the value Group has now; a later change to Group does not reach
    // it.
    if (CoinsText) CoinsText->SetText("<sprite=1>" + std::to_string(Group));
}

// Cross-fades between the two looks: 0 is unclaimed, 1 is claimed, and 0.25 leaves the unclaimed
// side at 0.75. SetAlpha writes to the same sprites and texts, so whichever is called later wins.
void MiniGameShuffleCard::SetSwapProgress(float p) {
    auto alpha = [](auto* r, float a) {
        if (!r) return;
        engine::Color c = r->GetColor();
        c.a = a;
        r->SetColor(c);
    };
    alpha(NotClaimedSprite, 1 - p);
    alpha(CoinsText, 1 - p);
    alpha(ClaimedSprite, p);
    alpha(ClaimedText, p);
}

void MiniGameShuffleCard::PlayTextureSwapAnim(KivTween* tween) {
    tween->DoProgress({this, [this](float p) { SetSwapProgress(p); }}, 0.2f)->SetEase(EaseType::SineIn);
}

// ---- kinds ----

namespace {
// Shared by the card kinds, which read just Group; the card's current value is passed as the
// fallback.
template <class T>
void ReadCard(T& card, engine::TemplateFields& f) {
    card.Group = f.Int("Group", card.Group);
}
} // namespace

void RegisterMiniGameComponentKinds() {
    RegisterTableComponentKinds();
    RegisterUiComponentKinds();
    // One name stands for the whole group: if it is registered, the rest is taken to be as well. A
    // new kind therefore belongs below this check, with the others.
    if (engine::ComponentKinds::Has("MiniGameCard")) return;
    engine::ComponentKinds::Add<MiniGameCard>("MiniGameCard", &ReadCard<MiniGameCard>);
    engine::ComponentKinds::Add<MiniGameStreakCard>("MiniGameStreakCard", &ReadCard<MiniGameStreakCard>);
    engine::ComponentKinds::Add<MiniGameShuffleCard>("MiniGameShuffleCard", &ReadCard<MiniGameShuffleCard>);
    engine::ComponentKinds::Add<MiniGameSwipeCard>("MiniGameSwipeCard", &ReadCard<MiniGameSwipeCard>);
    engine::ComponentKinds::Add<ProgressBar>("ProgressBar", [](ProgressBar&, engine::TemplateFields&) {});
    engine::ComponentKinds::Add<ProgressBarIcon>("ProgressBarIcon", [](ProgressBarIcon& i, engine::TemplateFields& f) {
        i.EnableAtValue = f.Float("EnableAtValue", i.EnableAtValue);
    });
    engine::ComponentKinds::Add<CardsStack>("CardsStack", [](CardsStack&, engine::TemplateFields&) {});
    engine::ComponentKinds::Add<SwipeObject>("SwipeObject", [](SwipeObject& s, engine::TemplateFields& f) {
        s.FlySpeed = f.Float("FlySpeed", s.FlySpeed);
        s.MaxAngle = f.Float("MaxAngle", s.MaxAngle);
        s.TiltFactor = f.Float("TiltFactor", s.TiltFactor);
        s.RotateSpeed = f.Float("RotateSpeed", s.RotateSpeed);
        s.ResetRotationOnRelease = f.Bool("ResetRotationOnRelease", s.ResetRotationOnRelease);
    });
}

} // namespace peaks
