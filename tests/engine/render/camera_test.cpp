/*
 * Checks a camera's conversions between world, screen, viewport and ray, the order in which
 * cameras are listed, and culling. The expected numbers rest on a 1920 by 1080 screen, which the
 * fixture sets before each test because the size belongs to the Camera class and not to one
 * camera. Unless a test moves it, a camera stands at z = -10 and looks along +z, so the field
 * plane z = 0 is at depth 10.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/render/camera.h"
#include "engine/render/scene_helpers.h"

namespace {

using engine::Camera;
using engine::Scene;
using test::AddCamera;

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

class Cameras : public ::testing::Test {
protected:
    void SetUp() override { Camera::SetScreenSize({1920, 1080}); }
};

TEST_F(Cameras, ReferenceScreenShowsTheFieldAtOrthographicSize) {
    Scene scene;
    Camera* camera = AddCamera(scene);
    // Half the screen height over 100 pixels a unit: 540 / 100 = 5.4.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
    // 100 pixels a unit: the screen spans 19.2 by 10.8 units of the field.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({0, 0, 10}), {-9.6f, -5.4f, 0}));
    // The z of a screen point is its distance in front of the camera, so 10 lands on z = 0.
    // Across, (1920 - 960) / 100 = 9.6.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({1920, 1080, 10}), {9.6f, 5.4f, 0}));
    // One unit is 100 pixels from the screen's centre: 960 + 100 = 1060 and 540 + 100 = 640, with
    // y growing upwards.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({1, 1, 0}), {1060, 640, 10}));
}

TEST_F(Cameras, PerspectiveFramesTheFieldPlaneLikeOrthographic) {
    Scene scene;
    Camera* ortho = AddCamera(scene, true, "Ortho");
    Camera* persp = AddCamera(scene, false, "Perspective");
    for (glm::vec3 field : {glm::vec3(0, 0, 0), glm::vec3(9.6f, 5.4f, 0), glm::vec3(-3.25f, 1.5f, 0)}) {
        glm::vec3 a = ortho->WorldToScreenPoint(field);
        glm::vec3 b = persp->WorldToScreenPoint(field);
        // The tolerance is in pixels here, not in units.
        EXPECT_TRUE(Near(a, b, 0.05f)) << field.x << ", " << field.y;
    }
    // The canvas 1 unit in front of the camera: a HUD position times 10 is the field position
    // under it.
    const glm::vec3 hud{0.3f, -0.2f, -9.0f};
    const glm::vec3 under_hud = persp->WorldToScreenPoint(hud);
    const glm::vec3 under_field = persp->WorldToScreenPoint({hud.x * 10, hud.y * 10, 0});
    EXPECT_NEAR(under_hud.x, under_field.x, 0.05f);
    EXPECT_NEAR(under_hud.y, under_field.y, 0.05f);
    EXPECT_FLOAT_EQ(under_hud.z, 1.0f);
}

TEST_F(Cameras, ConversionsRoundTrip) {
    Scene scene;
    for (bool orthographic : {true, false}) {
        Camera* camera = AddCamera(scene, orthographic);
        // A turned, displaced camera drawing into the right half of the screen.
        camera->GetNode()->SetLocalPosition({2, -1, -8});
        camera->GetNode()->SetLocalEuler({10, -20, 5});
        camera->SetViewportRect({0.5f, 0, 0.5f, 1});
        for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, 2, 1), glm::vec3(-4, 1.5f, -2)}) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world)) << orthographic;
            const glm::vec3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world)) << orthographic;
            // Viewport coordinates run from 0 to 1 within the camera's own rectangle, while screen
            // pixels count from the whole screen's edge: viewport x = 0.5 is pixel 960 + 480 =
            // 1440.
            EXPECT_NEAR(screen.x, 960 + viewport.x * 960, 1e-2f);
            // The ray through the point's screen position passes through the point.
            const Camera::Ray ray = camera->ScreenPointToRay(screen);
            // The dot product is the distance along the ray only because the direction has length
            // 1, which is checked below.
            const float along = glm::dot(world - ray.origin, ray.direction);
            EXPECT_TRUE(Near(ray.origin + ray.direction * along, world)) << orthographic;
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        }
    }
}

TEST_F(Cameras, DrawInDepthOrderThenCreationOrder) {
    Scene scene;
    Camera* map = AddCamera(scene, true, "Map");
    Camera* ui = AddCamera(scene, true, "Interface");
    Camera* early = AddCamera(scene, true, "Early");
    ui->SetDepth(1);
    early->SetDepth(-1);
    // The list is shared by all scenes, so an exact match also needs the cameras of earlier tests
    // to be gone.
    std::vector<Camera*> all = Camera::All();
    EXPECT_EQ(all, (std::vector<Camera*>{early, map, ui}));
    map->SetEnabled(false);
    EXPECT_EQ(Camera::All(), (std::vector<Camera*>{early, ui}));
    map->SetEnabled(true); // coming back keeps its place among equal depths
    EXPECT_EQ(Camera::All(), (std::vector<Camera*>{early, map, ui}));
}

TEST_F(Cameras, CullsOnlyWhatIsWhollyOutOfView) {
    Scene scene;
    Camera* camera = AddCamera(scene, false);
    const glm::vec3 straddling[2] = {{-20, 0, 0}, {0, 0, 0}};
    const glm::vec3 right[2] = {{20, 0, 0}, {30, 1, 0}};
    // Behind a perspective camera the divide by depth mirrors points back into the picture: {0, 0,
    // -20} would fall on the centre. Culling has to reject them by the sign of their depth.
    const glm::vec3 behind[2] = {{0, 0, -20}, {1, 1, -15}};
    // The first point is far left of the edge at -9.6 but the second is in the middle, so one
    // point outside must not cull the whole set.
    EXPECT_FALSE(camera->Culls(straddling, 2));
    EXPECT_TRUE(camera->Culls(right, 2));
    EXPECT_TRUE(camera->Culls(behind, 2));
}

} // namespace
