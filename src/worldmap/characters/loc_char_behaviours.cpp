/*
 * Gives a map character its behaviours: turning, walking, following taps, depth and wandering
 * through scripted acts. The manager builds them from JSON records, then starts them in record
 * order and stops them in reverse. Moving looks up the rotate and depth behaviours on the same
 * character and drives both, while tap following drives moving. Turns, walks and pauses run on
 * tweens, and the owner must drop its tween pointer before it tells listeners, so that they can
 * begin the next action.
 */
#include "worldmap/characters/loc_char_behaviours.h"

#include "quests/quests_manager.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "core/access/access.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "engine/base/log.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "locations/locations_manager.h"
#include "quests/quests_manager.h"
#include "scripted/acts/act.h"
#include "scripted/acts/acts_factory.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_drag.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/characters/loc_areas_manager.h"
#include "worldmap/characters/loc_character.h"
#include "worldmap/characters/loc_character_3d.h"
#include "worldmap/characters/loc_character_3d_view.h"
#include "worldmap/characters/loc_character_json.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

// The facing angle that looks along a direction: straight to the lower left is 0.
constexpr float kAngleOfDirectionZero = 225;

} // namespace

LocCharacterBehaviourChildren::LocCharacterBehaviourChildren() = default;
LocCharacterBehaviourChildren::~LocCharacterBehaviourChildren() = default;

// A child without an access condition is open, but one without an act can't be chosen.
bool LocCharacterBehaviourChildren::Enabled() const {
    return (!Access || Access->IsEnabled()) && Act && Act->Enabled();
}

LocCharBehaviour::~LocCharBehaviour() = default;

void LocCharBehaviour::ReadJson(const LocCharacterBehaviourJson& json) {
    for (const LocCharacterBehaviourChildrenJson& record : json.Children) {
        auto child = std::make_unique<LocCharacterBehaviourChildren>();
        child->Name = record.Name;
        child->Access = Access::TryCreate(&record.Access);
        // A record without an act type is still kept, with a null Act, so its name can be found
        // although Enabled is false for it.
        if (!record.Act.Type.empty()) child->Act = ActsFactory::Create(record.Act);
        children_.push_back(std::move(child));
    }
}

// Null when the character is not a 3D one, so callers have to check the result before using it.
LocCharacter3D* LocCharBehaviour::Char3D() const {
    return dynamic_cast<LocCharacter3D*>(character_);
}

// Rotation ------------------------------------------------------------------------------------

LocCharRotateBehaviour::~LocCharRotateBehaviour() {
    if (rotate_tween_) rotate_tween_->Kill();
}

void LocCharRotateBehaviour::Stop() {
    LocCharBehaviour::Stop();
    StopRatate();
}

// fmod keeps the sign of its input, so negative remainders are lifted by a full turn: -90 becomes
// 270, and 450 becomes 90.
float LocCharRotateBehaviour::PrepareAngle(float angle) {
    float prepared = std::fmod(angle, 360.0f);
    if (prepared < 0) prepared += 360;
    return prepared;
}

float LocCharRotateBehaviour::GetCurrentAngle() const {
    LocCharacter3D* char3d = Char3D();
    return char3d ? char3d->GetCurrentViewAngle() : 0;
}

float LocCharRotateBehaviour::GetCharAngleToPosition(glm::vec2 position) const {
    const glm::vec3 current = character_->GetCurrentViewPosition();
    // atan2 counts from the right, so a target straight to the right is 0 - 225, which
    // PrepareAngle turns into 135. One straight above is 90 - 225, which becomes 225.
    const float degrees = std::atan2(position.y - current.y, position.x - current.x) * 180.0f / 3.14159265f;
    return PrepareAngle(degrees - kAngleOfDirectionZero);
}

