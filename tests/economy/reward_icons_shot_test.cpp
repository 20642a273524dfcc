/*
 * Draws the reward icons off screen and saves the picture for a person to judge; the assertions
 * cover only setup, loading and writing. The rewards are built first, under the fixture's Game,
 * and just their icon names and texts are kept. Then the application starts, the Game is built
 * again, and frames are run by hand until the resource callbacks have answered. Frame, icons and
 * labels are put on a canvas, a few more frames pass, and the renderer's pixels become the PNG.
 * Application, Game, current scene and resources are global, so the closing lines take them down
 * in order.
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
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "economy_fixture.h"
#include "engine/assets/template.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/ui_component_kinds.h"

namespace {

// Every reward kind's icon with the text under it, and the sale views' icons, on the popup kit's
// parchment: written as a PNG into $PEAKS_ECONOMY_SHOTS to look at; skipped when that is not set.
std::string ContentDir() {
    char path[4096] = {};
    // readlink writes no terminating zero, so the length it returns delimits the string. The two
    // parent steps drop the program's name and its folder: /build/tests/economy gives
    // /build/content, whatever the working directory is.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    // On failure the empty result makes the caller look for /resources_common.json, and its
    // existence check stops the test.
    if (n <= 0) return {};
    return (std::filesystem::path(std::string(path, static_cast<size_t>(n))).parent_path().parent_path() / "content")
        .string();
}

// Both anchors sit at the parent's centre, so position is an offset from that centre and the size
// delta is the full size. A RectTransform already on the node is reused.
engine::RectTransform* Place(engine::Node* node, glm::vec2 position, glm::vec2 size) {
    auto* rect = node->GetComponent<engine::RectTransform>();
    if (!rect) rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

void Icon(engine::Node* parent, const std::string& sprite, glm::vec2 position, float size) {
    engine::Node* node = parent->CreateChild(sprite);
    Place(node, position, {size, size});
    auto* image = node->AddComponent<engine::Image>();
    // The sprite is looked up by name at this moment, so its resource must be loaded before Icon
    // is called; the test waits for the loader for this reason.
    image->SetSprite(peaks::Res::Sprites().Find(sprite));
    // A sprite that is not square is fitted into the square instead of being stretched over it.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
}

void Label(engine::Node* parent, const std::string& text, glm::vec2 position) {
    engine::Node* node = parent->CreateChild("Label");
    Place(node, position, {200, 50});
    auto* label = node->AddComponent<engine::Text>();
    label->SetColor(engine::Color::FromHex("#3A2A1E"));
    label->Style().size = 34;
    label->SetRaycastTarget(false);
    label->SetText(text);
}

class RewardIconsShot : public test::EconomyFixture {};

TEST_F(RewardIconsShot, EveryKindOnTheKit) {
    const char* out = std::getenv("PEAKS_ECONOMY_SHOTS");
    // The skip comes before anything is started, so an ordinary run needs no content folder.
    if (!out) GTEST_SKIP() << "set PEAKS_ECONOMY_SHOTS to a folder to write the reward icons' sheet";
    const std::string content = ContentDir();
    ASSERT_TRUE(std::filesystem::exists(content + "/resources_common.json")) << content;
    engine::RegisterBuiltinComponentKinds();
    peaks::RegisterUiComponentKinds();

    peaks::RewardJson json;
    // Eighteen records, which the grid below lays out as rows of 8, 8 and 2. Three of the four
    // infinite boosters carry no value and so show their duration, for which the time units are
    // read further down.
    json.Items = {{"Coins", 100, "", ""},
                  {"Gems", 5, "", ""},
                  {"Lives", 3, "", ""},
                  {"LivesInfin", 3600, "", ""},
                  {"LivesRefill", 0, "", ""},
                  {"Booster", 2, "Undo", ""},
                  {"Booster", 2, "Joker", ""},
                  {"Booster", 2, "AdditionalCard", ""},
                  {"PrestartBooster", 1, "Fan", ""},
                  {"PrestartBooster", 1, "Peek", ""},
                  {"PrestartBooster", 1, "Plane", ""},
                  {"PrestartBooster", 1, "Jokers", ""},
                  {"PrestartBoosterInfin", 1800, "Fan", ""},
                  {"PrestartBoosterInfin", 1800, "Peek", "false"},
                  {"PrestartBoosterInfin", 1800, "Plane", ""},
                  {"PrestartBoosterInfin", 1800, "Jokers", ""},
                  {"Battlepass", 0, "", ""},
                  {"QuestItems", 0, "quest_items_totem_note", ""}};
    // Built one at a time: merging would sum the like items of the sheet.
    std::vector<std::unique_ptr<peaks::Reward>> rewards;
    for (const auto& item : json.Items) rewards.push_back(peaks::Reward::TryCreate(peaks::RewardJson{{item}}));
    // The duration units as the English table writes them.
    peaks::Game::Texts().Read(R"({"List": [{"Id": "Time_Hours", "Text": "h"}, {"Id": "Time_Mins", "Text": "m"},
                                          {"Id": "Time_Secs", "Text": "s"}]})");
    // Names and texts are copied out as strings here, because the Game that was given the time
    // units is torn down below and the new one does not get them.
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& reward : rewards)
        shown.emplace_back(reward->First().GetIconTexture(), reward->First().GetIconText());
    const std::vector<std::string> sale_icons = {"sale_icon_coins",
                                                 "sale_lives_infin_icon",
                                                 "sale_booster_icon_undo",
                                                 "sale_booster_icon_joker",
                                                 "sale_booster_icon_additionalcard",
                                                 "sale_prestart_booster_icon_fan",
                                                 "sale_prestart_booster_icon_peek",
                                                 "sale_prestart_booster_icon_plane",
                                                 "sale_prestart_booster_icon_jokers"};

    engine::Application app;
    engine::AppOptions options;
    options.width = 1920;
    options.height = 1080;
    options.headless = true;
    options.audio = false;
    std::string error;
    ASSERT_TRUE(app.Init(options, &error)) << error;
    // Frames are run by hand, so whatever has to advance with time hangs on the frame's update:
    // answers to requests and running tweens.
    app.SetUpdateHook(engine::Callback<void()>([] {
        engine::Http::Poll();
        peaks::KivTween::Update();
    }));
    // The fixture's Game is replaced now that the application is running. The data path is set
    // between Teardown and Build so that the new Game starts with it.
    peaks::Game::Teardown();
    peaks::Game::SetDataPath(std::filesystem::temp_directory_path().string());
    peaks::Game::Build();
    engine::Camera::SetScreenSize({1920, 1080});
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::Node* camera_node = scene.Root()->CreateChild("Camera");
    // The camera stands back from the canvas by the field distance; as it is orthographic, that
    // distance does not change the size of what it shows.
    camera_node->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
    auto* camera = camera_node->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackground(engine::Color::FromHex("#0E5A7A"));
    engine::Node* canvas_node = scene.Root()->CreateChild("Canvas");
    canvas_node->AddComponent<engine::RectTransform>();
    auto* canvas = canvas_node->AddComponent<engine::Canvas>();
    auto* runner = scene.Root()->CreateChild("Resources")->AddComponent<peaks::ResRunner>();
    peaks::Res::Init(content + "/", "1", runner);

    bool ready = false;
    bool failed = false;
    peaks::Res::Assets().LoadSettings("resources_common", false,
                                      engine::Callback<void()>::Free([&ready] { ready = true; }),
                                      engine::Callback<void()>::Free([&failed] { failed = true; }));
    // At most 600 frames of 1/60, ten seconds of game time. A failure ends the loop early, and the
    // assertion on ready then covers both a failure and a timeout.
    for (int i = 0; i < 600 && !ready && !failed; ++i) app.Frame(1.0f / 60, false);
    ASSERT_TRUE(ready);
    std::vector<std::string> ids = {"PopupFrame", "popup_paper"};
    // The icon names come from the rewards themselves, so a changed GetIconTexture is loaded
    // without touching a list here.
    for (const auto& [icon, text] : shown) ids.push_back(icon);
    ids.insert(ids.end(), sale_icons.begin(), sale_icons.end());
    bool loaded = false;
    peaks::ResLoader* loader = peaks::ResLoader::Create();
    loader->Add(ids);
    // Only completion is listened to. Whatever keeps it from coming shows as 600 frames used up
    // and a failed assertion.
    loader->Load(engine::Callback<void()>::Free([&loaded] { loaded = true; }), nullptr);
    for (int i = 0; i < 600 && !loaded; ++i) app.Frame(1.0f / 60, false);
    ASSERT_TRUE(loaded);

    engine::Node* panels = canvas_node->CreateChild("Panels");
    auto* panels_rect = panels->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the panel over the whole canvas.
    panels_rect->SetAnchors({0, 0}, {1, 1});
    panels_rect->SetSizeDelta({0, 0});
    peaks::Game::Interfaces().Init(canvas, camera, panels);
    engine::Node* root = canvas_node->CreateChild("Sheet");
    Place(root, {0, 0}, {1800, 1020});
    engine::Node* frame = peaks::Res::Prefabs().Instantiate("PopupFrame", root);
    ASSERT_TRUE(frame);
    // The path has to exist in the prefab; a node there without a Text is accepted and just keeps
    // no title.
    if (auto* title = frame->Find("Bg/Head/Title")->GetComponent<engine::Text>()) title->SetText("Rewards");
    engine::Node* body = root->CreateChild("Body");
    Place(body, {0, -40}, {1600, 860});
    for (size_t i = 0; i < shown.size(); ++i) {
        // Eight to a row, 180 apart, with rows 200 apart. For i = 10 the column is 2 and the row
        // 1, which gives x = -630 + 360 = -270 and y = 250 - 200 = 50. The division i / 8 is done
        // on integers before the cast, so it yields whole rows.
        const glm::vec2 at{-630.0f + 180.0f * static_cast<float>(i % 8), 250.0f - 200.0f * static_cast<float>(i / 8)};
        Icon(body, shown[i].first, at, 130);
        Label(body, shown[i].second, at + glm::vec2{0, -88});
    }
    for (size_t i = 0; i < sale_icons.size(); ++i) {
        // Nine icons run from -720 to 720, centred on the body. Their upper edge at -330 + 65 =
        // -265 stays just under the lowest labels, which end at -150 - 88 - 25 = -263.
        Icon(body, sale_icons[i], {-720.0f + 180.0f * static_cast<float>(i), -330.0f}, 130);
    }
    for (int i = 0; i < 10; ++i) app.Frame(1.0f / 60, false);

    engine::FrameCollector collector;
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    renderer.Draw(collector.Collect(scene), 1920, 1080);
    const std::string file = std::string(out) + "/reward_icons.png";
    // EXPECT lets a failed write go on to the shutdown below; an ASSERT would return from the test
    // here.
    EXPECT_TRUE(engine::WritePng(file, 1920, 1080, renderer.ReadPixels(1920, 1080))) << file;

    // The Game goes first, while the scene, the resources and the application still exist, and the
    // application goes last.
    peaks::Game::Teardown();
    engine::Scene::SetCurrent(nullptr);
    peaks::Res::Shutdown();
    app.Shutdown();
}

} // namespace
