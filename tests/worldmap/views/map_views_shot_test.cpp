/*
 * Lays out sheets of map views as JSON, runs them through loading, rendering and pooling, and
 * checks that they show and are handed back. A test passes its sheet to Shoot(), which builds the
 * game and a scene, pumps frames until the packed resources are in, then gives a screen shape its
 * own map node, view dictionary, camera and render. PEAKS_MAP_SHOTS picks one of two paths: when
 * set, the shapes are drawn and saved as pictures; when unset, no window is opened and the first
 * shape alone goes through the camera leaving and returning.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "core/game.h"
#include "engine/assets/template.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/views/loc_view_anim_modify.h"
#include "worldmap/views/loc_view_speech.h"
#include "worldmap/views/loc_views_dict.h"
#include "worldmap/views/loc_views_pool.h"
#include "worldmap/views/loc_views_render.h"
#include "worldmap/views/map_level_marker_view.h"

namespace {

// Every shared prop ruined and restored side by side, with the markers in their three states,
// speech bubbles and the ambient animations, drawn through the map's own render from the packed
// content. Every view must load, show, animate and go back to the pools as the camera comes and
// goes; the pictures are written as PNGs into $PEAKS_MAP_SHOTS to look at when that is set.
std::string ContentDir() {
    char path[4096] = {};
    // readlink() adds no terminating zero, so the string below is built from the returned length.
    // An empty result tells the caller that the path could not be read.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return {};
    // Two levels up from the program: /build/tests/run gives /build/content.
    return (std::filesystem::path(std::string(path, static_cast<size_t>(n))).parent_path().parent_path() / "content")
        .string();
}

// SheetViews() counts to 21 over these names and builds the resource ids from them, so a name
// added or removed means changing that count too.
const char* const kProps[] = {"pier",   "hut",    "boat",   "lighthouse", "path",  "nets",  "garden",
                              "market", "well",   "bridge", "wall",       "tower", "house", "stairs",
                              "gate",   "statue", "temple", "shrine",     "mill",  "baths", "forge"};

// Writes the JSON by hand with no escaping, so ids and types must hold no quotes or backslashes.
// The text in extra goes in just before the closing brace and has to bring its own leading comma.
std::string Record(const std::string& id, const std::string& type, float x, float y, float w, float h,
                   const std::string& extra = "") {
    return "{\"Id\":\"" + id + "\",\"Type\":\"" + type + "\",\"X\":" + std::to_string(x) +
           ",\"Y\":" + std::to_string(y) + ",\"Width\":" + std::to_string(w) + ",\"Height\":" + std::to_string(h) +
           extra + "}";
}

// Props stand on their base: the picture's pivot is the middle of its base.
std::string SheetViews() {
    std::string list;
    auto add = [&list](const std::string& record) { list += (list.empty() ? "" : ",") + record; };
    for (int i = 0; i < 21; ++i) {
        // Seven pairs to a row, three rows. For i = 8, the second pair of the second row, the
        // centre is x -11.1 and y 0.6, with the ruined prop at -12.4 and the restored one at -9.8.
        float x = -16.5f + static_cast<float>(i % 7) * 5.4f;
        float y = 5.2f - static_cast<float>(i / 7) * 4.6f;
        add(Record(std::string("prop_") + kProps[i] + "_ruined", "Texture", x - 1.3f, y, 2.6f, 3.5f));
        add(Record(std::string("prop_") + kProps[i] + "_restored", "Texture", x + 1.3f, y, 2.6f, 3.5f));
    }
    return "{\"List\":[" + list + "]}";
}

std::string LifeViews() {
    std::string list;
    auto add = [&list](const std::string& record) { list += (list.empty() ? "" : ",") + record; };
    for (int i = 0; i < 4; ++i)
        add(Record("au18_anim_waves_" + std::to_string(i + 1), "AnimInfin", -14.0f + 2.6f * i, -5.5f + 0.4f * (i % 2),
                   1.2f, 0.3f));
    for (int i = 0; i < 3; ++i)
        add(Record("au18_anim_palm_" + std::to_string(i + 1), "AnimInfin", -3.5f + 2.8f * i, -2.0f, 2.6f, 1.5f));
    add(Record("au18_anim_smoke_1", "AnimInfin", 7.0f, -2.5f, 1, 1.5f));
    // The short delays let the birds start new cycles within the 70 frames that Shoot() runs
    // before its checks.
    add(Record("au18_anim_birds_1", "AnimSometimes", 5.0f, 4.0f, 8, 1, ",\"DelayMin\":0.1,\"DelayMax\":0.2"));
    add(Record("map_clock", "AnimStatic", 12.0f, -3.0f, 1.4f, 1.4f));
    // Face and hands share one spot and differ in Z. The camera stands at Z -10, so the lower Z of
    // the hands puts them in front of the face, the minute hand foremost.
    add(Record("au18_anim_clock_hours", "AnimHours", 12.0f, -3.0f, 1.4f, 1.4f, ",\"Z\":-0.01"));
    add(Record("au18_anim_clock_minutes", "AnimMinutes", 12.0f, -3.0f, 1.4f, 1.4f, ",\"Z\":-0.02"));
    add(Record("au18_pier_appear", "AnimModify", 15.0f, -3.0f, 1.6f, 1.6f));
    add(Record("level_1", "LevelMarker", -15.0f, 1.0f, 1, 1));
    add(Record("level_2", "LevelMarker", -13.3f, 1.4f, 1, 1));
    add(Record("level_3", "LevelMarker", -11.6f, 1.0f, 1, 1));
    add(Record("speech_1", "Speech", -8.0f, 3.5f, 2.5f, 0.9f));
    add(Record("speech_2", "EmojiSpeech", -1.0f, 3.5f, 1, 1, ",\"Left\":true,\"LeftOffset\":{\"x\":0.3,\"y\":0}"));
    add(Record("map_chest", "Texture", 16.0f, 3.0f, 1.3f, 1.1f));
    add(Record("au18_anim_flag_1", "AnimInfinSpine", 2.0f, 6.0f, 1, 2.2f, ",\"PrefabId\":\"map_flag\""));
    add(Record("au18_anim_flag_flutter_1", "AnimSometimesSpine", 4.0f, 6.0f, 1, 2.2f,
               ",\"PrefabId\":\"map_flag\",\"DelayMin\":0.1,\"DelayMax\":0.2"));
    add(Record("au18_flag_raise", "AnimModifySpine", 6.0f, 6.0f, 1, 2.2f, ",\"PrefabId\":\"map_flag\""));
    return "{\"List\":[" + list + "]}";
}

class MapViewsShot : public ::testing::Test {
protected:
    // prepare is called for a shape once its views have had time to come up; null means there is
    // nothing to set. Being a plain function pointer, it accepts a lambda only if that captures
    // nothing.
    void Shoot(const std::string& views_json, const std::vector<std::string>& extra_ids, const std::string& name,
               void (*prepare)(peaks::LocViewsDict&));
};

void MapViewsShot::Shoot(const std::string& views_json, const std::vector<std::string>& extra_ids,
                         const std::string& name, void (*prepare)(peaks::LocViewsDict&)) {
    const char* out = std::getenv("PEAKS_MAP_SHOTS");
    const std::string content = ContentDir();
    ASSERT_TRUE(std::filesystem::exists(content + "/resources_common.json")) << content;
    engine::RegisterBuiltinComponentKinds();
    peaks::Game::Teardown();
    peaks::Game::Build();

    engine::Application app;
    engine::AppOptions options;
    // One window as large as the largest shape; each shape draws into its lower left corner.
    options.width = 2400;
    options.height = 1440;
    options.headless = true;
    options.audio = false;
    std::string error;
    // A window and its drawing only when pictures are wanted; the checks run on frames alone.
    if (out) {
        ASSERT_TRUE(app.Init(options, &error)) << error;
    }
    // The hook gives app.Frame() the polling and tween update that the windowless branch of frame
    // does by hand below; the two have to stay in step.
    app.SetUpdateHook(engine::Callback<void()>([] {
        engine::Http::Poll();
        peaks::KivTween::Update();
    }));
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    auto frame = [&app, &scene, out] {
        if (out) {
            app.Frame(1.0f / 60, false);
            return;
        }
        engine::FrameTime::Advance(1.0f / 60);
        engine::Http::Poll();
        peaks::KivTween::Update();
        scene.Update(1.0f / 60);
        engine::Graveyard::Flush();
    };
    auto* runner = scene.Root()->CreateChild("Resources")->AddComponent<peaks::ResRunner>();
    peaks::Res::Init(content + "/", "1", runner);
    bool ready = false;
    peaks::Res::Assets().LoadSettings("resources_common", false,
                                      engine::Callback<void()>::Free([&ready] { ready = true; }), nullptr);
    // The callback arrives while frames are pumped, so waiting means calling frame(). The cap of
    // 600 steps of 1/60 s is ten seconds of game time, after which the assertion fails instead of
    // the test hanging.
    for (int i = 0; i < 600 && !ready; ++i) frame();
    ASSERT_TRUE(ready);
    std::vector<std::string> ids = {"worldmap_props", "worldmap_views", "au18_views_anims", "KivFontEn BtnBlueBold",
                                    "KivFontEn BtnGrayBold"};
    ids.insert(ids.end(), extra_ids.begin(), extra_ids.end());
    bool loaded = false;
    peaks::ResLoader* loader = peaks::ResLoader::Create();
    loader->Add(ids);
    loader->Load(engine::Callback<void()>::Free([&loaded] { loaded = true; }), nullptr);
    for (int i = 0; i < 600 && !loaded; ++i) frame();
    ASSERT_TRUE(loaded);
    // Both tests use this name, so a text left under it is removed before the new sheet goes in.
    peaks::Res::TextFiles().Remove("shot_views");
    peaks::Res::TextFiles().Add("shot_views", views_json);

    for (glm::ivec2 size : {glm::ivec2{1920, 1080}, glm::ivec2{2400, 1080}, glm::ivec2{1440, 1080}}) {
        engine::Camera::SetScreenSize(size);
        engine::Node* map = scene.Root()->CreateChild("LocViewMap");
        engine::Node* camera_node = map->CreateChild("Camera");
        auto* camera = camera_node->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetBackground(engine::Color::FromHex("#7FCE5A"));
        peaks::LocTouch touch;
        peaks::LocViewsDict dict;
        dict.AddViews("shot_views", &touch, 0);
        dict.InitAnims("au18_views_anims");
        peaks::LocWorldCamera world_camera;
        // The whole sheet in view: 38 by 15 units around its middle.
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        // Width decides for the three shapes used: 19.5 / 1.78 gives about 11 at 1920x1080, above
        // 7.6. The lower limit would take over past roughly 2.57 to 1. Multiplying by the aspect
        // again below makes the half width 19.5.
        const float half_height = std::max(19.5f / aspect, 7.6f);
        world_camera.InitCamera(half_height, half_height * static_cast<float>(size.x) / static_cast<float>(size.y));
        world_camera.SetZ(-10);
        world_camera.InitBounds(peaks::LocRect(-40, 40, 80, 80), true);
        world_camera.SetSceneCamera(camera);
        world_camera.Enable();
        world_camera.SetPosition({0, 2.2f, 0});
        peaks::LocViewsRenderWithCamera render;
        render.RegisterCamera(&world_camera);
        render.Blocks.Init(peaks::LocRect(-40, 40, 80, 80));
        render.Blocks.ResetViews(dict.List());
        render.AddToParent(map);
        render.StartAutoUpdating();
        // Half a second for the views to come up, because prepare works on views that should be
        // showing by then. The 40 frames after it let its animations get under way before the
        // checks and the picture.
        for (int i = 0; i < 30; ++i) frame();
        if (prepare) prepare(dict);
        for (int i = 0; i < 40; ++i) frame();
        for (peaks::LocView* view : dict.List()) EXPECT_TRUE(view->Showing()) << view->Id();
        EXPECT_EQ(peaks::LocViewsPool::PooledCount(), 0u);
        if (!out) {
            // The camera goes away and comes back: everything is handed back, then taken again.
            world_camera.SetPosition({35, -35, 0});
            for (int i = 0; i < 3; ++i) frame();
            for (peaks::LocView* view : dict.List()) EXPECT_FALSE(view->Showing()) << view->Id();
            EXPECT_GT(peaks::LocViewsPool::PooledCount(), 0u);
            world_camera.SetPosition({0, 2.2f, 0});
            for (int i = 0; i < 3; ++i) frame();
            for (peaks::LocView* view : dict.List()) EXPECT_TRUE(view->Showing()) << view->Id();
            // Updating stops first, so that it cannot bring views back while they are being
            // removed.
            render.StopAutoUpdating();
            render.RemoveFromParent(dict.List());
            peaks::LocViewsPool::Clear();
            map->Destroy();
            frame();
            break;
        }

        engine::FrameCollector collector;
        engine::Renderer renderer;
        ASSERT_TRUE(renderer.Init(&error)) << error;
        renderer.Draw(collector.Collect(scene), size.x, size.y);
        const std::string file =
            std::string(out) + "/" + name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        EXPECT_TRUE(engine::WritePng(file, size.x, size.y, renderer.ReadPixels(size.x, size.y))) << file;
        render.StopAutoUpdating();
        render.RemoveFromParent(dict.List());
        // The next shape expects PooledCount() to be 0, so the pools are emptied after the views
        // have been removed and before another map is built.
        peaks::LocViewsPool::Clear();
        map->Destroy();
        frame();
    }
    // The scene is a local of this function, so it must not stay the current one once the function
    // returns.
    engine::Scene::SetCurrent(nullptr);
    peaks::Res::Shutdown();
    // Init() ran only when pictures were wanted, so shutting down follows the same condition.
    if (out) app.Shutdown();
    peaks::Game::Teardown();
}

TEST_F(MapViewsShot, PropsRuinedAndRestored) {
    Shoot(SheetViews(), {}, "map_props", nullptr);
}

TEST_F(MapViewsShot, MarkersBubblesAndAmbientLife) {
    Shoot(LifeViews(), {}, "map_views", [](peaks::LocViewsDict& dict) {
        const peaks::KivButtonState states[] = {peaks::KivButtonState::Normal, peaks::KivButtonState::Active,
                                                peaks::KivButtonState::Disabled};
        for (int i = 0; i < 3; ++i) {
            // The casts here and below are unchecked: the ids must keep the types that LifeViews()
            // gives them. The Speech and EmojiSpeech records are both handled as LocViewSpeech.
            auto* marker = static_cast<peaks::MapLevelMarkerView*>(dict.Find("level_" + std::to_string(i + 1)));
            marker->SetLevelNumber(i + 1);
            marker->SetState(states[i], true);
        }
        auto* speech = static_cast<peaks::LocViewSpeech*>(dict.Find("speech_1"));
        speech->SetText("The pier is ready!");
        speech->PlayShowAnim(nullptr, 0);
        auto* emoji = static_cast<peaks::LocViewSpeech*>(dict.Find("speech_2"));
        emoji->SetText("[BORDER]Hello :)");
        emoji->PlayShowAnim(nullptr, 0);
        // A modify view stays hidden until it is played, so without these calls the pier and the
        // flag would be missing from the picture. Nothing waits for the end, hence the null
        // callbacks.
        static_cast<peaks::LocViewAnimModify*>(dict.Find("au18_pier_appear"))->PlayAnim(nullptr);
        static_cast<peaks::LocViewAnimModify*>(dict.Find("au18_flag_raise"))->PlayAnim(nullptr);
    });
}

} // namespace