void LocCharRotateBehaviour::RotateToAngle(float angle, float duration) {
    from_angle_ = GetCurrentAngle();
    const float a = PrepareAngle(angle);
    rotate_progress_ = 0;
    // The shorter way round; a half turn exactly is taken as it comes.
    const float d = from_angle_ - a;
    // The target may leave the 0 to 360 range so that interpolation takes the short way. From 350
    // to 10 the difference is 340, so the turn runs to 370; from 10 to 350 it runs to -10.
    to_angle_ = d > 180 ? a + 360 : d < -180 ? a - 360 : a;
    // Fetched even for an instant turn, because StopRatate notifies its listeners just when there
    // is a tween to end.
    rotate_tween_ = KivTween::Reset(rotate_tween_, nullptr);
    if (duration > InstantDuration) {
        rotate_tween_->DoProgress({this, &LocCharRotateBehaviour::OnRotateStep}, duration)
            ->SetOnComplete({this, &LocCharRotateBehaviour::StopRatate});
        return;
    }
    // An instant turn applies the final angle first, so completion listeners already see the
    // character facing the target.
    OnRotateStep(1);
    StopRatate();
}

void LocCharRotateBehaviour::RotateToPosition(glm::vec2 position, float duration) {
    RotateToAngle(GetCharAngleToPosition(position), duration);
}

void LocCharRotateBehaviour::OnRotateStep(float t) {
    rotate_progress_ = t;
    if (LocCharacter3D* char3d = Char3D()) char3d->Rotate(from_angle_ + (to_angle_ - from_angle_) * t);
}

void LocCharRotateBehaviour::SetRotate(float angle) {
    // The old tween is dropped silently here; going through StopRatate would announce completion
    // before the new angle is set, and then once more below.
    DestroyRotateTween();
    if (LocCharacter3D* char3d = Char3D()) char3d->Rotate(angle);
    OnRotateCompleteListeners.Invoke();
}

// Serves as both the tween's completion handler and the way to cut a turn short, so listeners hear
// of completion in either case. Without a tween it is silent.
void LocCharRotateBehaviour::StopRatate() {
    rotate_progress_ = 0;
    if (!rotate_tween_) return;
    rotate_tween_->Kill();
    // Cleared before the listeners run: one that starts another turn would otherwise have its new
    // tween overwritten with null.
    rotate_tween_ = nullptr;
    OnRotateCompleteListeners.Invoke();
}

void LocCharRotateBehaviour::DestroyRotateTween() {
    if (rotate_tween_) rotate_tween_->Kill();
    rotate_tween_ = nullptr;
}

// Moving --------------------------------------------------------------------------------------

LocCharMoveBehaviour::~LocCharMoveBehaviour() {
    if (move_tween_) move_tween_->Kill();
}

void LocCharMoveBehaviour::ReadJson(const LocCharacterBehaviourJson& json) {
    LocCharBehaviour::ReadJson(json);
    // Missing or non-positive speeds are replaced, the maximum by the minimum, so the divisor in
    // CalcDuration is above zero for WalkTo and RunTo.
    min_distance_per_second_ = json.MinDistancePerSecond > 0 ? json.MinDistancePerSecond : DefaultSpeed;
    max_distance_per_second_ = json.MaxDistancePerSecond > 0 ? json.MaxDistancePerSecond : min_distance_per_second_;
}

void LocCharMoveBehaviour::Start() {
    LocCharBehaviour::Start();
    // The siblings are optional, and each use checks for null. They are looked up on every start
    // and dropped on stop.
    rotate_behaviour_ = character_->FindBehaviour<LocCharRotateBehaviour>();
    calc_z_behaviour_ = character_->FindBehaviour<LocCharCalcZBehaviour>();
}

void LocCharMoveBehaviour::Stop() {
    LocCharBehaviour::Stop();
    rotate_behaviour_ = nullptr;
    calc_z_behaviour_ = nullptr;
    if (Moving()) StopMove();
}

glm::vec2 LocCharMoveBehaviour::GetCurrentPosition() const {
    return glm::vec2(character_->GetCurrentViewPosition());
}

