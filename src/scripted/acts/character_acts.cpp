/*
 * Directs the characters of the current map from script records: showing, moving, turning and
 * animating them. Init() copies the record's fields; the common start then finds the character by
 * id, sets its time scale and hands it to the kind's own Start(). Instant kinds complete right
 * there, longer ones when a callback, a timer or a behaviour's listener reports the end. Moves and
 * turns subscribe before they set the behaviour going and unsubscribe before they complete or
 * stop, so a behaviour does not call an act that is done with it. ActTryStartCharacter stands
 * apart and leaves the lookup to the map's characters.
 */
#include "scripted/acts/character_acts.h"

#include <charconv>
#include <stdexcept>

#include "engine/base/log.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/act_map.h"
#include "tween/kiv_tween.h"
#include "worldmap/characters/loc_areas_manager.h"
#include "worldmap/characters/loc_char_behaviours.h"
#include "worldmap/characters/loc_character_3d.h"
#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/views/loc_view.h"

namespace peaks {

namespace {

// A name's place in this table is cast to the enum value, so the order must match
// LocCharacter3DAnimState. Records must spell the names exactly as here, "Arround" included.
constexpr const char* kAnimStateNames[] = {"Idle",       "Walk",    "Run",          "Happy",   "Greeting",
                                           "Surprised",  "Angry",   "Dissatisfied", "Sad",     "Scared",
                                           "Thoughtful", "Arround", "Show",         "Scared_2"};

glm::vec3 Vec3(const ActVectorJson& v) {
    return {v.x, v.y, v.z};
}

// Reads the whole text as one number or throws. from_chars skips no leading spaces and stops at
// the first character that does not fit, so "12" gives 12, while "12a", " 12" and, for an integer,
// "1.5" raise. A number out of T's range raises with the same message.
template <class T>
T ReadNumber(const std::string& text, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        throw std::invalid_argument(std::string(what) + ": '" + text + "' is not a number");
    return value;
}

} // namespace

LocCharacter3DAnimState ParseCharacterAnimState(const std::string& name) {
    // The match is case-sensitive: "Run" is found at 2 and becomes the state with value 2, while
    // "run" falls through to Idle.
    for (size_t k = 0; k < std::size(kAnimStateNames); ++k)
        if (name == kAnimStateNames[k]) return static_cast<LocCharacter3DAnimState>(k);
    return LocCharacter3DAnimState::Idle;
}

// Common start -----------------------------------------------------------------------------------

void ActCharacter::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    CharacterId = json.Id;
}

// The character is looked up at every start, so the act keeps no tie to the one of an earlier run.
// A character that is not a LocCharacter3D fails the cast and counts as missing, as does any
// character when there is no map.
void ActCharacter::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    auto* character = map ? dynamic_cast<LocCharacter3D*>(map->Characters().Find(CharacterId)) : nullptr;
    if (!character) {
        Character = nullptr;
        engine::log::Error("Undefined 3d character with name={}", CharacterId);
        Complete();
        return;
    }
    Character = character;
    // Set before the kind's work, so that the work begins at the act's pace. The scale is put on
    // the character itself, and the acts here do not put an earlier value back when they end.
    character->SetTimeScale(TimeScale);
    Start(*character);
}

// Appear and disappear ----------------------------------------------------------------------------

void ActCharacterAppear::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    Fast = json.Fast;
}

void ActCharacterAppear::Start(LocCharacter3D& character) {
    character.Appear(Fast, {this, &ActCharacterAppear::Complete});
}

void ActCharacterDisappear::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    Fast = json.Fast;
}

void ActCharacterDisappear::Start(LocCharacter3D& character) {
    character.Disappear(Fast, {this, &ActCharacterDisappear::Complete});
}

// Moves ---------------------------------------------------------------------------------------------

void ActMoveCharacter::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    To = Vec3(json.Position);
    Duration = json.Duration;
}

