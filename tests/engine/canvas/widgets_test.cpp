/*
 * Tests the slider and the text input by queueing input events and running whole frames, so that a
 * press passes through Input and EventSystem before it reaches the widget. Heard objects subscribe
 * to the widgets' events and keep what they are sent, letting a test check how often an event was
 * raised as well as its last value. Input and EventSystem are used through static calls and are
 * reset around every test.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_input.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace {

using canvas_test::CanvasScene;
using engine::EventSystem;
using engine::Input;
using engine::InputEvent;
using engine::RectTransform;

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::vec2 kCentre{960, 540};

// Arg is the parameter type the event passes, T the type kept. HeardText takes its strings by
// const reference but stores copies, so they outlast the call.
template <class T, class Arg = T>
struct Heard : engine::Object {
    std::vector<T> values;
    void On(Arg value) { values.push_back(value); }
};
using HeardText = Heard<std::string, const std::string&>;

struct WidgetTest : ::testing::Test {
    CanvasScene ui;
    void SetUp() override {
        Input::Reset();
        EventSystem::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EventSystem::Reset();
    }
    // The order matters: Input takes in the queued events first, EventSystem then hands them to
    // the widgets, and the scene update moves time on for things such as key repeat.
    void Frame() {
        Input::Update();
        EventSystem::Update(ui.scene);
        ui.scene.Update(kFrame);
    }
    void Tap(glm::vec2 at) {
        Input::Push(InputEvent::Move(at));
        Input::Push(InputEvent::Down(at));
        Input::Push(InputEvent::Up(at));
        // Input never puts a press and its release in the same frame, so the second Frame is the
        // one that delivers the release. Key runs two for the same reason.
        Frame();
        Frame();
    }
    void Key(const char* name) {
        Input::Push(InputEvent::KeyPress(name));
        Input::Push(InputEvent::KeyRelease(name));
        Frame();
        Frame();
    }
    void Type(const char* text) {
        Input::Push(InputEvent::Typed(text));
        Frame();
    }
};

TEST_F(WidgetTest, SliderFollowsPressAndDrag) {
    engine::Node* node = ui.Panel("Slider", {200, 20});
    auto* slider = node->AddComponent<engine::Slider>();
    auto* fill = ui.Rect("Fill", {0, 0}, {}, node)->GetComponent<RectTransform>();
    fill->SetAnchors({0, 0}, {1, 1});
    auto* handle = ui.Rect("Handle", {20, 20}, {}, node)->GetComponent<RectTransform>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    Heard<float> heard;
    slider->OnValueChanged().Add(&heard, &Heard<float>::On);
    ui.Layout();

    // The slider spans screen x 860..1060.
    Tap({910, 540});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-5);
    ui.Layout();
    // A quarter of the 200 wide slider is 50. The handle is measured from the slider's centre:
    // -100 + 50 = -50.
    EXPECT_NEAR(fill->Size().x, 50, 1e-3);
    EXPECT_NEAR(handle->GetNode()->LocalPosition().x, -50, 1e-3);

    // Dragging past the end holds at the upper limit.
    Input::Push(InputEvent::Down({960, 540}));
    Frame();
    for (float x : {1000.0f, 1100.0f, 1300.0f}) {
        Input::Push(InputEvent::Move({x, 545}));
        Frame();
    }
    Input::Push(InputEvent::Up({1300, 545}));
    Frame();
    EXPECT_EQ(slider->Value(), 1.0f);
    // The tap, the press at 960, then the moves to 1000 and 1100. The move to 1300 finds the value
    // already at 1 and raises nothing, hence four values from five positions.
    const float expected[] = {0.25f, 0.5f, 0.7f, 1.0f};
    ASSERT_EQ(heard.values.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(heard.values[i], expected[i], 1e-5);

    slider->SetLimits(0, 10);
    slider->SetWholeNumbers(true);
    Tap({933, 540});
    // 933 is 73 of 200 along the slider, and 0.365 of the 0 to 10 range is 3.65.
    EXPECT_EQ(slider->Value(), 4.0f); // 3.65 rounded

    node->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    Tap({1050, 540});
    // Without the group this tap near the right end would have raised the value well above 4.
    EXPECT_EQ(slider->Value(), 4.0f);
}

struct FieldTest : WidgetTest {
    engine::TextInput* field = nullptr;
    engine::Node* placeholder = nullptr;
    HeardText changed, submitted, ended;
    void SetUp() override {
        // The base goes first so that the field is built on freshly reset input.
        WidgetTest::SetUp();
        engine::Node* node = ui.Panel("Name", {300, 60});
        field = node->AddComponent<engine::TextInput>();
        placeholder = ui.Rect("Placeholder", {300, 60}, {}, node);
        field->SetPlaceholder(placeholder);
        field->SetCharacterLimit(8);
        field->OnValueChanged().Add(&changed, &HeardText::On);
        field->OnSubmit().Add(&submitted, &HeardText::On);
        field->OnEndEdit().Add(&ended, &HeardText::On);
        // Gives the tests something to press outside the field, which spans only 30 above and
        // below the centre.
        ui.Panel("Elsewhere", {100, 100}, {0, 300});
        ui.Layout();
    }
};

TEST_F(FieldTest, TypesOnlyWhileFocusedAndSubmitsOnReturn) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Tap(kCentre);
    EXPECT_TRUE(field->Focused());
    Type("Anna");
    EXPECT_EQ(field->GetText(), "Anna");
    EXPECT_FALSE(placeholder->ActiveSelf());
    Key("Return");
    EXPECT_FALSE(field->Focused());
    EXPECT_EQ(submitted.values, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(ended.values, (std::vector<std::string>{"Anna"}));
    // One entry: the four letters arrived as one typed event and raise one change, while "ignored"
    // raised none.
    EXPECT_EQ(changed.values, (std::vector<std::string>{"Anna"}));
}

TEST_F(FieldTest, EditsByCharacterWithinTheLimit) {
    Tap(kCentre);
    Type("Ёжик");
    // The caret goes from 4 to 2, so Backspace takes the second character and leaves the caret at
    // 1. Each Cyrillic letter is two bytes in UTF-8, so counting bytes would split one.
    Key("Left");
    Key("Left");
    Key("Backspace"); // the "ж"
    EXPECT_EQ(field->GetText(), "Ёик");
    EXPECT_EQ(field->CaretPosition(), 1);
    Type("x");
    EXPECT_EQ(field->GetText(), "Ёxик");
    Key("End");
    Type("0123456789");
    // Four characters were there already, so only the first four of the ten digits fit.
    EXPECT_EQ(field->GetText(), "Ёxик0123"); // eight characters
    Key("Home");
    Key("Delete");
    EXPECT_EQ(field->GetText(), "xик0123");

    // A press elsewhere ends the edit without submitting.
    Tap(kCentre + glm::vec2(0, 300));
    EXPECT_FALSE(field->Focused());
    EXPECT_EQ(ended.values, (std::vector<std::string>{"xик0123"}));
    EXPECT_TRUE(submitted.values.empty());
    Type("more");
    // Seven characters are left under a limit of eight, so it is the lost focus, not the limit,
    // that keeps "more" out.
    EXPECT_EQ(field->GetText(), "xик0123");

    field->SetText("");
    EXPECT_TRUE(placeholder->ActiveSelf());
}

TEST_F(FieldTest, HeldBackspaceRepeats) {
    Tap(kCentre);
    Type("abcdefgh");
    Input::Push(InputEvent::KeyPress("Backspace"));
    // Two thirds of a second: one at once, then four more after the half-second wait.
    for (int i = 0; i < 41; ++i) Frame();
    Input::Push(InputEvent::KeyRelease("Backspace"));
    Frame();
    // Five of the eight letters are gone; the frame that delivers the release deletes no more.
    EXPECT_EQ(field->GetText(), "abc");
}

} // namespace