// Measures the straight line, also for curved moves, so a curve is covered faster over the ground
// than the given speed. From (0, 0) to (3, 4) at speed 2 takes 2.5 seconds.
float LocCharMoveBehaviour::CalcDuration(glm::vec2 from, glm::vec2 to, float speed) {
    return glm::length(to - from) / speed;
}

glm::vec2 LocCharMoveBehaviour::GetBezierPoint(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

void LocCharMoveBehaviour::MoveTo(glm::vec2 to, float duration) {
    Move(GetCurrentPosition(), to, duration);
}

void LocCharMoveBehaviour::Move(glm::vec2 from, glm::vec2 to, float duration) {
    from_ = from, from_offset_ = from, to_offset_ = to, to_ = to;
    is_bezier_ = false;
    StartMove(duration);
}

void LocCharMoveBehaviour::Move(glm::vec2 from, glm::vec2 from_offset, glm::vec2 to_offset, glm::vec2 to,
                                float duration) {
    from_ = from, from_offset_ = from_offset, to_offset_ = to_offset, to_ = to;
    is_bezier_ = true;
    StartMove(duration);
}

// time_scale stretches the duration, not the speed: 2 makes the walk take twice as long.
void LocCharMoveBehaviour::WalkTo(glm::vec2 to, float time_scale) {
    const glm::vec2 c = GetCurrentPosition();
    Move(c, to, CalcDuration(c, to, min_distance_per_second_) * time_scale);
}

void LocCharMoveBehaviour::WalkTo(glm::vec2 from_offset, glm::vec2 to_offset, glm::vec2 to, float time_scale) {
    const glm::vec2 c = GetCurrentPosition();
    Move(c, from_offset, to_offset, to, CalcDuration(c, to, min_distance_per_second_) * time_scale);
}

void LocCharMoveBehaviour::RunTo(glm::vec2 to, float time_scale) {
    const glm::vec2 c = GetCurrentPosition();
    Move(c, to, CalcDuration(c, to, max_distance_per_second_) * time_scale);
}

void LocCharMoveBehaviour::RunTo(glm::vec2 from_offset, glm::vec2 to_offset, glm::vec2 to) {
    const glm::vec2 c = GetCurrentPosition();
    Move(c, from_offset, to_offset, to, CalcDuration(c, to, max_distance_per_second_));
}

void LocCharMoveBehaviour::Jump(glm::vec2 to) {
    // A walk still running would overwrite the new position at its next step. If there was one,
    // its completion listeners run before the character is moved.
    StopMove();
    if (LocCharacter3D* char3d = Char3D()) char3d->SetPosition(to);
}

// Each way through this method ends in a running tween or in StopMove, which also undoes
// SetHardInPreload. The tween is fetched before the early exits, since StopMove reports completion
// just when it has one. In those exits the listeners therefore run before Move returns.
void LocCharMoveBehaviour::StartMove(float duration) {
    move_tween_ = KivTween::Reset(move_tween_, nullptr);
    move_progress_ = 0;
    last_bezier_rotate_position_ = from_;
    LocCharacter3D* char3d = Char3D();
    if (char3d) char3d->SetHardInPreload(true);
    // Both axes have to be within SamePlace. The character is neither turned nor moved, but its
    // depth is refreshed.
    if (std::abs(from_.x - to_.x) <= SamePlace && std::abs(from_.y - to_.y) <= SamePlace) {
        if (calc_z_behaviour_) calc_z_behaviour_->UpdateZ();
        StopMove();
        return;
    }
    if (duration <= InstantDuration) {
        // The turn comes before the jump to the end, because the angle is measured from where the
        // character stands now.
        if (rotate_behaviour_) rotate_behaviour_->RotateToPosition(to_, 0);
        DoMoveProgress(1);
        StopMove();
        return;
    }
    // A straight walk keeps one direction, so a single turn at the start is enough; a curved one
    // turns along the way in DoMoveProgress.
    if (!is_bezier_ && rotate_behaviour_) rotate_behaviour_->RotateToPosition(to_, RotateDuration);
    move_tween_->DoProgress({this, &LocCharMoveBehaviour::DoMoveProgress}, duration)
        ->SetOnComplete({this, &LocCharMoveBehaviour::StopMove});
    const float speed = glm::length(to_ - from_) / duration;
    // The animation follows the actual speed, not the method called, so a WalkTo with a small
    // time_scale can show a run. The threshold lies the fraction RunK of the way from the minimum
    // to the maximum speed.
    const float run_above = min_distance_per_second_ + (max_distance_per_second_ - min_distance_per_second_) * RunK;
    if (char3d) char3d->PlayAnim(speed > run_above ? LocCharacter3DAnimState::Run : LocCharacter3DAnimState::Walk);
}

void LocCharMoveBehaviour::DoMoveProgress(float t) {
    glm::vec2 point;
    if (is_bezier_) {
        point = GetBezierPoint(from_, from_offset_, to_offset_, to_, t);
        // Turning waits until the point has moved more than BezierTurnStep on one axis since the
        // last turn, as directions over tiny steps are unsteady.
        if (std::abs(point.x - last_bezier_rotate_position_.x) > BezierTurnStep ||
            std::abs(point.y - last_bezier_rotate_position_.y) > BezierTurnStep) {
            last_bezier_rotate_position_ = point;
            // Has to happen before SetPosition below: the angle runs from the character's present
            // place to the point, and once it stands there no direction is left.
            if (rotate_behaviour_) rotate_behaviour_->RotateToPosition(point, 0);
        }
    } else {
        point = from_ + (to_ - from_) * t;
    }
    move_progress_ = t;
    if (LocCharacter3D* char3d = Char3D()) char3d->SetPosition(point);
    // Depth is computed from the view's y, so it is refreshed after the position.
    if (calc_z_behaviour_) calc_z_behaviour_->UpdateZ();
}

// Ends a walk whether it arrived or was cut short, and listeners are told the same in both cases.
// The idle animation is set even when no walk was running.
void LocCharMoveBehaviour::StopMove() {
    move_progress_ = 0;
    if (LocCharacter3D* char3d = Char3D()) {
        char3d->SetHardInPreload(false);
        char3d->PlayAnim(LocCharacter3DAnimState::Idle);
    }
    if (!move_tween_) return;
    move_tween_->Kill();
    // Cleared before the listeners run, so one of them can start the next walk and keep its tween.
    move_tween_ = nullptr;
    OnMoveCompleteListeners.Invoke();
}

// Unlike StopMove, leaves the animation and progress alone and tells no listener.
void LocCharMoveBehaviour::DestroyMoveTween() {
    if (move_tween_) move_tween_->Kill();
    move_tween_ = nullptr;
}

// Following the player's taps -----------------------------------------------------------------

LocCharFollowToMouseClickBehaviour::~LocCharFollowToMouseClickBehaviour() {
    // Covers destruction without a Stop; after a Stop listening_ is false and nothing is removed
    // again.
    if (listening_ && character_ && character_->World()) {
        MapWorld* world = character_->World();
        world->Drag().OnDragListeners.Remove(this, &LocCharFollowToMouseClickBehaviour::OnDrag);
        world->Touch().OnPointerDownListeners.Remove(this, &LocCharFollowToMouseClickBehaviour::OnPress);
        world->Touch().OnPointerUpListeners.Remove(this, &LocCharFollowToMouseClickBehaviour::OnRelease);
    }
}

void LocCharFollowToMouseClickBehaviour::Start() {
    LocCharBehaviour::Start();
    move_behaviour_ = character_->FindBehaviour<LocCharMoveBehaviour>();
    MapWorld* world = character_->World();
    // The flag keeps a repeated Start from adding the same listeners twice.
    if (!world || listening_) return;
    listening_ = true;
    world->Drag().OnDragListeners.Add(this, &LocCharFollowToMouseClickBehaviour::OnDrag);
    world->Touch().OnPointerDownListeners.Add(this, &LocCharFollowToMouseClickBehaviour::OnPress);
    world->Touch().OnPointerUpListeners.Add(this, &LocCharFollowToMouseClickBehaviour::OnRelease);
}

void LocCharFollowToMouseClickBehaviour::Stop() {
    LocCharBehaviour::Stop();
    // A press begun before the stop must not count as a tap after a restart.
    is_clicked_ = false;
    move_behaviour_ = nullptr;
    MapWorld* world = character_->World();
    if (!world || !listening_) return;
    listening_ = false;
    world->Drag().OnDragListeners.Remove(this, &LocCharFollowToMouseClickBehaviour::OnDrag);
    world->Touch().OnPointerDownListeners.Remove(this, &LocCharFollowToMouseClickBehaviour::OnPress);
    world->Touch().OnPointerUpListeners.Remove(this, &LocCharFollowToMouseClickBehaviour::OnRelease);
}

void LocCharFollowToMouseClickBehaviour::OnPress(glm::vec2) {
    // A tap is a press and release with no drag between them: the press sets the flag, and a drag
    // that pans the map clears it.
    is_clicked_ = true;
}

void LocCharFollowToMouseClickBehaviour::OnDrag() {
    is_clicked_ = false;
}

void LocCharFollowToMouseClickBehaviour::OnRelease(glm::vec2 point) {
    if (!is_clicked_ || !move_behaviour_) return;
    if (Game::Built() && Game::Mouse().IsOverInteractiveObject()) return;
    is_clicked_ = false;
    // The tap is the ground the feet are to stand on; the walker's place on the map, which the
    // areas hold and the walk moves, lies above and left of its feet.
    const LocCharacter3D* walker = Char3D();
    const LocCharacter3DView* view = walker ? walker->Char3DView() : nullptr;
    // With the tap at (10, 5) and the feet at (1, -2) from the character's place, the walk goes to
    // (9, 7). Without a 3D view the tapped point itself is the target.
    const glm::vec2 to = point - (view ? view->Feet() : glm::vec2(0.0f));
    // Residents keep to the map's walkable areas: a tap on the sea or a cliff is no place to go.
    if (Game::Built()) {
        // A map that defines no areas sets no limit. The corrected target is tested, not the
        // tapped point.
        if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map());
            map && map->Areas().Count() > 0 && !map->Areas().InsideAnyArea(to))
            return;
    }
    const float min = move_behaviour_->MinDistancePerSecond();
    const float max = move_behaviour_->MaxDistancePerSecond();
    // A tap early in a running walk hurries the character on.
    const float progress = move_behaviour_->MoveProgress();
    // Progress 0 means no walk is under way or it has only just begun, and gives the minimum. With
    // speeds 1 and 3, a tap at progress 0.25 gives 1 + 0.75 * 2 = 2.5, and one near the end gives
    // almost 1.
    const float speed = progress == 0 ? min : min + (1 - progress) * (max - min);
    const glm::vec2 c = move_behaviour_->GetCurrentPosition();
    move_behaviour_->Move(c, to, LocCharMoveBehaviour::CalcDuration(c, to, speed));
}

