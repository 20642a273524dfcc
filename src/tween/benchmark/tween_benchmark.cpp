#include "tween/benchmark/tween_benchmark.h"

#include <memory>

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
float RandomRange(float lo, float hi) {
    return engine::Services::Random().Range(lo, hi);
}

// UNBUILT: instantiating the benchmark's mover template; until templates can be instantiated
// each copy is what the template holds, a node with a RandomMover.
engine::Node* MakeMoverCopy(engine::Node& parent) {
    engine::Node* copy = parent.CreateChild("Mover");
    copy->AddComponent<RandomMover>();
    return copy;
}
} // namespace

float RandomMover::GetRandomDuration() {
    return RandomRange(kMinDuration, kMaxDuration);
}

glm::vec2 RandomMover::GetRandomPosition() {
    float x = RandomRange(-kRange, kRange);
    float y = RandomRange(-kRange, kRange);
    return {x, y};
}

void RandomMover::CreateRandomTween() {
    // Resetting the one tween (rather than taking a new one each time) keeps the pool bounded:
    // the timer that calls this has already ended, so nothing of the old walk is cut short.
    tween_ = KivTween::Reset(tween_, nullptr);
    float duration = GetRandomDuration();
    tween_->MoveTo(GetNode(), GetRandomPosition(), duration);
    tween_->DoAfter(engine::Callback<void()>(this, [this] { CreateRandomTween(); }), duration);
}

void RandomMover::OnDestroy() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void TweenBenchmark::Awake() {
    for (int32_t i = 0; i < Amount; ++i) {
        engine::Node* copy = MakeMoverCopy(*GetNode());
        glm::vec2 at = RandomMover::GetRandomPosition();
        copy->SetLocalPosition({at.x, at.y, 0.0f});
        copy->GetComponent<RandomMover>()->CreateRandomTween();
    }
}

} // namespace peaks
