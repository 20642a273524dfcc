#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine {

// One thing the player did, in the window's terms: what SDL reports, and what the drive tool
// makes up. Positions are screen pixels from the lower left.
struct InputEvent {
    enum class Type : uint8_t { PointerMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    glm::vec2 position{0, 0};
    int button = 0;   // 0 left, 1 right, 2 middle
    float wheel = 0;  // notches; positive turns away from the player (zooms in)
    std::string text; // the key's name, or the typed text

    static InputEvent Move(glm::vec2 at) { return {Type::PointerMove, at}; }
    static InputEvent Down(glm::vec2 at, int button = 0) { return {Type::ButtonDown, at, button}; }
    static InputEvent Up(glm::vec2 at, int button = 0) { return {Type::ButtonUp, at, button}; }
    static InputEvent Scroll(float notches) { return {Type::Wheel, {0, 0}, 0, notches}; }
    static InputEvent KeyPress(std::string name) { return {Type::KeyDown, {0, 0}, 0, 0, std::move(name)}; }
    static InputEvent KeyRelease(std::string name) { return {Type::KeyUp, {0, 0}, 0, 0, std::move(name)}; }
    static InputEvent Typed(std::string text) { return {Type::Text, {0, 0}, 0, 0, std::move(text)}; }
};

// The state of the pointer, touches and keys for the current frame. Events queue up as they
// arrive and Update() applies them at the start of a frame, so everything in a frame sees one
// state. The game was made for touch screens, so the desktop plays the part: the left mouse
// button is touch 0, and the wheel pinches, as a second finger beside the pointer that moves
// away or closer for a while. A press and its release never land in the same frame: the later
// one waits for the next, so every tap has a frame in which it is down.
//
// Keys go by SDL's names: "A", "1", "-", "Escape", "Return", "Backspace", "Left Shift",
// "Left Ctrl", "Left Alt", "Up", "PageDown", "F1" ...
class Input {
public:
    enum class Phase : uint8_t { Began, Moved, Stationary, Ended, Canceled };
    struct Touch {
        int id = 0;
        glm::vec2 position{0, 0};
        glm::vec2 delta{0, 0}; // since the previous frame
        Phase phase = Phase::Began;
        bool pinch = false; // made up by the wheel: no pointer events come from it
    };

    // From the frame loop's SDL event pump; other events are ignored.
    static void HandleEvent(const SDL_Event& event);
    static void Push(InputEvent event);
    // Applies what queued since the last frame. Called once a frame before anything reads input.
    static void Update();
    // Queues the release of every held button and key: releases made while another window has
    // the focus never arrive.
    static void ReleaseAll();
    // Forgets everything: queued events, touches, keys.
    static void Reset();

    static const std::vector<Touch>& Touches();
    static const Touch* FindTouch(int id);
    static glm::vec2 PointerPosition();
    static bool ButtonHeld(int button);
    static bool ButtonPressed(int button);  // went down this frame
    static bool ButtonReleased(int button); // went up this frame
    // Wheel notches this frame.
    static float Wheel();

    static bool KeyHeld(std::string_view name);
    static bool KeyPressed(std::string_view name);
    static bool KeyReleased(std::string_view name);
    // Text typed this frame, UTF-8, without control characters.
    static const std::string& TypedText();
};

} // namespace engine
