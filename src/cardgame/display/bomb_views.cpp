/*
 * Runs a bomb card's display: the counter, the appear and disappear animations, and an explosion
 * whose sparks fly to the draw pile. The effects look up the card's view by id and drive it, while
 * the view holds the animator, counter and sparks that Construct gathered. A blow first triggers
 * the explode animation, then launches the sparks from Explode, and HideBombAndComplete finally
 * puts everything back. Construct must come before the animation calls, since the members it fills
 * start out null or empty.
 */
#include "cardgame/display/bomb_views.h"

#include <string>

#include "cardgame/display/board_view.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/logic/bomb_card.h"
#include "cardgame/logic/cardgame_utils.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr const char* kReset = "Reset";
constexpr const char* kAppear = "Appear";
constexpr const char* kExplode = "Explode";
constexpr const char* kDisappear = "Disappear";
constexpr const char* kUpdate = "Update";

// A spark's flight: from the bomb, up and over through a random control point, into a random
// spot around the draw pile.
constexpr float kArcMinAngle = 405.0f; // 45..135 degrees: upward
constexpr float kArcMaxAngle = 495.0f;
constexpr float kArcMinReach = 4.0f;
constexpr float kArcMaxReach = 8.0f;
constexpr float kArcToward = -2.0f;
constexpr float kLandedTrailShare = 0.2f;
constexpr float kSparkHitAfterLanding = 0.15f;
constexpr float kSparkHideAfterLanding = 0.5f;

void Trigger(engine::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

float Cosmetic(float min, float max) {
    return engine::Services::Random().Range(min, max);
}
} // namespace

// ---- counter and sparks ----

void BombCounterView::Bind() {
    engine::Node* node = GetNode();
    if (engine::Node* text = node->Find("CounterText")) Text = text->GetComponent<engine::WorldText>();
    Animator = node->GetComponent<engine::Animator>();
}

void BombCounterView::SetCounter(int count) {
    if (Text) Text->SetText(std::to_string(count));
}

// Trails and TrailsTimes run in parallel: entry i holds trail i's original time. Bind must see the
// trails at full length, because Land shortens them and ResetSpark restores them from these
// values.
void BombSparkView::Bind() {
    Particles.clear();
    if (engine::Node* wick = GetNode()->Find("wick_for_TNT"))
        Particles = wick->GetComponentsInChildren<engine::ParticleSystem>(true);
    Trails = GetNode()->GetComponentsInChildren<engine::TrailRenderer>(true);
    TrailsTimes.clear();
    for (engine::TrailRenderer* trail : Trails) TrailsTimes.push_back(trail->Settings().time);
}

void BombSparkView::Land() {
    for (engine::ParticleSystem* particles : Particles) {
        particles->Stop();
        particles->Clear();
        particles->GetNode()->SetActive(false);
    }
    for (size_t i = 0; i < Trails.size(); ++i) {
        engine::TrailSettings settings = Trails[i]->Settings();
        // Scaled from the stored time, not the current one, so landing twice does not shorten
        // twice: 0.5 becomes 0.1 both times.
        settings.time = TrailsTimes[i] * kLandedTrailShare;
        Trails[i]->SetSettings(std::move(settings));
    }
}

// Moves the spark home first and clears the trails last, so the jump back from the draw pile
// leaves no streak. The particle nodes are switched on before Play because Land switched them off.
void BombSparkView::ResetSpark() {
    GetNode()->SetLocalPosition(glm::vec3(0));
    for (engine::ParticleSystem* particles : Particles) {
        particles->GetNode()->SetActive(true);
        particles->Play();
    }
    for (size_t i = 0; i < Trails.size(); ++i) {
        engine::TrailSettings settings = Trails[i]->Settings();
        settings.time = TrailsTimes[i];
        Trails[i]->SetSettings(std::move(settings));
        Trails[i]->Clear();
    }
}

// ---- the bomb card ----

void BombCardView::Construct() {
    CardView::Construct();
    engine::Node* node = GetNode();
    if (engine::Node* tnt = node->Find("BombContainer/TNT")) BombAnimator = tnt->GetComponent<engine::Animator>();
    if (engine::Node* counter = node->Find("BombContainer/CounterContainer/Counter")) {
        Counter = counter->GetComponent<BombCounterView>();
        if (!Counter) Counter = counter->AddComponent<BombCounterView>();
        Counter->Bind();
    }
    ExplosionEffect = node->Find("Explosion");
    Sparks.clear();
    if (engine::Node* sparks = node->Find("Sparks")) {
        for (size_t i = 0; i < sparks->ChildCount(); ++i) {
            engine::Node* child = sparks->Child(i);
            auto* spark = child->GetComponent<BombSparkView>();
            if (!spark) spark = child->AddComponent<BombSparkView>();
            spark->Bind();
            Sparks.push_back(spark);
        }
    }
    HideBomb();
}

