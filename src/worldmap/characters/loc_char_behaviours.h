/*
 * Defines what a character can do on its own, the manager that owns these behaviours and the
 * factory that makes one from a kind number. The character starts and stops its manager; the
 * behaviours point back at the character without owning it. They build on each other: following
 * taps holds a move behaviour, and moving holds a rotate and a depth one. Rotating and moving
 * count as under way while their raw tween pointer is non-null.
 */
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

class Access;
class KivTween;
class LocCharacter;
class LocCharacter3D;
struct LocCharacterBehaviourJson;
class Act;

// The factory takes the kind as a bare int, so these numbers are part of its contract: add new
// kinds at the end and leave the old values alone.
enum class LocCharBehaviourType { Rotate = 0, Move = 1, FollowToMouseClick = 2, CalcZ = 3, Wander = 4 };

// A named act of a behaviour: what a wanderer does next, or where a spawn point sends it first.
class LocCharacterBehaviourChildren {
public:
    // Constructor and destructor are defined out of line because Access is only forward-declared
    // here, and a unique_ptr needs the complete type to delete it.
    LocCharacterBehaviourChildren();
    ~LocCharacterBehaviourChildren();
    std::string Name;
    std::shared_ptr<peaks::Act> Act;
    std::unique_ptr<peaks::Access> Access;
    bool Enabled() const;
};

// What gives a character its life between scripts: turning, walking, keeping its depth in step
// with its height on the map, following the player's taps and wandering. A character owns its
// behaviours through its behaviour manager; they find each other by kind (the move behaviour
// turns through the rotate one and keeps the depth through the depth one).
class LocCharBehaviour : public engine::Object {
public:
    ~LocCharBehaviour() override;
    virtual void ReadJson(const LocCharacterBehaviourJson& json);
    // The base versions just flip the flag. An override has to call them or set started_ itself,
    // or Started() reports the wrong state.
    virtual void Start() { started_ = true; }
    virtual void Stop() { started_ = false; }

    void SetCharacter(LocCharacter* character) { character_ = character; }
    LocCharacter* Character() const { return character_; }
    // The character as a 3D one; null for a simple character.
    LocCharacter3D* Char3D() const;
    bool Started() const { return started_; }
    std::vector<std::unique_ptr<LocCharacterBehaviourChildren>>& Children() { return children_; }

protected:
    LocCharacter* character_ = nullptr;
    std::vector<std::unique_ptr<LocCharacterBehaviourChildren>> children_;
    bool started_ = false;
};

class LocCharRotateBehaviour : public LocCharBehaviour {
public:
    static constexpr float InstantDuration = 0.01f;

    ~LocCharRotateBehaviour() override;
    void Stop() override;

    // There is no separate flag: the tween pointer has to go back to null when a turn ends or is
    // stopped, or this stays true.
    bool Rotating() const { return rotate_tween_ != nullptr; }
    void RotateToAngle(float angle, float duration);
    void RotateToPosition(glm::vec2 position, float duration);
    float GetCharAngleToPosition(glm::vec2 position) const;
    float GetCurrentAngle() const;
    static float PrepareAngle(float angle);
    void SetRotate(float angle);
    void StopRatate();
    void DestroyRotateTween();
    float ToAngle() const { return to_angle_; }
    float RotateProgress() const { return rotate_progress_; }

    engine::Event<> OnRotateCompleteListeners;

private:
    void OnRotateStep(float t);

    float rotate_progress_ = 0;
    float from_angle_ = 0;
    float to_angle_ = 0;
    KivTween* rotate_tween_ = nullptr;
};

class LocCharCalcZBehaviour;

class LocCharMoveBehaviour : public LocCharBehaviour {
public:
    static constexpr float DefaultSpeed = 1;
    static constexpr float RunK = 0.25f;
    static constexpr float RotateDuration = 0.25f;
    // Closer than this in x and in y, a move ends where it starts.
    static constexpr float SamePlace = 0.1f;
    static constexpr float InstantDuration = 0.01f;
    static constexpr float BezierTurnStep = 0.01f;

    ~LocCharMoveBehaviour() override;
    void ReadJson(const LocCharacterBehaviourJson& json) override;
    void Start() override;
    void Stop() override;

    bool Moving() const { return move_tween_ != nullptr; }
    float MoveProgress() const { return move_progress_; }
    float MinDistancePerSecond() const { return min_distance_per_second_; }
    float MaxDistancePerSecond() const { return max_distance_per_second_; }

    void MoveTo(glm::vec2 to, float duration);
    void Move(glm::vec2 from, glm::vec2 to, float duration);
    // Four arguments of one type in path order: start, offset at the start, offset at the end,
    // end. Swapped points still compile, so check the order at each call.
    void Move(glm::vec2 from, glm::vec2 from_offset, glm::vec2 to_offset, glm::vec2 to, float duration);
    void WalkTo(glm::vec2 to, float time_scale);
    // The destination comes third here but first in the short overload; the curved RunTo below has
    // the same order and takes no time scale.
    void WalkTo(glm::vec2 from_offset, glm::vec2 to_offset, glm::vec2 to, float time_scale);
    void RunTo(glm::vec2 to, float time_scale);
    void RunTo(glm::vec2 from_offset, glm::vec2 to_offset, glm::vec2 to);
    void Jump(glm::vec2 to);
    void StopMove();
    void DestroyMoveTween();
    glm::vec2 GetCurrentPosition() const;
    static float CalcDuration(glm::vec2 from, glm::vec2 to, float speed);
    static glm::vec2 GetBezierPoint(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t);

