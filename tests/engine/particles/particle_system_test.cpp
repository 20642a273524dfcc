/*
 * Tests ParticleSystem by stepping a scene by hand and looking at the particles, quads and draw
 * items it produces, and tests the reading of particle settings from JSON. Most cases start from
 * the settings of Sparkles, change a few fields, and put the system on a node of the fixture's
 * scene or of a local one. Time moves only through Scene::Update or Simulate with fixed steps, so
 * births, ages and positions can be worked out in advance. Seeds come from a static sequence that
 * the tests share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using engine::Node;
using engine::ParticleSettings;
using engine::ParticleSystem;

// One sprite shared by all callers: 400 by 100 pixels with no texture behind it, using the upper
// half of the texture's height. The sheet test relies on these numbers.
engine::SpritePtr Sheet() {
    static auto sprite =
        std::make_shared<engine::Sprite>(engine::Sprite{"sparkle_sheet", nullptr, {0, 0, 1, 0.5f}, {400, 100}});
    return sprite;
}

// The base that the tests vary. At 20 a second, a frame of 0.05 s brings one particle; lifetime
// and speed are ranges, so a test that needs exact values sets both ends the same.
ParticleSettings Sparkles() {
    ParticleSettings s;
    s.duration = 1;
    s.rate_over_time = 20;
    s.start_lifetime = {0.5f, 1.5f};
    s.start_speed = {1, 3};
    s.spread = 360;
    s.sprite = Sheet();
    return s;
}

class ParticlesTest : public ::testing::Test {
protected:
    // Hangs the system on a new node below the given parent, or below the scene's root when there
    // is none. Settings arrive only after the component has been added.
    ParticleSystem* Make(ParticleSettings settings, Node* parent = nullptr) {
        Node* node = (parent ? parent : scene.Root())->CreateChild("Sparkles");
        auto* system = node->AddComponent<ParticleSystem>();
        system->SetSettings(std::move(settings));
        return system;
    }
    // The default step is 0.05 s, so 20 frames make one second, the duration of a Sparkles cycle.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) scene.Update(dt);
    }
    engine::Scene scene;
};

TEST_F(ParticlesTest, TheSameSeedMakesTheSameParticles) {
    auto positions = [&](uint32_t sequence) {
        // Set before the system is created, in a fresh scene each time, so that runs differ only
        // in this number. Positions and lifetimes depend on random ranges and are compared
        // exactly.
        ParticleSystem::SetSeedSequence(sequence);
        engine::Scene local;
        auto* system = local.Root()->CreateChild("P")->AddComponent<ParticleSystem>();
        system->SetSettings(Sparkles());
        for (int i = 0; i < 20; ++i) local.Update(0.05f);
        std::vector<float> out;
        for (const auto& p : system->Particles()) out.insert(out.end(), {p.position.x, p.position.y, p.lifetime});
        return out;
    };
    auto first = positions(7);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, positions(7));
    EXPECT_NE(first, positions(8));
}

TEST_F(ParticlesTest, RateBurstsDelayAndCyclesDecideHowManyAreBorn) {
    struct Case {
        const char* name;
        float rate, delay;
        bool looping;
        std::vector<ParticleSettings::Burst> bursts;
        int frames;
        size_t expected;
    };
    // Frames are 0.05 s long and a cycle lasts 1 s. In the two-cycle case 30 frames reach 1.5 s,
    // so bursts fire at 0, 0.5, 1 and 1.5 s: 5 + 3 + 5 + 3 = 16. With a delay of 0.5 s, 9 frames
    // end at 0.45 s with nothing born, and 11 end at 0.55 s, after the burst.
    const Case cases[] = {
        {"rate alone", 20, 0, true, {}, 10, 10},        // 0.5 s at 20/s
        {"burst at start", 0, 0, true, {{0, 5}}, 1, 5}, // fires in the first step
        {"two cycles of bursts", 0, 0, true, {{0, 5}, {0.5f, 3}}, 30, 16},
        {"delay holds the start", 0, 0.5f, true, {{0, 4}}, 9, 0},
        {"delay then burst", 0, 0.5f, true, {{0, 4}}, 11, 4},
        {"one cycle only", 0, 0, false, {{0, 2}, {1, 3}}, 60, 5}, // burst at the very end too, then no more
    };
    for (const Case& c : cases) {
        ParticleSettings s = Sparkles();
        s.rate_over_time = c.rate;
        s.start_delay = c.delay;
        s.looping = c.looping;
        s.bursts = c.bursts;
        // The longest case runs for 3 s, so with lives of 100 s no particle dies and the count
        // equals the births.
        s.start_lifetime = {100, 100};
        engine::Scene local;
        auto* system = local.Root()->CreateChild("P")->AddComponent<ParticleSystem>();
        system->SetSettings(s);
        for (int i = 0; i < c.frames; ++i) local.Update(0.05f);
        EXPECT_EQ(system->Particles().size(), c.expected) << c.name;
    }
}

TEST_F(ParticlesTest, StopLetsParticlesRunOutAndClearRemovesThem) {
    ParticleSettings s = Sparkles();
    s.start_lifetime = {0.5f, 0.5f};
    s.max_particles = 6;
    auto* system = Make(s);
    Frames(10);
    EXPECT_EQ(system->Particles().size(), 6u); // capped
    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    // At 20 a second the sixth particle is born by about 0.3 s, so it is about 0.4 s old after
    // these four frames and still alive. Eight more make 0.6 s since Stop, longer than the life of
    // 0.5 s, so all are gone.
    Frames(4);
    EXPECT_TRUE(system->IsAlive());
    Frames(8);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Frames(2);
    EXPECT_FALSE(system->Particles().empty());
    // Clear takes away the living particles but leaves emission on, the opposite of Stop.
    system->Clear();
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_TRUE(system->IsEmitting());

    // Shown again, a pooled effect starts over.
    Frames(5);
    // Stopped first, so that the emission seen below can come only from the node being shown
    // again. The five frames before it make sure that there are particles and time to reset.
    system->Stop();
    system->GetNode()->SetActive(false);
    system->GetNode()->SetActive(true);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_FLOAT_EQ(system->Time(), 0);
}

TEST_F(ParticlesTest, PlayAndStopReachChildSystems) {
    ParticleSettings quiet = Sparkles();
    // Without this the child would start by itself, and the test could not tell that the parent's
    // Play reached it.
    quiet.play_on_awake = false;
    auto* parent = Make(quiet);
    auto* child = Make(quiet, parent->GetNode());
    parent->Play();
    EXPECT_TRUE(child->IsEmitting());
    // The argument false limits Stop to this system; the call without it, below, takes the
    // children along.
    parent->Stop(false);
    EXPECT_TRUE(child->IsEmitting());
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
}

TEST_F(ParticlesTest, PrewarmStartsFullAndGravityPullsDown) {
    ParticleSettings s = Sparkles();
    s.prewarm = true;
    s.start_lifetime = {2, 2};
    s.spread = 0;
    s.direction = 0; // sideways
    s.gravity = 1;
    auto* system = Make(s);
    // No frame has run yet, so these come from the prewarm alone: one cycle of 1 s at 20 a second.
    // Lives of 2 s mean that none has died, and one either way allows for rounding at the ends.
    EXPECT_NEAR(static_cast<float>(system->Particles().size()), 20, 1);
    for (const auto& p : system->Particles()) {
        if (p.age == 0) continue; // born in the last step, not moved yet
        EXPECT_GT(p.position.x, 0);
        EXPECT_LT(p.velocity.y, 0);
    }
}

TEST_F(ParticlesTest, WorldParticlesStayBehindAndLocalOnesFollow) {
    for (auto space : {engine::SimulationSpace::World, engine::SimulationSpace::Local}) {
        ParticleSettings s = Sparkles();
        s.space = space;
        s.start_speed = {0, 0};
        s.rate_over_time = 0;
        s.bursts = {{0, 1}};
        // The single particle is born at the origin and has no speed, so any shift of its quad can
        // come only from the node, which moves after the last frame.
        auto* system = Make(s);
        Frames(1);
        system->GetNode()->SetLocalPosition({5, 0, 0});
        std::vector<engine::Vertex> quad(4);
        system->WriteQuads(quad.data());
        // Corners 0 and 2 lie opposite each other, so their mean is the centre whatever the size
        // of the particle.
        float centre = (quad[0].position.x + quad[2].position.x) / 2;
        EXPECT_NEAR(centre, space == engine::SimulationSpace::World ? 0 : 5, 1e-4);
        system->GetNode()->Destroy();
    }
}

TEST_F(ParticlesTest, SheetFramesFollowLifeFromTheStartFrame) {
    ParticleSettings s = Sparkles();
    s.rate_over_time = 0;
    s.bursts = {{0, 1}};
    s.start_lifetime = {1, 1};
    s.sheet_columns = 4;
    s.sheet_rows = 2;
    // Half of the 8 frames is frame 4, which starts the second row; the animation counts on from
    // there and wraps past the last frame.
    s.sheet_start_frame = {0.5f, 0.5f}; // the first frame of the second row
    s.color_over_life.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    auto* system = Make(s);
    std::vector<engine::Vertex> quad(4);
    // At age 0.3 the life has passed 0.3 × 8 = 2.4 frames, so frame 4 + 2 = 6 shows: column 2 of
    // the second row, u 0.5 and v 0.25, with alpha 0.7 × 255, about 179. At 0.6 it is 4 + 4 = 8,
    // which wraps to frame 0, and at 0.9 it is 4 + 7 = 11, which wraps to frame 3.
    struct Case {
        float age;
        float u0, v0;
        uint32_t alpha;
    };
    // The sprite covers the top half of its texture: each frame is 0.25 wide and 0.25 high.
    for (const Case& c : {Case{0.01f, 0, 0.25f, 252}, Case{0.3f, 0.5f, 0.25f, 179}, Case{0.6f, 0.0f, 0.0f, 102},
                          Case{0.9f, 0.75f, 0.0f, 26}}) {
        engine::Scene local;
        system = local.Root()->CreateChild("P")->AddComponent<ParticleSystem>();
        system->SetSettings(s);
        // A separate tiny step is needed because a particle born in a step has not aged yet; the
        // next call then brings it to exactly the age of the case.
        system->Simulate(1e-4f); // the burst: born at the end of the step
        system->Simulate(c.age);
        ASSERT_EQ(system->Particles().size(), 1u) << c.age;
        system->WriteQuads(quad.data());
        EXPECT_NEAR(quad[1].uv.x, c.u0, 1e-5) << c.age; // upper left
        EXPECT_NEAR(quad[1].uv.y, c.v0, 1e-5) << c.age;
        EXPECT_NEAR(quad[3].uv.x, c.u0 + 0.25f, 1e-5) << c.age; // lower right
        EXPECT_NEAR(quad[3].uv.y, c.v0 + 0.25f, 1e-5) << c.age;
        // Alpha sits in the top byte of the packed colour; the tolerance of 1 allows for rounding.
        EXPECT_NEAR(quad[0].color >> 24, c.alpha, 1) << c.age;
    }
    // Frames are as wide as the sheet's cells: 100 × 50 pixels give a quad twice as wide as high.
    float width = quad[2].position.x - quad[1].position.x;
    float height = quad[1].position.y - quad[0].position.y;
    EXPECT_NEAR(width / height, 2, 1e-4);
}

// A scratching finger: born along the way the node went, one every 1 / rate units, however far
// it jumped in a frame; a pause holds them all where they are; playing again starts the line
// where the node is then, not where it was left.
TEST_F(ParticlesTest, ByDistanceTheyLineTheWayAndAPauseKeepsThem) {
    ParticleSettings s = Sparkles();
    s.space = engine::SimulationSpace::World;
    s.rate_over_time = 0;
    // Four a unit means one every 0.25. The jump of 3 units adds 12 to the one born by Play, which
    // makes 13.
    s.rate_over_distance = 4;
    s.start_speed = {0, 0};
    s.start_lifetime = {1000, 1000};
    s.play_on_awake = false;
    auto* system = Make(s);
    system->Play();
    ASSERT_EQ(system->Particles().size(), 1u) << "one where it starts";
    system->GetNode()->SetLocalPosition({3, 0, 0});
    Frames(1);
    ASSERT_EQ(system->Particles().size(), 13u);
    std::vector<float> xs;
    for (const auto& p : system->Particles()) xs.push_back(p.position.x);
    // Sorted, so that the gaps can be checked without relying on the order in which the system
    // stores its particles.
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 0.25f, 1e-4) << i;

    system->Pause();
    // A copy, since the system's own list is what later frames may change.
    const std::vector<ParticleSystem::Particle> held = system->Particles();
    // Moves 5 units up while paused. Were the way still counted after Play, 5 × 4 = 20 more would
    // appear instead of one.
    system->GetNode()->SetLocalPosition({3, 5, 0});
    Frames(20);
    ASSERT_EQ(system->Particles().size(), held.size()) << "none born, none gone";
    EXPECT_FLOAT_EQ(system->Particles().front().age, held.front().age);
    system->Play();
    Frames(1);
    EXPECT_EQ(system->Particles().size(), held.size() + 1) << "no line from the old place to the new";
    // The newest particle is at the back of the list, and it must lie at the new place.
    EXPECT_NEAR(system->Particles().back().position.y, 5, 1e-4);
}

// Mask particles draw no colour: their shapes go into the stencil where they sort and come out
// after everything that sorts with them, as a sprite mask's do.
TEST_F(ParticlesTest, MaskParticlesMarkTheStencilAndTakeItBackAfter) {
    ParticleSettings s = Sparkles();
    s.rate_over_time = 0;
    s.bursts = {{0, 3}};
    s.mask = true;
    auto* system = Make(s);
    Frames(1);
    ASSERT_EQ(system->Particles().size(), 3u);
    engine::DrawList list;
    engine::Camera* camera = scene.Root()->CreateChild("Camera")->AddComponent<engine::Camera>();
    system->Collect(list, *camera);
    list.Sort();
    // All three particles share one item that writes and one that erases, not a pair each. A quad
    // is two triangles, or 6 indices, so the writing item has 18.
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].state.stencil.mode, engine::StencilState::Mode::Write);
    EXPECT_EQ(list.Items()[1].state.stencil.mode, engine::StencilState::Mode::Erase);
    EXPECT_EQ(list.Items()[0].state.stencil.ref, 1);
    EXPECT_EQ(list.Items()[0].index_count, 3u * 6u);
    EXPECT_TRUE(list.Items()[0].state.properties.Has("_Cutoff"));
}

TEST(ParticleSettings, FilesAreReadAndBadOnesRefused) {
    // Stands in for the sprite registry: it knows one name and gives null for the rest, which the
    // reader must treat as an error.
    auto lookup = [](std::string_view name) { return name == "spark" ? Sheet() : nullptr; };
    engine::json::Reader reader("sparkles_particles");
    // The colour keys are given out of order on purpose, later time first. StartColor gives two
    // colours, which become the two ends of the start range.
    auto s = engine::ReadParticleSettings(*engine::json::Parse(R"({
        "Duration": 2, "RateOverTime": 0, "Bursts": [{"Time": 0, "Count": 12}],
        "StartLifetime": {"Min": 0.4, "Max": 0.8}, "StartColor": ["#FFC533", "#FFF6DF"],
        "ColorOverLifetime": [{"Time": 1, "Color": "#FFFFFF00"}, {"Time": 0, "Color": "#FFFFFF"}],
        "SizeOverLifetime": [[0, 1], [1, 0]], "Space": "World", "Sprite": "spark"})"),
                                          reader, lookup);
    ASSERT_TRUE(s) << reader.ErrorText();
    EXPECT_EQ(s->bursts.size(), 1u);
    EXPECT_EQ(s->space, engine::SimulationSpace::World);
    EXPECT_FLOAT_EQ(s->color_over_life.keys.front().time, 0); // sorted
    EXPECT_NEAR(s->start_color_a.r, 1, 1e-6);
    // DF is 223, so the blue of the second colour is about 0.875.
    EXPECT_NEAR(s->start_color_b.b, 0xDF / 255.0f, 1e-6);

    // Each text breaks one rule: an unknown sprite, no rows, a lifetime that may be zero, no
    // duration, an unknown space, a negative rate. The sprite is a known one in all but the first,
    // so it cannot be the cause there.
    for (const char* bad :
         {R"({"Sprite": "nope"})", R"({"Sprite": "spark", "SheetRows": 0})",
          R"({"Sprite": "spark", "StartLifetime": {"Min": 0, "Max": 1}})", R"({"Sprite": "spark", "Duration": 0})",
          R"({"Sprite": "spark", "Space": "Orbit"})", R"({"Sprite": "spark", "RateOverDistance": -1})"}) {
        // A new reader for each text keeps earlier errors out, and the name given here must turn
        // up in the message so that a bad file can be found.
        engine::json::Reader r("bad_particles");
        EXPECT_FALSE(engine::ReadParticleSettings(*engine::json::Parse(bad), r, lookup)) << bad;
        EXPECT_NE(r.ErrorText().find("bad_particles"), std::string::npos);
    }
}

} // namespace