void ActMoveCharacter::Start(LocCharacter3D&) {
    CalculateAndMove();
}

// Works from the stored Character instead of a parameter, so an override can settle To first and
// then call this one. A character without a move behaviour completes the act at once.
void ActMoveCharacter::CalculateAndMove() {
    LocCharacter3D* character = Character.Peek();
    LocCharMoveBehaviour* behaviour = character ? character->FindBehaviour<LocCharMoveBehaviour>() : nullptr;
    if (!behaviour) {
        Complete();
        return;
    }
    Behaviour = behaviour;
    character->UpdateCameraState();
    // Subscribed before the move begins, so a move that ends inside its own call is still heard.
    // Behaviour is set by then because Move(), Walk() and the handler all use it.
    behaviour->OnMoveCompleteListeners.Add(this, &ActMoveCharacter::OnMoveComplete);
    if (Duration > 0) {
        Move();
    } else {
        Walk();
    }
}

// The duration is converted by ScaleTime(), while Walk() has no duration to convert and hands over
// the scale itself. Both take x and y from To and leave its z unused.
void ActMoveCharacter::Move() {
    Behaviour->MoveTo({To.x, To.y}, ScaleTime(Duration));
}

void ActMoveCharacter::Walk() {
    Behaviour->WalkTo({To.x, To.y}, TimeScale);
}

// Unsubscribes and drops Behaviour before Complete(), because completing may start this act again
// at once, as a loop does. In the other order the new run's subscription would be the one removed.
void ActMoveCharacter::OnMoveComplete() {
    if (LocCharMoveBehaviour* behaviour = Behaviour.Peek())
        behaviour->OnMoveCompleteListeners.Remove(this, &ActMoveCharacter::OnMoveComplete);
    Behaviour = nullptr;
    if (LocCharacter3D* character = Character.Peek()) character->UpdateCameraState();
    Complete();
}

void ActMoveCharacter::Stop() {
    if (LocCharMoveBehaviour* behaviour = Behaviour.Peek()) {
        // Unsubscribed first: the stopped move reports its end.
        behaviour->OnMoveCompleteListeners.Remove(this, &ActMoveCharacter::OnMoveComplete);
        // Asked before ClearPlaying(), which would hide that a move is under way. Stopping does
        // not go through Complete().
        if (Playing()) behaviour->StopMove();
    }
    Behaviour = nullptr;
    ClearPlaying();
}

void ActMoveCharacterByCurve::Init(ActType type, const ActJson& json) {
    ActMoveCharacter::Init(type, json);
    Offset = Vec3(json.Offset);
}

// Offset is a point in the same coordinates as To, not a distance from the character. Each inner
// point is halfway between it and one end: from (0, 0) to (10, 0) with Offset (4, 8) they are (2,
// 4) and (7, 4). Behaviour must already be set.
void ActMoveCharacterByCurve::ControlPoints(glm::vec2& from_offset, glm::vec2& to_offset) const {
    const glm::vec2 p = Behaviour->GetCurrentPosition();
    const glm::vec2 offset{Offset.x, Offset.y};
    const glm::vec2 to{To.x, To.y};
    from_offset = (p + offset) / 2.0f;
    to_offset = (offset + to) / 2.0f;
}

void ActMoveCharacterByCurve::Move() {
    glm::vec2 from_offset, to_offset;
    ControlPoints(from_offset, to_offset);
    Behaviour->Move(Behaviour->GetCurrentPosition(), from_offset, to_offset, {To.x, To.y}, ScaleTime(Duration));
}

void ActMoveCharacterByCurve::Walk() {
    glm::vec2 from_offset, to_offset;
    ControlPoints(from_offset, to_offset);
    Behaviour->WalkTo(from_offset, to_offset, {To.x, To.y}, TimeScale);
}

void ActMoveCharacterToArea::Init(ActType type, const ActJson& json) {
    ActMoveCharacter::Init(type, json);
    AreaId = json.Value;
}

