/*
 * Gathers the vector clips and particle systems under a node into one list and sets their colour,
 * order and material values together. The fixture builds a small tree with both kinds of render,
 * an inactive node and a name used twice. The tests fill a list from it, change values through the
 * list and read them back from the components.
 */
#include <gtest/gtest.h>

#include "engine/animation/vector_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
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
        // Two nodes are called Sparks, so a search by name has to choose: it takes the first in
        // depth-first order.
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
    // SetTint replaces the alpha too, here taking the ribbon from 0.5 back to 1.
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
    // This is the value given to SetAlpha: neither the alpha of 1 in SetTint nor Clear has changed
    // it.
    EXPECT_FLOAT_EQ(list.GetAlpha(), 0.5f); // stored values stay

    auto removed = list.RemoveRender("Sparks");
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->GetNode(), particles->GetNode()); // the first of the two
    // With the first one removed, the same name leads to the one under Ribbon.
    EXPECT_EQ(list.FindRender("Sparks")->GetNode()->Parent()->Name(), "Ribbon");
    EXPECT_EQ(list.RemoveRender("Nothing"), nullptr);
}

TEST_F(RendersTest, PropertyBlocksGoByPositionAndEmptyListsFail) {
    RendersList list;
    EXPECT_THROW(list.GetMaterialPropertyFloat("_Amount"), std::out_of_range);
    list.FillByGameObject(root);
    std::vector<engine::MaterialProperties> blocks = list.GetMaterialPropertyBlocks();
    EXPECT_EQ(blocks.size(), 4u);
    // Blocks are matched to renders by index, one for each of the four. A fifth has no render to
    // go to, so the call throws.
    blocks.push_back({});
    EXPECT_THROW(list.SetMaterialPropertyBlocks(blocks), std::out_of_range);
    list.SetMasked(true);
    // The cast holds because the root's vector clip is the first render in the list.
    EXPECT_TRUE(static_cast<peaks::RenderSwf*>(list.Renders()[0].get())->Masked());
}

} // namespace
