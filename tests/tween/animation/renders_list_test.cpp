#include <gtest/gtest.h>

#include "engine/animation/vector_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_helpers.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "tween/animation/renders_list.h"

namespace {

using engine::Node;
using peaks::RendersList;

engine::ParticleSettings Quiet(float duration, float delay, float speed) {
    engine::ParticleSettings s;
    s.duration = duration;
    s.start_delay = delay;
    s.simulation_speed = speed;
    s.play_on_awake = false;
    return s;
}

class RendersTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = scene.Root()->CreateChild("Banner");
        clip = root->AddComponent<engine::VectorClip>();
        clip->SetTint({0.2f, 0.4f, 0.6f, 1});
        Node* sparks = root->CreateChild("Sparks");
        sparks->SetActive(false); // inactive nodes are gathered too
        particles = sparks->AddComponent<engine::ParticleSystem>();
        particles->SetSettings(Quiet(1, 0, 1));
        Node* ribbon = root->CreateChild("Ribbon");
        ribbon_clip = ribbon->AddComponent<engine::VectorClip>();
        ribbon->CreateChild("Sparks")->AddComponent<engine::ParticleSystem>()->SetSettings(Quiet(1, 0, 1));
    }
    engine::Scene scene;
    Node* root;
    engine::VectorClip* clip;
    engine::VectorClip* ribbon_clip;
    engine::ParticleSystem* particles;
};

TEST_F(RendersTest, FillsDepthFirstAndSetsEveryRender) {
    RendersList list;
    list.FillByGameObject(root);
    std::vector<std::string> names;
    for (const auto& r : list.Renders()) names.push_back(r->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Banner", "Sparks", "Ribbon", "Sparks"}));

    list.SetAlpha(0.5f);
    EXPECT_EQ(clip->Tint(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f})); // colour channels kept
    EXPECT_FLOAT_EQ(list.GetAlpha(), 0.5f);
    list.SetTint({1, 0, 0, 1});
    EXPECT_EQ(ribbon_clip->Tint(), (engine::Color{1, 0, 0, 1}));
    list.SetOrderInLayer(7);
    EXPECT_EQ(clip->SortingOrder(), 7);
    EXPECT_EQ(particles->SortingOrder(), 7); // no sorting group: the system itself

    list.FillByGameObject(root); // not emptied first
    EXPECT_EQ(list.Renders().size(), 8u);
    list.Clear();
    list.FillByGameObject(root);
    EXPECT_EQ(list.Renders().size(), 4u);
    EXPECT_FLOAT_EQ(list.GetAlpha(), 0.5f); // stored values stay

    auto removed = list.RemoveRender("Sparks");
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->GetNode(), particles->GetNode()); // the first of the two
    EXPECT_EQ(list.FindRender("Sparks")->GetNode()->Parent()->Name(), "Ribbon");
    EXPECT_EQ(list.RemoveRender("Nothing"), nullptr);
}