// Depth ---------------------------------------------------------------------------------------

void LocCharCalcZBehaviour::ReadJson(const LocCharacterBehaviourJson& json) {
    LocCharBehaviour::ReadJson(json);
    scele_ = json.Scale;
    y_offset_ = json.Offset.y;
}

void LocCharCalcZBehaviour::Start() {
    LocCharBehaviour::Start();
    // Set before the call below, since UpdateZ returns at once while the flag is off.
    enabled_ = true;
    UpdateZ();
}

void LocCharCalcZBehaviour::Stop() {
    LocCharBehaviour::Stop();
    enabled_ = false;
}

// Higher on the map is further from the viewer, so characters walk behind what stands below them.
void LocCharCalcZBehaviour::UpdateZ() {
    // The move behaviour calls this at every step, so a stopped depth behaviour has to ignore
    // those calls itself.
    if (!enabled_ || !character_->HasCurrentView()) return;
    LocCharacter3D* char3d = Char3D();
    if (!char3d) return;
    // With scale 0.1 and offset 2, a character at y 12 gets z 1.
    char3d->SetZ(scele_ * (character_->GetCurrentViewPosition().y - y_offset_));
}

// Wandering -----------------------------------------------------------------------------------

LocCharWanderBehaviour::~LocCharWanderBehaviour() {
    if (tween_) tween_->Kill();
}

