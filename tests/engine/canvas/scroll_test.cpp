#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace {

using canvas_test::CanvasScene;
using canvas_test::Probe;
using engine::EventSystem;
using engine::Input;
using engine::InputEvent;
using engine::RectTransform;
using Log = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::vec2 kCentre{960, 540};

// A button that hands its drags to a scroll view, as buttons in scrolling lists do.
struct ForwardingButton : Probe {
    engine::Ref<engine::ScrollView> scroll;
    bool forwarding = false;
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const engine::PointerEvent& e) override {
        forwarding = true;
        scroll->OnBeginDrag(e);
    }
    void OnDrag(const engine::PointerEvent& e) override { scroll->OnDrag(e); }
    void OnEndDrag(const engine::PointerEvent& e) override {
        forwarding = false;
        scroll->OnEndDrag(e);
    }
    void OnPointerUp(const engine::PointerEvent&) override { Say(forwarding ? "up while dragging" : "up"); }
};

struct ScrollTest : ::testing::Test {
    CanvasScene ui;
    Log log;
    engine::ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        Input::Reset();
        EventSystem::Reset();
        engine::Node* view = ui.Panel("Scroll", {400, 400});
        view->AddComponent<engine::RectMask>();
        scroll = view->AddComponent<engine::ScrollView>();
        scroll->SetHorizontal(false);
        content = ui.Rect("Content", {0, 2000}, {}, view)->GetComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        ui.Layout();
    }
    void TearDown() override {
        Input::Reset();
        EventSystem::Reset();
    }
    void Frame() {
        Input::Update();
        EventSystem::Update(ui.scene);
        ui.scene.Update(kFrame);
    }
    // Presses, moves by `by` in `steps` frames, and lets go.
    void Drag(glm::vec2 from, glm::vec2 by, int steps) {
        Input::Push(InputEvent::Move(from));
        Input::Push(InputEvent::Down(from));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::Push(InputEvent::Move(from + by * (static_cast<float>(i) / static_cast<float>(steps))));
            Frame();
        }
        Input::Push(InputEvent::Up(from + by));
        Frame();
    }
    float Scrolled() const { return content->AnchoredPosition().y; }
};

TEST_F(ScrollTest, DragsFromButtonsScrollTheView) {
    // One button lets drags pass up to the view, the other forwards them itself.
    Probe* passing = ui.Button("Passing", log, {400, 100}, {0, -50}, content->GetNode());
    passing->GetNode()->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* forwarding =
        ui.Panel("Forwarding", {400, 100}, {0, -150}, content->GetNode())->AddComponent<ForwardingButton>();
    forwarding->GetNode()->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    forwarding->log = &log;
    forwarding->scroll = scroll;
    scroll->SetInertia(false);
    ui.Layout();

    // The view's top edge is at screen y 740; the first button fills 640..740.
    Drag({960, 690}, {0, 100}, 5);
    EXPECT_NEAR(Scrolled(), 100, 0.5);
    EXPECT_EQ(log, (Log{"Passing:enter", "Passing:down", "Passing:exit", "Passing:up"}));

    log.clear();
    float before = Scrolled();
    // Scrolled by 100, the second button has come up to where the first was.
    Drag({960, 690}, {0, 60}, 3);
    EXPECT_NEAR(Scrolled() - before, 60, 0.5);
    // The pointer ends above the view, outside its mask: the button sees it leave.
    EXPECT_EQ(log, (Log{"Forwarding:enter", "Forwarding:down", "Forwarding:exit", "Forwarding:up while dragging"}));
}

TEST_F(ScrollTest, ADragQueuedAllAtOnceStillScrolls) {
    // As a script sends it: press, move and release before the next frame.
    Input::Push(InputEvent::Move(kCentre));
    Input::Push(InputEvent::Down(kCentre));
    Input::Push(InputEvent::Move(kCentre + glm::vec2(0, 150)));
    Input::Push(InputEvent::Up(kCentre + glm::vec2(0, 150)));
    scroll->SetInertia(false);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_NEAR(Scrolled(), 150, 0.5);
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(ScrollTest, PulledPastTheEdgeStretchesAndSpringsBack) {
    scroll->SetInertia(false);
    Input::Push(InputEvent::Move(kCentre));
    Input::Push(InputEvent::Down(kCentre));
    Frame();
    Input::Push(InputEvent::Move(kCentre + glm::vec2(0, -15)));
    Frame();
    Input::Push(InputEvent::Move(kCentre + glm::vec2(0, -315)));
    Frame();
    // Pulled 300 down past the top, it gives less than the finger does.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);
    Input::Push(InputEvent::Up(kCentre + glm::vec2(0, -315)));
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsDown) {
    Drag(kCentre, {0, 300}, 5);
    float at_release = Scrolled();
    Frame();
    float speed = Scrolled() - at_release;
    EXPECT_GT(speed, 0);
    for (int i = 0; i < 30; ++i) Frame();
    float later = Scrolled();
    Frame();
    EXPECT_LT(Scrolled() - later, speed);
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0));
    // It never glides past the bottom: the content ends at the viewport's bottom edge at most.
    EXPECT_LE(Scrolled(), 1600.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f - Scrolled() / 1600.0f, 1e-4);
}

} // namespace
