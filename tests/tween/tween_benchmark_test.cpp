#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tween/benchmark/tween_benchmark.h"
#include "tween/kiv_tween.h"
#include "tween_fixture.h"

namespace {

using peaks::KivTween;
using peaks::RandomMover;
using peaks::TweenBenchmark;

class TweenBenchmarkComponent : public test::TweenTest {};

TEST_F(TweenBenchmarkComponent, MoversWanderForEverOnOneTweenEach) {
    engine::Scene scene;
    auto holder = std::make_unique<engine::Node>("bench");
    holder->AddComponent<TweenBenchmark>()->Amount = 3;
    engine::Node* bench = scene.Root()->AddChild(std::move(holder));
    ASSERT_EQ(bench->ChildCount(), 3u);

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
    EXPECT_EQ(KivTween::NumCached(), cached + 3); // the movers gave theirs back
    Step(16);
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