void LocCharWanderBehaviour::ReadJson(const LocCharacterBehaviourJson& json) {
    LocCharBehaviour::ReadJson(json);
    min_delay_ = json.MinDelay;
    max_delay_ = json.MaxDelay;
}

void LocCharWanderBehaviour::Start() {
    started_ = true;
    if (children_.empty()) return;
    // Subscribes once, and just when the game is built; a second Start keeps the existing
    // subscriber.
    if (!quest_effect_subscriber_ && Game::Built()) {
        quest_effect_subscriber_ = std::make_unique<QuestEffectSubscriber>(
            QuestEffectSubscriber::Action(this, &LocCharWanderBehaviour::OnQuestEffect));
        Game::Quests().QuestEffectPublisher.Subscribe(quest_effect_subscriber_.get());
    }
    Wander();
}

void LocCharWanderBehaviour::Stop() {
    // Destroying the subscriber takes it out of the publisher.
    quest_effect_subscriber_.reset();
    StopWandering();
    started_ = false;
}

float LocCharWanderBehaviour::GetWanderDelay() const {
    return engine::Services::Random().Range(min_delay_, max_delay_);
}

void LocCharWanderBehaviour::StopCurrentAct() {
    if (!current_act_) return;
    peaks::Act* act = current_act_;
    // Cleared before the act is stopped, so a nested call returns at the check above instead of
    // stopping the act twice.
    current_act_ = nullptr;
    act->Stop();
}

