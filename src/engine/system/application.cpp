#include "engine/system/application.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <exception>
#include <set>
#include <thread>

#include <time.h>

#include "engine/assets/files.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/system/display_link.h"
#include "engine/system/floor_probe.h"
#include "engine/system/frame_time.h"
#include "engine/system/memory.h"
#include "engine/system/overlay.h"

namespace engine {

namespace {

// A stall (a debugger, a slow disk) must not turn into one giant step of every tween.
constexpr float kMaxFrameStep = 0.1f;
constexpr int kMinFrameRate = 1;
constexpr int kMaxFrameRate = 1000;
// A minimised window draws nothing and the game is paused: a frame per longest step keeps its
// clock whole while the process stays nearly idle.
constexpr double kMinimisedFrameSeconds = kMaxFrameStep;
constexpr size_t kLogFileBytes = 1 << 20;
constexpr const char* kSettingsFile = "settings.json";
constexpr int kDisplayLostExitCode = 1;

Application* current_app = nullptr;

// Whether the player chose the video driver (SDL_VIDEODRIVER), rather than SDL picking one.
bool DriverWasAsked() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && *asked;
}

} // namespace

struct Application::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool video = false;
    bool vsync = false;
    // Events held back to the next frame, so that a press and its release never share one.
    std::deque<SDL_Event> deferred;
    bool capture = false;
    std::vector<uint8_t> captured;
    FloorProbe floor;
    // Made and destroyed while the context is current.
    std::unique_ptr<Renderer> renderer;
    FrameCollector collector;
    const std::vector<FrameCollector::CameraList>* lists = nullptr;
};

Application::Application() : impl_(std::make_unique<Impl>()) {}

Application::~Application() {
    Shutdown();
}

Application* Application::Current() {
    return current_app;
}

