/*
 * Runs a state machine of animation clips on a node. ReadAnimatorController builds a controller
 * from JSON, and an Animator plays it with its own parameter values, current state and one track
 * per state. Update advances the current track and then takes the first transition that holds;
 * Play and Restart choose a state directly. All of them go through Enter, which halts the old
 * track, calls the hooks and starts the new track. Hooks and clip events may change the state or
 * destroy the node, so Enter and Update check for both before going on.
 */
#include "engine/animation/animator.h"

#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

// Boost.Describe finds an enum's description by argument-dependent lookup, so these stand in the
// enums' own namespace and not in the unnamed one below.
BOOST_DESCRIBE_ENUM(AnimatorParameterKind, Trigger, Bool, Int)
BOOST_DESCRIBE_ENUM(AnimatorConditionMode, If, IfNot, Equals, NotEquals, Greater, Less)

namespace {

// CurrentState returns a reference, so its answer for "no state" must outlive the call.
const std::string kNoState;

struct ParameterJson {
    std::string Name;
    AnimatorParameterKind Type = AnimatorParameterKind::Trigger;
    int Default = 0;
};
BOOST_DESCRIBE_STRUCT(ParameterJson, (), (Name, Type, Default))

struct StateJson {
    std::string Name;
    std::string Clip;
    float Speed = 1;
};
BOOST_DESCRIBE_STRUCT(StateJson, (), (Name, Clip, Speed))

struct ConditionJson {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(ConditionJson, (), (Parameter, Mode, Value))

struct TransitionJson {
    // The word Any is reserved as a source: a state of that name could not be given as the From of
    // a transition.
    std::string From = "Any";
    std::string To;
    std::vector<ConditionJson> Conditions;
    float ExitTime = -1; // below 0: none
    // Matters only for transitions from Any; one that names the same state in From and To is taken
    // without it.
    bool ToSelf = false;
};
BOOST_DESCRIBE_STRUCT(TransitionJson, (), (From, To, Conditions, ExitTime, ToSelf))

struct ControllerJson {
    std::string Name;
    std::vector<ParameterJson> Parameters;
    std::vector<boost::json::value> Clips;
    std::vector<StateJson> States;
    std::string DefaultState;
    std::vector<TransitionJson> Transitions;
};
BOOST_DESCRIBE_STRUCT(ControllerJson, (), (Name, Parameters, Clips, States, DefaultState, Transitions))

} // namespace

// The index also addresses an Animator's tracks_ and bound_, so the order of states must stay
// fixed while an animator uses the controller.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Builds in order of dependence: clips before the states that hold them, parameters and states
// before the transitions that refer to them by index. Faults are collected in the reader, so one
// call can report several, and the controller is then dropped for a null result.
AnimatorControllerPtr ReadAnimatorController(const boost::json::value& v, json::Reader& reader,
                                             const SpriteLookup& sprites) {
    // The reader may arrive with errors from elsewhere; only those added from here on make this
    // controller fail.
    size_t errors_before = reader.Errors().size();
    ControllerJson record;
    reader.ReadInto(v, record);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = record.Name;
    for (const auto& p : record.Parameters) {
        if (p.Name.empty() || controller->FindParameter(p.Name) >= 0) {
            reader.Fail("Parameters: names must be distinct and not empty (\"" + p.Name + "\")");
        }
        // A trigger starts unset whatever its Default says.
        controller->parameters.push_back({p.Name, p.Type, p.Type == AnimatorParameterKind::Trigger ? 0 : p.Default});
    }
    std::vector<ClipPtr> clips;
    for (const auto& c : record.Clips) {
        if (ClipPtr clip = ReadClip(c, reader, sprites)) clips.push_back(std::move(clip));
    }
    for (const auto& s : record.States) {
        if (s.Name.empty() || controller->FindState(s.Name) >= 0) {
            reader.Fail("States: names must be distinct and not empty (\"" + s.Name + "\")");
        }
        AnimatorState state{s.Name, nullptr, s.Speed};
        // A state without a clip is allowed; only a clip name that matches nothing is a fault.
        if (!s.Clip.empty()) {
            for (const auto& clip : clips) {
                if (clip->name == s.Clip) state.clip = clip;
            }
            if (!state.clip) reader.Fail("States." + s.Name + ": no clip \"" + s.Clip + "\"");
        }
        controller->states.push_back(std::move(state));
    }
    if (controller->states.empty()) reader.Fail("States: a controller has at least one state");
    // Without a DefaultState the first state listed is used.
    controller->default_state = record.DefaultState.empty() ? 0 : controller->FindState(record.DefaultState);
    if (controller->default_state < 0) reader.Fail("DefaultState: no state \"" + record.DefaultState + "\"");
    // Transitions from any state are checked before the current state's own.
    for (int pass = 0; pass < 2; ++pass) {
        // File order is kept within each pass, and it sets priority because Update takes the first
        // match: A to B, Any to C, Any to D is stored as Any to C, Any to D, A to B.
        for (size_t i = 0; i < record.Transitions.size(); ++i) {
            const TransitionJson& t = record.Transitions[i];
            bool any = t.From == "Any";
            if (any != (pass == 0)) continue;
            std::string where = "Transitions[" + std::to_string(i) + "]";
            AnimatorTransition out;
            out.from = any ? AnimatorTransition::kAnyState : controller->FindState(t.From);
            out.to = controller->FindState(t.To);
            if (!any && out.from < 0) reader.Fail(where + ": no state \"" + t.From + "\"");
            if (out.to < 0) reader.Fail(where + ": no state \"" + t.To + "\"");
            // An ExitTime of 0 still counts as an exit time, so it satisfies the rule below even
            // without conditions.
            out.has_exit_time = t.ExitTime >= 0;
            out.exit_time = t.ExitTime;
            out.to_self = t.ToSelf;
            for (const auto& c : t.Conditions) {
                int parameter = controller->FindParameter(c.Parameter);
                if (parameter < 0) {
                    reader.Fail(where + ": no parameter \"" + c.Parameter + "\"");
                    continue;
                }
                // Bools and triggers are both flags and take If or IfNot; the four comparisons are
                // for ints.
                bool flag = controller->parameters[parameter].kind != AnimatorParameterKind::Int;
                bool flag_mode = c.Mode == AnimatorConditionMode::If || c.Mode == AnimatorConditionMode::IfNot;
                if (flag != flag_mode) reader.Fail(where + ": mode does not suit parameter \"" + c.Parameter + "\"");
                out.conditions.push_back({parameter, c.Mode, c.Value});
            }
            // Without a condition or an exit time it would be taken every frame.
            if (out.conditions.empty() && !out.has_exit_time)
                reader.Fail(where + ": needs a condition or an exit time");
            controller->transitions.push_back(std::move(out));
        }
    }
    if (reader.Errors().size() != errors_before) return nullptr;
    return controller;
}

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // With no current state, the Restart below does not try to leave a state index of the old
    // controller.
    state_ = -1;
    tracks_.clear();
    bound_.clear();
    if (controller_) {
        tracks_.resize(controller_->states.size());
        bound_.assign(controller_->states.size(), false);
    }
    // Makes the next OnEnable start afresh even when keep_state_ is set.
    started_ = false;
    if (Running()) Restart();
}