    engine::Event<> OnMoveCompleteListeners;

private:
    void StartMove(float duration);
    void DoMoveProgress(float t);

    glm::vec2 from_{0}, from_offset_{0}, to_offset_{0}, to_{0};
    bool is_bezier_ = false;
    glm::vec2 last_bezier_rotate_position_{0};
    KivTween* move_tween_ = nullptr;
    // Borrowed from the same character and null by default. A character may have no rotate or
    // depth record, so check both before use.
    LocCharCalcZBehaviour* calc_z_behaviour_ = nullptr;
    LocCharRotateBehaviour* rotate_behaviour_ = nullptr;
    float min_distance_per_second_ = DefaultSpeed;
    float max_distance_per_second_ = DefaultSpeed;
    float move_progress_ = 0;
};

class LocCharFollowToMouseClickBehaviour : public LocCharBehaviour {
public:
    ~LocCharFollowToMouseClickBehaviour() override;
    void Start() override;
    void Stop() override;
    bool IsClicked() const { return is_clicked_; }

private:
    void OnPress(glm::vec2 point);
    void OnDrag();
    void OnRelease(glm::vec2 point);

    bool is_clicked_ = false;
    LocCharMoveBehaviour* move_behaviour_ = nullptr;
    bool listening_ = false;
};

class LocCharCalcZBehaviour : public LocCharBehaviour {
public:
    void ReadJson(const LocCharacterBehaviourJson& json) override;
    void Start() override;
    void Stop() override;
    // Also called from outside: LocCharacter3D::Show asks for the depth right after placing the
    // character, without looking at Started().
    void UpdateZ();
    float Scele() const { return scele_; }
    float YOffset() const { return y_offset_; }

private:
    float scele_ = 0;
    float y_offset_ = 0;
    bool enabled_ = false;
};

class LocCharWanderBehaviour : public LocCharBehaviour {
public:
    ~LocCharWanderBehaviour() override;
    void ReadJson(const LocCharacterBehaviourJson& json) override;
    void Start() override;
    void Stop() override;

    void SetWanderAvailable(bool value);
    // LocCharacter3D::Show passes the spawn point's Wander text here unchecked, so the name can be
    // empty.
    void SetNextByName(const std::string& name);
    // Clears the choice alone; an act already under way is untouched.
    void ResetNext() { next_child_ = nullptr; }
    void StopCurrentAct();
    float GetWanderDelay() const;
    bool CanWander() const { return can_wander_; }
    float MinDelay() const { return min_delay_; }
    float MaxDelay() const { return max_delay_; }
    LocCharacterBehaviourChildren* NextChild() const { return next_child_; }
    peaks::Act* CurrentAct() const { return current_act_; }

private:
    void Wander();
    void Wait();
    void StopWandering();
    void OnActComplete();
    void OnQuestEffect(int state);

    float min_delay_ = 1;
    float max_delay_ = 2;
    KivTween* tween_ = nullptr;
    // Neither this pointer nor next_child_ keeps its target alive; drop them before the act or the
    // entry they point at is destroyed.
    peaks::Act* current_act_ = nullptr;
    LocCharacterBehaviourChildren* next_child_ = nullptr;
    bool can_wander_ = true;
    bool subscribed_ = false;
};

struct LocCharBehaviourFactory {
    // Null for a number outside the kinds.
    static std::unique_ptr<LocCharBehaviour> Create(int type);
};

// The behaviours of one character, in record order, started and stopped with it; IsEnabled
// lets a script switch them all off without stopping the character.
class LocCharBehaviourManager {
public:
    LocCharBehaviourManager();
    ~LocCharBehaviourManager();
    void Init(LocCharacter* character, const std::vector<LocCharacterBehaviourJson>& records);
    void Start();
    void Stop();
    void SetEnabled(bool value);
    void StartAllBehaviours();
    void StopAllBehaviours();
    template <class T>
    T* FindBehaviour() const {
        // Walks the list in order and returns the first match, derived classes included. With
        // records of kinds 0, 1 and 0, asking for the rotate behaviour gives the first one; the
        // last is reachable through List() alone. The cost is a dynamic_cast per entry tried, and
        // the result stays owned by the list. Neither flag is looked at, so a stopped or disabled
        // behaviour is found too.
        for (const auto& behaviour : list_)
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }
    bool IsStarted() const { return is_started_; }
    bool IsEnabled() const { return is_enabled_; }
    const std::vector<std::unique_ptr<LocCharBehaviour>>& List() const { return list_; }

private:
    std::vector<std::unique_ptr<LocCharBehaviour>> list_;
    bool is_started_ = false;
    bool is_enabled_ = true;
};

} // namespace peaks