bool Application::Init(const AppOptions& options, std::string* error) {
    memory::TuneAllocator();
    headless_ = options.headless;
    if (headless_) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        setenv("SDL_AUDIODRIVER", "dummy", 0); // scripted runs make no noise unless asked to
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = fmt::format("no display: {}", SDL_GetError());
        return false;
    }
    impl_->video = true;
    if (!headless_ && !DriverWasAsked()) {
        // With no desktop SDL quietly falls back to drawing into memory, and the game would
        // run with nothing to see. Only a driver named in the environment may do that.
        std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            *error = "no display: neither DISPLAY nor WAYLAND_DISPLAY names a desktop to open the window on";
            Shutdown();
            return false;
        }
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (headless_) flags |= SDL_WINDOW_HIDDEN;
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!impl_->window) {
        *error = fmt::format("cannot open a window: {}", SDL_GetError());
        Shutdown();
        return false;
    }
    impl_->gl = SDL_GL_CreateContext(impl_->window);
    if (!impl_->gl) {
        *error = fmt::format("no OpenGL ES 3 on this display: {}", SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_GL_MakeCurrent(impl_->window, impl_->gl);
    impl_->vsync = !headless_ && SDL_GL_SetSwapInterval(1) == 0;
    SDL_GL_GetDrawableSize(impl_->window, &width_, &height_);
    Camera::SetScreenSize({width_, height_});
    impl_->renderer = std::make_unique<Renderer>();
    std::string renderer_error;
    if (!impl_->renderer->Init(&renderer_error)) {
        *error = fmt::format("the graphics driver lacks what the game needs: {}", renderer_error);
        Shutdown();
        return false;
    }
    if (!headless_) {
        SDL_StartTextInput();
        display_link::Watch(impl_->window);
    }

    if (options.audio) Audio::Init();

    data_root_ = options.data_dir.empty() ? files::DefaultDataRoot() : options.data_dir;
    files::SetDataRoot(data_root_);
    if (files::MakeDirectories(data_root_)) {
        log::OpenFile(data_root_ + "/peaks.log", kLogFileBytes);
    } else {
        log::Warn("cannot create the data folder {}", data_root_);
    }
    // The player's settings and the device's id live in the data folder from here on.
    Services::SetStore(std::make_unique<SettingsStore>(data_root_ + "/" + kSettingsFile));
    Services::SetDevice(std::make_unique<DeviceInfo>(data_root_));

    Routines::SetOnException([this](std::exception_ptr e) { ReportEscaped("routine", e); });
    current_app = this;
    return true;
}

void Application::Shutdown() {
    if (current_app == this) {
        current_app = nullptr;
        Routines::SetOnException(nullptr);
    }
    Audio::Shutdown();
    impl_->floor.Release();
    impl_->lists = nullptr;
    impl_->renderer.reset();
    // On a display that went away, closing the window waits for an answer that never comes:
    // the window, its context and the video system are left to the end of the process.
    if (!display_lost_) {
        if (impl_->gl) SDL_GL_DeleteContext(impl_->gl);
        if (impl_->window) SDL_DestroyWindow(impl_->window);
        // Only what Init opened: another part of the program (a test's own window) may still
        // use the video system.
        if (impl_->video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    impl_->gl = nullptr;
    impl_->window = nullptr;
    impl_->video = false;
    // The headless driver was forced for this run only; a later start chooses afresh.
    if (headless_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void Application::ReportEscaped(const char* step, std::exception_ptr error) {
    ++escaped_;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log::Error("{} failed: {}", step, e.what());
    } catch (...) {
        log::Error("{} failed with an unknown exception", step);
    }
}

template <class F>
void Application::Guarded(const char* step, F&& body) {
    try {
        body();
    } catch (...) {
        ReportEscaped(step, std::current_exception());
    }
}

namespace {
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The processor time this thread has had, in milliseconds: what a frame costs the game itself,
// without the time other programs held the core.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
} // namespace

void Application::Frame(float dt, bool draw) {
    const auto start = std::chrono::steady_clock::now();
    const double thread_start = ThreadMilliseconds();
    Guarded("input", [this] {
        PollEvents();
        Input::Update();
        if (Scene* scene = Scene::Current()) EventSystem::Update(*scene);
    });
    if (!display_lost_ && display_link::Lost()) {
        // Nothing can be shown any more: save as a closed window does, and stop.
        display_lost_ = true;
        log::Error("the display went away; the game saves and stops");
        RequestQuit();
    }
    FrameTime::Advance(std::clamp(dt, 0.0f, kMaxFrameStep));
    Guarded("update", [this] { update_hook_(); });
    Guarded("routines", [] { Routines::Update(); });
    Guarded("scene", [] {
        if (Scene* scene = Scene::Current()) scene->Update(FrameTime::Delta());
    });
    if (overlay_)
        Guarded("overlay", [this, dt] { overlay_->Update(std::clamp(dt, 0.0f, kMaxFrameStep), width_, height_); });
    Guarded("web requests", [] { Http::Poll(); });
    Routines::DropOrphans();
    Graveyard::Flush();

    const bool drawing = draw && impl_->gl && !minimised_ && !display_lost_;
    if (drawing) {
        impl_->lists = nullptr;
        Guarded("draw lists", [this] {
            if (Scene* scene = Scene::Current()) impl_->lists = &impl_->collector.Collect(*scene);
        });
    }
    cost_.cpu_ms = MillisecondsSince(start);
    cost_.thread_cpu_ms = ThreadMilliseconds() - thread_start;
    if (drawing)
        Guarded("drawing", [this] {
            // Cameras clear only their viewports; what no camera covers stays black. Depth and
            // stencil each camera clears itself where its items read them.
            glDisable(GL_SCISSOR_TEST);
            glViewport(0, 0, width_, height_);
            glClearColor(0, 0, 0, 1);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT);
            static const std::vector<FrameCollector::CameraList> kNothing;
            impl_->renderer->Draw(impl_->lists ? *impl_->lists : kNothing, width_, height_);
            draw_calls_ = impl_->renderer->Stats().draw_calls;
            if (overlay_) overlay_->Draw(width_, height_);
            if (impl_->capture) {
                impl_->capture = false;
                impl_->captured.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
                glPixelStorei(GL_PACK_ALIGNMENT, 1);
                glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, impl_->captured.data());
                // GL reads rows from the bottom; pictures go from the top.
                const size_t row = static_cast<size_t>(width_) * 4;
                for (int y = 0; y < height_ / 2; ++y) {
                    std::swap_ranges(impl_->captured.begin() + static_cast<std::ptrdiff_t>(y * row),
                                     impl_->captured.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                                     impl_->captured.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
                }
            }
            if (headless_) glFinish(); // so that timing a frame includes drawing it
            SDL_GL_SwapWindow(impl_->window);
        });
    cost_.frame_ms = MillisecondsSince(start);
}

int Application::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quit_) {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / frequency;
        last = now;
        Frame(static_cast<float>(dt), true);
        // Vsync paces a 60 Hz screen by itself; a faster screen or no vsync are held to the
        // target rate here. A minimised window waits for the next event or the next step,
        // whichever comes first, so restoring it is answered at once.
        const double frame_seconds = minimised_ ? kMinimisedFrameSeconds : 1.0 / target_fps_;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent >= frame_seconds) continue;
        if (minimised_) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>((frame_seconds - spent) * 1000));
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(frame_seconds - spent));
        }
    }
    return display_lost_ ? kDisplayLostExitCode : 0;
}

