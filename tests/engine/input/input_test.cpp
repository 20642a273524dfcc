#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::InputEvent;
using Phase = engine::Input::Phase;

struct InputTest : ::testing::Test {
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PressAndReleaseNeverShareAFrame) {
    // A tap whose press and release arrive between two frames, then a second press.
    Input::Push(InputEvent::Down({10, 20}));
    Input::Push(InputEvent::Up({12, 20}));
    Input::Push(InputEvent::Down({30, 40}));

    Input::Update();
    EXPECT_TRUE(Input::ButtonPressed(0));
    EXPECT_TRUE(Input::ButtonHeld(0));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Began);
    EXPECT_EQ(Input::Touches()[0].position, glm::vec2(10, 20));

    Input::Update();
    EXPECT_TRUE(Input::ButtonReleased(0));
    EXPECT_FALSE(Input::ButtonHeld(0));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, glm::vec2(2, 0));

    Input::Update();
    EXPECT_TRUE(Input::ButtonPressed(0));
    EXPECT_EQ(Input::FindTouch(0)->position, glm::vec2(30, 40));

    // A press holds back the moves queued after it: the touch begins where it went down.
    Input::Push(InputEvent::Up({30, 40}));
    Input::Update();
    Input::Update();
    Input::Push(InputEvent::Down({50, 50}));
    Input::Push(InputEvent::Move({90, 50}));
    Input::Update();
    EXPECT_EQ(Input::FindTouch(0)->position, glm::vec2(50, 50));
    Input::Update();
    EXPECT_EQ(Input::FindTouch(0)->delta, glm::vec2(40, 0));

    // A finger at rest stays on the list from frame to frame.
    Input::Update();
    EXPECT_EQ(Input::FindTouch(0)->phase, Phase::Stationary);
    Input::Push(InputEvent::Move({95, 50}));
    Input::Update();
    EXPECT_EQ(Input::FindTouch(0)->phase, Phase::Moved);
    EXPECT_EQ(Input::FindTouch(0)->delta, glm::vec2(5, 0));
}

TEST_F(InputTest, KeysByNameWithTheirOwnFrames) {
    Input::Push(InputEvent::KeyPress("Escape"));
    Input::Push(InputEvent::KeyPress("Escape")); // a repeat while held
    Input::Push(InputEvent::KeyPress("Left Shift"));
    Input::Push(InputEvent::KeyRelease("Escape"));
    Input::Update();
    EXPECT_TRUE(Input::KeyPressed("Escape"));
    EXPECT_TRUE(Input::KeyHeld("Left Shift"));
    EXPECT_FALSE(Input::KeyReleased("Escape"));

    Input::Update();
    EXPECT_TRUE(Input::KeyReleased("Escape"));
    EXPECT_FALSE(Input::KeyPressed("Escape"));
    EXPECT_FALSE(Input::KeyHeld("Escape"));
    EXPECT_TRUE(Input::KeyHeld("Left Shift"));

    Input::ReleaseAll();
    Input::Update();
    EXPECT_TRUE(Input::KeyReleased("Left Shift"));
}

TEST_F(InputTest, TypedTextLosesControlCharacters) {
    Input::Push(InputEvent::Typed("a\x01\nб\x7f!"));
    Input::Update();
    EXPECT_EQ(Input::TypedText(), "aб!");
    Input::Update();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, WheelPinchesBesideThePointer) {
    Input::Push(InputEvent::Move({500, 300}));
    Input::Push(InputEvent::Scroll(1));
    Input::Update();
    // Two fingers land: the pointer, and one to its right.
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Began);
    EXPECT_TRUE(Input::Touches()[0].pinch);
    EXPECT_EQ(Input::Touches()[0].position, glm::vec2(500, 300));
    float start = Input::Touches()[1].position.x - 500;

    // From the next frame they spread with the notch, the pointer's finger holding still.
    Input::Update();
    EXPECT_EQ(Input::Touches()[1].phase, Phase::Moved);
    float spread = Input::Touches()[1].position.x - 500;
    EXPECT_GT(spread, start);
    EXPECT_EQ(Input::Touches()[0].position, glm::vec2(500, 300));

    Input::Push(InputEvent::Scroll(-3));
    Input::Update();
    EXPECT_LT(Input::Touches()[1].position.x - 500, spread);
    EXPECT_EQ(Input::Wheel(), -3.0f);

    // Both lift once the wheel rests, and are gone the frame after.
    bool lifted = false;
    for (int frame = 0; frame < 30 && !lifted; ++frame) {
        Input::Update();
        lifted = !Input::Touches().empty() && Input::Touches()[0].phase == Phase::Ended;
    }
    EXPECT_TRUE(lifted);
    EXPECT_EQ(Input::Touches()[1].phase, Phase::Ended);
    Input::Update();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, WheelWhilePressedAddsOnlyTheSecondFinger) {
    Input::Push(InputEvent::Down({100, 100}));
    Input::Update();
    Input::Push(InputEvent::Scroll(1));
    Input::Update();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_FALSE(Input::Touches()[0].pinch);
    EXPECT_TRUE(Input::Touches()[1].pinch);

    // Lifting the real finger ends the pinch too.
    Input::Push(InputEvent::Up({100, 100}));
    Input::Update();
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Ended);
    EXPECT_EQ(Input::Touches()[1].phase, Phase::Ended);
}

} // namespace