// Draws a new point at each start and overwrites To with it, so the record's Position has no
// effect here. The base still chooses between a timed move and walking by Duration. A missing map
// or area completes the act without a log line.
void ActMoveCharacterToArea::CalculateAndMove() {
    ThemedLocation* map = ActMap();
    const LocArea* area = map ? map->Areas().Find(AreaId) : nullptr;
    if (!area) {
        Complete();
        return;
    }
    To = glm::vec3(area->GetRandomPointInsideArea(), 0);
    ActMoveCharacter::CalculateAndMove();
}

// Teleport ----------------------------------------------------------------------------------------

void ActTeleportCharacter::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    To = Vec3(json.Position);
    Fast = json.Fast;
}

void ActTeleportCharacter::Start(LocCharacter3D& character) {
    LocCharMoveBehaviour* behaviour = character.FindBehaviour<LocCharMoveBehaviour>();
    character.UpdateCameraState();
    if (Fast) {
        // The zero time goes straight to MoveTo(), unlike in ActMoveCharacter, where a zero
        // Duration means walking.
        if (behaviour) behaviour->MoveTo({To.x, To.y}, 0);
        Complete();
        return;
    }
    // No callback here, since the act ends with the appearing below. The move comes between the
    // two calls, while the character is hidden; without a move behaviour it reappears where it
    // stood.
    character.Disappear(true, nullptr);
    if (behaviour) behaviour->MoveTo({To.x, To.y}, 0);
    character.Appear(false, {this, &ActTeleportCharacter::Complete});
}

// Turns ---------------------------------------------------------------------------------------------

bool ActRotateCharacter::Listen(LocCharacter3D& character) {
    // Must come before the rotate call, both to hear a turn that ends at once and because it sets
    // the Behaviour that the callers use next.
    LocCharRotateBehaviour* behaviour = character.FindBehaviour<LocCharRotateBehaviour>();
    if (!behaviour) return false;
    Behaviour = behaviour;
    behaviour->OnRotateCompleteListeners.Add(this, &ActRotateCharacter::OnRotateComplete);
    return true;
}

void ActRotateCharacter::OnRotateComplete() {
    if (LocCharRotateBehaviour* behaviour = Behaviour.Peek())
        behaviour->OnRotateCompleteListeners.Remove(this, &ActRotateCharacter::OnRotateComplete);
    Behaviour = nullptr;
    Complete();
}

void ActRotateCharacter::Stop() {
    if (LocCharRotateBehaviour* behaviour = Behaviour.Peek()) {
        // Removed before StopRatate(), so an end reported by the stopped turn cannot complete the
        // act.
        behaviour->OnRotateCompleteListeners.Remove(this, &ActRotateCharacter::OnRotateComplete);
        if (Playing()) behaviour->StopRatate();
    }
    Behaviour = nullptr;
    ClearPlaying();
}

void ActRotateCharacterToAngle::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    Duration = json.Duration;
    // Text that is not a number raises here, while the script is being built, not when the turn
    // starts.
    Angle = ReadNumber<float>(json.Value, "ActRotateCharacterToAngle Value");
}

void ActRotateCharacterToAngle::Start(LocCharacter3D& character) {
    if (!Listen(character)) {
        Complete();
        return;
    }
    Behaviour->RotateToAngle(Angle, ScaleTime(Duration));
}

void ActRotateCharacterToPosition::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    Duration = json.Duration;
    To = Vec3(json.Position);
    ViewId = json.View;
    CameraOffset = {json.CameraOffset.x, json.CameraOffset.y};
}

