#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"

// Canvases and picking seen through real cameras: where a camera's canvas stands, what the
// pointer hits through each camera, and what a canvas hands the camera's draw list.
namespace {

using canvas_test::CanvasScene;
using engine::Camera;
using engine::Canvas;
using engine::EventSystem;
using engine::Node;

constexpr float kNear = 1e-3f;

Camera* AddCamera(engine::Scene& scene, bool orthographic, const char* name = "Camera") {
    Node* node = scene.Root()->CreateChild(name);
    node->SetLocalPosition({0, 0, -Camera::kFieldDistance});
    auto* camera = node->AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    return camera;
}

// Where a node's rectangle centre shows on the screen through a camera.
glm::vec3 ScreenCentreOf(const Node& node, const Camera& camera) {
    glm::vec3 corners[4];
    node.GetComponent<engine::RectTransform>()->WorldCorners(corners);
    return camera.WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
}

struct Placement {
    const char* name;
    bool orthographic;
    glm::vec4 viewport;
    glm::vec3 camera_euler;
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << p.name;
}

class CanvasInFrontOfACamera : public ::testing::TestWithParam<Placement> {};

TEST_P(CanvasInFrontOfACamera, ShowsEachPointWhereTheCanvasMapsIt) {
    const Placement& p = GetParam();
    CanvasScene ui;
    Camera* camera = AddCamera(ui.scene, p.orthographic);
    camera->SetViewportRect(p.viewport);
    camera->GetNode()->SetLocalEuler(p.camera_euler);
    ui.canvas->SetWorldCamera(camera);
    ui.canvas->SetPlaneDistance(5);
    Node* panel = ui.Rect("Panel", {40, 20}, {300, -150});
    ui.Layout();

    // The panel's centre, seen through the camera, is where the canvas says it is on the screen,
    // at plane distance; and the screen point maps back to the panel's place on the canvas.
    glm::vec3 seen = ScreenCentreOf(*panel, *camera);
    glm::vec2 expected = ui.canvas->CanvasToScreen({300, -150});
    EXPECT_NEAR(seen.x, expected.x, 0.01f);
    EXPECT_NEAR(seen.y, expected.y, 0.01f);
    EXPECT_NEAR(seen.z, 5.0f, kNear);
    glm::vec2 back = ui.canvas->ScreenToCanvas(glm::vec2(seen));
    EXPECT_NEAR(back.x, 300, 0.01f);
    EXPECT_NEAR(back.y, -150, 0.01f);

    // The canvas's corners are the viewport's corners.
    glm::vec3 corners[4];
    ui.canvas_node->GetComponent<engine::RectTransform>()->WorldCorners(corners);
    glm::vec4 px = camera->PixelRect();
    glm::vec3 lower_left = camera->WorldToScreenPoint(corners[0]);
    glm::vec3 upper_right = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(lower_left.x, px.x, 0.01f);
    EXPECT_NEAR(lower_left.y, px.y, 0.01f);
    EXPECT_NEAR(upper_right.x, px.x + px.z, 0.01f);
    EXPECT_NEAR(upper_right.y, px.y + px.w, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CanvasInFrontOfACamera,
                         ::testing::Values(Placement{"Orthographic", true, {0, 0, 1, 1}, {0, 0, 0}},
                                           Placement{"Perspective", false, {0, 0, 1, 1}, {0, 0, 0}},
                                           Placement{"OrthographicRightHalf", true, {0.5f, 0, 0.5f, 1}, {0, 0, 0}},
                                           Placement{
                                               "PerspectiveLowerHalfTurned", false, {0, 0, 1, 0.5f}, {10, 35, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CameraPicking : ::testing::Test {
    CanvasScene ui;
    void SetUp() override {
        EventSystem::Reset();
        ui.canvas->SetEnabled(false); // the world alone unless a test wants the interface
    }
    void TearDown() override { EventSystem::Reset(); }
    Node* Collider(const char* name, int layer, glm::vec3 at = {0, 0, 0}) {
        Node* node = ui.scene.Root()->CreateChild(name);
        node->SetLayer(layer);
        node->SetLocalPosition(at);
        node->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        return node;
    }
};

TEST_F(CameraPicking, EachCameraPicksInsideItsViewportOnItsLayers) {
    Node* card = Collider("Card", 5);
    Camera* board = AddCamera(ui.scene, false, "Board");
    EXPECT_EQ(EventSystem::Pick(ui.scene, {960, 540}).camera, board);
    EXPECT_EQ(EventSystem::Pick(ui.scene, {960, 540}).node, card);
    EXPECT_EQ(EventSystem::Pick(ui.scene, {1300, 540}).node, nullptr); // beyond the card

    // Without the card's layer the board camera cannot pick it; a later camera that sees the
    // layer can, but only inside its own viewport (the left half, where the card shows at 480).
    board->SetCullingMask(~(1u << 5));
    EXPECT_EQ(EventSystem::Pick(ui.scene, {960, 540}).node, nullptr);
    Camera* side = AddCamera(ui.scene, true, "Side");
    side->SetDepth(1);
    side->SetViewportRect({0, 0, 0.5f, 1});
    EventSystem::Hit hit = EventSystem::Pick(ui.scene, {480, 540});
    EXPECT_EQ(hit.node, card);
    EXPECT_EQ(hit.camera, side);
    EXPECT_NEAR(hit.world.x, 0, kNear);
    EXPECT_EQ(EventSystem::Pick(ui.scene, {1440, 540}).node, nullptr);

    // Where both see it, the camera drawn last picks first.
    board->SetCullingMask(0xFFFFFFFFu);
    side->SetViewportRect({0, 0, 1, 1});
    EXPECT_EQ(EventSystem::Pick(ui.scene, {960, 540}).camera, side);
    side->SetDepth(-1);
    EXPECT_EQ(EventSystem::Pick(ui.scene, {960, 540}).camera, board);
}

TEST_F(CameraPicking, CameraCanvasTakesThePointerBeforeTheWorld) {
    Collider("Card", 0);
    Camera* camera = AddCamera(ui.scene, false);
    ui.canvas->SetEnabled(true);
    ui.canvas->SetWorldCamera(camera);
    ui.canvas->SetPlaneDistance(2);
    camera->SetViewportRect({0.25f, 0, 0.75f, 1});
    Node* button = ui.Panel("Button", {100, 100}, {-200, 0});
    ui.Layout();
    glm::vec2 at(ScreenCentreOf(*button, *camera));
    EventSystem::Hit hit = EventSystem::Pick(ui.scene, at);
    EXPECT_EQ(hit.node, button);
    EXPECT_TRUE(hit.interface);
    EXPECT_EQ(hit.camera, camera);
    EXPECT_NEAR(glm::length(hit.world - button->WorldPosition()), 0, kNear);
    // Beside the button the card behind the canvas takes it.
    EXPECT_FALSE(EventSystem::Pick(ui.scene, ui.canvas->CanvasToScreen({0, 0})).interface);
}

TEST_F(CameraPicking, WorldCanvasIsHitWhereItShows) {
    Camera* camera = AddCamera(ui.scene, false);
    Node* sign = ui.scene.Root()->CreateChild("Sign");
    sign->SetLocalPosition({2, 1, 3});
    sign->SetLocalEuler({0, 40, 10});
    sign->SetLocalScale(glm::vec3(0.01f));
    sign->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
    auto* canvas = sign->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::Mode::WorldSpace);
    Node* panel = sign->CreateChild("Panel");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 60});
    rect->SetAnchoredPosition({100, 50});
    panel->AddComponent<canvas_test::Box>();
    canvas->Layout();

    glm::vec3 corners[4];
    rect->WorldCorners(corners);
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    auto screen_at = [&](float k) { return glm::vec2(camera->WorldToScreenPoint(centre + (corners[2] - centre) * k)); };
    // Without a camera a world canvas cannot tell where the pointer points.
    EXPECT_EQ(EventSystem::Pick(ui.scene, screen_at(0)).node, nullptr);
    canvas->SetWorldCamera(camera);
    EXPECT_EQ(EventSystem::Pick(ui.scene, screen_at(0)).node, panel);
    EXPECT_EQ(EventSystem::Pick(ui.scene, screen_at(0.95f)).node, panel);
    EXPECT_EQ(EventSystem::Pick(ui.scene, screen_at(1.05f)).node, nullptr);
}

TEST(CanvasDrawing, ImagesReachTheirCamerasListWhereTheyShow) {
    CanvasScene ui;
    engine::SortingLayers::Set({"Background", "Default", "UI"});
    Camera* camera = AddCamera(ui.scene, false);
    ui.canvas->SetWorldCamera(camera);
    ui.canvas->SetSortingLayer("UI");
    ui.canvas->SetSortingOrder(3);
    Node* node = ui.Rect("Image", {200, 100}, {100, 50});
    auto* image = node->AddComponent<engine::Image>();
    image->SetColor({1, 0, 0, 1});
    ui.Layout();
    // Moved after the canvas's update: the collector lays out again before it collects.
    node->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-100, -50});

    engine::FrameCollector collector;
    const auto& lists = collector.Collect(ui.scene);
    ASSERT_EQ(lists.size(), 1u);
    const engine::DrawList& list = *lists[0].list;
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].state.key.steps[0].layer, engine::SortingLayers::ValueOf("UI"));
    EXPECT_EQ(list.Items()[0].state.key.steps[0].order, 3);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[0].color, (engine::Color{1, 0, 0, 1}.Pack()));
    glm::vec3 lower_left = camera->WorldToScreenPoint(list.Vertices()[0].position);
    glm::vec3 upper_right = camera->WorldToScreenPoint(list.Vertices()[2].position);
    EXPECT_NEAR(lower_left.x, 960 - 200, 0.01f);
    EXPECT_NEAR(lower_left.y, 540 - 100, 0.01f);
    EXPECT_NEAR(upper_right.x, 960, 0.01f);
    EXPECT_NEAR(upper_right.y, 540, 0.01f);

    // A camera that does not see the canvas's layer draws none of it.
    ui.canvas_node->SetLayer(5);
    node->SetLayer(5);
    camera->SetCullingMask(~(1u << 5));
    EXPECT_TRUE(collector.Collect(ui.scene)[0].list->Items().empty());
    engine::SortingLayers::Set({"Default"});
}

