/*
 * Checks the animation components at two levels. The first test collects a scene into a draw list
 * and inspects vertices, colours and draw states without a GL fixture; the second draws a frame
 * and samples its pixels. TwoFrames(), Sparks() and Streak() build the inputs, with fixed values
 * so that counts and colours can be worked out beforehand. VerticesOf() and StateOf() pick out one
 * object's output by its texture, so in the first test each object needs a texture of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/clip_track.h"
#include "engine/animation/vector_clip.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/scene_helpers.h"

// What clips, vector clips, particles and trails hand the cameras' draw lists, and how the GL
// renderer shows them.
namespace {

using engine::Color;
using engine::Node;
using engine::Vertex;

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kYellow{1, 1, 0, 1};

// The quads of one texture in a collected list.
std::vector<Vertex> VerticesOf(const engine::DrawList& list, const engine::TexturePtr& texture) {
    std::vector<Vertex> out;
    for (const auto& item : list.Items()) {
        if (item.state.texture != texture) continue;
        // Follows the indices rather than copying the vertices, so a quad yields six entries, in
        // drawing order.
        for (uint32_t i = 0; i < item.index_count; ++i)
            out.push_back(list.Vertices()[list.Indices()[item.first_index + i]]);
    }
    return out;
}

// Returns the first matching item's state, or null if nothing uses the texture. The pointer refers
// into the list and is good only as long as the list is.
const engine::DrawState* StateOf(const engine::DrawList& list, const engine::TexturePtr& texture) {
    for (const auto& item : list.Items()) {
        if (item.state.texture == texture) return &item.state;
    }
    return nullptr;
}

// Two frames: one sprite, then two sprites side by side in their own colours.
std::shared_ptr<engine::VectorClipData> TwoFrames(const engine::SpritePtr& sprite) {
    auto data = std::make_shared<engine::VectorClipData>();
    data->frames.resize(2);
    data->frames[0].parts.push_back({sprite});
    data->frames[1].parts.push_back({sprite, {-0.6f, 0}, 0, {1, 1}, kRed});
    data->frames[1].parts.push_back({sprite, {0.6f, 0}, 45, {1, 1}, kBlue});
    return data;
}

engine::ParticleSettings Sparks(const engine::SpritePtr& sprite) {
    engine::ParticleSettings s;
    // With no steady rate, the burst of 12 at time 0 is the only source. Lifetimes of 5 outlast
    // both tests, which run 0.4 and 0.6 seconds, so the count stays 12.
    s.rate_over_time = 0;
    s.bursts = {{0, 12}};
    s.start_lifetime = {5, 5};
    s.start_speed = {2, 2};
    s.start_size = {0.4f, 0.4f};
    s.spread = 360;
    s.start_color_a = s.start_color_b = kYellow;
    s.additive = true;
    s.sprite = sprite;
    s.seed = 7;
    return s;
}

engine::TrailSettings Streak(const engine::SpritePtr& sprite) {
    engine::TrailSettings s;
    // Longer than the test runs, so no part of the trail expires. The minimum distance of 0.1 is
    // well below the comet's steps of 1, and only alpha changes along the length, so the ribbon
    // stays green throughout.
    s.time = 5;
    s.min_vertex_distance = 0.1f;
    s.width_over_length.keys = {{0, 0.5f}, {1, 0.1f}};
    s.color_over_length.keys = {{0, kGreen}, {1, kGreen.WithAlpha(0.2f)}};
    s.sprite = sprite;
    return s;
}

TEST(AnimationDrawing, ClipsParticlesAndTrailsReachTheDrawList) {
    engine::Scene scene;
    test::AddCamera(scene);
    auto texture_of = [](const Color& c) { return test::SolidTexture(c); };
    engine::TexturePtr sprite_tex = texture_of(kWhite), swapped_tex = texture_of(kRed), clip_tex = texture_of(kGreen),
                       spark_tex = texture_of(kYellow), trail_tex = texture_of(kBlue);

    // A keyframed clip fades the sprite's green, swaps its sprite and sets a shader value.
    engine::SpriteRenderer* glow = test::AddSprite(scene.Root(), "Glow", test::MakeSprite(sprite_tex));
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 1;
    clip->curves.push_back({"", engine::ClipProperty::ColorG, "", false, {{0, 1}, {1, 0}}});
    // The key values are indices into swap.sprites: 0 is the original sprite, and 1, from time
    // 0.5, the swapped one.
    engine::ClipCurve swap{"", engine::ClipProperty::Sprite, "", true, {{0, 0}, {0.5f, 1}}};
    swap.sprites = {test::MakeSprite(sprite_tex), test::MakeSprite(swapped_tex)};
    clip->curves.push_back(swap);
    clip->curves.push_back({"", engine::ClipProperty::Material, "_Amount", false, {{0, 0}, {1, 1}}});
    engine::ClipTrack track;
    track.Bind(clip, glow->GetNode());
    // Halfway through the clip, green has fallen from 1 to 0.5, the second sprite is in place and
    // _Amount has risen to 0.5.
    track.Advance(0.5f, nullptr);

    auto* vector = scene.Root()->CreateChild("Vector")->AddComponent<engine::VectorClip>();
    vector->SetClip(TwoFrames(test::MakeSprite(clip_tex)));
    vector->SetFrame(1);
    vector->SetTint(kWhite.WithAlpha(0.5f));

    auto* sparks = scene.Root()->CreateChild("Sparks")->AddComponent<engine::ParticleSystem>();
    sparks->SetSettings(Sparks(test::MakeSprite(spark_tex)));
    Node* comet = scene.Root()->CreateChild("Comet");
    auto* trail = comet->AddComponent<engine::TrailRenderer>();
    trail->SetSettings(Streak(test::MakeSprite(trail_tex)));
    // The comet moves before each update, so the trail sees four positions one unit apart.
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f}) {
        comet->SetLocalPosition({x, -2, 0});
        scene.Update(0.1f);
    }

    engine::FrameCollector collector;
    const engine::DrawList& list = *collector.Collect(scene).at(0).list;

    std::vector<Vertex> glow_quads = VerticesOf(list, swapped_tex);
    ASSERT_EQ(glow_quads.size(), 6u); // one quad, two triangles
    EXPECT_EQ(glow_quads[0].color, (Color{1, 0.5f, 1, 1}.Pack()));
    EXPECT_FLOAT_EQ(StateOf(list, swapped_tex)->properties.GetFloat("_Amount", -1), 0.5f);
    // The swap must replace the old sprite, not draw both.
    EXPECT_TRUE(VerticesOf(list, sprite_tex).empty());

    std::vector<Vertex> parts = VerticesOf(list, clip_tex);
    // Two parts of six indices each. Red comes first and blue last, as in the frame's part list,
    // and the tint halves the alpha of both.
    ASSERT_EQ(parts.size(), 12u);
    EXPECT_EQ(parts.front().color, (kRed.WithAlpha(0.5f).Pack()));
    EXPECT_EQ(parts.back().color, (kBlue.WithAlpha(0.5f).Pack()));

    ASSERT_EQ(sparks->Particles().size(), 12u);
    EXPECT_EQ(VerticesOf(list, spark_tex).size(), 12u * 6);
    EXPECT_EQ(StateOf(list, spark_tex)->material->shader, engine::ShaderKind::Additive);

    ASSERT_GT(trail->QuadCount(), 0u);
    std::vector<Vertex> ribbon = VerticesOf(list, trail_tex);
    EXPECT_EQ(ribbon.size(), trail->QuadCount() * 6);
    // The mask drops the alpha byte, which varies along the ribbon, and compares only the colour.
    EXPECT_EQ(ribbon.front().color & 0xFFFFFFu, (kGreen.Pack() & 0xFFFFFFu));
}

class AnimationOnScreen : public test::GlTest {};

TEST_F(AnimationOnScreen, ParticlesAndAVectorClip) {
    engine::Scene scene;
    test::AddCamera(scene)->SetBackground({0.1f, 0.1f, 0.1f, 1});
    auto* vector = scene.Root()->CreateChild("Vector")->AddComponent<engine::VectorClip>();
    vector->GetNode()->SetLocalPosition({-4, 0, 0});
    // The scale also stretches the part offsets: 0.6 * 3 = 1.8, which gives the sample points at
    // -4 - 1.8 and -4 + 1.8 below.
    vector->GetNode()->SetLocalScale(glm::vec3(3));
    vector->SetClip(TwoFrames(test::MakeSprite(test::SolidTexture(kWhite))));
    vector->SetFrame(1);

    Node* burst = scene.Root()->CreateChild("Sparks");
    burst->SetLocalPosition({4, 0, 0});
    auto* sparks = burst->AddComponent<engine::ParticleSystem>();
    sparks->SetSettings(Sparks(test::MakeSprite(test::SolidTexture(kWhite))));
    for (int i = 0; i < 6; ++i) scene.Update(0.1f); // twelve sparks about a unit out from the centre

    DrawFrame(scene);
    Shot("animation_particles");
    // Left: the red part and the turned blue one; right: yellow sparks round an empty centre.
    auto at = [&](float x, float y) {
        // Maps world units to pixels for a view 19.2 wide and 10.8 high, centred on the origin.
        // Rows count down from the top, so y is flipped: y = 5.4 gives row 0 and y = 0 the middle
        // row.
        return PixelAt(static_cast<int>((x + 9.6f) / 19.2f * kWidth), static_cast<int>((5.4f - y) / 10.8f * kHeight));
    };
    auto near = [](const Color& a, const Color& b) {
        // Alpha is ignored, and each channel may be off by about 5 steps of 255.
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    EXPECT_TRUE(near(at(-4 - 1.8f, 0), kRed));
    EXPECT_TRUE(near(at(-4 + 1.8f, 0), kBlue));
    EXPECT_TRUE(near(at(-4 + 1.8f, 1.9f), kBlue)); // the top corner of the turned square
    // After 0.6 seconds at speed 2 the sparks are about 1.2 units out, so the background shows at
    // the centre.
    EXPECT_TRUE(near(at(4, 0), {0.1f, 0.1f, 0.1f, 1}));
    int lit = 0;
    for (int x = kWidth / 2; x < kWidth; ++x) {
        // Counts pixels with both red and green high, which the dark background can't reach. Only
        // the right half is scanned, away from the vector clip.
        for (int y = 0; y < kHeight; ++y) lit += PixelAt(x, y).r > 0.9f && PixelAt(x, y).g > 0.9f ? 1 : 0;
    }
    EXPECT_GT(lit, 12 * 4); // every spark shows, a few pixels each
}

} // namespace
