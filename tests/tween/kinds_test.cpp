/*
 * Runs the tween kinds against real nodes and canvas objects and checks what they have written
 * after the halfway frame and at the end. A test gets a tween from Make(), starts a track through
 * a factory call or with a ready-made kind, and moves time on with Step, which plays one frame of
 * the given milliseconds. The checks see nothing until a step has run, so a test can change or
 * destroy the target between the factory call and the next frame. The material test needs no tween
 * time and works on the shared resource dictionary instead.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "tween/kinds/alpha_tweens.h"
#include "tween/kinds/highlight_tween.h"
#include "tween/kinds/spline_tweens.h"
#include "tween/kinds/transform_tweens.h"
#include "tween/kiv_tween.h"
#include "tween_fixture.h"

namespace {

using engine::Callback;
using engine::Node;
using peaks::EaseType;
using peaks::KivTween;
using peaks::Tic;

// Compares each component on its own, so a failure shows which axis is off, with the label naming
// the row or phase.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A node under a moved parent, so local and world values differ: local (1, 2, 3) is world (11, 2, 8).
class TweenKinds : public test::TweenTest {
protected:
    // This override hides the base SetUp, so the base has to be called by hand before the nodes
    // are built.
    void SetUp() override {
        TweenTest::SetUp();
        BuildNodes();
    }
    // Also called once per row by the table test: it replaces the whole parent and child pair, so
    // no pose carries over from one row to the next. Pointers to the earlier nodes must not be
    // used after it.
    void BuildNodes() {
        parent_ = std::make_unique<Node>("parent");
        parent_->SetLocalPosition({10, 0, 5});
        node_ = parent_->CreateChild("node");
        node_->SetLocalPosition({1, 2, 3});
        // The z scale of 3 tells a kind that keeps z from one that sets it to 1. The 350 degrees
        // below does the same for angles: going to 10, a plain number fade passes 180, while the
        // short way would pass 0.
        node_->SetLocalScale({1, 1, 3});
        node_->SetLocalEuler({0, 0, 350});
    }
    static constexpr float kDuration = 0.1f; // two frames of 50 ms: halfway, then the end

    // Owns the top of the pair. node_ is a plain pointer to its child and changes with every
    // BuildNodes call.
    std::unique_ptr<Node> parent_;
    Node* node_ = nullptr;
};

// Picks the value a row is judged by. Kinds that move in world space are read back in world space,
// since the same pose has other numbers locally.
enum class Readout { LocalPosition, WorldPosition, LocalScale, LocalEuler };

// The switch covers each enumerator, so the return after it is reached only by a value outside the
// enum.
glm::vec3 Read(const Node& node, Readout readout) {
    switch (readout) {
        case Readout::LocalPosition: return node.LocalPosition();
        case Readout::WorldPosition: return node.WorldPosition();
        case Readout::LocalScale: return node.LocalScale();
        case Readout::LocalEuler: return node.LocalEuler();
    }
    return {};
}

// Each row starts one track with the default ease, so the halfway value is the plain midpoint
// unless the row sets its own ease or follows a curve.
TEST_F(TweenKinds, TransformFactoriesWriteTheirValueHalfwayAndAtTheEnd) {
    using V2 = glm::vec2;
    using V3 = glm::vec3;
    // As a constexpr local, d can be read inside the lambdas below although they capture nothing.
    constexpr float d = kDuration;
    // half is the expected value after the first 50 ms frame and end the one after the second,
    // both in the space that readout names.
    struct Row {
        const char* name;
        std::function<Tic*(KivTween*, Node*)> start;
        Readout readout;
        V3 half;
        V3 end;
    };
    // Kinds without a from value start at the pose BuildNodes set. MoveTo goes from (1, 2) to (5,
    // 6) and is at (3, 4) halfway; MoveToGlobal starts at world (11, 2), so (21, 12) gives (16,
    // 7). Where a row changes z to 0 or 1, the new z is there by the halfway frame, not faded in.
    const Row rows[] = {
        {"MoveTo keeps local z", [](KivTween* t, Node* n) { return t->MoveTo(n, V2(5, 6), d); }, Readout::LocalPosition,
         V3(3, 4, 3), V3(5, 6, 3)},
        {"MoveFromTo", [](KivTween* t, Node* n) { return t->MoveFromTo(n, V2(0, 0), V2(4, 8), d); },
         Readout::LocalPosition, V3(2, 4, 3), V3(4, 8, 3)},
        {"MoveFromTo3", [](KivTween* t, Node* n) { return t->MoveFromTo3(n, V3(0), V3(2, 4, 6), d); },
         Readout::LocalPosition, V3(1, 2, 3), V3(2, 4, 6)},
        {"MoveFromTo3Global",
         [](KivTween* t, Node* n) { return t->MoveFromTo3Global(n, V3(10, 0, 0), V3(20, 10, 10), d); },
         Readout::WorldPosition, V3(15, 5, 5), V3(20, 10, 10)},
        {"MoveToGlobal puts z at 0", [](KivTween* t, Node* n) { return t->MoveToGlobal(n, V2(21, 12), d); },
         Readout::WorldPosition, V3(16, 7, 0), V3(21, 12, 0)},
        {"MoveFromToGlobal", [](KivTween* t, Node* n) { return t->MoveFromToGlobal(n, V2(0, 0), V2(10, 10), d); },
         Readout::WorldPosition, V3(5, 5, 0), V3(10, 10, 0)},
        {"MoveGlobal eases per axis",
         [](KivTween* t, Node* n) {
             // QuadIn(0.5) is 0.25, so x is at 2.5 while the unshaped y is at 5. World z stays at
             // 8, the parent's 5 plus the local 3.
             return t->MoveGlobal(n, V2(0, 0), V2(10, 10), EaseType::QuadIn, EaseType::None, d);
         },
         Readout::WorldPosition, V3(2.5f, 5, 8), V3(10, 10, 8)},
        {"MoveBezier", [](KivTween* t, Node* n) { return t->MoveBezier(n, V3(0), V3(5, 10, 0), V3(10, 0, 0), d); },
         Readout::LocalPosition, V3(5, 5, 0), V3(10, 0, 0)},
        {"MoveBezierGlobal",
         [](KivTween* t, Node* n) { return t->MoveBezierGlobal(n, V3(0), V3(5, 10, 0), V3(10, 0, 0), d); },
         Readout::WorldPosition, V3(5, 5, 0), V3(10, 0, 0)},
        {"MoveBezierGlobal cubic",
         [](KivTween* t, Node* n) {
             // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8: y is 10 * 3/8 twice, or 7.5,
             // and x is 3.75 + 1.25 = 5. The three-point rows above weigh 1/4, 1/2 and 1/4, which
             // gives (5, 5).
             return t->MoveBezierGlobal(n, V3(0), V3(0, 10, 0), V3(10, 10, 0), V3(10, 0, 0), d);
         },
         Readout::WorldPosition, V3(5, 7.5f, 0), V3(10, 0, 0)},
        {"ScaleTo sets z to 1", [](KivTween* t, Node* n) { return t->ScaleTo(n, V2(3, 5), d); }, Readout::LocalScale,
         V3(2, 3, 1), V3(3, 5, 1)},
        {"ScaleTo one value", [](KivTween* t, Node* n) { return t->ScaleTo(n, 3.0f, d); }, Readout::LocalScale,
         V3(2, 2, 1), V3(3, 3, 1)},
        {"ScaleFromTo", [](KivTween* t, Node* n) { return t->ScaleFromTo(n, V2(0, 0), V2(2, 4), d); },
         Readout::LocalScale, V3(1, 2, 1), V3(2, 4, 1)},
        {"ScaleFromTo one value", [](KivTween* t, Node* n) { return t->ScaleFromTo(n, 0.0f, 2.0f, d); },
         Readout::LocalScale, V3(1, 1, 1), V3(2, 2, 1)},
        {"ScaleFromTo3 keeps z", [](KivTween* t, Node* n) { return t->ScaleFromTo3(n, V3(0), V3(2, 4, 6), d); },
         Readout::LocalScale, V3(1, 2, 3), V3(2, 4, 6)},
        {"RotateTo z turns back through 180", [](KivTween* t, Node* n) { return t->RotateTo(n, 10.0f, d); },
         Readout::LocalEuler, V3(0, 0, 180), V3(0, 0, 10)},
        {"RotateTo Euler", [](KivTween* t, Node* n) { return t->RotateTo(n, V3(20, 40, 350), d); }, Readout::LocalEuler,
         V3(10, 20, 350), V3(20, 40, 350)},
        {"RotateFromTo Euler", [](KivTween* t, Node* n) { return t->RotateFromTo(n, V3(0), V3(0, 0, 90), d); },
         Readout::LocalEuler, V3(0, 0, 45), V3(0, 0, 90)},
        {"RotateFromTo z", [](KivTween* t, Node* n) { return t->RotateFromTo(n, 30.0f, 90.0f, d); },
         Readout::LocalEuler, V3(0, 0, 60), V3(0, 0, 90)},
    };
    for (const Row& row : rows) {
        // Must come before start, because kinds such as MoveTo and ScaleTo take their start from
        // the node.
        BuildNodes();
        KivTween* tween = Make();
        row.start(tween, node_);
        Step(50);
        ExpectVec(Read(*node_, row.readout), row.half, std::string(row.name) + " halfway");
        Step(50);
        ExpectVec(Read(*node_, row.readout), row.end, std::string(row.name) + " at the end");
        // The track has to end in the frame that reaches 100 ms, not one frame later.
        EXPECT_FALSE(tween->Active()) << row.name;
    }
}

// Rotations are compared through the dot product of unit quaternions, which is 1 when both are the
// same. glm::quat takes w first, so (1, 0, 0, 0) is no rotation, and halfway to the quarter turn
// is 45 degrees.
TEST_F(TweenKinds, QuaternionRotationsTakeTheShortArcAndClampOvershoot) {
    glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    node_->SetLocalRotation(glm::quat(1, 0, 0, 0));
    Make()->RotateTo(node_, quarter, kDuration);
    Step(50);
    EXPECT_NEAR(glm::degrees(glm::angle(node_->LocalRotation())), 45.0f, 1e-3f);
    Step(50);
    EXPECT_NEAR(glm::dot(node_->LocalRotation(), quarter), 1.0f, 1e-6f);

    // BackOut passes 1 halfway: the rotation stops at its end instead of swinging past it.
    Make()->RotateFromTo(node_, glm::quat(1, 0, 0, 0), quarter, kDuration)->SetEase(EaseType::BackOut);
    Step(50);
    EXPECT_NEAR(glm::dot(node_->LocalRotation(), quarter), 1.0f, 1e-6f);
    // Lets this track run out, so that it no longer writes the node when the world rotation below
    // starts.
    Step(50);

    // World rotation under a turned parent.
    parent_->SetLocalRotation(quarter);
    // In world space the node goes from 90 to 180 degrees. With the parent already turned by 90,
    // its local rotation has to end at 90, so a kind that wrote the local value would miss the
    // target.
    glm::quat half_turn = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1));
    Make()->RotateFromToGlobal(node_, quarter, half_turn, kDuration);
    Steps(2, 50);
    // q and -q are the same rotation, and going through the parent may give either sign, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(glm::dot(node_->WorldRotation(), half_turn)), 1.0f, 1e-5f);
}

// BackOut(0.5) is 1.0876975, so x stands at 10.876975 on its way to 10. Unlike rotations,
// positions are not clamped, but the last frame lands on the target exactly.
TEST_F(TweenKinds, OvershootingEaseCarriesPositionsPastTheTarget) {
    Make()->MoveFromTo(node_, {0, 0}, {10, 0}, kDuration)->SetEase(EaseType::BackOut);
    Step(50);
    EXPECT_NEAR(node_->LocalPosition().x, 10.876975f, 1e-4f);
    Step(50);
    EXPECT_EQ(node_->LocalPosition().x, 10.0f);
}

TEST_F(TweenKinds, StartIsReadWhenTheDelayEndsAndLaterMoverTakesOver) {
    // The delay puts the track at -50 ms: the first step brings it to -30 and the second to 0.
    // Only then is the start read, so x runs from 5 to 9 and is at 7 halfway.
    Make()->MoveTo(node_, {9, 2}, kDuration)->SetDelay(0.05f);
    Step(20);
    node_->SetLocalPosition({5, 2, 3}); // moved by something else during the delay
    Step(30);                           // the delay just ended: first update at progress 0
    ExpectVec(node_->LocalPosition(), {5, 2, 3}, "start");
    Step(50);
    ExpectVec(node_->LocalPosition(), {7, 2, 3}, "halfway from where it was");

    // In the next frame the first track ends and writes x = 9. The new one then reads 9 as its
    // start and, halfway to 1, writes 5.
    Make()->MoveTo(node_, {1, 2}, kDuration);
    Step(50); // both write; the later track, walked second, wins from wherever the first had it
    ExpectVec(node_->LocalPosition(), {5, 2, 3}, "taken over");
}

// x and y are read at the first update, but z is fixed by the factory call: the 7 set in between
// is overwritten with 3.
TEST_F(TweenKinds, LocalMoverKeepsTheZItHadWhenMade) {
    Make()->MoveTo(node_, {0, 0}, kDuration);
    node_->SetLocalPosition({1, 2, 7});
    Steps(2, 50);
    ExpectVec(node_->LocalPosition(), {0, 0, 3}, "z from the factory call");
}

// Destroy only marks the node as gone; lone still holds the memory, so the tracks can find out
// that their target is dead. They stay at 90 ms after the second step and end at 100, which lets
// the tween's callback fire although nothing is left to move.
TEST_F(TweenKinds, DeadTargetIsLeftAloneAndItsTrackEndsOnTime) {
    auto lone = std::make_unique<Node>("lone");
    bool done = false;
    // Reset comes before the tracks are added, because it stops those the tween already has.
    KivTween* tween = KivTween::Reset(Make(), Callback<void()>::Free([&] { done = true; }));
    tween->MoveTo(lone.get(), {4, 4}, kDuration);
    tween->ScaleTo(lone.get(), 2.0f, kDuration);
    Step(50);
    lone->Destroy();
    Step(40);
    EXPECT_FALSE(done);
    Step(10);
    EXPECT_TRUE(done);
}

TEST_F(TweenKinds, SplineFlightHopsOverItsPeak) {
    {
        std::vector<float> times{0.0f, 0.5f, 1.0f};
        std::vector<float> heights{0.0f, 3.0f, -0.5f};
        // Despite the name, passing true here moves the node in local space, and the Create call
        // below passes false for world space. x runs evenly from 0 to 10 while y follows the
        // height keys, so the middle key puts the node at (5, 3).
        Make()->MoveGlobal(node_, true, 0.0f, 10.0f, times, heights, EaseType::None, kDuration);
    } // the caller's keys may go at once
    Step(50);
    ExpectVec(node_->LocalPosition(), {5, 3, 3}, "peak");
    Step(50);
    ExpectVec(node_->LocalPosition(), {10, -0.5f, 3}, "landing");

    // Here the keys hold both x and y. Halfway between the two is (2, 4), and z keeps its world
    // value of 8.
    std::vector<float> times{0.0f, 1.0f};
    std::vector<glm::vec2> path{{0, 0}, {4, 8}};
    Make()->Start(peaks::TweenSpline::Create(node_, false, times, path), kDuration);
    Step(50);
    ExpectVec(node_->WorldPosition(), {2, 4, 8}, "2D path in world space");
}

// Five tracks of equal length share one tween and so get the same two frames. Setters are first
// called after a step has moved time on, so the float list starts with the midpoint 3 and not with
// 2.
TEST_F(TweenKinds, CallbackKindsCallTheirSetters) {
    std::vector<float> floats;
    glm::vec2 v2(0);
    glm::vec3 v3(0);
    int frames = 0;
    std::vector<float> eased;
    KivTween* tween = Make();
    tween->FromTo(Callback<void(float)>::Free([&](float v) { floats.push_back(v); }), 2.0f, 4.0f, kDuration);
    tween->FromTo(Callback<void(glm::vec2)>::Free([&](glm::vec2 v) { v2 = v; }), glm::vec2(0), glm::vec2(2, 4),
                  kDuration);
    tween->FromTo(Callback<void(glm::vec3)>::Free([&](glm::vec3 v) { v3 = v; }), glm::vec3(0), glm::vec3(2, 4, 6),
                  kDuration);
    tween->DoFunc(Callback<void()>::Free([&] { ++frames; }), kDuration);
    tween->DoProgress(Callback<void(float)>::Free([&](float p) { eased.push_back(p); }), kDuration)
        ->SetEase(EaseType::QuadIn);
    Step(50);
    EXPECT_EQ(v2, glm::vec2(1, 2));
    EXPECT_EQ(v3, glm::vec3(1, 2, 3));
    Step(50);
    // Halves and quarters are exact in a float, so these lists can be compared without a
    // tolerance.
    EXPECT_EQ(floats, (std::vector<float>{3.0f, 4.0f}));
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(eased, (std::vector<float>{0.25f, 1.0f}));
}

// A stand-in for a sprite renderer, whose drawing is not needed here: the logging alpha family
// behaves the same whatever colour holder it fades.
struct FakeSprite : engine::Object {
    // Each channel but alpha has its own value or differs from what a fade writes, so a fade that
    // touched the colour would show.
    engine::Color color{1, 0.5f, 0.25f, 1};
};
// The access type that TweenValue works through: Read supplies the current alpha and Write stores
// the new one. kMissing is borrowed from the sprite renderer's access type, so the line logged
// below is the one real sprites give.
struct FakeSpriteAlpha : peaks::ValueAccess<FakeSprite, float> {
    static constexpr std::string_view kMissing = peaks::access::SpriteRendererAlpha::kMissing;
    float Read(const FakeSprite& s) const { return s.color.a; }
    void Write(FakeSprite& s, float a) const { s.color = s.color.WithAlpha(a); }
};
using FakeSpriteTween = peaks::TweenValue<FakeSpriteAlpha>;

// The group fades from its own 0.8 and is at 0.4 halfway. The sprite's start is set by SetFrom, so
// 1 to 0 gives 0.5 with red, green and blue untouched.
TEST_F(TweenKinds, AlphaFadesKeepTheColourAndReportTargetsThatWent) {
    engine::CanvasGroup group;
    group.SetAlpha(0.8f);
    Make()->AlphaTo(&group, 0.0f, kDuration);
    Step(50);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);

    auto sprite = std::make_unique<FakeSprite>();
    Make()->Start(FakeSpriteTween::Create(sprite.get(), 0.0f)->SetFrom(1.0f), kDuration)->SetName("coin");
    Step(50);
    EXPECT_EQ(sprite->color, (engine::Color{1, 0.5f, 0.25f, 0.5f}));
    Step(50);

    std::vector<std::string> lines;
    // The hook keeps a reference to lines, which must therefore outlive the steps that may log.
    KivTween::SetLogFunction(
        Callback<void(std::string_view)>::Free([&lines](std::string_view line) { lines.emplace_back(line); }));
    bool done = false;
    KivTween* tween = KivTween::Reset(Make(), Callback<void()>::Free([&] { done = true; }));
    tween->Start(FakeSpriteTween::Create(sprite.get(), 0.0f), kDuration)->SetName("coin");
    // Destroyed before the first update, so both frames find the target gone and each logs one
    // line, ending with the name given by SetName.
    sprite->Destroy();
    Steps(2, 50);
    // One line a frame, and the track still ends on time.
    EXPECT_TRUE(done);
    EXPECT_EQ(lines, std::vector<std::string>(2, "TweenAlphaSpriteRenderer target == null, name = coin"));

    // A canvas group that went is passed over silently.
    lines.clear();
    auto gone = std::make_unique<engine::CanvasGroup>();
    Make()->AlphaTo(gone.get(), 0.0f, kDuration);
    gone->Destroy();
    Steps(2, 50);
    EXPECT_TRUE(lines.empty());
}

// This kind has no target: it fades a colour of its own, which the caller reads with GetColor. It
// is read while the track still runs, because a stopped track gives its kind back to the pool.
TEST_F(TweenKinds, ColourFadeKeepsItsOwnColour) {
    auto* kind = peaks::TweenAlphaColor::Create({1, 0.5f, 0.25f, 1}, 0.0f);
    Make()->Start(kind, kDuration);
    Step(50);
    EXPECT_EQ(kind->GetColor(), (engine::Color{1, 0.5f, 0.25f, 0.5f}));
}

TEST(TweenHighlightMaterial, AnImageGetsAPrivateCopyOfTheLoadedMaterial) {
    engine::Scene scene;
    auto* image = scene.Root()->CreateChild("Button")->AddComponent<engine::Image>();
    auto loaded = std::make_shared<engine::Material>();
    // ReplaceMaterial finds the loaded material by this name, so it has to match the key given to
    // Add.
    loaded->name = "glow_button";
    loaded->shader = engine::ShaderKind::Highlight;
    loaded->properties.SetFloat(peaks::TweenHighlight::ShaderParam, 0.25f);
    peaks::Res::Materials().Add("glow_button", loaded);
    image->SetMaterial(loaded);

    peaks::TweenHighlight::ReplaceMaterial(image);
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_NE(image->GetMaterial(), loaded);
    EXPECT_EQ(image->GetMaterial()->shader, engine::ShaderKind::Highlight);
    EXPECT_EQ(image->GetMaterial()->properties.GetFloat(peaks::TweenHighlight::ShaderParam), 0.25f);
    // Clears the shared dictionary for other tests and also sets up the next check, where the
    // lookup must fail.
    peaks::Res::Materials().Remove("glow_button");

    // A material that was not loaded stays, with the reason logged.
    test::LogCapture log;
    // The image now holds the copy, which kept the name of the loaded material; that is why the
    // logged line can still say glow_button.
    auto kept = image->GetMaterial();
    peaks::TweenHighlight::ReplaceMaterial(image);
    EXPECT_EQ(image->GetMaterial(), kept);
    EXPECT_TRUE(log.Contains("no loaded material named \"glow_button\""));
}

} // namespace
