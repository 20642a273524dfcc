/*
 * Checks a graph whose nodes are found by their content, and the depth numbering of quest tree
 * nodes. Bind links two nodes in both directions, so walks can go down to children or up to
 * parents. The switching calls set Enabled flags along those links, and GetActivated lists enabled
 * contents with parents ahead of their children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/cheats/nodes/kiv_nodes.h"
#include "devtools/cheats/nodes/quests_tree.h"

namespace {

using Nodes = peaks::KivBondedNodes<std::string>;

std::vector<std::string> Contents(const std::vector<peaks::KivNode<std::string>*>& nodes) {
    std::vector<std::string> out;
    for (auto* node : nodes) out.push_back(node->Content);
    return out;
}

// a above b and c, both above d.
void Diamond(Nodes& graph) {
    graph.Bind("a", "b");
    graph.Bind("a", "c");
    graph.Bind("b", "d");
    graph.Bind("c", "d");
}

TEST(KivNodes, NodesAreKeyedByContentAndLinksAreNotDoubled) {
    Nodes graph;
    EXPECT_EQ(graph.GetNode("a"), graph.GetNode("a"));
    graph.Bind("a", "b");
    graph.Bind("a", "b");
    EXPECT_EQ(graph.GetNode("a")->Link.GetChilds().size(), 1u);
    EXPECT_EQ(graph.GetNode("b")->Link.GetParents().size(), 1u);
    graph.Unbind("a", "b");
    EXPECT_FALSE(graph.GetNode("a")->Link.HasChilds());
    // Childs is an optional: removing the last link leaves it without a value, not holding an
    // empty list.
    EXPECT_FALSE(graph.GetNode("a")->Link.Childs.has_value());
    EXPECT_FALSE(graph.GetNode("b")->Link.HasParents());
}

TEST(KivNodes, WalksVisitEachNodeOnceDepthFirst) {
    Nodes graph;
    Diamond(graph);
    // The branch of b is followed down to d before c is looked at; c then finds d already visited.
    EXPECT_EQ(Contents(graph.GetNodeWithChilds("a")), (std::vector<std::string>{"a", "b", "d", "c"}));
    EXPECT_EQ(Contents(graph.GetNodeWithParents("d")), (std::vector<std::string>{"d", "b", "a", "c"}));
    // Content never seen: its node is made and stands alone.
    EXPECT_EQ(Contents(graph.GetNodeWithParents("z")), (std::vector<std::string>{"z"}));
    // A cycle ends; a visitor that says stop is not asked again.
    graph.Bind("d", "a");
    EXPECT_EQ(graph.GetNodeWithChilds("a").size(), 4u);
    int asked = 0;
    // The visitor answers true for the first node (1 < 2) and false for the second (2 < 2), which
    // makes two calls in all.
    graph.GetNodeWithChilds("a", [&asked](auto*) { return ++asked < 2; });
    EXPECT_EQ(asked, 2);
}

TEST(KivNodes, SwitchingFollowsTheLinks) {
    Nodes graph;
    Diamond(graph);
    // The starting node is left out: its ancestors are switched on while d itself stays off.
    // DeactivateChildren below spares its starting node in the same way.
    graph.ActivateParents("d");
    EXPECT_TRUE(graph.GetNode("a")->Enabled && graph.GetNode("b")->Enabled && graph.GetNode("c")->Enabled);
    EXPECT_FALSE(graph.GetNode("d")->Enabled);
    graph.Activate("d");
    EXPECT_TRUE(graph.GetNode("d")->Enabled);
    graph.DeactivateChildren("a");
    EXPECT_TRUE(graph.GetNode("a")->Enabled);
    EXPECT_FALSE(graph.GetNode("b")->Enabled || graph.GetNode("c")->Enabled || graph.GetNode("d")->Enabled);
    graph.DeactivateAllNodes();
    EXPECT_FALSE(graph.GetNode("a")->Enabled);
}

TEST(KivNodes, ActivatedComeAfterTheirParentsEachPassFromTheEnd) {
    Nodes graph;
    graph.Bind("a", "b");
    graph.Bind("a", "c");
    graph.Activate("b");
    graph.Activate("c");
    // Activating b and c switched on their parent a as well. With a listed, both children are
    // ready, and c comes first because the pass runs from the end.
    EXPECT_EQ(graph.GetActivated(), (std::vector<std::string>{"a", "c", "b"}));

    Nodes diamond;
    Diamond(diamond);
    diamond.Activate("d");
    EXPECT_EQ(diamond.GetActivated(), (std::vector<std::string>{"a", "c", "b", "d"}));
}

TEST(KivNodes, ActivatedEndsWithAnEnabledNodeUnderADisabledParent) {
    Nodes graph;
    graph.Bind("a", "b");
    graph.Bind("x", "b");
    graph.Activate("a");
    // The flag is set on the node directly, because Activate would switch on the parent x too.
    graph.GetNode("b")->Enabled = true; // x stays off
    EXPECT_EQ(graph.GetActivated(), (std::vector<std::string>{"a"}));
    // Enabled nodes on a cycle with no root: nothing to start from, and no endless passes.
    Nodes cycle;
    cycle.Bind("p", "q");
    cycle.Bind("q", "p");
    cycle.Activate("p");
    EXPECT_TRUE(cycle.GetActivated().empty());
}

TEST(KivNodes, DestroyStartsAfresh) {
    Nodes graph;
    Diamond(graph);
    graph.Destroy();
    EXPECT_FALSE(graph.HasNodes());
    EXPECT_FALSE(graph.GetNode("a")->Link.HasChilds());
    EXPECT_EQ(graph.Nodes().size(), 1u);
}

// Quests that need each other end the depth walk; the longest chain still wins elsewhere.
TEST(QuestsTree, DepthEndsOnACycleAndTakesTheLongestChain) {
    peaks::QuestsTreeNode first(nullptr, nullptr), a(nullptr, nullptr), b(nullptr, nullptr), late(nullptr, nullptr);
    first.AddChild(&a);
    a.AddChild(&b);
    b.AddChild(&a);
    first.AddChild(&late);
    b.AddChild(&late);
    // Depth grows by one for each link: a is 2, b is 3, and late is 4 through b although first
    // also reaches it directly at 2. The link from b back to a leaves a at 2.
    first.TrySetDepth(1);
    EXPECT_EQ(first.Depth, 1);
    EXPECT_EQ(a.Depth, 2);
    EXPECT_EQ(b.Depth, 3);
    EXPECT_EQ(late.Depth, 4);
}

} // namespace
