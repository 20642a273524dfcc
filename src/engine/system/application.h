#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

class Overlay;
class Scene;

struct AppOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // No display: the offscreen video driver, a hidden window and no waiting for the screen.
    bool headless = false;
    bool audio = true;
    std::string title = "Peaks";
    std::string data_dir; // empty: the XDG data folder
};

// A rectangle in screen pixels from the lower left.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The program around the game: the window with its GL ES 3 context, the sound device, the data
// folder and the frame loop. Each frame, in order: window events go to the input system, the
// clock advances, the game's update hook runs (its own steps end with the tweens), then the
// routines, the scene's components, the web requests and the graveyard, and last, when drawing,
// the scene is collected, drawn and shown. An exception escaping a step is logged and counted,
// and the game goes on.
//
// Minimising, closing the window and SIGTERM all deliver a pause first, so the game saves
// before anything else happens; closing then ends the loop. The drive tool runs the same loop
// headless on a virtual clock and feeds it synthetic window events.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens everything. On failure returns false with a plain reason ("no display: ...").
    // Without a sound device the game runs silent; that is not a failure.
    bool Init(const AppOptions& options, std::string* error);
    void Shutdown();
    static Application* Current();

    // The game's per-frame update and its pause handler (true: paused; false: resumed).
    void SetUpdateHook(Callback<void()> hook) { update_hook_ = std::move(hook); }
    void SetPauseHook(Callback<void(bool)> hook) { pause_hook_ = std::move(hook); }
    // What is drawn over every frame and sees the window's events first; null for none.
    void SetOverlay(Overlay* overlay) { overlay_ = overlay; }
    Overlay* GetOverlay() const { return overlay_; }

    // One frame of dt unscaled seconds. Draws and shows the frame only when asked.
    void Frame(float dt, bool draw);
    // The desktop loop: frames at the display's pace, at most the target rate, until the game
    // quits. Returns the exit code: 1 when the display went away under the game (it saved first).
    int Run();
    void SetTargetFrameRate(int frames_per_second);
    int TargetFrameRate() const { return target_fps_; }

    // Pause and resume as the system delivers them; repeated deliveries of the same state are
    // dropped, so the game saves once per pause.
    void DeliverPause(bool paused);
    bool Paused() const { return paused_; }
    // What closing the window does: a pause (when not paused already), then the loop ends.
    void RequestQuit();
    bool QuitRequested() const { return quit_; }
    // Ends the loop without a pause: what the game does after the developer reset, whose
    // cleared state must not be saved again on the way out.
    void Quit() { quit_ = true; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The part of the screen clear of notches and bars; the whole window on a desktop.
    ScreenRect SafeArea() const;
    // "ru" when the system's first preferred language is Russian, "en" otherwise.
    static std::string SystemLanguage();
    const std::string& DataRoot() const { return data_root_; }

    // Exceptions that escaped a frame step, a callback or a routine since start.
    size_t EscapedExceptions() const { return escaped_; }
    // Draw calls of the last drawn frame.
    size_t DrawCalls() const { return draw_calls_; }
    // What the last frame cost: cpu is the update and the draw lists, frame everything
    // including drawing and (headless) waiting for the driver, both by the wall clock;
    // thread_cpu is the processor time the game's thread spent on cpu's part, which time the
    // system gave other programs does not raise.
    struct FrameCost {
        double cpu_ms = 0;
        double thread_cpu_ms = 0;
        double frame_ms = 0;
    };
    const FrameCost& LastFrameCost() const { return cost_; }

    // Synthetic window events, for the drive tool: they take the same path as real ones.
    // Positions are screen pixels from the lower left.
    void PushPointer(float x, float y, bool down);
    void PushPointerMove(float x, float y, bool pressed);
    void PushWheel(int steps);
    // A key by its name ("Escape", "Return", "A"); false for an unknown name.
    bool PushKey(std::string_view name, bool down);
    void PushText(std::string_view text);
    // What the system does to the window: minimise and restore it, or close it.
    enum class WindowChange : uint8_t { Minimise, Restore, Close };
    void PushWindowChange(WindowChange change);
    // What a player dragging the window's edge does: the window takes the new size in pixels.
    void ResizeWindow(int width, int height);
    // Events held back to the next frame (a release that came with its press).
    size_t HeldEvents() const;

    // Keeps the pixels of the next drawn frame (RGBA8 rows from the top), for screenshots.
    void CaptureNextFrame();
    const std::vector<uint8_t>& CapturedPixels() const;
    // Writes the captured frame as a PNG; false when none was captured or writing failed.
    bool SaveScreenshot(const std::string& path) const;
    // Draws one blended full-screen textured quad and waits for it: the floor under any frame.
    // Returns milliseconds.
    double MeasureFloor();

private:
    void PollEvents();
    void HandleWindowEvent(const void* event); // an SDL_Event, kept out of this header
    template <class F>
    void Guarded(const char* step, F&& body);
    void ReportEscaped(const char* step, std::exception_ptr error);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Callback<void()> update_hook_;
    Callback<void(bool)> pause_hook_;
    Overlay* overlay_ = nullptr;
    bool headless_ = false;
    bool paused_ = false;
    bool minimised_ = false;
    bool quit_ = false;
    bool display_lost_ = false;
    int target_fps_ = 60;
    int width_ = 0;
    int height_ = 0;
    size_t escaped_ = 0;
    size_t draw_calls_ = 0;
    FrameCost cost_;
    std::string data_root_;
};

} // namespace engine