// With keep_state_ an animator that has already started carries on in its state when enabled
// again; otherwise each enable begins from the default state and default parameter values.
void Animator::OnEnable() {
    if (!started_ || !keep_state_) Restart();
}

void Animator::Restart() {
    if (!controller_ || controller_->states.empty()) return;
    // Set ahead of Enter, because a hook called there may use Play, which would restart once more
    // if this were still false.
    started_ = true;
    values_.clear();
    for (const auto& p : controller_->parameters) values_.push_back(p.default_value);
    // Enter then sees no state to leave, so a restart calls no exit hooks.
    state_ = -1;
    Enter(controller_->default_state, 0);
}

int* Animator::Parameter(std::string_view name, AnimatorParameterKind kind) {
    // The cast removes only the const added by as_const; the object itself is not const here.
    return const_cast<int*>(std::as_const(*this).Parameter(name, kind));
}

// Null tells the setters to do nothing and the getters to answer false or 0. The kind must match
// as well as the name, so SetBool on a trigger warns and changes nothing.
const int* Animator::Parameter(std::string_view name, AnimatorParameterKind kind) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0 || controller_->parameters[index].kind != kind) {
        log::Warn("animator {}: no such parameter \"{}\"", GetNode() ? GetNode()->Path() : "", name);
        return nullptr;
    }
    // Parameters are set before the first enable too (a template configured before attaching).
    if (values_.size() != controller_->parameters.size()) return nullptr;
    return &values_[index];
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or
// Restart resets all values.
void Animator::SetTrigger(std::string_view name) {
    if (int* v = Parameter(name, AnimatorParameterKind::Trigger)) *v = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int* v = Parameter(name, AnimatorParameterKind::Trigger)) *v = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int* v = Parameter(name, AnimatorParameterKind::Bool)) *v = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int* v = Parameter(name, AnimatorParameterKind::Bool);
    return v && *v != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int* v = Parameter(name, AnimatorParameterKind::Int)) *v = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int* v = Parameter(name, AnimatorParameterKind::Int);
    return v ? *v : 0;
}

