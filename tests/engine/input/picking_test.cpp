/*
 * Checks what lies under the pointer and which events it raises, for canvas graphics and for
 * colliders in the world. Some tests ask EventSystem::Pick or PickThrough directly and look at the
 * node returned; others queue input, run frames and compare the full log of the Probe buttons, so
 * an extra or misplaced event fails as surely as a lacking one. Canvas picks depend on laid-out
 * rectangles, which is why a Layout comes before the first of them. The collider overlap test at
 * the end stands apart and uses neither input nor canvas.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace {

using canvas_test::CanvasScene;
using engine::EventSystem;
using engine::Input;
using engine::InputEvent;
using Log = std::vector<std::string>;

// The middle of a 1920 by 1080 screen is the canvas's origin.
constexpr glm::vec2 kCentre{960, 540};

struct PickingTest : ::testing::Test {
    CanvasScene ui;
    Log log;

    void SetUp() override {
        Input::Reset();
        // Switches and masks are set through static calls, and some tests finish with them
        // changed. Without the resets they could carry over into the next test.
        EventSystem::Reset();
        engine::Scene::SetCurrent(&ui.scene);
    }
    void TearDown() override {
        Input::Reset();
        EventSystem::Reset();
    }
    void Frame() {
        Input::Update();
        // Laid out before EventSystem runs, so that the pointer is tested against this frame's
        // rectangles.
        ui.Layout();
        EventSystem::Update(ui.scene);
    }
    void Tap(glm::vec2 at) {
        Input::Push(InputEvent::Move(at));
        Input::Push(InputEvent::Down(at));
        Input::Push(InputEvent::Up(at));
        // The press arrives in the first frame and the release in the second, as Input keeps the
        // two apart.
        Frame();
        Frame();
    }
    // Picks without raising events or running a layout, so a test must call Layout itself after
    // adding or moving nodes.
    engine::Node* PickedAt(glm::vec2 at) { return EventSystem::Pick(ui.scene, at).node; }
};

TEST_F(PickingTest, TopmostGraphicTakesThePointer) {
    engine::Node* back = ui.Panel("Back", {400, 400});
    engine::Node* front = ui.Panel("Front", {100, 100});
    ui.Layout();
    EXPECT_EQ(PickedAt(kCentre), front); // drawn later
    // Front reaches 50 from the centre and Back 200, so 150 is over Back alone and 300 is over
    // neither.
    EXPECT_EQ(PickedAt(kCentre + glm::vec2(150, 0)), back);
    EXPECT_EQ(PickedAt(kCentre + glm::vec2(300, 0)), nullptr);
    auto* front_rect = front->GetComponent<engine::RectTransform>();
    EXPECT_TRUE(front_rect->ContainsScreenPoint(kCentre + glm::vec2(49, -49), nullptr));
    EXPECT_FALSE(front_rect->ContainsScreenPoint(kCentre + glm::vec2(51, 0), nullptr));

    // A nested canvas that sorts above its parent wins over later siblings.
    engine::Node* popup = ui.Rect("Popup", {400, 400});
    back->SetSiblingIndex(2);
    // The children now run Popup, Front, Back. By sibling order alone Popup would be drawn first
    // and lie at the bottom, so only its canvas's sorting order can bring OnTop forward.
    popup->SetSiblingIndex(0);
    auto* nested = popup->AddComponent<engine::Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    engine::Node* on_top = ui.Panel("OnTop", {50, 50}, {}, popup);
    ui.Layout();
    EXPECT_EQ(PickedAt(kCentre), on_top);

    // What lets rays through is skipped: no target, or a group that does not block.
    on_top->GetComponent<canvas_test::Box>()->SetRaycastTarget(false);
    // Back is now the later sibling, so it comes before Front. Popup covers the centre too but has
    // no graphic of its own to hit.
    EXPECT_EQ(PickedAt(kCentre), back);
    back->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(PickedAt(kCentre), front);
}

TEST_F(PickingTest, MasksClipHits) {
    engine::Node* viewport = ui.Rect("Viewport", {100, 100});
    viewport->AddComponent<engine::RectMask>();
    engine::Node* content = ui.Panel("Content", {100, 1000}, {0, -300}, viewport);
    ui.Layout();
    EXPECT_EQ(PickedAt(kCentre), content);
    // The content reaches from -800 to 200 and so does cover this point; it is the viewport's
    // mask, ending at -50, that rejects it.
    EXPECT_EQ(PickedAt(kCentre + glm::vec2(0, -200)), nullptr); // scrolled out of view
    glm::vec4 clip;
    EXPECT_TRUE(engine::RectMask::ClipAt(*content, &clip));
    // The clip holds the least x and y, then the greatest, measured from the canvas centre.
    EXPECT_EQ(clip, glm::vec4(-50, -50, 50, 50));
}

TEST_F(PickingTest, CoveredButtonDoesNotReact) {
    ui.Button("Button", log, {200, 100});
    engine::Node* cover = ui.Panel("Cover", {1920, 1080});
    ui.Layout();
    Tap(kCentre);
    EXPECT_TRUE(log.empty());
    // The cover takes the pointer even though it has no handlers, so the pointer still counts as
    // over the interface.
    EXPECT_TRUE(EventSystem::IsOverInterface());

    cover->SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(log, (Log{"Button:enter", "Button:down", "Button:up", "Button:click"}));
}

TEST_F(PickingTest, PressThatEndsElsewhereDoesNotClick) {
    ui.Button("A", log, {100, 100}, {-200, 0});
    ui.Button("B", log, {100, 100}, {200, 0});
    ui.Layout();
    Input::Push(InputEvent::Move(kCentre + glm::vec2(-200, 0)));
    Input::Push(InputEvent::Down(kCentre + glm::vec2(-200, 0)));
    Frame();
    Input::Push(InputEvent::Move(kCentre + glm::vec2(200, 0)));
    Frame();
    Input::Push(InputEvent::Up(kCentre + glm::vec2(200, 0)));
    // The old target's exit comes before the new one's enter, and the release goes to A although
    // the pointer is over B.
    Frame();
    // The press's owner hears the release; nobody clicks; B only sees the pointer arrive.
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(PickingTest, LockedInputRaisesNothingAndForgetsThePress) {
    ui.Button("Button", log, {200, 100});
    ui.Layout();
    Input::Push(InputEvent::Move(kCentre));
    Input::Push(InputEvent::Down(kCentre));
    Frame();
    EventSystem::SetEnabled(false);
    Input::Push(InputEvent::Up(kCentre));
    Frame();
    EventSystem::SetEnabled(true);
    // A frame after unlocking, to show that the release missed while locked is not made up for and
    // that no second enter is raised.
    Frame();
    EXPECT_EQ(log, (Log{"Button:enter", "Button:down"}));
}

TEST_F(PickingTest, AButtonMayDestroyItselfFromItsOwnPress) {
    struct Doomed : canvas_test::Probe {
        void OnPointerDown(const engine::PointerEvent& e) override {
            // Logs first, while the node is still whole; Destroy comes last in the handler.
            Probe::OnPointerDown(e);
            GetNode()->Destroy();
        }
    };
    auto* doomed = ui.Panel("Doomed", {200, 100})->AddComponent<Doomed>();
    doomed->log = &log;
    ui.Layout();
    Tap(kCentre);
    // Frees the destroyed node, so `doomed` must not be used from here on. The second tap then
    // shows that EventSystem holds on to nothing of it.
    engine::Graveyard::Flush();
    Tap(kCentre);
    EXPECT_EQ(log, (Log{"Doomed:enter", "Doomed:down"}));
}

TEST_F(PickingTest, WheelPinchPressesNothing) {
    ui.Button("Button", log, {200, 100});
    ui.Layout();
    Input::Push(InputEvent::Move(kCentre));
    Input::Push(InputEvent::Scroll(2));
    // Enough frames for the wheel's two made-up fingers to land and spread. Neither may become a
    // press; the button hears only the hover of the real pointer.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(log, (Log{"Button:enter"}));
}

TEST_F(PickingTest, SecondaryButtonsComeAsTheirOwnPointers) {
    struct Buttons : canvas_test::Probe {
        std::vector<int> ids;
        // Packs pointer and button into one number: pointer -2 with button 1 gives -2 * 10 + 1 =
        // -19, and pointer 0 with button 0 gives 0.
        void OnPointerDown(const engine::PointerEvent& e) override { ids.push_back(e.pointer_id * 10 + e.button); }
    };
    auto* card = ui.Panel("Card", {100, 100})->AddComponent<Buttons>();
    ui.Layout();
    Input::Push(InputEvent::Move(kCentre));
    Input::Push(InputEvent::Down(kCentre, 1));
    Frame();
    Input::Push(InputEvent::Up(kCentre, 1));
    Input::Push(InputEvent::Down(kCentre, 0));
    Frame();
    Frame();
    EXPECT_EQ(card->ids, (std::vector<int>{-20 + 1, 0}));
}

// A view of the world from a perspective camera at z = -10 looking along +z, through a point.
EventSystem::View PerspectiveView(glm::vec3 through, uint32_t mask = 0xFFFFFFFFu) {
    // The ray is built here from the eye through the given point, so tests aim by choosing that
    // point and not by the screen position they pass to PickThrough.
    glm::vec3 eye{0, 0, -10};
    return {nullptr, {eye, glm::normalize(through - eye)}, mask};
}

TEST_F(PickingTest, RotatedColliderThroughAPerspectiveView) {
    engine::Node* card = ui.scene.Root()->CreateChild("Card");
    card->SetLocalEuler({0, 60, 20});
    card->SetLayer(5);
    card->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    // The card's right edge as the camera sees it: just inside hits, just outside misses.
    glm::vec3 edge = card->TransformPoint({1, 0, 0});
    // The card is centred on the origin, so scaling its edge point by k stays in the card's own
    // plane, at local x = k. The rays at 0.97 and 1.03 therefore land just either side of the edge
    // at 1, however the card is turned.
    auto through = [&](float k) { return PerspectiveView(edge * k); };
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, {0, 0}, {through(0.97f)}).node, card);
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, {0, 0}, {through(1.03f)}).node, nullptr);

    // Under a layer mask without the card's layer, or a picking mask without it, nothing.
    auto inside = through(0.5f);
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, {0, 0}, {inside}).node, card);
    inside.culling_mask = ~(1u << 5);
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, {0, 0}, {inside}).node, nullptr);
    // The view's mask is opened again so that the next two picks depend on the world mask alone.
    // The card's layer has to be in both masks to be hit.
    inside.culling_mask = 0xFFFFFFFFu;
    EventSystem::SetWorldMask(1u << 5);
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, {0, 0}, {inside}).node, card);
    EventSystem::SetWorldMask(1u << 4);
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, {0, 0}, {inside}).node, nullptr);
}

TEST_F(PickingTest, WorldPicksInDrawOrderBehindTheInterface) {
    auto collider_at = [&](const char* name, float z) {
        engine::Node* node = ui.scene.Root()->CreateChild(name);
        node->SetLocalPosition({0, 0, z});
        node->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
        return node;
    };
    engine::Node* far = collider_at("Far", 2);
    engine::Node* near = collider_at("Near", 1);
    engine::Node* level = collider_at("SameAsNear", 1);
    // Slightly off the axis, the ray still passes within about 0.12 of each centre, well inside
    // the radius of 1. The camera looks along +z, so the smaller z is the nearer.
    auto view = PerspectiveView({0.1f, 0.1f, 0});
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, kCentre, {view}).node, level); // as near, drawn later
    level->SetActive(false);
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, kCentre, {view}).node, near);
    near->SetActive(false);
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, kCentre, {view}).node, far);

    // The interface comes first, unless its hits are switched off.
    engine::Node* hud = ui.Panel("Hud", {100, 100});
    ui.Layout();
    EventSystem::Hit hit = EventSystem::PickThrough(ui.scene, kCentre, {view});
    EXPECT_EQ(hit.node, hud);
    EXPECT_TRUE(hit.interface);
    EventSystem::SetInterfaceEnabled(false);
    // The panel is still active and still under the pointer; with interface hits off, the ray goes
    // on to the one collider left active.
    EXPECT_EQ(EventSystem::PickThrough(ui.scene, kCentre, {view}).node, far);
}

TEST(ColliderOverlap, RotatedRectangles) {
    struct Pair {
        const char* name;
        glm::vec3 position;
        float degrees;
        bool overlap;
    };
    // A second 2 by 1 box against one at the origin.
    const Pair cases[] = {
        {"far apart", {5, 0, 0}, 0, false},
        {"overlapping", {1.5f, 0.5f, 0}, 0, true},
        {"edge to edge", {2, 0, 0}, 0, true},
        {"corners near but apart when turned", {2.1f, 1.1f, 0}, 45, false},
        {"turned into the other", {1.6f, 0.2f, 0}, 45, true},
        {"inside", {0, 0, 0}, 30, true},
    };
    // Touching counts: at x = 2 both edges meet at 1. Turned by 45 degrees, the second box reaches
    // (1 + 0.5) * 0.707, about 1.06, along x; placed at 2.1 it starts at 1.04, just clear of the
    // first box's edge at 1.
    for (const auto& c : cases) {
        // A scene for each case, so no boxes from an earlier case are around.
        engine::Scene scene;
        auto* a = scene.Root()->CreateChild("A")->AddComponent<engine::BoxCollider2D>();
        a->SetSize({2, 1});
        engine::Node* b_node = scene.Root()->CreateChild("B");
        b_node->SetLocalPosition(c.position);
        b_node->SetLocalEuler({0, 0, c.degrees});
        auto* b = b_node->AddComponent<engine::BoxCollider2D>();
        b->SetSize({2, 1});
        EXPECT_EQ(a->Touches(*b), c.overlap) << c.name;
        // Asked both ways round, since the answer must not depend on which box does the asking.
        EXPECT_EQ(b->Touches(*a), c.overlap) << c.name;
    }
    // An outline without points overlaps nothing.
    EXPECT_FALSE(engine::OutlinesOverlap({}, {{0, 0}, {1, 0}, {0, 1}}));
}

} // namespace