TEST_F(RendersTest, SpritesTakeTheSettingsAndGroupsOrderTheirParticles) {
    auto* sprite = root->CreateChild("Flag")->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* caption = root->CreateChild("Caption")->AddComponent<engine::WorldText>();
    Node* ribbon = root->Child(1);
    auto* group = ribbon->AddComponent<engine::SortingGroup>();
    auto* ribbon_sparks = ribbon->Child(0)->GetComponent<engine::ParticleSystem>();
    RendersList list;
    list.FillByGameObject(root);
    ASSERT_EQ(list.Renders().size(), 6u);

    list.SetAlpha(0.5f);
    EXPECT_EQ(sprite->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    list.SetTint({1, 0, 0, 1});
    EXPECT_EQ(sprite->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(caption->GetColor(), (engine::Color{1, 0, 0, 1}));
    list.SetOrderInLayer(4);
    EXPECT_EQ(sprite->SortingOrder(), 4);
    EXPECT_EQ(group->SortingOrder(), 4); // the group orders the particles below it
    EXPECT_EQ(ribbon_sparks->SortingOrder(), 0);
    using Interaction = engine::Renderable::MaskInteraction;
    list.SetMasked(true);
    EXPECT_EQ(sprite->GetMaskInteraction(), Interaction::VisibleInside);
    EXPECT_EQ(ribbon_sparks->GetMaskInteraction(), Interaction::VisibleInside);
    EXPECT_FALSE(sprite->Properties().Has("_StencilComp"));       // nested masks set their own depths
    EXPECT_EQ(caption->Properties().GetFloat("_StencilComp"), 6); // a masked text: not equal
    list.SetMasked(false);
    EXPECT_EQ(sprite->GetMaskInteraction(), Interaction::None);
    EXPECT_EQ(ribbon_sparks->GetMaskInteraction(), Interaction::None);

    group->Destroy(); // once the group has gone the system is ordered itself
    list.SetOrderInLayer(5);
    EXPECT_EQ(ribbon_sparks->SortingOrder(), 5);
}

TEST_F(RendersTest, PropertyBlocksGoByPositionAndEmptyListsFail) {
    RendersList list;
    EXPECT_THROW(list.GetMaterialPropertyFloat("_Amount"), std::out_of_range);
    list.FillByGameObject(root);
    std::vector<engine::MaterialProperties> blocks = list.GetMaterialPropertyBlocks();
    EXPECT_EQ(blocks.size(), 4u);
    blocks.push_back({});
    EXPECT_THROW(list.SetMaterialPropertyBlocks(blocks), std::out_of_range);
    list.SetMasked(true);
    EXPECT_TRUE(static_cast<peaks::RenderSwf*>(list.Renders()[0].get())->Masked());
}

TEST_F(RendersTest, TextsAreMaskedAtOnceClipsAtTheLateRefreshAndUnmaskingFreesBoth) {
    auto* caption = root->CreateChild("Caption")->AddComponent<engine::WorldText>();
    RendersList list;
    list.FillByGameObject(root);
    auto stencil = [](const engine::Renderable* r) {
        return std::pair(r->Properties().GetFloat("_StencilID", -1), r->Properties().GetFloat("_StencilComp", -1));
    };
    list.SetMasked(true);
    EXPECT_EQ(stencil(caption), std::pair(0.0f, 6.0f)); // not equal to 0: inside any mask
    EXPECT_EQ(stencil(clip), std::pair(-1.0f, -1.0f));  // nothing yet
    list.LateUpdate();
    EXPECT_EQ(stencil(clip), std::pair(1.0f, 3.0f)); // equal to 1
    EXPECT_EQ(stencil(ribbon_clip), std::pair(1.0f, 3.0f));

    list.SetMasked(false);
    EXPECT_EQ(stencil(caption), std::pair(0.0f, 8.0f)); // always
    EXPECT_EQ(stencil(clip).second, 8.0f);              // drawn everywhere again
    list.LateUpdate();
    EXPECT_EQ(stencil(clip).second, 8.0f);
}

// A masked sprite shows inside the innermost of the masks around it, however deep they nest.
TEST(RendersMasking, MaskedSpritesFollowNestedMasks) {
    auto texture = [](const char* name) {
        return std::make_shared<engine::Texture>(name, 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    };
    engine::Scene scene;
    test::AddCamera(scene);
    Node* outer = scene.Root()->CreateChild("Outer");
    outer->AddComponent<engine::SpriteMask>()->SetSprite(test::MakeSprite(texture("outer")));
    Node* inner = outer->CreateChild("Inner");
    inner->AddComponent<engine::SpriteMask>()->SetSprite(test::MakeSprite(texture("inner")));
    test::AddSprite(inner, "Flag", test::MakeSprite(texture("flag")));
    RendersList list;
    list.FillByGameObject(inner);

    auto flag_stencil = [&scene] {
        engine::FrameCollector collector;
        for (const auto& item : collector.Collect(scene)[0].list->Items()) {
            if (item.state.texture->Name() == "flag") return item.state.stencil;
        }
        return engine::StencilState{engine::StencilState::Mode::Write, 99};
    };
    list.SetMasked(true);
    EXPECT_EQ(flag_stencil(), (engine::StencilState{engine::StencilState::Mode::TestEqual, 2}));
    list.SetMasked(false);
    EXPECT_EQ(flag_stencil(), engine::StencilState{});
}

} // namespace
