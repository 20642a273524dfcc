/*
 * Replaces the program's global new and delete with counting versions, then times frames of a
 * scene in which each node carries a particle system, a trail and an animator. A frame advances
 * the scene and writes the particle quads into one reused buffer; nothing is drawn. The counter is
 * read after a warm-up and again after the timed loop, and the difference per frame is reported
 * beside the time.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/animation/animator.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

// Counts every allocation of the process, so the benchmark can show that a playing scene of
// particles, trails and animators allocates nothing per frame once it is running.
static std::atomic<long> g_allocations{0};

// The replaced operators pair malloc with free; the optimiser's check cannot see that they are
// the program's only new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++g_allocations;
    // A request for zero bytes asks malloc for one, since malloc(0) may return null and that would
    // be taken here for running out of memory.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Both states play the same clip and leave for each other by exit time alone, so the animators
// keep changing state without a trigger being set.
constexpr const char* kBob = R"({
  "Parameters": [{"Name": "Go", "Type": "Trigger"}],
  "Clips": [{"Name": "bob", "Length": 1, "Loop": true,
             "Curves": [{"Property": "PositionY", "Keys": [[0, 0], [0.5, 1], [1, 0]]},
                        {"Property": "RotationZ", "Keys": [[0, 0], [1, 360]]}],
             "Events": [{"Time": 0.5, "Name": "Top"}]}],
  "States": [{"Name": "A", "Clip": "bob"}, {"Name": "B", "Clip": "bob", "Speed": 2}],
  "Transitions": [{"From": "A", "To": "B", "ExitTime": 2}, {"From": "B", "To": "A", "ExitTime": 2}]
})";

void BM_ParticlesTrailsAndAnimators(benchmark::State& state) {
    const int systems = static_cast<int>(state.range(0));
    engine::Scene scene;
    engine::json::Reader reader("bench");
    auto controller = engine::ReadAnimatorController(*engine::json::Parse(kBob), reader);
    auto sprite = std::make_shared<engine::Sprite>(engine::Sprite{"spark", nullptr, {0, 0, 1, 1}, {32, 32}});
    for (int i = 0; i < systems; ++i) {
        engine::Node* node = scene.Root()->CreateChild("Effect");
        engine::ParticleSettings s;
        s.rate_over_time = 100;
        s.bursts = {{0.5f, 20}};
        s.start_lifetime = {1, 2};
        s.spread = 360;
        s.gravity = 0.3f;
        s.sprite = sprite;
        s.color_over_life.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
        node->AddComponent<engine::ParticleSystem>()->SetSettings(s);
        engine::TrailSettings t;
        t.sprite = sprite;
        node->AddComponent<engine::TrailRenderer>()->SetSettings(t);
        node->AddComponent<engine::Animator>()->SetController(controller);
    }
    // WriteQuads is given no size, so the buffer must already hold four vertices for each live
    // particle of a system.
    std::vector<engine::Vertex> quads(4 * 400);
    auto frame = [&] {
        scene.Update(1.0f / 60);
        for (size_t i = 0; i < scene.Root()->ChildCount(); ++i) {
            scene.Root()->Child(i)->GetComponent<engine::ParticleSystem>()->WriteQuads(quads.data());
        }
    };
    // 240 steps of 1/60 are 4 seconds, twice the upper start lifetime of 2, so particles are
    // already dying as well as being born when counting starts.
    for (int i = 0; i < 240; ++i) frame(); // warm up: buffers reach their size
    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_ParticlesTrailsAndAnimators)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
