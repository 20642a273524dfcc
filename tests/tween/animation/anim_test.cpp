/*
 * Plays frame clips and skeleton animations through their tween wrappers and compares frames,
 * poses and end callbacks with times worked out by hand. Play starts a track, and the
 * SeamTween::Update calls then advance it, move the clip or skeleton and at the end call the
 * Counter. SeamTween is driven through static calls, so the fixture resets it before each test to
 * keep tracks from carrying over.
 */
#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "engine/animation/vector_clip.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tween/animation/anim_spine.h"
#include "tween/animation/anim_swf.h"

namespace {

using peaks::AnimSwf;
using peaks::SeamTween;

// The frames are left empty, since only their number and the rate matter here: 30 frames at 30 per
// second last 1 s.
std::shared_ptr<engine::VectorClipData> Frames(int count, float rate) {
    auto data = std::make_shared<engine::VectorClipData>();
    data->rate = rate;
    data->frames.resize(count);
    return data;
}

struct Counter : engine::Component {
    int calls = 0;
    void Done() { ++calls; }
};

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeamTween::ResetAll();
        node = scene.Root()->CreateChild("Crab");
        clip = node->AddComponent<engine::VectorClip>();
        clip->SetClip(Frames(30, 30));
        counter = node->AddComponent<Counter>();
    }
    // Runs the tweens for a number of 10 ms frames.
    static void Run(int frames, float dt = 0.01f) {
        for (int i = 0; i < frames; ++i) SeamTween::Update(dt);
    }
    engine::Scene scene;
    engine::Node* node;
    engine::VectorClip* clip;
    Counter* counter;
};

// 30 frames at 30 per second last 1 s, so speed 2 gives 0.5 s. A set rate of 10 takes the place of
// the clip's own and gives 3 s. A start frame of 0 is ignored, so the 12 stays.
TEST_F(AnimTest, DurationFollowsTheRateAndTheSpeed) {
    clip->Play();
    AnimSwf swf(node);
    EXPECT_FALSE(clip->Playing()); // only the wrapper moves the frames now
    swf.SetAnimSpeed(2);
    EXPECT_FLOAT_EQ(swf.CalcDurationByFps(), 0.5f);
    swf.SetAnimSpeed(1);
    swf.SetFps(10);
    EXPECT_FLOAT_EQ(swf.CalcDurationByFps(), 3);
    swf.SetStartFrame(12);
    swf.SetStartFrame(0);
    EXPECT_EQ(swf.StartFrame(), 12);

    // Without a clip asset there is nothing to play: the play ends at the next update.
    swf.SetFps(0);
    swf.SetMc(nullptr);
    EXPECT_FLOAT_EQ(swf.CalcDurationByFps(), 0);
    swf.Play({counter, &Counter::Done});
    Run(1);
    EXPECT_EQ(counter->calls, 1);
}

// An end of 0 means up to the last frame. Start 40 at 0.5 gives 40 + 60 * 0.5 = 70, and end 10 at
// 0.55 gives 5.5, cut to 5. Progress 0 and 1 show the clip's own first and last frames, 0 and 99,
// even in the cases with a start or an end set.
TEST_F(AnimTest, FramesFromProgress) {
    clip->SetClip(Frames(100, 20));
    struct Case {
        int start, end;
        float progress;
        int frame;
    };
    for (const Case& c : {Case{0, 0, -0.5f, 0}, Case{0, 0, 0.5f, 50}, Case{0, 0, 1, 99}, Case{40, 0, 0, 0},
                          Case{40, 0, 0.5f, 70}, Case{40, 0, 0.999f, 99}, Case{0, 10, 0.55f, 5}, Case{0, 10, 1, 99}}) {
        // Each case needs a fresh wrapper: SetStartFrame(0) keeps an earlier value, so a start of
        // 40 would leak into the cases after it.
        AnimSwf swf(clip);
        swf.SetStartFrame(c.start);
        swf.SetEndFrame(c.end);
        EXPECT_EQ(swf.CalcFrame(c.progress), c.frame) << c.start << " " << c.end << " " << c.progress;
    }
    AnimSwf swf(clip);
    swf.SetStartFrame(40);
    EXPECT_FLOAT_EQ(swf.CalcDurationByFps(), 5); // the start frame does not shorten the play
}

