#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/input/mouse_locker.h"
#include "core/screen/safe_area.h"
#include "core/test_registry.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "scripted/tutorials/tutorial_system.h"
#include "scripted/tutorials_manager.h"
#include "ui/interfaces_manager.h"

namespace peaks {
namespace {

using engine::Input;
using engine::InputEvent;

// Records what the mouse raised, one letter an event: d(own), m(ove), u(p), s(croll).
struct Recorder : engine::Object {
    void Down(glm::vec2 p) { Log('d', p); }
    void Move(glm::vec2 p) { Log('m', p); }
    void Up(glm::vec2 p) { Log('u', p); }
    void Scroll(glm::vec2 p, float amount) {
        Log('s', p);
        amounts.push_back(amount);
    }
    void Changed() { ++changes; }
    void Back() { ++backs; }
    void Log(char c, glm::vec2 p) {
        events += c;
        positions.push_back(p);
    }
    std::string TakeEvents() { return std::exchange(events, {}); }
    std::string events;
    std::vector<glm::vec2> positions;
    std::vector<float> amounts;
    int changes = 0;
    int backs = 0;
};

struct MouseTest : ::testing::Test {
    void SetUp() override {
        Input::Reset();
        engine::EventSystem::Reset();
        mouse.Init();
        mouse.OnMouseDownListeners.Add(&rec, &Recorder::Down);
        mouse.OnMouseMoveListeners.Add(&rec, &Recorder::Move);
        mouse.OnMouseUpListeners.Add(&rec, &Recorder::Up);
        mouse.OnMouseScrollListeners.Add(&rec, &Recorder::Scroll);
        mouse.OnChangeListeners.Add(&rec, &Recorder::Changed);
    }
    void TearDown() override {
        MouseLocker::Init(nullptr, nullptr);
        Input::Reset();
        engine::EventSystem::Reset();
    }
    void Frame() {
        Input::Update();
        mouse.Update();
        keys.Update();
    }
    Recorder rec;
    test::TestRegistry registry_;
    Mouse& mouse = Game::Mouse();
    KeysManager& keys = Game::Keys();
};

TEST_F(MouseTest, TouchPhasesBecomePointerEvents) {
    Input::Push(InputEvent::Down({10, 20}));
    Frame();
    Frame(); // resting finger: a move every frame
    Input::Push(InputEvent::Move({15, 20}));
    Frame();
    Input::Push(InputEvent::Up({15, 20}));
    Frame();
    Frame(); // nothing touches any more
    EXPECT_EQ(rec.TakeEvents(), "dmmu");
    EXPECT_EQ(rec.positions.front(), glm::vec2(10, 20));
    EXPECT_EQ(rec.positions.back(), glm::vec2(15, 20));
}

TEST_F(MouseTest, ASecondFingerTurnsMovesIntoZoom) {
    Input::Push(InputEvent::Down({100, 100}));
    Frame();
    rec.TakeEvents();
    // The wheel is a second finger that spreads from the pointer while it turns.
    for (int i = 0; i < 4; ++i) {
        Input::Push(InputEvent::Scroll(1));
        Frame();
    }
    const std::string during = rec.TakeEvents();
    EXPECT_EQ(during.find('m'), std::string::npos) << during;
    ASSERT_NE(during.find('s'), std::string::npos) << during;
    EXPECT_GT(rec.amounts.back(), 0.0f); // spreading fingers zoom in
    // The midpoint of the two fingers, not the pointer.
    EXPECT_NE(rec.positions.back(), glm::vec2(100, 100));
    // Once the pointer lifts the tracker forgets the distance: the next pinch starts afresh.
    Input::Push(InputEvent::Up({100, 100}));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NE(rec.TakeEvents().find('u'), std::string::npos);
}

TEST_F(MouseTest, TheWheelAloneZoomsFromItsFirstNotchWithoutPressing) {
    Input::Push(InputEvent::Move({300, 200}));
    Frame();
    // One turn of three notches in one frame, with no button held.
    Input::Push(InputEvent::Scroll(3));
    for (int i = 0; i < 30; ++i) Frame();
    const std::string events = rec.TakeEvents();
    EXPECT_EQ(events, "s") << "the made-up finger is neither pressed, moved nor lifted";
    ASSERT_FALSE(rec.amounts.empty());
    EXPECT_GT(rec.amounts.back(), 0.0f);
}

TEST_F(MouseTest, LocksCountPerLockerAndSilenceThePointer) {
    MouseLocker popup("Popup"), dialogue("Dialogue");
    popup.Lock();
    dialogue.Lock();
    popup.Lock(); // a locker counts once
    EXPECT_EQ(mouse.LocksCount, 2);
    EXPECT_EQ(rec.changes, 1);
    // The interface keeps working until the next frame, then goes off.
    EXPECT_TRUE(engine::EventSystem::Enabled());
    Input::Push(InputEvent::Down({5, 5}));
    Frame();
    EXPECT_FALSE(engine::EventSystem::Enabled());
    EXPECT_TRUE(mouse.LockedReally);
    EXPECT_EQ(rec.TakeEvents(), "");

    popup.Unlock();
    popup.Unlock(); // nothing more to give back
    EXPECT_TRUE(mouse.Locked());
    dialogue.Unlock();
    EXPECT_FALSE(mouse.Locked());
    EXPECT_TRUE(engine::EventSystem::Enabled()); // at once, not a frame later
    EXPECT_EQ(rec.changes, 2);
    Frame();
    EXPECT_EQ(rec.TakeEvents(), "m");
}

TEST_F(MouseTest, UnbalancedUnlockIsAnError) {
    try {
        mouse.Unlock();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unlocks mouse more then Locks");
    }
    mouse.Lock();
    mouse.Unlock();
    EXPECT_THROW(mouse.Unlock(), std::logic_error);
}

TEST_F(MouseTest, SafeAreaTellsWhereTheTouchIs) {
    Game::Interfaces().SafeArea.Update({100, 0, 2240, 1080}, 2340, 1080, ScreenOrientation::Landscape);
    Input::Push(InputEvent::Down({50, 500}));
    Frame();
    EXPECT_FALSE(mouse.IsOverSafeArea());
    Input::Push(InputEvent::Move({1000, 500}));
    Frame();
    EXPECT_TRUE(mouse.IsOverSafeArea());
    EXPECT_FALSE(mouse.IsOverInteractiveObject()); // no interface here
}

TEST_F(MouseTest, BackKeyOnlyWhenUnlockedEverywhere) {
    keys.OnBackListeners.Add(&rec, &Recorder::Back);
    auto press_back = [this] {
        Input::Push(InputEvent::KeyPress(KeysManager::kBackKey));
        Input::Push(InputEvent::KeyRelease(KeysManager::kBackKey));
        Frame(); // pressed
        Frame(); // released
    };
    press_back();
    EXPECT_EQ(rec.backs, 0); // never unlocked: the game has not started
    keys.Unlock(KeysManager::kBackKey);
    press_back();
    EXPECT_EQ(rec.backs, 1);

    MouseLocker popup("Popup");
    popup.Lock();
    press_back();
    popup.Unlock();
    peaks::tutorials::TutorialSystem running;
    running.CurrentTutorialId = 1;
    Game::Tutorial().System = &running;
    press_back();
    Game::Tutorial().System = nullptr;
    keys.Lock(KeysManager::kBackKey);
    press_back();
    EXPECT_EQ(rec.backs, 1);

    keys.Unlock(KeysManager::kBackKey);
    Input::Push(InputEvent::KeyPress(KeysManager::kBackKey));
    Frame();
    EXPECT_EQ(rec.backs, 1); // on the release, not the press
    Input::Push(InputEvent::KeyRelease(KeysManager::kBackKey));
    Frame();
    EXPECT_EQ(rec.backs, 2);
    EXPECT_TRUE(keys.IsLocked("Return"));
}

} // namespace
} // namespace peaks