// Runs one round: ends the current act, picks an enabled child and starts its act. When wandering
// is barred, there is no view or no child is enabled, it waits and tries again, so conditions that
// change later are noticed.
void LocCharWanderBehaviour::Wander() {
    if (children_.empty()) return;
    StopCurrentAct();
    LocCharacterBehaviourChildren* chosen = nullptr;
    if (character_->HasCurrentView() && can_wander_) {
        if (next_child_) {
            LocCharacterBehaviourChildren* next = next_child_;
            // The request is used up even if that child is disabled; the random pick then takes
            // over.
            next_child_ = nullptr;
            if (next->Enabled()) chosen = next;
        }
        if (!chosen) {
            const int32_t count = static_cast<int32_t>(children_.size());
            const int32_t first = engine::Services::Random().Range(0, count);
            for (int32_t k = 0; k < count && !chosen; ++k) {
                LocCharacterBehaviourChildren* child =
                    children_[static_cast<size_t>((first - k + count) % count)].get();
                if (child->Enabled()) chosen = child;
            }
        }
    }
    if (!chosen) {
        Wait();
        return;
    }
    // Stored before Start, because an act that finishes at once calls OnActComplete, which stops
    // the current act through this pointer.
    current_act_ = chosen->Act.get();
    current_act_->Start({this, &LocCharWanderBehaviour::OnActComplete});
}

void LocCharWanderBehaviour::Wait() {
    // Reusing the one tween means a new wait replaces a pending one, so two rounds are not queued
    // side by side.
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->DoAfter({this, &LocCharWanderBehaviour::Wander}, GetWanderDelay());
}

void LocCharWanderBehaviour::OnActComplete() {
    StopCurrentAct();
    Wait();
}

void LocCharWanderBehaviour::StopWandering() {
    StopCurrentAct();
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
}

void LocCharWanderBehaviour::OnQuestEffect(const QuestEffectState& state) {
    if (!started_ || !quest_effect_subscriber_) return;
    // A sequence holds the wanderers; its end lets them go on after a pause.
    if (state == QuestEffectState::Start || state == QuestEffectState::StartInteractiveAct)
        StopWandering();
    else
        Wait();
}

