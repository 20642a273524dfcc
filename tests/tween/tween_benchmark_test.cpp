/*
 * Runs the tween load component in a real scene on the virtual clock and checks how its movers are
 * made, how far they wander and what they give back. A holder node gets the component and its
 * settings first; adding the holder to the scene then creates the movers as its children. The
 * tween counters are global, so they are compared with earlier readings and not with fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tween/benchmark/tween_benchmark.h"
#include "tween/kiv_tween.h"
#include "tween_fixture.h"

namespace {

using peaks::KivTween;
using peaks::RandomMover;
using peaks::TweenBenchmark;

// The inherited teardown kills only tweens taken through Make. Movers take their own, so a test
// that builds a bench has to destroy it.
class TweenBenchmarkComponent : public test::TweenTest {};

TEST_F(TweenBenchmarkComponent, MoversWanderForEverOnOneTweenEach) {
    engine::Scene scene;
    auto holder = std::make_unique<engine::Node>("bench");
    holder->AddComponent<TweenBenchmark>()->Amount = 3;
    engine::Node* bench = scene.Root()->AddChild(std::move(holder));
    ASSERT_EQ(bench->ChildCount(), 3u);

    // The count is read at frame 200, about 3.2 seconds in, to leave the first tweens out of the
    // comparison. The -1 can match no real count if that frame is never reached.
    int32_t tweens_made = -1;
    for (int frame = 0; frame < 600; ++frame) { // ten seconds: several walks each
        Step(16);
        if (frame == 200) tweens_made = KivTween::NumCreated();
        for (size_t i = 0; i < bench->ChildCount(); ++i) {
            glm::vec3 at = bench->Child(i)->LocalPosition();
            ASSERT_LE(std::abs(at.x), RandomMover::kRange);
            ASSERT_LE(std::abs(at.y), RandomMover::kRange);
        }
    }
    EXPECT_EQ(KivTween::NumCreated(), tweens_made); // no tween is taken per walk

    int32_t cached = KivTween::NumCached();
    bench->Destroy();
    // No frame runs between the two readings, so the tweens must be returned by Destroy itself and
    // not by a later update.
    EXPECT_EQ(KivTween::NumCached(), cached + 3); // the movers gave theirs back
    Step(16);
}

// The copies are of the template the benchmark is given, so they can be drawn while they wander;
// a template without a mover would stand still and is refused.
TEST_F(TweenBenchmarkComponent, CopiesTheGivenTemplateWhichMustCarryAMover) {
    engine::RegisterBuiltinComponentKinds();
    RandomMover::RegisterKind();
    // The id is also the name that Prefab looks up. A failed ASSERT leaves only this lambda, not
    // the test.
    auto add = [](const char* id, const char* json) {
        std::string error;
        auto parsed = engine::Template::Parse(id, json, &error);
        ASSERT_TRUE(parsed) << error;
        peaks::Res::Prefabs().Add(id, parsed);
    };
    add("bench_star", R"({"Name":"Star","Components":[{"Kind":"SpriteRenderer"},{"Kind":"RandomMover"}]})");
    add("bench_still", R"({"Name":"Still","Components":[{"Kind":"SpriteRenderer"}]})");

    engine::Scene scene;
    auto holder = std::make_unique<engine::Node>("bench");
    auto* benchmark = holder->AddComponent<TweenBenchmark>();
    benchmark->Prefab = "bench_star";
    benchmark->Amount = 2;
    engine::Node* bench = scene.Root()->AddChild(std::move(holder));
    ASSERT_EQ(bench->ChildCount(), 2u);
    glm::vec3 start = bench->Child(0)->LocalPosition();
    Steps(30, 16);
    EXPECT_NE(bench->Child(0)->LocalPosition(), start);
    // Copies carry the Name written in the template, not the id it was added under.
    EXPECT_EQ(bench->Child(1)->Name(), "Star");
    EXPECT_TRUE(bench->Child(1)->GetComponent<engine::SpriteRenderer>());
    bench->Destroy();

    // One template exists but has no mover, the other was never added. Both must fail while the
    // holder enters the scene, hence the throw from AddChild.
    for (const char* prefab : {"bench_still", "bench_missing"}) {
        auto other = std::make_unique<engine::Node>("bench");
        auto* refused = other->AddComponent<TweenBenchmark>();
        refused->Prefab = prefab;
        refused->Amount = 1;
        EXPECT_THROW(scene.Root()->AddChild(std::move(other)), std::runtime_error) << prefab;
    }
    Step(16);
    peaks::Res::Shutdown();
}

TEST_F(TweenBenchmarkComponent, RandomDrawsStayInTheirRanges) {
    for (int i = 0; i < 100; ++i) {
        float d = RandomMover::GetRandomDuration();
        EXPECT_GE(d, RandomMover::kMinDuration);
        EXPECT_LE(d, RandomMover::kMaxDuration);
        glm::vec2 at = RandomMover::GetRandomPosition();
        EXPECT_LE(std::abs(at.x), RandomMover::kRange);
        EXPECT_LE(std::abs(at.y), RandomMover::kRange);
    }
}

} // namespace
