#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/system/overlay.h"

struct ImVec2;

namespace engine {

class Application;

// Dear ImGui over the game's frame, for the debugging windows of development builds. It feeds
// ImGui the window's events and takes them from the game while one of its windows wants the
// mouse or the keyboard; once a frame it starts an ImGui frame, lets every window that asked
// build itself, and draws the result with a small GL ES 3 renderer of its own.
//
// Windows subscribe to OnBuild while they exist; they call ImGui freely inside it.
class ImGuiOverlay : public Object, public Overlay {
public:
    ImGuiOverlay();
    ~ImGuiOverlay() override;

    // Makes the overlay and hands it to the application, which draws it until the overlay is
    // destroyed (before the application shuts down: it frees GL objects). One at a time.
    static std::unique_ptr<ImGuiOverlay> Install(Application& app);
    // The installed overlay, or null (tests, release builds).
    static ImGuiOverlay* Current();

    Event<> OnBuild;

    // Whether a debugging window holds the keyboard (a text field has focus, say): game keys
    // should do nothing then.
    bool WantsKeyboard() const;
    // Whether the key of that name ("`", "F1", "Return", as SDL names keys) went down in the
    // frame being built, whoever holds the keyboard.
    bool KeyPressed(std::string_view name) const;

    bool TakeEvent(const void* event) override;
    void Update(float unscaled_dt, int width, int height) override;
    void Draw(int width, int height) override;

private:
    // Whether a debugging window drawn in the last frame lies under the point.
    bool OverWindow(const ImVec2& at) const;

    struct Gl;
    std::unique_ptr<Gl> gl_;
    std::set<std::string, std::less<>> pressed_;  // since the last frame
    std::set<std::string, std::less<>> building_; // the frame being built
    bool built_ = false;
    // The mouse buttons held, and whether the press began on a debugging window: a press is
    // the window's or the game's from its start to its end.
    int held_buttons_ = 0;
    bool held_by_window_ = false;
};

} // namespace engine
