/*
 * Checks name lookup in a node tree and random picks by mass or within a rectangle. The tree test
 * builds its own nodes, while the random test swaps the shared random source for a seeded one and
 * resets the services at its end.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/game_object_utils.h"
#include "core/random_utils.h"
#include "engine/scene/component.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace {

using peaks::GameObjectUtils;
using peaks::RandomUtils;

struct Marker : engine::Component {};

TEST(GameObjectUtils, FindsDepthFirstInChildOrderButNeverTheRoot) {
    engine::Node root("Target");
    engine::Node* first = root.CreateChild("First");
    // This Target lies three levels down, yet it must win over the root's own later child of that
    // name, since First's whole subtree is searched before the next sibling.
    engine::Node* deep = first->CreateChild("Inner")->CreateChild("Target");
    root.CreateChild("Target");
    deep->AddComponent<Marker>();
    first->SetActive(false); // inactive objects are searched too

    EXPECT_EQ(GameObjectUtils::Find(&root, "Target"), deep);
    EXPECT_EQ(GameObjectUtils::Find(&root, "Missing"), nullptr);
    EXPECT_NE(GameObjectUtils::Find<Marker>(&root, "Target"), nullptr);
    // First exists but carries no Marker, so the typed lookup gives null just as it does for a
    // missing name.
    EXPECT_EQ(GameObjectUtils::Find<Marker>(&root, "First"), nullptr);
    EXPECT_EQ(GameObjectUtils::Find<Marker>(&root, "Missing"), nullptr);
}

TEST(RandomUtils, PicksByMassInSetOrder) {
    engine::Services::SetRandom(std::make_unique<engine::SeededRandom>(11));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomUtils::GetRandomItemInSetWithMasses({{7, 0}, {9, 5}}), 9);
    EXPECT_EQ(RandomUtils::GetRandomItemInSetWithMasses({}), -1);
    EXPECT_EQ(RandomUtils::GetRandomItemInSetWithMasses({{1, 0}, {2, 0}}), -1);

    std::map<int, int> picks;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++picks[RandomUtils::GetRandomItemInSetWithMasses({{1, 1}, {2, 1}})];
    // Equal masses should give about 2000 picks each; the tolerance is 400 either way.
    EXPECT_NEAR(picks[1], kDraws / 2, kDraws / 10);
    EXPECT_EQ(picks[1] + picks[2], kDraws);

    // The rectangle is x, y, width, height: x runs from -1 to -1 + 4 = 3, and zero height pins y
    // to 2.
    const glm::vec4 rect(-1.0f, 2.0f, 4.0f, 0.0f);
    for (int i = 0; i < 20; ++i) {
        glm::vec2 point = peaks::RectExtensions::GetRandomVector(rect);
        EXPECT_GE(point.x, -1.0f);
        EXPECT_LE(point.x, 3.0f);
        EXPECT_EQ(point.y, 2.0f);
    }
    engine::Services::ResetAll();
}

} // namespace