void ActRotateCharacterToPosition::Start(LocCharacter3D& character) {
    // Checked before the view is looked up, so Listen() below cannot fail, and the early returns
    // come before any subscription that would need undoing.
    if (!character.FindBehaviour<LocCharRotateBehaviour>()) {
        Complete();
        return;
    }
    // A To of exactly zero in all three parts means that no position was given, and the view
    // decides. With an empty ViewId the character turns towards the origin.
    if (To == glm::vec3(0) && !ViewId.empty()) {
        ThemedLocation* map = ActMap();
        const LocView* view = map ? map->World().FindView(ViewId) : nullptr;
        if (!view) {
            engine::log::Error("ActRotateCharacterToPosition cant find view {}", ViewId);
            Complete();
            return;
        }
        // Kept for later runs.
        const glm::vec2 at = view->GetCameraPosition() + glm::vec2(CameraOffset.x, -CameraOffset.y);
        // The offset's y is subtracted: a camera at (100, 50) with CameraOffset (10, 5) gives
        // (110, 45). Once To is not zero the view is not asked again, so a view that moves later
        // is not followed.
        To = {at, 0};
    }
    Listen(character);
    Behaviour->RotateToPosition({To.x, To.y}, ScaleTime(Duration));
}

void ActRotateCharacterToCharacter::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    Duration = json.Duration;
    ToCharacterId = json.Value;
}

// The target may be any kind of character, as no cast is made. Its position is read once, so the
// turn does not follow a target that moves on.
void ActRotateCharacterToCharacter::Start(LocCharacter3D& character) {
    ThemedLocation* map = ActMap();
    LocCharacter* target = map ? map->Characters().Find(ToCharacterId) : nullptr;
    if (!target || !character.FindBehaviour<LocCharRotateBehaviour>()) {
        Complete();
        return;
    }
    Listen(character);
    Behaviour->RotateToPosition(glm::vec2(target->GetCurrentViewPosition()), ScaleTime(Duration));
}

// Animation, depth and wandering ----------------------------------------------------------------

ActPlayCharacterAnim::~ActPlayCharacterAnim() = default;

void ActPlayCharacterAnim::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    Duration = json.Duration;
    AnimState = ParseCharacterAnimState(json.Value);
}

void ActPlayCharacterAnim::Start(LocCharacter3D& character) {
    character.PlayAnim(AnimState);
    // Duration holds the act, not the animation: without one the script goes on at once while the
    // animation has just been asked for.
    if (Duration <= 0) {
        Complete();
        return;
    }
    Tween = KivTween::Reset(Tween, nullptr);
    Tween->DoAfter({this, &ActPlayCharacterAnim::Complete}, ScaleTime(Duration));
}

// The timer is killed so that its Complete() cannot arrive after the stop. The animation itself is
// left as it is.
void ActPlayCharacterAnim::Stop() {
    if (Tween) {
        Tween->Kill();
        Tween = nullptr;
    }
    ClearPlaying();
}

void ActSetCharacterZ::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    // Read as a whole number and then stored as a float, so "-3" is accepted and "1.5" raises.
    Z = static_cast<float>(ReadNumber<int32_t>(json.Value, "ActSetCharacterZ Value"));
}

void ActSetCharacterZ::Start(LocCharacter3D& character) {
    character.SetZ(Z);
    Complete();
}

void ActSetCharacterWanderAvailable::Init(ActType type, const ActJson& json) {
    ActCharacter::Init(type, json);
    // Just the exact text "false" forbids wandering; an empty value, "0" or "False" allows it.
    CanWander = json.Value != "false";
}

void ActSetCharacterWanderAvailable::Start(LocCharacter3D& character) {
    if (auto* wander = character.FindBehaviour<LocCharWanderBehaviour>()) wander->SetWanderAvailable(CanWander);
    Complete();
}

void ActTryStartCharacter::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    CharacterId = json.Id;
}

// Goes to the map directly, without the common start, so the character need not be a
// LocCharacter3D. The act completes whether or not the character was started, or even without a
// map.
void ActTryStartCharacter::Start() {
    SetPlayingAndStarted();
    if (ThemedLocation* map = ActMap()) map->Characters().TryStartCharacter(CharacterId);
    Complete();
}

} // namespace peaks
