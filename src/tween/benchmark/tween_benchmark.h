#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace peaks {

class KivTween;

// Wanders its node for ever: a move to a random spot over a random time, and when that time is
// up, the next one. It keeps one tween for its whole life, like every owner.
class RandomMover : public engine::Component {
public:
    void CreateRandomTween();
    // Lets templates carry a mover under the kind name "RandomMover".
    static void RegisterKind();
    static float GetRandomDuration();
    static glm::vec2 GetRandomPosition();

    static constexpr float kMinDuration = 0.1f;
    static constexpr float kMaxDuration = 1.5f;
    static constexpr float kRange = 5.0f; // positions are drawn from -kRange..kRange

protected:
    void OnDestroy() override;

private:
    KivTween* tween_ = nullptr;
};

// A load for the tween library: fills the area around its node with Amount wandering copies of
// a template that carries a RandomMover (a loaded template by id, so the copies can be drawn; a
// bare mover node when no id is given).
class TweenBenchmark : public engine::Component {
public:
    std::string Prefab;
    int32_t Amount = 10;

protected:
    void Awake() override;
};

} // namespace peaks
