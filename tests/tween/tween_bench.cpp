// Frame cost of the tween library under a game-sized load, and proof that a steady frame
// allocates nothing: global operator new is replaced here to count every allocation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/frame_time.h"
#include "tween/benchmark/tween_benchmark.h"
#include "tween/kiv_tween.h"

namespace {
size_t allocations = 0;
} // namespace

// The replacements below pair malloc with free themselves; g++ cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using peaks::EaseType;
using peaks::KivTween;
using peaks::RepeatType;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 600; // ten seconds: every wandering node has restarted several times

// One animated node and its owner. A fifth of them wander, restarting from their own timer
// like the movers of the game's views; the rest ping-pong, loop or drive a setter for ever.
struct Animated : engine::Object {
    engine::Node* node = nullptr;
    KivTween* tween = nullptr;
    float value = 0.0f;
    std::minstd_rand* random = nullptr;

    float Draw(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(*random); }

    void Wander() {
        tween = KivTween::Reset(tween, nullptr);
        float duration = Draw(0.1f, 1.5f);
        tween->MoveTo(node, {Draw(-5, 5), Draw(-5, 5)}, duration)->SetEase(EaseType::QuadOut);
        tween->DoAfter(engine::Callback<void()>(this, [this] { Wander(); }), duration);
    }

    void Start(int kind) {
        float duration = Draw(0.2f, 2.0f);
        tween = KivTween::Create();
        switch (kind) {
            case 0: tween->MoveTo(node, {Draw(-5, 5), Draw(-5, 5)}, duration)->SetRepeat(-1, RepeatType::Yoyo); break;
            case 1:
                tween->ScaleTo(node, 1.5f, duration)->SetRepeat(-1, RepeatType::Yoyo)->SetEase(EaseType::SineInOut);
                break;
            case 2: tween->RotateTo(node, 90.0f, duration)->SetRepeat(-1, RepeatType::Loop); break;
            case 3:
                tween->FromTo(engine::Callback<void(float)>(this, [this](float v) { value = v; }), 0.0f, 1.0f, duration)
                    ->SetRepeat(-1, RepeatType::Yoyo)
                    ->SetEase(EaseType::BackInOut);
                break;
            default: Wander(); break;
        }
    }
};

struct Load {
    std::unique_ptr<engine::Node> root = std::make_unique<engine::Node>("root");
    std::vector<std::unique_ptr<Animated>> animated;
    std::minstd_rand random{7};

    Load() {
        for (int i = 0; i < kTweens; ++i) {
            auto a = std::make_unique<Animated>();
            a->node = root->CreateChild("n");
            a->random = &random;
            a->Start(i % 5);
            animated.push_back(std::move(a));
        }
    }
    ~Load() {
        for (auto& a : animated) a->tween->Kill();
        engine::FrameTime::Advance(kFrame);
        KivTween::Update();
    }
};

void Frame() {
    engine::FrameTime::Advance(kFrame);
    KivTween::Update();
}

void BM_TenThousandMixedTweens(benchmark::State& state) {
    engine::FrameTime::Reset();
    Load load;
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    size_t before = allocations;
    for (auto _ : state) Frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = KivTween::NumCreated() - KivTween::NumCached();
}
BENCHMARK(BM_TenThousandMixedTweens)->Unit(benchmark::kMillisecond);

// The library's own load component at the same size.
void BM_TenThousandRandomMovers(benchmark::State& state) {
    engine::FrameTime::Reset();
    engine::Scene scene;
    auto holder = std::make_unique<engine::Node>("bench");
    holder->AddComponent<peaks::TweenBenchmark>()->Amount = kTweens;
    engine::Node* bench = scene.Root()->AddChild(std::move(holder));
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    size_t before = allocations;
    for (auto _ : state) Frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
    bench->Destroy();
    Frame();
}
BENCHMARK(BM_TenThousandRandomMovers)->Unit(benchmark::kMillisecond);

} // namespace