// HideBomb leaves both nodes inactive, so they are switched on before their triggers are set.
void BombCardView::PlayAppearAnim() {
    if (BombAnimator) BombAnimator->GetNode()->SetActive(true);
    if (Counter) Counter->GetNode()->SetActive(true);
    if (Counter) Trigger(Counter->Animator, kAppear);
    Trigger(BombAnimator, kAppear);
}

void BombCardView::HideBomb() {
    Trigger(BombAnimator, kReset);
    if (BombAnimator) BombAnimator->GetNode()->SetActive(false);
    if (Counter) Counter->GetNode()->SetActive(false);
}

void BombCardView::PlayDisappearAnim() {
    Trigger(BombAnimator, kDisappear);
    if (Counter) Trigger(Counter->Animator, kDisappear);
    Tween()->Reset(nullptr);
    // The view hides the bomb itself after 0.417 seconds, the length of the disappear animation;
    // the timer effect waits equally long before it completes.
    Tween()->DoAfter({GetNode(), [this]() { HideBomb(); }}, DisappearAnimDuration);
}

void BombCardView::PlayExplodeAnim() {
    Trigger(BombAnimator, kExplode);
    if (Counter) Trigger(Counter->Animator, kDisappear);
    Tween()->Reset(nullptr);
    Tween()->DoAfter({GetNode(), [this]() { HideBomb(); }}, ExplodeAnimDuration);
}

// The sparks are reset before their parent is switched off, so a reused card starts with sparks at
// home, trails at full time and the bomb hidden.
void BombCardView::Clear() {
    CardView::Clear();
    for (BombSparkView* spark : Sparks) spark->ResetSpark();
    if (engine::Node* sparks = GetNode()->Find("Sparks")) sparks->SetActive(false);
    if (ExplosionEffect) ExplosionEffect->SetActive(false);
    if (Counter) Trigger(Counter->Animator, kReset);
    HideBomb();
}

// ---- timer effect ----

void BombCardTimerEffect::StartTimer(Card* bomb) {
    View = GetFieldView()->Views()->Get<BombCardView>(bomb->Id);
    View->PlayAppearAnim();
    if (View->Counter) View->Counter->SetCounter(static_cast<BombCard*>(bomb)->TurnsLeft);
    // Ends at once; the appear animation plays on by itself.
    Complete();
}

void BombCardTimerEffect::HideBomb(Card* bomb) {
    View = GetFieldView()->Views()->Get<BombCardView>(bomb->Id);
    View->PlayDisappearAnim();
    Tween()->Reset(nullptr);
    Tween()->DoAfter({this, &BombCardTimerEffect::HideBombAndComplete}, BombCardView::DisappearAnimDuration);
}

// Times count from this call: Explode runs at 0.2 seconds and the cleanup at 2.217. With five
// sparks the last launches at 0.8, lands at 1.6 and is hidden at 2.1, just before the cleanup, so
// BlowDuration has to grow with the spark count or the flight time.
void BombCardTimerEffect::StartBlowEffect(Card* bomb, int cards_to_destroy) {
    View = GetFieldView()->Views()->Get<BombCardView>(bomb->Id);
    PlaySound(ExplodeSound);
    View->PlayExplodeAnim();
    Tween()->Reset(nullptr);
    Tween()->DoAfter({this, [this, cards_to_destroy]() { Explode(cards_to_destroy); }}, ExplodeDelay);
    Tween()->DoAfter({this, &BombCardTimerEffect::HideBombAndComplete}, BlowDuration);
}