void Application::SetTargetFrameRate(int frames_per_second) {
    target_fps_ = std::clamp(frames_per_second, kMinFrameRate, kMaxFrameRate);
}

void Application::DeliverPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    log::Info("{}", paused ? "paused" : "resumed");
    Guarded("pause", [this, paused] { pause_hook_(paused); });
}

void Application::RequestQuit() {
    if (quit_) return;
    DeliverPause(true);
    quit_ = true;
}

ScreenRect Application::SafeArea() const {
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

std::string Application::SystemLanguage() {
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && std::string_view(locales[0].language) == "ru") language = "ru";
        SDL_free(locales);
    }
    return language;
}

void Application::PollEvents() {
    std::set<int> pressed_buttons;
    std::set<int> pressed_keys;
    std::set<int64_t> pressed_fingers;
    bool holding = false; // once one event waits for the next frame, all later ones do too
    auto handle = [&](const SDL_Event& event) -> bool {
        switch (event.type) {
            case SDL_QUIT: RequestQuit(); return true;
            // The overlay and the input see it too: a lost focus lets go of what they hold.
            case SDL_WINDOWEVENT: HandleWindowEvent(&event); break;
            case SDL_MOUSEBUTTONDOWN: pressed_buttons.insert(event.button.button); break;
            case SDL_MOUSEBUTTONUP:
                if (pressed_buttons.count(event.button.button)) return false;
                break;
            case SDL_KEYDOWN: pressed_keys.insert(event.key.keysym.scancode); break;
            case SDL_KEYUP:
                if (pressed_keys.count(event.key.keysym.scancode)) return false;
                break;
            case SDL_FINGERDOWN: pressed_fingers.insert(event.tfinger.fingerId); break;
            case SDL_FINGERUP:
                if (pressed_fingers.count(event.tfinger.fingerId)) return false;
                break;
            default: break;
        }
        if (overlay_ && overlay_->TakeEvent(&event)) {
            const bool release =
                event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
            if (!release) return true;
        }
        Input::HandleEvent(event);
        return true;
    };

    std::deque<SDL_Event> waiting;
    waiting.swap(impl_->deferred);
    while (!waiting.empty()) {
        SDL_Event event = waiting.front();
        waiting.pop_front();
        if (holding || !handle(event)) {
            holding = true;
            impl_->deferred.push_back(event);
        }
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (holding || !handle(event)) {
            holding = true;
            impl_->deferred.push_back(event);
        }
    }
}

