/*
 * Checks how sprites and meshes become vertices, and which side of a card a camera sees. The
 * geometry tests call BuildSpriteQuads directly and compare corners and texture coordinates. The
 * later tests build a scene with the shared helpers, and where the final vertices matter they run
 * it through a FrameCollector and read its draw list. No GL context is needed, so sprites here may
 * have a null texture.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_helpers.h"
#include "engine/render/sprite_geometry.h"

namespace {

using engine::Sprite;
using engine::SpriteQuad;
using engine::SpriteRenderer;

// Both components must agree within 1e-5, which leaves room for float rounding in the border sums.
bool Near(glm::vec2 a, glm::vec2 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

Sprite Framed() {
    // A 100-pixel frame with 20-pixel borders, in the right half of a 200 by 100 atlas page.
    Sprite sprite;
    // The frame's 100 pixels cover 0.5 of u but the whole of v, so a 20-pixel border is 0.1 in u
    // and 0.2 in v.
    sprite.uv = {0.5f, 0, 1, 1};
    sprite.size = {100, 100};
    sprite.border = {20, 20, 20, 20};
    return sprite;
}

TEST(SpriteGeometry, NineSliceKeepsBordersAndStretchesTheMiddle) {
    SpriteQuad quads[9];
    // Quad 0 is the lower left, 4 the centre and 8 the upper right. Within a quad, corner 0 is the
    // lower left and corner 2 the upper right. The pivot is central, so 3 by 1 units start at
    // (-1.5, -0.5).
    ASSERT_EQ(engine::BuildSpriteQuads(Framed(), {3, 1}, true, false, false, quads), 9);
    // Lower-left quad: the corner, 0.2 units and 20 pixels of texture.
    EXPECT_TRUE(Near(quads[0].position[0], {-1.5f, -0.5f}));
    EXPECT_TRUE(Near(quads[0].position[2], {-1.3f, -0.3f}));
    // v grows downwards, so the bottom edge has v = 1 and the top of the lower border has 1 - 0.2
    // = 0.8.
    EXPECT_TRUE(Near(quads[0].uv[0], {0.5f, 1.0f}));
    EXPECT_TRUE(Near(quads[0].uv[2], {0.6f, 0.8f}));
    // The centre stretches over 2.6 by 0.6 units.
    EXPECT_TRUE(Near(quads[4].position[0], {-1.3f, -0.3f}));
    EXPECT_TRUE(Near(quads[4].position[2], {1.3f, 0.3f}));
    EXPECT_TRUE(Near(quads[4].uv[2], {0.9f, 0.2f}));
    // Upper-right corner.
    EXPECT_TRUE(Near(quads[8].position[2], {1.5f, 0.5f}));
    EXPECT_TRUE(Near(quads[8].uv[2], {1.0f, 0.0f}));
}

TEST(SpriteGeometry, BordersWiderThanTheSizeShrinkTogether) {
    SpriteQuad quads[9];
    // The side borders want 0.2 + 0.2 units but only 0.2 are there, so both are halved and meet at
    // x = 0. The height of 1 has room, so the lower border keeps its 0.2 and ends at -0.5 + 0.2 =
    // -0.3.
    engine::BuildSpriteQuads(Framed(), {0.2f, 1}, true, false, false, quads);
    EXPECT_TRUE(Near(quads[0].position[2], {0.0f, -0.3f})); // both side borders 0.1 wide
    EXPECT_TRUE(Near(quads[8].position[0], {0.0f, 0.3f}));
}

TEST(SpriteGeometry, PivotAndFlip) {
    Sprite sprite;
    sprite.size = {200, 100};
    sprite.pivot = {0, 0}; // lower left
    SpriteQuad q[9];
    ASSERT_EQ(engine::BuildSpriteQuads(sprite, sprite.WorldSize(), false, false, false, q), 1);
    EXPECT_TRUE(Near(q[0].position[0], {0, 0}));
    EXPECT_TRUE(Near(q[0].position[2], {2, 1}));
    // Flipping mirrors about the pivot and keeps each texel with its corner.
    engine::BuildSpriteQuads(sprite, sprite.WorldSize(), false, true, true, q);
    EXPECT_TRUE(Near(q[0].position[0], {0, 0}));
    EXPECT_TRUE(Near(q[0].position[2], {-2, -1}));
    // Corner 2 has moved to (-2, -1) but keeps the texture's upper right, so the image itself is
    // mirrored.
    EXPECT_TRUE(Near(q[0].uv[2], {1, 0}));
    // Not sliced, or a sprite without borders: one quad.
    EXPECT_EQ(engine::BuildSpriteQuads(Framed(), {3, 1}, false, false, false, q), 1);
    // Slicing is asked for here, but this sprite has no borders to keep.
    EXPECT_EQ(engine::BuildSpriteQuads(sprite, {3, 1}, true, false, false, q), 1);
}

TEST(SpriteRendererSize, SlicedTakesItsOwnSize) {
    engine::Scene scene;
    auto sprite = std::make_shared<Sprite>(Framed());
    SpriteRenderer* r = test::AddSprite(scene.Root(), "Frame", sprite);
    // Until the mode is Sliced, the size comes from the sprite: 100 pixels are 1 unit.
    EXPECT_EQ(r->Size(), glm::vec2(1, 1));
    r->SetMode(SpriteRenderer::DrawMode::Sliced);
    r->SetSize({4, 2});
    EXPECT_EQ(r->Size(), glm::vec2(4, 2));
    r->GetNode()->SetLocalPosition({1, 0, 0});
    glm::vec3 corners[4];
    r->WorldCorners(corners);
    // The node is at x = 1 and the half size is (2, 1), so x runs from 1 - 2 = -1 to 1 + 2 = 3.
    EXPECT_EQ(corners[0], glm::vec3(-1, -1, 0));
    EXPECT_EQ(corners[2], glm::vec3(3, 1, 0));
}

// Facing --------------------------------------------------------------------------------------

struct FacingCase {
    const char* what;
    glm::vec3 euler;
    glm::vec3 scale;
    bool front;
};

TEST(Facing, CardShowsFaceOrBackByWhereItPoints) {
    // A turn about y changes sides at 90 degrees, so 80 still shows the face and 100 the back. A
    // tilt about z changes nothing. A negative x scale turns the card over, but a z scale of 0 or
    // -1 must not, because a flat card has no depth to mirror.
    const FacingCase cases[] = {
        {"neutral", {0, 0, 0}, {1, 1, 1}, true},
        {"turned half round", {0, 180, 0}, {1, 1, 1}, false},
        {"turned a little", {0, 80, 0}, {1, 1, 1}, true},
        {"turned past the edge", {0, 100, 0}, {1, 1, 1}, false},
        {"tilted on the field", {0, 0, 30}, {1, 1, 1}, true},
        {"face down and tilted", {0, 180, -12}, {1, 1, 1}, false},
        {"squashed through zero", {0, 0, 0}, {-1, 1, 1}, false},
        {"flat in z", {0, 0, 0}, {1, 1, 0}, true},
        {"mirrored in z", {0, 0, 0}, {1, 1, -1}, true},
    };
    // The card sits at the origin, straight ahead of the camera, so both projections must give the
    // same answers.
    for (bool orthographic : {true, false}) {
        engine::Scene scene;
        engine::Camera* camera = test::AddCamera(scene, orthographic);
        auto sprite = test::MakeSprite(nullptr);
        SpriteRenderer* face = test::AddSprite(scene.Root(), "Card", sprite);
        face->SetFaceMode(SpriteRenderer::Facing::FrontOnly);
        // Both renderers sit on one node and so share its turn and scale. In each case exactly one
        // of them may be drawn.
        auto* back = face->GetNode()->AddComponent<SpriteRenderer>();
        back->SetSprite(sprite);
        back->SetFaceMode(SpriteRenderer::Facing::BackOnly);
        for (const FacingCase& c : cases) {
            face->GetNode()->SetLocalEuler(c.euler);
            face->GetNode()->SetLocalScale(c.scale);
            EXPECT_EQ(face->FacingAllows(*camera), c.front) << c.what << (orthographic ? " ortho" : " persp");
            EXPECT_EQ(back->FacingAllows(*camera), !c.front) << c.what << (orthographic ? " ortho" : " persp");
        }
    }
}

TEST(Facing, BackReadsTheRightWayRoundFromBehind) {
    engine::Scene scene;
    test::AddCamera(scene);
    auto sprite = test::MakeSprite(nullptr, 100);
    SpriteRenderer* back = test::AddSprite(scene.Root(), "Back", sprite);
    back->SetFaceMode(SpriteRenderer::Facing::BackOnly);
    back->GetNode()->SetLocalEuler({0, 180, 0});
    engine::FrameCollector collector;
    const auto& list = *collector.Collect(scene)[0].list;
    ASSERT_EQ(list.Items().size(), 1u);
    // Seen from behind, the texture's left edge (u = 0) must still be on the screen's left.
    const auto& v = list.Vertices();
    // Two vertices lie on the left edge and either will do, since both should have the same u.
    const auto left =
        std::min_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.position.x < b.position.x; });
    EXPECT_FLOAT_EQ(left->uv.x, 0.0f);
}

TEST(MeshVertices, FollowTheirNodeColourAndMesh) {
    // A mesh's world-space vertices are kept between frames; each change must still show.
    engine::Scene scene;
    test::AddCamera(scene);
    engine::Node* parent = scene.Root()->CreateChild("Parent");
    auto* mesh = parent->CreateChild("Model")->AddComponent<engine::MeshRenderer>();
    auto triangle = std::make_shared<engine::Mesh>();
    triangle->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle->indices = {0, 1, 2};
    mesh->SetMesh(triangle);
    engine::FrameCollector collector;
    // Each call collects a new frame with the same collector, so a vertex wrongly kept from the
    // frame before would show in the next check.
    auto first_vertex = [&] { return collector.Collect(scene)[0].list->Vertices().at(0); };
    EXPECT_EQ(first_vertex().position, glm::vec3(0, 0, 0));
    parent->SetLocalPosition({2, 0, 0}); // an ancestor's move
    EXPECT_EQ(first_vertex().position, glm::vec3(2, 0, 0));
    mesh->GetNode()->SetLocalPosition({0, 3, 0});
    // The parent's (2, 0, 0) and the node's own (0, 3, 0) add up, so the earlier move must survive
    // the later one.
    EXPECT_EQ(first_vertex().position, glm::vec3(2, 3, 0));
    mesh->SetColor({1, 0, 0, 1});
    EXPECT_EQ(first_vertex().color, engine::Color(1, 0, 0, 1).Pack());
    // The change comes as a new mesh object handed to SetMesh, not as an edit of the one in use.
    // Its first vertex at z = 5 then lands on (2, 3, 5).
    auto moved = std::make_shared<engine::Mesh>(*triangle);
    moved->positions[0] = {0, 0, 5};
    mesh->SetMesh(moved);
    EXPECT_EQ(first_vertex().position, glm::vec3(2, 3, 5));
}

} // namespace
