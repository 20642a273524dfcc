/*
 * Translates SDL's mouse, wheel, keyboard and text events into InputEvents and pushes them onto
 * the input queue, so nothing a reader sees changes until Input::Update applies them. Mouse
 * positions pass through ToScreen and buttons through ButtonIndex on the way. Losing the window's
 * focus queues releases for whatever is held.
 */
#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

namespace {
// Window coordinates (from the upper left, in window units) to screen pixels from the lower left.
glm::vec2 ToScreen(Uint32 window_id, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    if (!window) return {static_cast<float>(x), static_cast<float>(y)};
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // The drawable can have more pixels than the window has units. A size of zero falls back to a
    // scale of 1.
    float sx = w > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
    float sy = h > 0 && dh > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
    // The flip happens in window units, before scaling: in a window 600 high with a drawable of
    // 1200, y 599 gives 0 and y 0 gives 599 * 2 = 1198.
    return {static_cast<float>(x) * sx, static_cast<float>(h - 1 - y) * sy};
}

int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // HandleEvent drops buttons that map to -1.
        default: return -1;
    }
}
} // namespace

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Push(InputEvent::Move(ToScreen(event.motion.windowID, event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonIndex(event.button.button);
            if (button < 0) break;
            glm::vec2 at = ToScreen(event.button.windowID, event.button.x, event.button.y);
            Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(at, button) : InputEvent::Up(at, button));
            break;
        }
        case SDL_MOUSEWHEEL: {
            float notches = static_cast<float>(event.wheel.y);
            // SDL reports flipped wheels with the sign reversed; this turns it back.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0.0f) Push(InputEvent::Scroll(notches));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            const char* name = SDL_GetKeyName(event.key.keysym.sym);
            // SDL gives an empty name to keys it has no name for, and keys are tracked by name
            // alone.
            if (!name || !*name) break;
            Push(event.type == SDL_KEYDOWN ? InputEvent::KeyPress(name) : InputEvent::KeyRelease(name));
            break;
        }
        case SDL_TEXTINPUT: Push(InputEvent::Typed(event.text.text)); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default: break;
    }
}

} // namespace engine
