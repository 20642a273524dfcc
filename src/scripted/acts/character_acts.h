#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

#include "engine/base/object.h"
#include "scripted/acts/act.h"

namespace peaks {

class KivTween;
class LocCharacter3D;
class LocCharMoveBehaviour;
class LocCharRotateBehaviour;
enum class LocCharacter3DAnimState;

// Base of the acts that direct one 3D character of the current map, named by Id. A missing
// character is logged and the act completes at once.
class ActCharacter : public Act {
public:
    using Act::Start;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    // The kind's own work on the character found.
    virtual void Start(LocCharacter3D& character) = 0;

    std::string CharacterId;
    engine::Ref<LocCharacter3D> Character;
};

class ActCharacterAppear : public ActCharacter {
public:
    using ActCharacter::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;

    bool Fast = false;
};

class ActCharacterDisappear : public ActCharacter {
public:
    using ActCharacter::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;

    bool Fast = false;
};

// Moves the character in a straight line: in Duration seconds, or at its walking pace when no
// duration is given.
class ActMoveCharacter : public ActCharacter {
public:
    using ActCharacter::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;
    void Stop() override;

    virtual void CalculateAndMove();
    virtual void Move();
    virtual void Walk();

    glm::vec3 To{0};
    float Duration = 0;
    engine::Ref<LocCharMoveBehaviour> Behaviour;

protected:
    void OnMoveComplete();
};

// Moves along a curve that bends towards Offset.
class ActMoveCharacterByCurve : public ActMoveCharacter {
public:
    void Init(ActType type, const ActJson& json) override;
    void Move() override;
    void Walk() override;

    glm::vec3 Offset{0};

private:
    // The two inner points of the curve from where the character stands.
    void ControlPoints(glm::vec2& from_offset, glm::vec2& to_offset) const;
};

// Walks to a random point of a map area.
class ActMoveCharacterToArea : public ActMoveCharacter {
public:
    void Init(ActType type, const ActJson& json) override;
    void CalculateAndMove() override;

    std::string AreaId;
};

// Puts the character somewhere else: hidden, moved and shown again, or only moved when Fast.
class ActTeleportCharacter : public ActCharacter {
public:
    using ActCharacter::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;

    glm::vec3 To{0};
    bool Fast = false;
};

// Base of the three turns: they wait for the character's rotate behaviour.
class ActRotateCharacter : public ActCharacter {
public:
    using ActCharacter::Start;
    void Stop() override;

    float Duration = 0;
    engine::Ref<LocCharRotateBehaviour> Behaviour;

protected:
    // Subscribes to the behaviour's end of turn; false when there is no behaviour.
    bool Listen(LocCharacter3D& character);
    void OnRotateComplete();
};

class ActRotateCharacterToAngle : public ActRotateCharacter {
public:
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;

    float Angle = 0;
};

class ActRotateCharacterToPosition : public ActRotateCharacter {
public:
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;

    glm::vec3 To{0};
    std::string ViewId;
    glm::vec2 CameraOffset{0};
};

class ActRotateCharacterToCharacter : public ActRotateCharacter {
public:
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;

    std::string ToCharacterId;
};

// Plays one of the character's animations, holding the act for Duration seconds when given.
class ActPlayCharacterAnim : public ActCharacter {
public:
    using ActCharacter::Start;
    ~ActPlayCharacterAnim() override;
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;
    void Stop() override;

    float Duration = 0;
    LocCharacter3DAnimState AnimState{};
    KivTween* Tween = nullptr;
};

class ActSetCharacterZ : public ActCharacter {
public:
    using ActCharacter::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;

    float Z = 0;
};

class ActSetCharacterWanderAvailable : public ActCharacter {
public:
    using ActCharacter::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start(LocCharacter3D& character) override;

    bool CanWander = true;
};

// Starts a character of the map if it may start; any kind of character.
class ActTryStartCharacter : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;

    std::string CharacterId;
};

// The animation state of a name; an unknown or empty name gives Idle.
LocCharacter3DAnimState ParseCharacterAnimState(const std::string& name);

} // namespace peaks