TEST_F(AnimTest, APlayShowsEveryStageAndCallsBackOnce) {
    AnimSwf swf(node);
    // Moved off 0 so that the check after Play cannot pass by chance.
    clip->SetFrame(17);
    swf.Play({counter, &Counter::Done}); // 1 s
    EXPECT_EQ(clip->Frame(), 0);         // the first frame is shown at once
    EXPECT_TRUE(swf.Playing());
    Run(50);
    EXPECT_EQ(clip->Frame(), 15);
    Run(50);
    EXPECT_EQ(clip->Frame(), 29);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_FALSE(swf.Playing());
    Run(100);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(AnimTest, ALongStallMovesTheClipByFiftyMillisecondsOnly) {
    AnimSwf swf(node);
    swf.Play({counter, &Counter::Done});
    SeamTween::Update(2.0f);
    EXPECT_EQ(clip->Frame(), 1); // 0.05 s of 1 s
    // The 0.05 s already counted are 1.5 frames, shown as frame 1. These 95 steps of 0.01 s add
    // the 0.95 s still to go.
    Run(95);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(AnimTest, StopAndReplacingAPlayDropTheCallback) {
    AnimSwf swf(node);
    swf.PlayLoop();
    Run(250); // loops
    EXPECT_TRUE(swf.Playing());
    swf.Stop();
    int frame = clip->Frame();
    Run(50);
    EXPECT_EQ(clip->Frame(), frame);

    swf.Play({counter, &Counter::Done});
    Run(20);
    swf.PlayReverse(nullptr); // replaces the play: the first callback never comes
    EXPECT_EQ(clip->Frame(), 29);
    Run(200);
    EXPECT_EQ(clip->Frame(), 0);
    EXPECT_EQ(counter->calls, 0);
}

TEST_F(AnimTest, AWrapperDestroyedWhilePlayingIsNeverCalled) {
    // Destroying the wrapper has to end its track as well, or the next update would reach an
    // object that is gone.
    auto swf = std::make_unique<AnimSwf>(node);
    swf->Play({counter, &Counter::Done});
    swf.reset();
    Run(200);
    EXPECT_EQ(counter->calls, 0);
}

TEST_F(AnimTest, SpineAnimationsStretchWithTheSpeedAndEndOnTheLastPose) {
    engine::json::Reader reader("mascot_skeleton");
    auto sprite = std::make_shared<engine::Sprite>();
    auto lookup = [&](std::string_view) -> engine::SpritePtr { return sprite; };
    auto data = engine::ReadSkeleton(*engine::json::Parse(R"({
        "Bones": [{"Name": "root"}, {"Name": "tail", "Parent": "root"}],
        "Slots": [{"Name": "tail", "Bone": "tail", "Attachment": "tail"}],
        "Skins": {"default": {"tail": {"tail": {"Sprite": "tail", "X": 0.3}}}},
        "Animations": {"wag": {"Length": 2, "Curves": [{"Path": "tail", "Property": "RotationZ",
                                                        "Keys": [[0, 0], [2, 40]]}]}}})"),
                                     reader, lookup);
    ASSERT_TRUE(data) << reader.ErrorText();
    engine::Node* mascot = scene.Root()->CreateChild("Mascot");
    auto* skeleton = mascot->AddComponent<engine::Skeleton>();
    skeleton->SetData(data);

    peaks::AnimSpine spine(mascot);
    // At half speed the 2 s animation takes 4 s, so the first 200 updates turn the tail by 20 of
    // its 40 degrees.
    spine.SetAnimSpeed(0.5f);
    spine.Play("wag", {counter, &Counter::Done});
    for (int i = 0; i < 200; ++i) {
        scene.Update(0.01f); // the skeleton's own clock must not move the track
        SeamTween::Update(0.01f);
    }
    // One update turns the tail by 0.1 degrees, so a tolerance of 0.05 does not let a whole extra
    // step pass.
    EXPECT_NEAR(skeleton->Bone("tail")->LocalEuler().z, 20, 0.05); // half-way through 4 s
    EXPECT_EQ(counter->calls, 0);
    Run(200);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_NEAR(skeleton->Bone("tail")->LocalEuler().z, 40, 1e-3);

    auto golden = std::make_shared<engine::Sprite>();
    // The swap puts the skeleton on a skin of its own, so the result is read back through the
    // skeleton and not from the data.
    spine.SetAttachment("tail", golden);
    const auto* shown = skeleton->FindAttachment(0, skeleton->SlotAttachment(0));
    EXPECT_EQ(shown->sprite, golden);
    EXPECT_FLOAT_EQ(shown->offset.x, 0.3f); // placed as the original
    EXPECT_EQ(skeleton->Skin()->name, "repacked skin");
    EXPECT_EQ(data->DefaultSkin()->Find(0, "tail")->sprite, sprite); // the shared data is untouched
}

} // namespace
