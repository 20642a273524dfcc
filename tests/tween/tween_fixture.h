#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/object.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"

namespace test {

// Runs the tween library frame by frame on the virtual clock. Tweens made through Make are
// killed afterwards, and one more update collects what they left on the running list, so
// each test starts from a quiet library (its counters are global and only ever grow).
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameTime::Reset();
        Step(0); // collect anything an earlier test stopped
    }
    void TearDown() override {
        for (peaks::KivTween* tween : tweens_) tween->Kill();
        tweens_.clear();
        peaks::KivTween::UnpauseGroup(peaks::KivTweenGroup::Match3);
        peaks::KivTween::UnpauseGroup(peaks::KivTweenGroup::MiniGames);
        peaks::KivTween::SetLogFunction(nullptr);
        Step(0);
        engine::Graveyard::Flush();
    }

    peaks::KivTween* Make(peaks::KivTweenGroup group = peaks::KivTweenGroup::Default) {
        tweens_.push_back(peaks::KivTween::Create(group));
        return tweens_.back();
    }
    // Forgets a tween that the test killed itself.
    void Forget(peaks::KivTween* tween) { std::erase(tweens_, tween); }

    // One frame of `ms` milliseconds (chosen so that the library sees exactly that many).
    static void Step(int ms) {
        engine::FrameTime::Advance(static_cast<float>(ms) / 1000.0f);
        ASSERT_EQ(engine::ToInt32(engine::FrameTime::Delta() * 1000.0f), ms);
        peaks::KivTween::Update();
    }
    static void Steps(int count, int ms) {
        for (int i = 0; i < count; ++i) Step(ms);
    }
    // A frame of any length in seconds, as the frame loop would give it.
    static void StepSeconds(float seconds) {
        engine::FrameTime::Advance(seconds);
        peaks::KivTween::Update();
    }

private:
    std::vector<peaks::KivTween*> tweens_;
};

// Something that callbacks can be tied to.
struct Owner : engine::Object {
    int calls = 0;
    void Hit() { ++calls; }
};

} // namespace test
