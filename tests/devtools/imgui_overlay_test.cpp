#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/base/object.h"
#include "engine/dev/imgui_overlay.h"

namespace {

// One debugging window at (100, 100), 200 by 200 pixels, with a button at its top.
struct Panel : engine::Object {
    int presses = 0;
    bool shown = true;
    void Build() {
        if (!shown) return;
        ImGui::SetNextWindowPos(ImVec2(100, 100));
        ImGui::SetNextWindowSize(ImVec2(200, 200));
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings);
        ImGui::SetCursorScreenPos(ImVec2(110, 110));
        if (ImGui::Button("Press", ImVec2(100, 40))) ++presses;
        ImGui::End();
    }
};

SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Button(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

class OverlayPointer : public ::testing::Test {
protected:
    void SetUp() override {
        overlay_.OnBuild.Add(&panel_, &Panel::Build);
        Frame();
        Frame();
    }
    void Frame() { overlay_.Update(1.0f / 60.0f, 800, 600); }
    // What the overlay keeps from the game: a tap moves and presses in one frame, as a touch
    // screen and the drive tool send it, and lets go in the next.
    std::pair<bool, bool> Tap(int x, int y) {
        const bool took_move = Take(Motion(x, y));
        const bool took_down = Take(Button(x, y, true));
        Frame();
        Take(Button(x, y, false));
        Frame();
        return {took_move, took_down};
    }
    // What the overlay keeps of a press and of a move to another point while it is held.
    std::pair<bool, bool> Drag(int x1, int y1, int x2, int y2) {
        const bool took_down = Take(Button(x1, y1, true));
        Frame();
        const bool took_move = Take(Motion(x2, y2));
        Frame();
        Take(Button(x2, y2, false));
        Frame();
        return {took_down, took_move};
    }
    bool Take(SDL_Event event) { return overlay_.TakeEvent(&event); }

    engine::ImGuiOverlay overlay_;
    Panel panel_;
};

// The window under the new position decides, not ImGui's capture flag of the frame before: a tap
// on the panel is the panel's alone, and the next tap beside it is the game's.
TEST_F(OverlayPointer, ATapInOneFrameGoesToWhatLiesUnderIt) {
    EXPECT_EQ(Tap(160, 130), std::make_pair(true, true));
    EXPECT_EQ(panel_.presses, 1);
    EXPECT_EQ(Tap(400, 350), std::make_pair(false, false));
    EXPECT_EQ(panel_.presses, 1);
    EXPECT_EQ(Tap(160, 130), std::make_pair(true, true));
    EXPECT_EQ(panel_.presses, 2);
}

// The windows of the frame just built decide: a panel that has just opened takes the next tap,
// and one that has just closed leaves it to the game.
TEST_F(OverlayPointer, AWindowTakesTapsFromTheFrameItIsDrawnIn) {
    panel_.shown = false;
    Frame();
    EXPECT_EQ(Tap(160, 130), std::make_pair(false, false));
    panel_.shown = true;
    Frame();
    EXPECT_EQ(Tap(160, 130), std::make_pair(true, true));
    panel_.shown = false;
    Frame();
    EXPECT_EQ(Tap(160, 130), std::make_pair(false, false));
}

// A press that began on the panel keeps the pointer while it is dragged off the window, and one
// that began on the game keeps it for the game when it is dragged over the window.
TEST_F(OverlayPointer, APressBelongsToWhereItBegan) {
    EXPECT_EQ(Drag(160, 130, 500, 400), std::make_pair(true, true));
    EXPECT_EQ(Drag(500, 400, 160, 130), std::make_pair(false, false));
    EXPECT_EQ(panel_.presses, 0);
}

} // namespace
