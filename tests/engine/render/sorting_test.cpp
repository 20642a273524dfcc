#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_helpers.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"

namespace {

using engine::DrawList;
using engine::DrawState;
using engine::Node;
using engine::Scene;
using engine::SortingGroup;
using engine::SortingLayers;
using engine::SpriteRenderer;
using engine::StencilState;
using engine::Texture;
using engine::TexturePtr;
using test::AddCamera;
using test::AddSprite;
using test::MakeSprite;

TexturePtr Named(const char* name) {
    return std::make_shared<Texture>(name, 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
}

// The texture names of the first camera's items in drawing order.
std::vector<std::string> DrawOrder(Scene& scene) {
    engine::FrameCollector collector;
    const auto& lists = collector.Collect(scene);
    std::vector<std::string> names;
    if (lists.empty()) return names;
    for (const auto& item : lists[0].list->Items()) {
        names.push_back(item.state.texture ? item.state.texture->Name() : "-");
    }
    return names;
}

SpriteRenderer* Add(Node* parent, const char* name, int order, const char* layer = "Default") {
    auto* sprite = AddSprite(parent, name, MakeSprite(Named(name)));
    sprite->SetSortingOrder(order);
    sprite->SetSortingLayer(layer);
    return sprite;
}

SortingGroup* Group(Node* parent, const char* name, int order) {
    Node* node = parent->CreateChild(name);
    auto* group = node->AddComponent<SortingGroup>();
    group->SetSortingOrder(order);
    return group;
}

class Sorting : public ::testing::Test {
protected:
    void SetUp() override { SortingLayers::Set({"Background", "Default", "UI"}); }
    void TearDown() override { SortingLayers::Set({"Default"}); }
};

TEST_F(Sorting, LayersCountFromDefault) {
    EXPECT_EQ(SortingLayers::ValueOf("Background"), -1);
    EXPECT_EQ(SortingLayers::ValueOf("Default"), 0);
    EXPECT_EQ(SortingLayers::ValueOf("UI"), 1);
    EXPECT_EQ(SortingLayers::ValueOf("Nowhere"), 0);
    SortingLayers::Set({"Back", "Front"}); // a list without "Default" gets it first
    EXPECT_EQ(SortingLayers::ValueOf("Front"), 2);
}

TEST_F(Sorting, ByLayerThenOrderThenTreeOrder) {
    Scene scene;
    AddCamera(scene);
    Add(scene.Root(), "ui", -50, "UI");
    Add(scene.Root(), "tie_first", 3);
    Add(scene.Root(), "late", 7);
    Add(scene.Root(), "tie_second", 3);
    Add(scene.Root(), "sky", 99, "Background");
    EXPECT_EQ(DrawOrder(scene), (std::vector<std::string>{"sky", "tie_first", "tie_second", "late", "ui"}));
}

TEST_F(Sorting, GroupsSortAsOneUnitAndNest) {
    Scene scene;
    AddCamera(scene);
    // A card in front: its parts keep together however their own orders compare with others.
    SortingGroup* front = Group(scene.Root(), "FrontCard", 10);
    Add(front->GetNode(), "front_face", -100);
    Add(front->GetNode(), "front_rank", -99);
    SortingGroup* back = Group(scene.Root(), "BackCard", 5);
    Add(back->GetNode(), "back_face", 500);
    // A nested group places its subtree inside its parent group only.
    SortingGroup* inner = Group(back->GetNode(), "Sticker", -1);
    Add(inner->GetNode(), "sticker", 1000);
    Add(scene.Root(), "loose", 6);
    EXPECT_EQ(DrawOrder(scene),
              (std::vector<std::string>{"sticker", "back_face", "loose", "front_face", "front_rank"}));

    // A disabled group no longer binds its subtree.
    front->SetEnabled(false);
    EXPECT_EQ(DrawOrder(scene),
              (std::vector<std::string>{"front_face", "front_rank", "sticker", "back_face", "loose"}));
}

TEST_F(Sorting, DeepNestingKeepsTheOuterGroupsInCharge) {
    Scene scene;
    AddCamera(scene);
    Node* parent = scene.Root();
    for (int depth = 0; depth < 9; ++depth) parent = Group(parent, "Group", 1)->GetNode();
    Add(parent, "deep", -1000);
    Group(scene.Root(), "Behind", 0);
    Add(scene.Root()->Find("Behind"), "behind", 1000);
    EXPECT_EQ(DrawOrder(scene), (std::vector<std::string>{"behind", "deep"}));
}

TEST_F(Sorting, MaskShapeBracketsItsContent) {
    Scene scene;
    AddCamera(scene);
    Node* mask_node = scene.Root()->CreateChild("Mask");
    auto* mask = mask_node->AddComponent<engine::SpriteMask>();
    mask->SetSprite(MakeSprite(Named("mask")));
    mask->SetSortingOrder(2);
    Add(mask_node, "inside", -5)->SetMaskInteraction(engine::Renderable::MaskInteraction::VisibleInside);
    Add(mask_node, "outside", 5)->SetMaskInteraction(engine::Renderable::MaskInteraction::VisibleOutside);
    Add(scene.Root(), "before", 1);
    Add(scene.Root(), "after", 3);

    engine::FrameCollector collector;
    const auto& items = collector.Collect(scene)[0].list->Items();
    std::vector<std::pair<std::string, StencilState>> got;
    for (const auto& item : items) got.emplace_back(item.state.texture->Name(), item.state.stencil);
    using Mode = StencilState::Mode;
    const std::vector<std::pair<std::string, StencilState>> want{
        {"before", {}},
        {"mask", {Mode::Write, 1}},
        {"inside", {Mode::TestEqual, 1}},
        {"outside", {Mode::TestNotEqual, 1}},
        {"mask", {Mode::Erase, 1}},
        {"after", {}},
    };
    EXPECT_EQ(got, want);
}

TEST_F(Sorting, NestedMasksCutWithinTheirParent) {
    Scene scene;
    AddCamera(scene);
    Node* outer = scene.Root()->CreateChild("Outer");
    outer->AddComponent<engine::SpriteMask>()->SetSprite(MakeSprite(Named("outer")));
    Node* inner = outer->CreateChild("Inner");
    inner->AddComponent<engine::SpriteMask>()->SetSprite(MakeSprite(Named("inner")));
    Add(inner, "content", 0)->SetMaskInteraction(engine::Renderable::MaskInteraction::VisibleInside);
    engine::FrameCollector collector;
    std::vector<std::pair<std::string, int>> got;
    for (const auto& item : collector.Collect(scene)[0].list->Items()) {
        got.emplace_back(item.state.texture->Name(), item.state.stencil.ref);
    }
    const std::vector<std::pair<std::string, int>> want{
        {"outer", 1}, {"inner", 2}, {"content", 2}, {"inner", 2}, {"outer", 1}};
    EXPECT_EQ(got, want);
}

TEST_F(Sorting, MaterialStencilValuesSetTheTest) {
    using Mode = StencilState::Mode;
    struct Case {
        float compare;
        float id;
        StencilState want;
    };
    const Case cases[] = {
        {3, 0, {Mode::TestEqual, 0}},    // the scratch-off cover: only where nothing was rubbed
        {6, 0, {Mode::TestNotEqual, 0}}, // a masked text: wherever a mask is
        {8, 0, {}},                      // always: no test
        {3, 1, {Mode::TestEqual, 1}},
    };
    Scene scene;
    AddCamera(scene);
    SpriteRenderer* sprite = Add(scene.Root(), "cover", 0);
    for (const Case& c : cases) {
        sprite->Properties().SetFloat("_StencilComp", c.compare);
        sprite->Properties().SetFloat("_StencilID", c.id);
        engine::FrameCollector collector;
        EXPECT_EQ(collector.Collect(scene)[0].list->Items()[0].state.stencil, c.want) << c.compare;
    }
}

// Batching ------------------------------------------------------------------------------------

DrawState StateOf(TexturePtr texture, int order) {
    DrawState state;
    state.texture = std::move(texture);
    state.material = engine::DefaultMaterial();
    state.key.steps[0].order = order;
    return state;
}

TEST(Batching, NeighboursSharingAStateGoOutTogether) {
    const TexturePtr atlas = Named("atlas");
    const TexturePtr other = Named("other");
    DrawList list;
    list.AddQuads(StateOf(atlas, 0), 1);
    list.AddQuads(StateOf(atlas, 2), 1);
    list.AddQuads(StateOf(other, 1), 1); // sorts between the two atlas quads
    list.Sort();
    EXPECT_EQ(list.CountBatches(), 3u);

    list.Clear();
    list.AddQuads(StateOf(atlas, 0), 1);
    list.AddQuads(StateOf(other, 5), 2);
    list.AddQuads(StateOf(atlas, 1), 3);
    list.Sort();
    EXPECT_EQ(list.CountBatches(), 2u);
    // After sorting, a batch is one contiguous run of indices into the right vertices.
    const auto& items = list.Items();
    EXPECT_EQ(items[1].first_index, items[0].first_index + items[0].index_count);
    EXPECT_EQ(list.Indices()[items[1].first_index], 12u); // the third item's first vertex
}

TEST(Batching, ARefilledListSortsAsAFreshOne) {
    // A list is refilled every frame and keeps last frame's order while the paths repeat.
    DrawList list;
    auto frame = [&](std::vector<std::pair<const char*, int>> items) {
        list.Clear();
        for (const auto& [name, order] : items) list.AddQuads(StateOf(Named(name), order), 1);
        list.Sort();
        std::vector<std::string> names;
        for (const auto& item : list.Items()) {
            names.push_back(item.state.texture->Name());
            EXPECT_EQ(list.Indices()[item.first_index] % 4, 0u) << "each item keeps its own quad";
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(frame({{"a", 2}, {"b", 0}, {"c", 1}}), (Names{"b", "c", "a"}));
    EXPECT_EQ(frame({{"d", 2}, {"e", 0}, {"f", 1}}), (Names{"e", "f", "d"}));
    EXPECT_EQ(frame({{"a", 2}, {"b", 3}, {"c", 1}}), (Names{"c", "a", "b"}));
    EXPECT_EQ(frame({{"a", 0}, {"b", 1}, {"c", 2}}), (Names{"a", "b", "c"}));
    EXPECT_EQ(frame({{"a", 0}, {"b", 1}, {"c", 2}, {"d", -1}}), (Names{"d", "a", "b", "c"}));
    EXPECT_EQ(frame({{"a", 0}, {"b", 1}, {"c", 2}}), (Names{"a", "b", "c"}));
}

TEST(Batching, PerObjectValuesSplitOnlyWhenTheyDiffer) {
    const TexturePtr atlas = Named("atlas");
    DrawState a = StateOf(atlas, 0), b = StateOf(atlas, 0);
    a.properties.SetFloat("_Amount", 1);
    a.properties.SetVector("_Color", {1, 0, 0, 1});
    b.properties.SetVector("_Color", {1, 0, 0, 1});
    b.properties.SetFloat("_Amount", 1);
    EXPECT_TRUE(DrawList::CanBatch(a, b)); // the order of setting does not matter
    b.properties.SetFloat("_Amount", 0.5f);
    EXPECT_FALSE(DrawList::CanBatch(a, b));

    DrawState c = StateOf(atlas, 0);
    c.material = engine::DefaultMaterial(engine::ShaderKind::Greyscale);
    EXPECT_FALSE(DrawList::CanBatch(StateOf(atlas, 0), c));
    c = StateOf(atlas, 0);
    c.clip = {0, 0, 1, 1};
    EXPECT_FALSE(DrawList::CanBatch(StateOf(atlas, 0), c));
}

// A quad over [x0, x1] × [0, 1] of the given texture, all on one sorting step.
void AddBox(DrawList& list, const TexturePtr& texture, float x0, float x1) {
    engine::Vertex* v = list.AddQuads(StateOf(texture, 0), 1);
    const glm::vec2 corners[4] = {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
    for (int k = 0; k < 4; ++k) v[k] = {glm::vec3(corners[k], 0), {0, 0}, 0xffffffffu};
}

std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    for (const auto& item : list.Items()) names.push_back(item.state.texture->Name());
    return names;
}

// Two shop cards side by side, each a back and a caption: the backs go out together and then
// the captions, and nothing that overlaps changes its order.
TEST(Batching, ItemsApartJoinTheRunOfTheirState) {
    const TexturePtr back = Named("back");
    const TexturePtr font = Named("font");
    const TexturePtr badge = Named("badge");
    const glm::vec2 margin{0.01f};
    using Order = std::vector<std::string>;
    DrawList list;
    AddBox(list, back, 0, 1);
    AddBox(list, font, 0.2f, 0.8f);
    AddBox(list, back, 2, 3);
    AddBox(list, font, 2.2f, 2.8f);
    list.Sort();
    EXPECT_EQ(list.CountBatches(), 4u);
    list.Regroup(glm::mat4(1.0f), margin);
    EXPECT_EQ(Names(list), (Order{"back", "back", "font", "font"}));
    EXPECT_EQ(list.CountBatches(), 2u);
    // Each item still draws its own quad, and a batch is one contiguous run of indices.
    EXPECT_EQ(list.Indices()[list.Items()[1].first_index], 8u);
    EXPECT_EQ(list.Items()[1].first_index, list.Items()[0].first_index + 6);

    // A badge over the first caption stays over it; the second card's back overlaps the badge,
    // so it cannot pass it either, and the second caption then stays behind that back.
    list.Clear();
    AddBox(list, back, 0, 1);
    AddBox(list, font, 0.2f, 0.8f);
    AddBox(list, badge, 0.7f, 2.1f);
    AddBox(list, back, 2, 3);
    AddBox(list, font, 2.2f, 2.8f);
    list.Sort();
    list.Regroup(glm::mat4(1.0f), margin);
    EXPECT_EQ(Names(list), (Order{"back", "font", "badge", "back", "font"}));

    // Boxes that only touch within the margin count as overlapping.
    list.Clear();
    AddBox(list, back, 0, 1);
    AddBox(list, font, 1.005f, 2);
    AddBox(list, back, 2.01f, 3);
    list.Sort();
    list.Regroup(glm::mat4(1.0f), margin);
    EXPECT_EQ(Names(list), (Order{"back", "font", "back"}));

    // Seen from behind a camera, a quad has no place on screen: nothing passes it.
    list.Clear();
    AddBox(list, back, 0, 1);
    AddBox(list, font, 5, 6);
    AddBox(list, back, 10, 11);
    list.Sort();
    glm::mat4 behind(1.0f);
    behind[3][3] = -1.0f;
    list.Regroup(behind, margin);
    EXPECT_EQ(Names(list), (Order{"back", "font", "back"}));
}

TEST(Batching, MeshIndicesOutsideTheMeshAreDropped) {
    DrawList list;
    const engine::Vertex vertices[3] = {};
    const uint16_t indices[] = {0, 1, 2, 0, 1, 7, 2};
    list.AddMesh(StateOf(nullptr, 0), vertices, 3, indices, 7);
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].index_count, 3u); // (0 1 7) names no vertex, the lone 2 is no triangle
    const uint16_t bad[] = {5, 6, 7};
    list.AddMesh(StateOf(nullptr, 0), vertices, 3, bad, 3);
    EXPECT_EQ(list.Items().size(), 1u);
}

// The collector keeps its renderables from frame to frame while the tree keeps its shape; every
// change of shape shows in the next frame's list, in tree order.
TEST(FrameCollector, KeptRenderablesFollowTheTree) {
    Scene scene;
    AddCamera(scene);
    Node* empty = scene.Root()->CreateChild("e");
    Add(scene.Root(), "a", 0);
    SpriteRenderer* b = Add(scene.Root(), "b", 0);
    Node* c = Add(scene.Root(), "c", 0)->GetNode();
    engine::FrameCollector collector;
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& item : collector.Collect(scene).at(0).list->Items()) out.push_back(item.state.texture->Name());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(), (Names{"a", "b", "c"}));
    SpriteRenderer* d = Add(scene.Root(), "d", 0);
    EXPECT_EQ(names(), (Names{"a", "b", "c", "d"}));
    b->SetEnabled(false);
    c->SetActive(false);
    EXPECT_EQ(names(), (Names{"a", "d"}));
    b->SetEnabled(true);
    c->SetActive(true);
    c->SetSiblingIndex(1); // before "e", so first among the sprites
    EXPECT_EQ(names(), (Names{"c", "a", "b", "d"}));
    empty->AddComponent<SpriteRenderer>()->SetSprite(MakeSprite(Named("e")));
    d->GetNode()->RemoveComponent(d);
    scene.Root()->Find("a")->Destroy();
    engine::Graveyard::Flush();
    EXPECT_EQ(names(), (Names{"c", "e", "b"}));
}

} // namespace
