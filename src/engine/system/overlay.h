#pragma once

namespace engine {

// Something drawn over the whole frame that sees the window's events before the game does: the
// debugging windows of development builds. The application does not own it.
class Overlay {
public:
    virtual ~Overlay() = default;
    // A window event (an SDL_Event, kept out of this header) before the game sees it. True keeps
    // it from the game. Releases of keys and buttons always reach the game as well, so that
    // nothing stays held there.
    virtual bool TakeEvent(const void* event) = 0;
    // Once a frame, after the scene's update: builds what the overlay shows this frame.
    virtual void Update(float unscaled_dt, int width, int height) = 0;
    // Draws what Update built, over the game's picture, with the GL context current.
    virtual void Draw(int width, int height) = 0;
};

} // namespace engine
