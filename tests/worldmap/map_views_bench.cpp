// What the map's views cost a frame while the player pans: the camera moves, the render redraws,
// the ambient clips step and the draw list is collected. The second case adds ten times as many
// views far from the camera, which the render must keep from costing anything noticeable.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_view_texture.h"
#include "worldmap/views/loc_views_pool.h"
#include "worldmap/views/loc_views_render.h"

namespace {

constexpr float kFieldLeft = -20, kFieldTop = 8, kFieldWidth = 60, kFieldHeight = 16;
constexpr int kNearViews = 300;

void AddAssets() {
    static bool added = false;
    if (added) return;
    added = true;
    engine::RegisterBuiltinComponentKinds();
    std::string error;
    peaks::Res::Prefabs().Add(
        "SpriteRenderer",
        engine::Template::Parse("SpriteRenderer", R"({"Name": "S", "Components": [{"Kind": "SpriteRenderer"}]})",
                                &error));
    // One page that every prop's picture shares, as an atlas does.
    auto page = std::make_shared<engine::Texture>("bench_page", 64, 64, std::vector<uint8_t>(64 * 64 * 4, 200));
    for (int i = 0; i < 4000; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "bench_prop_" + std::to_string(i);
        sprite->texture = page;
        sprite->size = {64, 64};
        peaks::Res::Sprites().Add(sprite->name, sprite);
    }
}

// A prop whose picture is always there, as after the map's first load.
class BenchView : public peaks::LocViewTexture {
public:
    bool Loaded() const override { return true; }
};

void BM_PanOverViews(benchmark::State& state) {
    AddAssets();
    const int far_views = static_cast<int>(state.range(0));
    engine::FrameTime::Reset();
    engine::Camera::SetScreenSize({1920, 1080});
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::Node* map = scene.Root()->CreateChild("LocViewMap");
    auto* camera = map->CreateChild("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);

    std::vector<std::unique_ptr<BenchView>> views;
    auto add = [&views](float x, float y) {
        auto view = std::make_unique<BenchView>();
        peaks::LocViewJson record;
        record.Id = "bench_prop_" + std::to_string(views.size());
        record.X = x;
        record.Y = y;
        record.Width = record.Height = 0.64f;
        view->Init(record, nullptr, static_cast<int>(views.size()));
        view->SetType(peaks::LocViewType::Texture);
        views.push_back(std::move(view));
    };
    // The props along the part of the map the camera pans over, a prop every unit or so.
    for (int i = 0; i < kNearViews; ++i) add(-20 + (i % 30) * 1.0f, 7 - (i / 30) * 1.5f);
    // Props far off: the rest of the field, beyond the preload rect.
    for (int i = 0; i < far_views; ++i) add(16 + (i % 120) * 0.2f, 7.5f - (i / 120) * 0.6f);

    peaks::LocWorldCamera world_camera;
    world_camera.InitCamera(5.4f, 9.6f);
    world_camera.SetZ(-10);
    world_camera.InitBounds(peaks::LocRect(kFieldLeft, kFieldTop, kFieldWidth, kFieldHeight), true);
    world_camera.SetSceneCamera(camera);
    world_camera.Enable();
    peaks::LocViewsRenderWithCamera render;
    render.RegisterCamera(&world_camera);
    render.Blocks.Init(peaks::LocRect(kFieldLeft, kFieldTop, kFieldWidth, kFieldHeight));
    std::vector<peaks::LocView*> all;
    for (auto& view : views) all.push_back(view.get());
    render.Blocks.ResetViews(all);
    world_camera.SetPosition({-10, 2, 0});
    render.AddToParent(map);
    render.StartAutoUpdating();
    engine::FrameCollector collector;

    float t = 0;
    for (auto _ : state) {
        // Pan back and forth over the near props.
        t += 1.0f / 60;
        world_camera.SetPosition({-10 + 3 * std::sin(t), 2, 0});
        engine::FrameTime::Advance(1.0f / 60);
        peaks::KivTween::Update();
        benchmark::DoNotOptimize(collector.Collect(scene));
    }
    int shown = 0;
    for (auto& view : views) shown += view->Showing();
    state.counters["shown"] = shown;
    state.counters["views"] = static_cast<double>(views.size());
    render.StopAutoUpdating();
    render.RemoveFromParent(all);
    peaks::LocViewsPool::Clear();
    engine::Scene::SetCurrent(nullptr);
}

BENCHMARK(BM_PanOverViews)
    ->Arg(0)
    ->Arg(10 * kNearViews)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