// One shine material serves every image of an effect; each image hands its own part of the atlas
// page, so the band crosses the sprite rather than the whole page.
TEST(CanvasDrawing, AShiningImageGivesItsPartOfThePage) {
    CanvasScene ui;
    Camera* camera = AddCamera(ui.scene, false);
    ui.canvas->SetWorldCamera(camera);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {50, 50};
    sprite->uv = {0.25f, 0.5f, 0.375f, 0.625f};
    auto* shining = ui.Rect("Shining", {50, 50})->AddComponent<engine::Image>();
    shining->SetSprite(sprite);
    shining->SetMaterial(engine::DefaultMaterial(engine::ShaderKind::Shine));
    auto* plain = ui.Rect("Plain", {50, 50})->AddComponent<engine::Image>();
    plain->SetSprite(sprite);
    ui.Layout();

    engine::FrameCollector collector;
    const engine::DrawList& list = *collector.Collect(ui.scene).at(0).list;
    ASSERT_EQ(list.Items().size(), 2u);
    for (const auto& item : list.Items()) {
        const bool shine = item.state.material->shader == engine::ShaderKind::Shine;
        EXPECT_EQ(item.state.properties.Has("_Rect"), shine);
        if (shine) {
            EXPECT_EQ(item.state.properties.GetVector("_Rect"), sprite->uv);
        }
    }
}