void LocCharWanderBehaviour::SetWanderAvailable(bool value) {
    // Set before Wander, which checks it. Allowing wandering begins a round at once, without the
    // usual delay.
    can_wander_ = value;
    if (value)
        Wander();
    else
        StopWandering();
}

// Affects the next round and leaves the act in progress alone. An empty or unknown name cancels an
// earlier request, and among children with equal names the first is taken.
void LocCharWanderBehaviour::SetNextByName(const std::string& name) {
    next_child_ = nullptr;
    if (name.empty()) return;
    for (const auto& child : children_)
        if (child->Name == name) {
            next_child_ = child.get();
            return;
        }
}

// Factory and manager -------------------------------------------------------------------------

std::unique_ptr<LocCharBehaviour> LocCharBehaviourFactory::Create(int type) {
    switch (static_cast<LocCharBehaviourType>(type)) {
        case LocCharBehaviourType::Rotate: return std::make_unique<LocCharRotateBehaviour>();
        case LocCharBehaviourType::Move: return std::make_unique<LocCharMoveBehaviour>();
        case LocCharBehaviourType::FollowToMouseClick: return std::make_unique<LocCharFollowToMouseClickBehaviour>();
        case LocCharBehaviourType::CalcZ: return std::make_unique<LocCharCalcZBehaviour>();
        case LocCharBehaviourType::Wander: return std::make_unique<LocCharWanderBehaviour>();
    }
    // Values outside the enum give null, which the manager's Init skips.
    return nullptr;
}

LocCharBehaviourManager::LocCharBehaviourManager() = default;
LocCharBehaviourManager::~LocCharBehaviourManager() = default;

namespace {

// The index of a name is cast to LocCharBehaviourType, so the order here must match the enum's
// values, and the loop bound below must match the number of names.
constexpr const char* kBehaviourNames[] = {"Rotate", "Move", "FollowToMouseClick", "CalcZ", "Wander"};

int ParseBehaviour(const std::string& name) {
    for (int k = 0; k < 5; ++k)
        if (name == kBehaviourNames[k]) return k;
    return static_cast<int>(LocCharBehaviourType::Rotate); // an unknown name is a rotate behaviour
}

} // namespace

// The character is set before ReadJson, and the records' order is kept because it decides the
// order of starting and stopping. Wandering listed after moving is therefore stopped before it.
void LocCharBehaviourManager::Init(LocCharacter* character, const std::vector<LocCharacterBehaviourJson>& records) {
    for (const LocCharacterBehaviourJson& record : records) {
        std::unique_ptr<LocCharBehaviour> behaviour = LocCharBehaviourFactory::Create(ParseBehaviour(record.Behaviour));
        if (!behaviour) continue;
        behaviour->SetCharacter(character);
        behaviour->ReadJson(record);
        list_.push_back(std::move(behaviour));
    }
}

// Behaviours run while the manager is both started and enabled. Either can come first: SetEnabled
// before Start just stores the value.
void LocCharBehaviourManager::Start() {
    is_started_ = true;
    if (is_enabled_) StartAllBehaviours();
}

void LocCharBehaviourManager::Stop() {
    is_started_ = false;
    StopAllBehaviours();
}

void LocCharBehaviourManager::SetEnabled(bool value) {
    is_enabled_ = value;
    if (!is_started_) return;
    if (value)
        StartAllBehaviours();
    else
        StopAllBehaviours();
}

void LocCharBehaviourManager::StartAllBehaviours() {
    // Skipping those already started lets Start and SetEnabled(true) be repeated without starting
    // a behaviour twice.
    for (const auto& behaviour : list_)
        if (!behaviour->Started()) behaviour->Start();
}

// Last started, first stopped: a behaviour that runs scenes (the wandering) stops its scene before
// the walk under it is stopped, so a walk cut short is not taken for a walk done and the scene
// goes no further.
void LocCharBehaviourManager::StopAllBehaviours() {
    for (auto it = list_.rbegin(); it != list_.rend(); ++it)
        if ((*it)->Started()) (*it)->Stop();
}

} // namespace peaks