void BombCardTimerEffect::Explode(int sparks_count) {
    if (View->ExplosionEffect) View->ExplosionEffect->SetActive(true);
    if (engine::Node* sparks = View->GetNode()->Find("Sparks")) sparks->SetActive(true);
    for (BombSparkView* spark : View->Sparks) spark->GetNode()->SetActive(true);
    View->MoveToDepth(CardView::EffectsDepth);

    BoardView* board = GetFieldView()->GetBoardView();
    // Stays at the world origin when there is no board or draw pile, and the sparks then fly
    // there.
    glm::vec3 library(0);
    if (board && board->LibraryPile) {
        // The pile's places are in the space of the card views, its parent's.
        engine::Node* pile = board->LibraryPile->GetNode();
        const glm::vec3 local = board->LibraryPile->CalculateCardPosition(1);
        library = pile->Parent() ? pile->Parent()->TransformPoint(local) : local;
    }

    // Launches one spark per destroyed card, up to the number of spark nodes: with 3 sparks and 5
    // cards, 3 fly.
    for (int i = 0; i < static_cast<int>(View->Sparks.size()) && i < sparks_count; ++i) {
        BombSparkView* spark = View->Sparks[static_cast<size_t>(i)];
        engine::Node* node = spark->GetNode();
        // Spark 2 launches at 0.3 seconds, lands at 1.1, reports its hit at 1.25 and is hidden at
        // 1.6, all counted from Explode.
        const float t = static_cast<float>(i) * SparkLaunchDelay;
        const glm::vec3 s = node->WorldPosition();
        const glm::vec2 v = RandomVector2::GetRandomVector2();
        const float r = Cosmetic(0.0f, 1.0f);
        const glm::vec3 e(library.x + v.x * r, library.y + v.y * r, library.z);
        const glm::vec2 u = RandomVector2::GetRandomVector2(kArcMinAngle, kArcMaxAngle);
        const float k = Cosmetic(kArcMinReach, kArcMaxReach);
        // For u = (0, 1) and k = 6 the control point lies 6 above the start, with z lower by 2.
        const glm::vec3 mid(s.x + u.x * k, s.y + u.y * k, s.z + kArcToward);
        Tween()->MoveBezierGlobal(node, s, mid, e, SparkFlyDuration)->SetEase(EaseType::SineIn)->SetDelay(t);
        Tween()->DoAfter({node, [spark]() { spark->Land(); }}, t + SparkFlyDuration);
        Tween()->DoAfter({this, &BombCardTimerEffect::SparkHit}, t + SparkFlyDuration + kSparkHitAfterLanding);
        Tween()->DoAfter({node, [node]() { node->SetActive(false); }}, t + SparkFlyDuration + kSparkHideAfterLanding);
    }
}

// Ends both the quiet hide and the blow. ResetSpark undoes the shortened trails and the flight,
// and the depth returns to the card's own. Complete comes last because Clear drops View, which the
// steps above still use.
void BombCardTimerEffect::HideBombAndComplete() {
    View->HideBomb();
    if (View->ExplosionEffect) View->ExplosionEffect->SetActive(false);
    for (BombSparkView* spark : View->Sparks) {
        spark->GetNode()->SetActive(false);
        spark->ResetSpark();
    }
    View->MoveToOwnDepth();
    Complete();
}

// Drops the hit listeners with the view, so those of one blow are not called by the next.
void BombCardTimerEffect::Clear() {
    View = nullptr;
    OnBombSparkHitListeners.Clear();
    Effect::Clear();
}

// ---- update effect ----

void BombCardUpdateEffect::StartUpdateTimer(Card* bomb) {
    // Completes in the same call, without waiting for the update animation; a view without a
    // counter just completes.
    auto* view = GetFieldView()->Views()->Get<BombCardView>(bomb->Id);
    if (view->Counter) {
        view->Counter->SetCounter(static_cast<BombCard*>(bomb)->TurnsLeft);
        Trigger(view->Counter->Animator, kUpdate);
    }
    Complete();
}

void BombCardUpdateEffect::StartHideBomb(Card* bomb) {
    GetFieldView()->Views()->Get<BombCardView>(bomb->Id)->HideBomb();
    Complete();
}

} // namespace peaks

#include "engine/assets/template.h"

namespace peaks {

// Has guards each name, so calling this again adds nothing twice. The field readers are empty:
// Construct and Bind find their parts through the node tree instead.
void RegisterBombViewKinds() {
    using engine::ComponentKinds;
    using engine::TemplateFields;
    if (!ComponentKinds::Has("BombCardView"))
        ComponentKinds::Add<BombCardView>("BombCardView", [](BombCardView&, TemplateFields&) {});
    if (!ComponentKinds::Has("BombCounterView"))
        ComponentKinds::Add<BombCounterView>("BombCounterView", [](BombCounterView&, TemplateFields&) {});
    if (!ComponentKinds::Has("BombSparkView"))
        ComponentKinds::Add<BombSparkView>("BombSparkView", [](BombSparkView&, TemplateFields&) {});
}

} // namespace peaks
