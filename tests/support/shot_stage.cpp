/*
 * Brings up the game over its packaged content without a visible window and takes pictures of it.
 * Open starts the application, builds the registry, the camera and the canvas, then plays frames
 * until the manifest and the named resources have arrived. AddPanels, Frames and Shoot rely on
 * what Open made, so they come after it has returned true. The destructor undoes a start that got
 * as far as a running application.
 */
#include "support/shot_stage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/ui_resources.h"

namespace test {

std::string PackagedContentDir() {
    // Goes by the executable's real place, not the working directory: /build/tests/shots gives
    // /build/content.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content").string();
}

ShotStage::~ShotStage() {
    // Without a running application there is nothing to undo.
    if (!open_) return;
    peaks::ui_res::ClearBuilders();
    peaks::Game::Teardown();
    // scene is a member and dies after this body, so the global pointer must be cleared first.
    engine::Scene::SetCurrent(nullptr);
    peaks::Res::Shutdown();
    app.Shutdown();
}

bool ShotStage::Open(glm::ivec2 window, peaks::Language language, const char* background,
                     const std::vector<std::string>& ids) {
    shape = window;
    const std::string content = PackagedContentDir();
    EXPECT_TRUE(std::filesystem::exists(content + "/resources_common.json")) << content;
    // EXPECT_TRUE records the failure but goes on, and ASSERT_TRUE cannot be used in a function
    // that returns bool, hence the second test.
    if (!std::filesystem::exists(content + "/resources_common.json")) return false;
    engine::AppOptions options;
    options.width = shape.x;
    options.height = shape.y;
    options.headless = true;
    options.audio = false;
    std::string error;
    if (!app.Init(options, &error)) {
        ADD_FAILURE() << error;
        return false;
    }
    // Set before the content loads, so that a later failure in Open is still torn down by the
    // destructor.
    open_ = true;
    // The loop does not poll the web requests, which bring the packaged files too.
    app.SetUpdateHook(engine::Callback<void()>([] {
        engine::Http::Poll();
        peaks::KivTween::Update();
    }));
    // Clears a registry that an earlier test in this process may have left, so that Build starts
    // afresh.
    peaks::Game::Teardown();
    peaks::Game::SetDataPath(std::filesystem::temp_directory_path().string());
    peaks::Game::Build();
    peaks::Game::Mouse().Init();
    peaks::Game::Localization().Init(language);
    engine::Camera::SetScreenSize({static_cast<float>(shape.x), static_cast<float>(shape.y)});
    engine::Scene::SetCurrent(&scene);
    engine::Node* camera_node = scene.Root()->CreateChild("Camera");
    camera_node->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
    camera = camera_node->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackground(engine::Color::FromHex(background));
    canvas_node = scene.Root()->CreateChild("Canvas");
    canvas_node->AddComponent<engine::RectTransform>();
    canvas = canvas_node->AddComponent<engine::Canvas>();
    canvas_node->CreateChild("LootContainer")->AddComponent<engine::RectTransform>();
    auto* runner = scene.Root()->CreateChild("Resources")->AddComponent<peaks::ResRunner>();
    peaks::Res::Init(content + "/", "1", runner);

    bool ready = false;
    bool failed = false;
    peaks::Res::Assets().LoadSettings("resources_common", false,
                                      engine::Callback<void()>::Free([&ready] { ready = true; }),
                                      engine::Callback<void()>::Free([&failed] { failed = true; }));
    // Loading moves on inside Frame, through the hook above. 600 frames of 1/60 s allow ten
    // seconds of game time, and either callback ends the wait sooner.
    for (int i = 0; i < 600 && !ready && !failed; ++i) app.Frame(1.0f / 60, false);
    EXPECT_TRUE(ready) << (failed ? "the manifest failed" : "the manifest never came");
    if (!ready) return false;
    bool loaded = false;
    peaks::ResLoader* loader = peaks::ResLoader::Create();
    loader->Add(ids);
    loader->Load(engine::Callback<void()>::Free([&loaded] { loaded = true; }), nullptr);
    // No failure flag here: a load that does not complete shows by using up the 600 frames.
    for (int i = 0; i < 600 && !loaded; ++i) app.Frame(1.0f / 60, false);
    EXPECT_TRUE(loaded);
    return loaded;
}

engine::Node* ShotStage::AddPanels() {
    engine::Node* panels = canvas_node->CreateChild("Panels");
    auto* rect = panels->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners and a zero size delta make the node as large as its parent,
    // whatever the window's shape.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    peaks::Game::Interfaces().Init(canvas, camera, panels);
    return panels;
}

void ShotStage::Frames(int count) {
    for (int i = 0; i < count; ++i) app.Frame(1.0f / 60, false);
}

void ShotStage::Shoot(const std::string& file) {
    // The loop does not draw headless: collect and draw here, in the window's context.
    if (!renderer_) {
        // Made on the first shot and kept for later ones. When Init fails it is dropped again, so
        // the next Shoot makes a new attempt instead of drawing with a half-made renderer.
        renderer_ = std::make_unique<engine::Renderer>();
        std::string error;
        if (!renderer_->Init(&error)) {
            ADD_FAILURE() << error;
            renderer_.reset();
            return;
        }
    }
    // Takes the scene as it stands now. The same shape sizes the drawing, the pixels read back and
    // the PNG, so the three must stay in step.
    renderer_->Draw(collector_.Collect(scene), shape.x, shape.y);
    EXPECT_TRUE(engine::WritePng(file, shape.x, shape.y, renderer_->ReadPixels(shape.x, shape.y))) << file;
}

} // namespace test
