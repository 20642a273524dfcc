/*
 * Binds clips read from JSON to nodes with a ClipTrack and checks what they write and which events
 * they fire. Seek places the track at a time and Advance moves it by a step, and both take an
 * event sink, which may be null. The Recorder sink keeps the names of fired events in order. The
 * last test checks that faulty clips are refused with a message that says what is wrong and in
 * which file.
 */
#include <gtest/gtest.h>

#include "engine/animation/clip_track.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using engine::ClipEvent;
using engine::ClipPtr;
using engine::ClipTrack;
using engine::Node;

// Reads a clip, or returns null if the reader refuses it. Pass a reader to see the errors, as the
// local one is gone after the return.
ClipPtr Clip(std::string_view text, engine::json::Reader* errors = nullptr) {
    engine::json::Reader reader("test_clip");
    auto parsed = engine::json::Parse(text);
    // An EXPECT because gtest's ASSERT macros can only be used in functions that return void.
    EXPECT_TRUE(parsed.has_value());
    ClipPtr clip = engine::ReadClip(*parsed, errors ? *errors : reader);
    return clip;
}

struct Recorder : engine::ClipEventSink {
    std::vector<std::string> fired;
    void OnClipEvent(const ClipEvent& e) override { fired.push_back(e.name); }
};

TEST(Clip, SamplesLinearAndSteppedKeysAndKeepsUnanimatedAxes) {
    engine::Scene scene;
    Node* root = scene.Root()->CreateChild("Root");
    Node* arm = root->CreateChild("Body")->CreateChild("Arm");
    arm->SetLocalPosition({0, 7, 3});
    // The PositionX keys are listed backwards on purpose: sampling must still run from 0 at time 0
    // to 10 at time 1. No Length is given either.
    ClipPtr clip = Clip(R"({"Name": "wave", "Curves": [
        {"Path": "Body/Arm", "Property": "PositionX", "Keys": [[1, 10], [0, 0]]},
        {"Path": "Body/Arm", "Property": "RotationZ", "Step": true, "Keys": [[0, 0], [0.5, 90]]},
        {"Path": "Body", "Property": "Active", "Keys": [[0, 1], [0.75, 0]]}]})");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 1.0f); // from the last key

    ClipTrack track;
    track.Bind(clip, root);
    arm->SetLocalPosition({0, 8, 3}); // code moves an axis the clip leaves alone
    struct Case {
        float time, x, angle;
        bool body_active;
    };
    // PositionX is linear, so 0.25 gives 2.5, while the stepped rotation holds 0 until its key at
    // 0.5 and then jumps to 90. At 0.8 Body is inactive, yet Arm below it is still moved to 8.
    // Time 5 lies past the end and holds the last values.
    for (const Case& c :
         {Case{0.25f, 2.5f, 0, true}, Case{0.5f, 5, 90, true}, Case{0.8f, 8, 90, false}, Case{5, 10, 90, false}}) {
        track.Seek(c.time, nullptr);
        EXPECT_FLOAT_EQ(arm->LocalPosition().x, c.x) << c.time;
        // 8 and not 7: the track must not write back the value the axis had when it was bound.
        EXPECT_FLOAT_EQ(arm->LocalPosition().y, 8) << c.time;
        EXPECT_NEAR(arm->LocalEuler().z, c.angle, 1e-3) << c.time;
        EXPECT_EQ(root->Find("Body")->ActiveSelf(), c.body_active) << c.time;
    }
    EXPECT_TRUE(track.Finished()); // a clip that does not loop stops at its end
}

TEST(Clip, APlaceCurveMovesAnInterfaceNodeByItsAnchoredPosition) {
    engine::Scene scene;
    Node* root = scene.Root()->CreateChild("Root");
    Node* boat = root->CreateChild("Boat");
    auto* rect = boat->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({-500, 40});
    ClipPtr clip = Clip(R"({"Name": "sail", "Curves": [
        {"Path": "Boat", "Property": "PositionX", "Keys": [[0, -500], [2, 300]]}]})");
    ASSERT_TRUE(clip);
    ClipTrack track;
    track.Bind(clip, root);
    // Halfway between the keys at 0 and 2: -500 + 0.5 × 800 = -100.
    track.Seek(1, nullptr);
    // The layout places the node from its anchored position, so that is what the clip moves.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -100);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40);
}

TEST(Clip, EventsFireOnceWhenTheirTimeIsPassedEvenBySkippingFrames) {
    engine::Scene scene;
    Node* root = scene.Root()->CreateChild("Root");
    ClipPtr clip = Clip(R"({"Length": 1, "Loop": true, "Events": [
        {"Time": 0, "Name": "start"}, {"Time": 0.5, "Name": "mid"}, {"Time": 1, "Name": "end"}]})");
    ClipTrack track;
    track.Bind(clip, root);
    Recorder r;
    track.Advance(0.1f, &r); // the events at 0 belong to the first step
    EXPECT_EQ(r.fired, (std::vector<std::string>{"start"}));
    track.Advance(0.2f, &r);
    EXPECT_EQ(r.fired.size(), 1u);
    track.Advance(0.3f, &r); // lands exactly on 0.6 after passing 0.5
    // A step of zero must not repeat an event that has already been passed.
    track.Advance(0.0f, &r);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"start", "mid"}));
    // From 0.6 the step reaches 1.15, so it crosses "end" at 1 and "start" of the next run, in
    // that order.
    track.Advance(0.55f, &r); // one long frame passes the end and the next run's start
    EXPECT_EQ(r.fired, (std::vector<std::string>{"start", "mid", "end", "start"}));
    track.Seek(0.2f, &r); // seeking back fires nothing
    EXPECT_EQ(r.fired.size(), 4u);
    track.Restart();
    // After a restart even a zero step fires the events at 0, as they count as not yet passed.
    track.Advance(0, &r);
    EXPECT_EQ(r.fired.back(), "start");
}

TEST(Clip, AHugeStepOverAShortLoopFiresABoundedNumberOfTimes) {
    engine::Scene scene;
    ClipPtr clip = Clip(R"({"Length": 0.01, "Loop": true, "Events": [{"Time": 0.005, "Name": "tick"}]})");
    ClipTrack track;
    track.Bind(clip, scene.Root());
    Recorder r;
    // 1000 s over a 0.01 s loop would be 100000 runs. The tick must be heard at least once but not
    // once per run, or a long stall would flood its handlers.
    track.Advance(1000, &r);
    EXPECT_GE(r.fired.size(), 1u);
    EXPECT_LE(r.fired.size(), 3u);
}

TEST(Clip, BrokenFilesAreReportedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // In turn: an unknown property, a key without a value, a Material curve keyed by number
    // without names, and a Sprite key of 3 where the list has only entry 0.
    for (const Case& c : {
             Case{R"({"Curves": [{"Property": "Wobble", "Keys": []}]})", "unknown name"},
             Case{R"({"Curves": [{"Property": "PositionX", "Keys": [[0]]}]})", "[time, value]"},
             Case{R"({"Curves": [{"Property": "Material", "Keys": [[0, 1]]}]})", "names its value"},
             Case{R"({"Curves": [{"Property": "Sprite", "Sprites": ["a"], "Keys": [[0, 3]]}]})", "picks no entry"},
         }) {
        engine::json::Reader reader("broken_clip");
        EXPECT_FALSE(Clip(c.text, &reader)) << c.text;
        EXPECT_NE(reader.ErrorText().find(c.fragment), std::string::npos) << reader.ErrorText();
        EXPECT_NE(reader.ErrorText().find("broken_clip"), std::string::npos);
    }
}

} // namespace