void Application::HandleWindowEvent(const void* raw) {
    const auto& event = static_cast<const SDL_Event*>(raw)->window;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &width_, &height_);
            Camera::SetScreenSize({width_, height_});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            DeliverPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised_) {
                minimised_ = false;
                DeliverPause(false);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE: RequestQuit(); break;
        default: break;
    }
}

// --- Synthetic events -------------------------------------------------------------------------

namespace {
int FlipY(float y, int height) {
    return height - 1 - static_cast<int>(y);
}
Uint32 WindowId(SDL_Window* window) {
    return window ? SDL_GetWindowID(window) : 0;
}
} // namespace

void Application::PushPointer(float x, float y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId(impl_->window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(x);
    event.button.y = FlipY(y, height_);
    SDL_PushEvent(&event);
}

void Application::PushPointerMove(float x, float y, bool pressed) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId(impl_->window);
    event.motion.state = pressed ? SDL_BUTTON_LMASK : 0;
    event.motion.x = static_cast<int>(x);
    event.motion.y = FlipY(y, height_);
    SDL_PushEvent(&event);
}

void Application::PushWheel(int steps) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = WindowId(impl_->window);
    event.wheel.y = steps;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

bool Application::PushKey(std::string_view name, bool down) {
    SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId(impl_->window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
    return true;
}

void Application::PushText(std::string_view text) {
    // A text event holds a few bytes; split only between UTF-8 characters.
    constexpr size_t kMaxBytes = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = std::min(text.size(), at + kMaxBytes);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = WindowId(impl_->window);
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end),
                  event.text.text);
        SDL_PushEvent(&event);
        at = end;
    }
}

void Application::PushWindowChange(WindowChange change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId(impl_->window);
    switch (change) {
        case WindowChange::Minimise: event.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
        case WindowChange::Restore: event.window.event = SDL_WINDOWEVENT_RESTORED; break;
        case WindowChange::Close: event.window.event = SDL_WINDOWEVENT_CLOSE; break;
    }
    SDL_PushEvent(&event);
}

void Application::ResizeWindow(int width, int height) {
    if (!impl_->window) return;
    if (!headless_ || !impl_->gl) {
        // The window reports its new size as any resize does, through the event queue.
        SDL_SetWindowSize(impl_->window, width, height);
        return;
    }
    // A window drawn into memory keeps the surface it was made with whatever size it is given,
    // so a new one of the new size takes over the same context.
    SDL_Window* resized = SDL_CreateWindow(SDL_GetWindowTitle(impl_->window), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, width, height, SDL_GetWindowFlags(impl_->window));
    if (!resized || SDL_GL_MakeCurrent(resized, impl_->gl) != 0) {
        if (resized) SDL_DestroyWindow(resized);
        SDL_GL_MakeCurrent(impl_->window, impl_->gl);
        return;
    }
    SDL_DestroyWindow(impl_->window);
    impl_->window = resized;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId(impl_->window);
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = width;
    event.window.data2 = height;
    SDL_PushEvent(&event);
}

size_t Application::HeldEvents() const {
    return impl_->deferred.size();
}

void Application::CaptureNextFrame() {
    impl_->capture = true;
    impl_->captured.clear(); // a frame that is not drawn (minimised) leaves nothing to write
}

const std::vector<uint8_t>& Application::CapturedPixels() const {
    return impl_->captured;
}

bool Application::SaveScreenshot(const std::string& path) const {
    if (impl_->captured.empty()) return false;
    return WritePng(path, width_, height_, impl_->captured);
}

double Application::MeasureFloor() {
    if (!impl_->gl) return 0;
    return impl_->floor.Measure(width_, height_);
}

} // namespace engine
