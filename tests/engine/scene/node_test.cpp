/*
 * Checks how nodes are found, moved, switched and destroyed in a scene, and in what order their
 * components are called. The hook tests attach a Probe that writes each call as "tag:what" into a
 * log owned by the test, then compare the whole log, so a missing, doubled or misplaced call
 * fails. The transform tests compare with hand-worked numbers within a small tolerance.
 * Destruction has two stages here: Destroy runs the hooks and empties references at once, and
 * Graveyard::Flush follows before the next update.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using engine::Component;
using engine::Node;
using engine::Ref;
using engine::Scene;

// A hook that runs before the test has set log stays silent, because Say checks the pointer first.
// Tests that care only about later calls clear the log after the setup.
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    bool destroy_node_on_update = false;
    void Say(const char* what) {
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void Update(float) override {
        Say("update");
        // Comes last in Update, so no member is touched after the node has been destroyed from
        // inside its own component's call.
        if (destroy_node_on_update) GetNode()->Destroy();
    }
};

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(Node, FindsByPathDepthFirstAndSceneWide) {
    Scene scene;
    Node* ui = scene.Root()->CreateChild("Canvas");
    Node* panel = ui->CreateChild("Panel");
    panel->CreateChild("Button");
    Node* hidden = ui->CreateChild("Hidden");
    hidden->SetActive(false);
    Node* deep = hidden->CreateChild("Button");

    // Two nodes are named Button, so the tests tell them apart by the parent or by the pointer.
    EXPECT_EQ(ui->Find("Panel/Button")->Parent(), panel);
    EXPECT_EQ(ui->Find("Panel/Nope"), nullptr);
    EXPECT_EQ(ui->FindDeep("Button")->Parent(), panel); // first in depth-first order
    EXPECT_EQ(hidden->FindDeep("Button"), deep);        // inactive ones are found too
    EXPECT_EQ(scene.FindAnywhere("Hidden"), hidden);
    // The path starts below the root, whose own name is left out.
    EXPECT_EQ(deep->Path(), "Canvas/Hidden/Button");
}

TEST(Node, HooksFollowActivityAndDestruction) {
    std::vector<std::string> log;
    Scene scene;
    auto detached = std::make_unique<Node>("Built");
    auto* probe = detached->AddComponent<Probe>();
    probe->log = &log;
    probe->tag = "p";
    EXPECT_TRUE(log.empty()); // nothing runs outside the scene

    // Ownership moves into the scene, while the raw probe pointer stays good because the node
    // itself is not copied.
    Node* node = scene.Root()->AddChild(std::move(detached));
    node->SetActive(false);
    node->SetActive(true);
    probe->SetEnabled(false);
    node->Destroy();
    // Entering the scene gives awake and enable; switching the node off and on gives disable and
    // enable without a second awake. SetEnabled(false) gives the last disable, so Destroy adds
    // only destroy.
    EXPECT_EQ(log,
              (std::vector<std::string>{"p:awake", "p:enable", "p:disable", "p:enable", "p:disable", "p:destroy"}));
    EXPECT_EQ(scene.Root()->ChildCount(), 0u);
}

TEST(Node, DestroyingItselfDuringUpdateIsSafe) {
    std::vector<std::string> log;
    Scene scene;
    Node* a = scene.Root()->CreateChild("A");
    Node* b = scene.Root()->CreateChild("B");
    auto* killer = a->AddComponent<Probe>();
    killer->log = &log;
    killer->tag = "a";
    killer->destroy_node_on_update = true;
    auto* other = b->AddComponent<Probe>();
    other->log = &log;
    other->tag = "b";
    Ref<Node> ref_a(a);
    log.clear();

    scene.Update(0.016f);
    EXPECT_FALSE(ref_a);
    // The hooks of a run within the same update, right after its own call, and b still gets its
    // turn although its earlier sibling has gone.
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:disable", "a:destroy", "b:update"}));
    // The second update runs after the flush, so a walk still holding the destroyed component
    // would show here.
    engine::Graveyard::Flush();
    scene.Update(0.016f);
    EXPECT_EQ(log.back(), "b:update");
}

TEST(Node, ReparentingKeepsWorldPlaceOrLocalValues) {
    Scene scene;
    Node* a = scene.Root()->CreateChild("A");
    a->SetLocalPosition({10, 0, 0});
    a->SetLocalScale({2, 2, 2});
    Node* b = scene.Root()->CreateChild("B");
    b->SetLocalPosition({1, 2, 3});

    b->SetParent(a, true);
    EXPECT_TRUE(Near(b->WorldPosition(), {1, 2, 3}));
    // The parent sits at 10, 0, 0 with scale 2, so the local place is (1 - 10) / 2 = -4.5, 2 / 2 =
    // 1 and 3 / 2 = 1.5.
    EXPECT_TRUE(Near(b->LocalPosition(), {-4.5f, 1, 1.5f}));
    EXPECT_TRUE(Near(b->LossyScale(), {1, 1, 1}));

    // With false the local numbers are kept and the world place is what changes.
    b->SetParent(scene.Root(), false);
    EXPECT_TRUE(Near(b->LocalPosition(), {-4.5f, 1, 1.5f}));

    // A zero scale flattens without producing NaN.
    a->SetLocalScale({0, 1, 1});
    b->SetParent(a, false);
    EXPECT_FALSE(std::isnan(a->InverseTransformPoint({3, 3, 3}).x));
}

TEST(Node, EulerAnglesComposeZXYAndReadBackInRange) {
    Scene scene;
    Node* n = scene.Root()->CreateChild("N");
    // Angles read back from 0 up to 360, so -180 comes back as 180.
    n->SetLocalEuler({0, -180, 0});
    EXPECT_EQ(n->LocalEuler(), glm::vec3(0, 180, 0));
    n->SetLocalRotation(n->LocalRotation()); // forget the hint: read from the quaternion
    EXPECT_EQ(n->LocalEuler(), glm::vec3(0, 180, 0));

    n->SetLocalEuler({30, 45, 60});
    // A quaternion product applies its rightmost factor first: the turn about Z, then X, then Y.
    glm::quat expected = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                         glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 0, 1));
    EXPECT_TRUE(Near(n->TransformDirection({1, 0, 0}), expected * glm::vec3(1, 0, 0)));
    n->SetLocalRotation(n->LocalRotation());
    EXPECT_TRUE(Near(n->LocalEuler(), {30, 45, 60}));
    // At this pitch the turns about Y and Z share one axis, so many angle triples describe the
    // same rotation; the read-back has to settle on zero for both.
    n->SetLocalEuler({-90, 0, 0});
    n->SetLocalRotation(n->LocalRotation());
    EXPECT_TRUE(Near(n->LocalEuler(), {270, 0, 0}));
}

// The scene keeps its walk of running components from frame to frame while the tree keeps its
// shape; components added, switched or destroyed since show in the next frame's updates.
TEST(Scene, KeptUpdateWalkFollowsTheTree) {
    std::vector<std::string> log;
    Scene scene;
    auto add = [&](const char* tag) {
        auto* probe = scene.Root()->CreateChild(tag)->AddComponent<Probe>();
        probe->log = &log;
        probe->tag = tag;
        return probe;
    };
    // Clears first, so the hooks run by adding, switching or destroying do not show and only this
    // frame's updates are returned.
    auto updates = [&] {
        log.clear();
        scene.Update(0.016f);
        return log;
    };
    using Log = std::vector<std::string>;
    Probe* a = add("a");
    EXPECT_EQ(updates(), (Log{"a:update"}));
    Probe* b = add("b");
    EXPECT_EQ(updates(), (Log{"a:update", "b:update"}));
    a->SetEnabled(false);
    EXPECT_EQ(updates(), (Log{"b:update"}));
    a->SetEnabled(true);
    // Only the order changes here, with no component added or removed, and the kept walk must
    // still be rebuilt.
    b->GetNode()->SetSiblingIndex(0);
    EXPECT_EQ(updates(), (Log{"b:update", "a:update"}));
    b->GetNode()->Destroy();
    // Flushed before the next update, so a walk that kept b would reach a component that no longer
    // exists.
    engine::Graveyard::Flush();
    EXPECT_EQ(updates(), (Log{"a:update"}));
}

} // namespace
