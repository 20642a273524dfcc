#include <gtest/gtest.h>

#include "engine/particles/trail_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using engine::TrailRenderer;

class TrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        node = scene.Root()->CreateChild("Coin");
        trail = node->AddComponent<TrailRenderer>();
        engine::TrailSettings s;
        s.time = 0.5f;
        s.min_vertex_distance = 0.1f;
        s.width_over_length.keys = {{0, 0.4f}, {1, 0}};
        s.color_over_length.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
        s.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"streak", nullptr, {0, 0, 1, 1}, {64, 16}});
        trail->SetSettings(s);
    }
    void MoveTo(float x) {
        node->SetLocalPosition({x, 0, 0});
        scene.Update(0.1f);
    }
    engine::Scene scene;
    engine::Node* node;
    TrailRenderer* trail;
};

TEST_F(TrailTest, TheRibbonFollowsTheNodeAndFadesAway) {
    for (float x : {0.0f, 0.05f, 1.0f, 2.0f}) MoveTo(x);
    // 0.05 was too close to 0 to make a point.
    ASSERT_EQ(trail->RibbonPointCount(), 3u);
    EXPECT_FLOAT_EQ(trail->RibbonPoint(0).x, 2);
    EXPECT_FLOAT_EQ(trail->RibbonPoint(2).x, 0);

    node->SetLocalPosition({3, 0, 0}); // between updates the head is the node itself
    ASSERT_EQ(trail->QuadCount(), 3u);
    std::vector<engine::Vertex> quads(4 * trail->QuadCount());
    trail->WriteQuads(quads.data());
    // Head: full width (0.4) and opaque; tail: no width, clear; in between by length.
    EXPECT_NEAR(quads[1].position.y - quads[0].position.y, 0.4f, 1e-5);
    EXPECT_EQ(quads[0].color >> 24, 255u);
    EXPECT_NEAR(quads[2].position.y - quads[3].position.y, 0.4f * 2 / 3, 1e-5);
    EXPECT_NEAR(quads[11].position.y, 0, 1e-5);
    EXPECT_EQ(quads[11].color >> 24, 0u);
    EXPECT_NEAR(quads[2].uv.x, 1.0f / 3, 1e-5);

    // Points older than the trail's time go, oldest first.
    for (int i = 0; i < 3; ++i) scene.Update(0.1f);
    EXPECT_EQ(trail->RibbonPointCount(), 3u); // the x = 0 point at 0.4 s age has gone; 3 is new
    trail->SetEmitting(false);
    for (int i = 0; i < 6; ++i) scene.Update(0.1f);
    EXPECT_EQ(trail->QuadCount(), 0u);
}

TEST_F(TrailTest, ClearForgetsThePathAndTheRingKeepsTheNewest) {
    for (int i = 0; i < 200; ++i) {
        node->SetLocalPosition({i * 0.2f, 0, 0});
        scene.Update(0.001f);
    }
    EXPECT_EQ(trail->RibbonPointCount(), TrailRenderer::kMaxPoints);
    EXPECT_FLOAT_EQ(trail->RibbonPoint(0).x, 199 * 0.2f);
    trail->Clear();
    EXPECT_EQ(trail->QuadCount(), 0u);
}

} // namespace