TEST(CanvasDrawing, LabelsSortWithTheirCanvasAndStayInsideTheirMasks) {
    CanvasScene ui;
    engine::SortingLayers::Set({"Default", "UI"});
    Camera* camera = AddCamera(ui.scene, true);
    ui.canvas->SetWorldCamera(camera);
    ui.canvas->SetSortingLayer("UI");
    ui.canvas->SetSortingOrder(2);
    Node* window = ui.Rect("Window", {400, 100}, {0, 0});
    window->AddComponent<engine::RectMask>();
    auto* label = ui.Rect("Label", {400, 100}, {0, 0}, window)->AddComponent<engine::Text>();
    label->SetText("Hello");
    ui.Layout();

    engine::FrameCollector collector;
    const engine::DrawList& list = *collector.Collect(ui.scene).at(0).list;
    ASSERT_FALSE(list.Items().empty());
    for (const auto& item : list.Items()) {
        EXPECT_EQ(item.state.key.steps[0].layer, engine::SortingLayers::ValueOf("UI"));
        EXPECT_EQ(item.state.key.steps[0].order, 2);
        EXPECT_NE(item.state.clip, glm::vec4(0)); // the window's rectangle clips the label
    }
    // A label faded out by its groups draws nothing.
    label->SetAlpha(0);
    EXPECT_TRUE(collector.Collect(ui.scene).at(0).list->Items().empty());
    engine::SortingLayers::Set({"Default"});
}

} // namespace
