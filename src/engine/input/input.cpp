/*
 * Collects input events in a queue and folds them, once a frame, into one shared state that the
 * getters read. Push and ReleaseAll only append to the queue. Update first ages the last frame's
 * state, then hands events to Apply until one has to wait, and last lets StepPinch turn wheel
 * notches into a second finger. What Apply leaves in the queue opens the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

namespace {
// The wheel's pinch: a second finger appears this far to the right of the pointer, each notch
// moves it this much further away (or closer), never nearer than the minimum, and it lifts
// after this many frames without a notch.
constexpr float kPinchStartDistance = 100.0f;
constexpr float kPinchStep = 10.0f;
constexpr float kPinchMinDistance = 20.0f;
constexpr int kPinchIdleFrames = 6;
constexpr int kButtons = 3;
constexpr int kWheelFinger = 1;

using Touch = Input::Touch;
using Phase = Input::Phase;

// held lasts from press to release; pressed and released are cleared by the next Update.
struct Button {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

struct Pinch {
    bool active = false;
    bool owns_first = false; // touch 0 was made up for the pinch, not pressed
    float distance = 0.0f;
    // Notches not yet turned into distance. They outlast the frame in which the fingers land.
    float pending = 0.0f;
    int idle_frames = 0;
};

struct State {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    glm::vec2 pointer{0, 0};
    Button buttons[kButtons];
    float wheel = 0.0f;
    std::vector<std::string> held_keys;
    std::vector<std::string> pressed_keys;
    std::vector<std::string> released_keys;
    std::string typed;
    Pinch pinch;
};

State& S() {
    static State state;
    return state;
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The result points into the touch list, so it goes stale once AddTouch or Update changes that
// list.
Touch* Find(int id) {
    for (auto& t : S().touches) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

void MoveTouch(Touch& touch, glm::vec2 to) {
    // Adds up over the frame: moves from x 100 to 110 and then 115 give a delta of 15.
    touch.delta += to - touch.position;
    touch.position = to;
    // Began and Ended must survive a move in the same frame, or readers would miss the touch's
    // start or end.
    if (touch.phase == Phase::Stationary) touch.phase = Phase::Moved;
}

void AddTouch(int id, glm::vec2 at, bool pinch) {
    Touch touch;
    touch.id = id;
    touch.position = at;
    touch.pinch = pinch;
    auto& touches = S().touches;
    // Touches stay sorted by id, so the first two of the list are the pointer and the wheel's finger.
    auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.id > id; });
    touches.insert(it, touch);
}

// Only marks the fingers as ended, so that readers see them lift; the next Update removes them.
// Clearing the pinch also drops pending notches.
void EndPinch() {
    Pinch& pinch = S().pinch;
    if (!pinch.active) return;
    if (Touch* second = Find(kWheelFinger)) second->phase = Phase::Ended;
    if (pinch.owns_first) {
        if (Touch* first = Find(0)) first->phase = Phase::Ended;
    }
    pinch = {};
}

// Two notches from rest: the first frame puts the second finger 100 pixels right of touch 0 and
// keeps the 2 pending; the next makes the distance 100 + 2 * 10 = 120 and moves the finger there.
void StepPinch() {
    State& s = S();
    Pinch& pinch = s.pinch;
    // Past this line an active pinch has a touch 0, which the move of the second finger relies on.
    if (pinch.active && !Find(0)) pinch = {};
    // Opposite notches that cancel out within a frame count as no notch.
    if (pinch.pending != 0.0f) {
        if (!pinch.active) {
            // The fingers land this frame and spread from the next one: a pinch's first reading
            // has nothing to compare with.
            bool pointer_down = Find(0) != nullptr;
            if (!pointer_down) AddTouch(0, s.pointer, true);
            Touch* first = Find(0);
            // A finger that is lifting cannot start a pinch, so its notches are dropped instead of
            // starting one later.
            if (first->phase == Phase::Ended || first->phase == Phase::Canceled) {
                pinch.pending = 0.0f;
                return;
            }
            pinch.active = true;
            pinch.owns_first = !pointer_down;
            pinch.distance = kPinchStartDistance;
            AddTouch(kWheelFinger, first->position + glm::vec2(pinch.distance, 0), true);
            return;
        }
        Touch* second = Find(kWheelFinger);
        if (second && second->phase == Phase::Began) return;
        // Nine notches inward from 100 would give 10, so the distance stops at 20.
        pinch.distance = std::max(kPinchMinDistance, pinch.distance + pinch.pending * kPinchStep);
        pinch.pending = 0.0f;
        pinch.idle_frames = 0;
        // Measured from where touch 0 is now, so the second finger follows a dragged pointer only
        // in frames with notches.
        if (second) MoveTouch(*second, Find(0)->position + glm::vec2(pinch.distance, 0));
        return;
    }
    if (pinch.active && ++pinch.idle_frames >= kPinchIdleFrames) EndPinch();
}

// Applies one event; false when it would be a second change of the same button or key in this
// frame, so that it and everything after it wait for the next frame. A press also holds back
// what follows it, so that a touch begins where it went down, not where the pointer went next.
bool Apply(const InputEvent& e, bool changed_buttons[kButtons], std::vector<std::string>& changed_keys, bool* stop) {
    State& s = S();
    switch (e.type) {
        case InputEvent::Type::PointerMove:
            s.pointer = e.position;
            if (Touch* first = Find(0); first && !first->pinch && s.buttons[0].held) MoveTouch(*first, e.position);
            return true;
        case InputEvent::Type::ButtonDown: {
            // Events that change nothing still return true: a false would keep them at the head of
            // the queue and block everything behind them.
            if (e.button < 0 || e.button >= kButtons) return true;
            if (changed_buttons[e.button]) return false;
            Button& b = s.buttons[e.button];
            if (b.held) return true;
            if (e.button == 0 && s.pinch.active && s.pinch.owns_first) {
                // The made-up finger lifts first; the real press follows next frame.
                EndPinch();
                changed_buttons[0] = true;
                return false;
            }
            changed_buttons[e.button] = true;
            b.held = true;
            b.pressed = true;
            s.pointer = e.position;
            if (e.button == 0) AddTouch(0, e.position, false);
            *stop = true;
            return true;
        }
        case InputEvent::Type::ButtonUp: {
            if (e.button < 0 || e.button >= kButtons) return true;
            if (changed_buttons[e.button]) return false;
            Button& b = s.buttons[e.button];
            if (!b.held) return true;
            changed_buttons[e.button] = true;
            b.held = false;
            b.released = true;
            s.pointer = e.position;
            // The touch takes its last movement before it ends. A pinch that borrowed this real
            // touch loses its second finger in the same frame.
            if (Touch* first = Find(0); e.button == 0 && first && !first->pinch) {
                MoveTouch(*first, e.position);
                first->phase = Phase::Ended;
                EndPinch();
            }
            return true;
        }
        case InputEvent::Type::Wheel:
            s.wheel += e.wheel;
            // The wheel reading lasts one frame, while the pinch's share waits for StepPinch.
            s.pinch.pending += e.wheel;
            return true;
        case InputEvent::Type::KeyDown:
            if (e.text.empty() || Contains(s.held_keys, e.text)) return true;
            // Press, release and press of one key, queued together, take three frames, so each
            // change can be seen.
            if (Contains(changed_keys, e.text)) return false;
            changed_keys.push_back(e.text);
            s.held_keys.push_back(e.text);
            s.pressed_keys.push_back(e.text);
            return true;
        case InputEvent::Type::KeyUp:
            if (!Contains(s.held_keys, e.text)) return true;
            if (Contains(changed_keys, e.text)) return false;
            changed_keys.push_back(e.text);
            std::erase(s.held_keys, e.text);
            s.released_keys.push_back(e.text);
            return true;
        case InputEvent::Type::Text:
            for (char c : e.text) {
                // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the
                // test below.
                auto byte = static_cast<unsigned char>(c);
                if (byte >= 0x20 && byte != 0x7F) s.typed.push_back(c);
            }
            return true;
    }
    return true;
}
} // namespace

void Input::Push(InputEvent event) {
    S().queue.push_back(std::move(event));
}

void Input::Update() {
    State& s = S();
    // Ended touches stay for the frame in which they ended. They must go before the loop below
    // overwrites the phase that marks them.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == Phase::Ended || t.phase == Phase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = Phase::Stationary;
        t.delta = {0, 0};
    }
    for (auto& b : s.buttons) b.pressed = b.released = false;
    s.pressed_keys.clear();
    s.released_keys.clear();
    s.typed.clear();
    s.wheel = 0.0f;

    bool changed_buttons[kButtons] = {false, false, false};
    std::vector<std::string> changed_keys;
    size_t applied = 0;
    bool stop = false;
    // A press sets stop but still counts as applied. With down, move and up queued, this frame
    // takes the down and the next takes the other two.
    while (!stop && applied < s.queue.size() && Apply(s.queue[applied], changed_buttons, changed_keys, &stop)) {
        ++applied;
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
    // Runs after the events, so it sees this frame's notches and whether touch 0 has just begun or
    // ended.
    StepPinch();
}

// Goes through the queue so that the releases are reported like real ones. A real release that
// arrives afterwards finds nothing held and is ignored.
void Input::ReleaseAll() {
    State& s = S();
    for (int b = 0; b < kButtons; ++b) {
        if (s.buttons[b].held) Push(InputEvent::Up(s.pointer, b));
    }
    for (const auto& key : s.held_keys) Push(InputEvent::KeyRelease(key));
}

// Unlike ReleaseAll, this drops held buttons and keys without reporting a release.
void Input::Reset() {
    S() = State{};
}

// The list is the live one: the next Update changes it in place.
const std::vector<Input::Touch>& Input::Touches() {
    return S().touches;
}

const Input::Touch* Input::FindTouch(int id) {
    return Find(id);
}

glm::vec2 Input::PointerPosition() {
    return S().pointer;
}

bool Input::ButtonHeld(int button) {
    // A button number out of range reads as not held.
    return button >= 0 && button < kButtons && S().buttons[button].held;
}

bool Input::ButtonPressed(int button) {
    return button >= 0 && button < kButtons && S().buttons[button].pressed;
}

bool Input::ButtonReleased(int button) {
    return button >= 0 && button < kButtons && S().buttons[button].released;
}

float Input::Wheel() {
    return S().wheel;
}

bool Input::KeyHeld(std::string_view name) {
    return Contains(S().held_keys, name);
}

bool Input::KeyPressed(std::string_view name) {
    return Contains(S().pressed_keys, name);
}

bool Input::KeyReleased(std::string_view name) {
    return Contains(S().released_keys, name);
}

const std::string& Input::TypedText() {
    return S().typed;
}

} // namespace engine