const std::string& Animator::CurrentState() const {
    return controller_ && state_ >= 0 ? controller_->states[state_].name : kNoState;
}

// Bypasses transitions and leaves parameters as they are. Naming the current state leaves it and
// enters it again.
void Animator::Play(std::string_view state, float normalized_time) {
    int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        log::Error("animator {}: no state \"{}\"", GetNode() ? GetNode()->Path() : "", state);
        return;
    }
    // Fills values_, which Holds indexes. It also enters the default state, so that state's hooks
    // run before the requested one is entered.
    if (!started_) Restart();
    Enter(index, normalized_time);
}

void Animator::OnDestroy() {
    for (ClipTrack& track : tracks_) track.Halt();
}

// The name is resolved at once, so the controller must be set before hooks are added. The animator
// owns the hook.
void Animator::AddStateHook(std::string_view state, std::unique_ptr<AnimatorStateHook> hook) {
    int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        log::Error("animator {}: no state \"{}\" for a hook", GetNode() ? GetNode()->Path() : "", state);
        return;
    }
    hooks_.push_back({index, std::move(hook)});
}

void Animator::CallHooks(int state, bool enter) {
    // Hooks may add hooks, change parameters or destroy the node; walk by index and stop if so.
    for (size_t i = 0; i < hooks_.size() && Alive(); ++i) {
        if (hooks_[i].state != state) continue;
        // A hook that adds another may reallocate hooks_, so the call goes through the hook's own
        // pointer, which stays valid when the entries move.
        AnimatorStateHook* hook = hooks_[i].hook.get();
        if (enter) {
            hook->OnStateEnter(*this);
        } else {
            hook->OnStateExit(*this);
        }
    }
}

void Animator::Enter(int state, float normalized_time) {
    if (state_ >= 0) {
        int leaving = state_;
        tracks_[leaving].Halt();
        CallHooks(leaving, false);
        // The hook's own Enter has already finished by now, and going on would override its newer
        // choice.
        if (!Alive() || state_ != leaving) return; // a hook went somewhere else
    }
    // Changed before the enter hooks run, so CurrentState already gives them the new state.
    state_ = state;
    const AnimatorState& s = controller_->states[state];
    ClipTrack& track = tracks_[state];
    // A track is bound to the node on the first entry to its state; later entries only restart it.
    if (!bound_[state]) {
        track.Bind(s.clip, GetNode());
        bound_[state] = true;
    }
    track.Restart();
    CallHooks(state, true);
    if (!Alive() || state_ != state) return;
    // Starting part-way in shows the pose there without firing the events skipped over.
    float length = s.clip ? s.clip->length : 0;
    // A clip of length 2 entered at 0.5 seeks to 1 with no event sink; entered at 0 it gets the
    // sink.
    track.Seek(normalized_time * length, normalized_time > 0 ? nullptr : &events_);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.from != AnimatorTransition::kAnyState && t.from != state_) return false;
    // Without this a lasting condition, such as a bool left true, would enter the same state again
    // on every Update.
    if (t.from == AnimatorTransition::kAnyState && t.to == state_ && !t.to_self) return false;
    if (t.has_exit_time && Track().NormalizedTime() < t.exit_time) return false;
    // All conditions must hold. An empty list passes, which leaves the exit time alone to decide.
    for (const AnimatorCondition& c : t.conditions) {
        int v = values_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0; break;
            case AnimatorConditionMode::IfNot: ok = v == 0; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEquals: ok = v != c.threshold; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Update(float dt) {
    if (!controller_ || state_ < 0) return;
    int playing = state_;
    // The animator's and the state's speeds multiply: a dt of 0.1 at speeds 2 and 0.5 advances the
    // track by 0.1.
    tracks_[state_].Advance(dt * speed_ * controller_->states[state_].speed, &events_);
    if (!Alive() || state_ != playing) return; // an event handler moved the animator on
    for (const AnimatorTransition& t : controller_->transitions) {
        if (!Holds(t)) continue;
        // Only the triggers tested by the transition taken are used up; others stay set for later
        // updates. Clearing them before Enter lets a hook set one again without losing it.
        for (const AnimatorCondition& c : t.conditions) {
            if (controller_->parameters[c.parameter].kind == AnimatorParameterKind::Trigger) values_[c.parameter] = 0;
        }
        Enter(t.to, 0);
        // At most one transition is taken per update. Hooks run by Enter may have replaced the
        // controller or destroyed the node, so neither t nor the members may be touched after it.
        return;
    }
}

} // namespace engine
