#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

enum class AnimatorParameterKind : uint8_t { Trigger, Bool, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Trigger;
    int default_value = 0;
};

enum class AnimatorConditionMode : uint8_t {
    If,    // a trigger is set or a boolean is true
    IfNot, // a boolean is false
    Equals,
    NotEquals,
    Greater,
    Less,
};

struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions; // all must hold
    // When set, the transition also waits until the state has played this share of its clip.
    bool has_exit_time = false;
    float exit_time = 1;
    // A transition from any state skips the state it leads to, unless this is set.
    bool to_self = false;
};

struct AnimatorState {
    std::string name;
    ClipPtr clip; // may be null: a state that changes nothing and counts as played through
    float speed = 1;
};

// The states, parameters and transitions of an animator, shared by every node that uses it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // checked in order, those from any state first
    int default_state = 0;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Reads a controller with its clips from the JSON form (see docs/content.md); null, with the
// errors in the reader, when it is broken.
AnimatorControllerPtr ReadAnimatorController(const boost::json::value& v, json::Reader& reader,
                                             const SpriteLookup& sprites = {});

} // namespace engine
