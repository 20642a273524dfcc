/*
 * Input read at each Update becomes enter, exit, down, drag, up and click calls on components.
 * Update picks the node under the pointer, trying interface graphics before colliders seen through
 * the cameras, and hands that hit to Hover, Press, Move and Release. These climb from the hit node
 * to the nearest running handler and remember it in a Pointer, one per button, inside the single
 * State behind S(). Remembered components are checked again with Live before they are called,
 * since an earlier handler may have stopped or removed them.
 */
#include "engine/input/event_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// A press becomes a drag once the pointer has gone this many pixels from where it went down.
constexpr float kDragThreshold = 10.0f;
// Pointers of the mouse's secondary buttons, which are no touches.
constexpr int kRightButtonPointer = -2;
constexpr int kMiddleButtonPointer = -3;

// What one button carries from frame to frame. The press and drag components may differ: the press
// goes to the nearest handler, the drag to the nearest one that handles drags.
struct Pointer {
    int id = 0;
    int button = 0;
    Ref<Component> hover;
    Ref<Component> press;
    // The node that was hit, kept even when nothing took the press, as the search for a drag
    // handler starts there.
    Ref<Node> press_node;
    Ref<Component> drag;
    bool dragging = false;
    glm::vec2 press_position{0, 0};
    // Where the last Press or Move left the pointer; event deltas are counted from it.
    glm::vec2 last_position{0, 0};
};

struct State {
    bool enabled = true;
    bool interface_enabled = true;
    uint32_t world_mask = 0xFFFFFFFFu;
    Pointer mouse{0, 0};
    // The secondary buttons go through StepButton alone, so they neither hover nor drag, and their
    // click does not depend on how far the pointer moved.
    Pointer right{kRightButtonPointer, 1};
    Pointer middle{kMiddleButtonPointer, 2};
    Ref<Component> focus;
};

State& S() {
    static State state;
    return state;
}

// One object seen two ways: the component is what Ref holds and what gets compared, the handler is
// what gets called.
struct Handler {
    Component* component = nullptr;
    PointerHandler* handler = nullptr;
    explicit operator bool() const { return handler != nullptr; }
};

// Climbs from the node to the root, so a hit on a child reaches the nearest ancestor that wants
// it; on one node the earlier component wins. A null node gives an empty Handler.
template <class Want>
Handler FindHandler(Node* node, Want&& want) {
    for (Node* n = node; n; n = n->Parent()) {
        for (size_t i = 0; i < n->ComponentCount(); ++i) {
            Component* c = n->ComponentAt(i);
            if (!c->Running()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c); h && want(*h)) return {c, h};
        }
    }
    return {};
}

Handler FirstHandler(Node* node) {
    return FindHandler(node, [](const PointerHandler&) { return true; });
}

PointerHandler* Live(const Ref<Component>& ref) {
    Component* c = ref.Peek();
    return c && c->Running() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// The interface's graphic under a point: the highest by camera depth, canvas sorting and then
// tree order within the canvas.
struct InterfaceOrder {
    float depth;
    SortKey::Step step;
    size_t index;
    bool Above(const InterfaceOrder& o) const {
        if (depth != o.depth) return depth > o.depth;
        if (step != o.step) return step > o.step;
        return index > o.index;
    }
};

// The running root canvases, each with its running graphics in walk order and their places in
// the walk, kept while the tree keeps its shape (Node::TreeVersion).
struct InterfaceGraphic {
    const Node* node;
    Graphic* graphic;
    size_t index;
};
struct InterfaceCanvas {
    Canvas* canvas;
    std::vector<InterfaceGraphic> graphics;
};

// The reference points into a static list and holds until a call with another scene or tree
// version rebuilds it.
const std::vector<InterfaceCanvas>& InterfaceCanvases(const Scene& scene) {
    static const Scene* walked_scene = nullptr;
    static uint64_t walked_version = 0;
    static std::vector<InterfaceCanvas> canvases;
    if (&scene == walked_scene && Node::TreeVersion() == walked_version) return canvases;
    walked_scene = &scene;
    walked_version = Node::TreeVersion();
    canvases.clear();
    // Counts on across canvases instead of starting again, so between canvases equal in depth and
    // sorting step the later one lies on top.
    size_t index = 0;
    for (Canvas* canvas : scene.Root()->GetComponentsInChildren<Canvas>()) {
        // A nested canvas is passed over because the walk from its root canvas covers its nodes;
        // taking it as well would list its graphics twice.
        if (!canvas->Running() || !canvas->IsRoot()) continue;
        InterfaceCanvas& entry = canvases.emplace_back();
        entry.canvas = canvas;
        canvas->GetNode()->Walk(false, [&](const Node& n) {
            ++index;
            for (size_t i = 0; i < n.ComponentCount(); ++i) {
                auto* graphic = Node::As<Graphic>(n.ComponentAt(i));
                if (graphic && graphic->Running()) entry.graphics.push_back({&n, graphic, index});
            }
            return true;
        });
    }
    return canvases;
}

EventSystem::Hit PickInterface(const Scene& scene, glm::vec2 screen) {
    EventSystem::Hit best;
    InterfaceOrder best_order{};
    for (const InterfaceCanvas& entry : InterfaceCanvases(scene)) {
        Camera::Ray ray;
        if (!entry.canvas->PointerRay(screen, &ray)) continue;
        Camera* camera = entry.canvas->WorldCamera();
        // A canvas without a camera counts as depth 0: below one whose camera has depth 1, above
        // one at -1.
        float depth = camera ? camera->Depth() : 0.0f;
        for (const InterfaceGraphic& g : entry.graphics) {
            float distance;
            if (!g.graphic->CatchesRay(ray, &distance)) continue;
            Canvas* sorting = Canvas::SortingCanvasOf(*g.node);
            InterfaceOrder order{depth, sorting->GraphicSortKey().steps[0], g.index};
            // Until something is hit best_order means nothing, hence the test of best.node. Ties
            // keep the earlier find, so of two graphics on one node the first component stays.
            if (best.node && !order.Above(best_order)) continue;
            best = {const_cast<Node*>(g.node), camera, ray.origin + ray.direction * distance, true};
            best_order = order;
        }
    }
    return best;
}

// Goes through the cameras from the end of the list; the order matters, as PickThrough stops at
// the first view with a hit.
std::vector<EventSystem::View> CameraViews(glm::vec2 screen) {
    std::vector<EventSystem::View> views;
    auto cameras = Camera::All();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* camera = *it;
        const glm::vec4 px = camera->PixelRect();
        glm::vec2 lo{px.x, px.y};
        glm::vec2 hi = lo + glm::vec2(px.z, px.w);
        // The far edges are left out, so of two viewports meeting at x = 800 only the right one
        // takes a pointer at 800.
        if (screen.x < lo.x || screen.y < lo.y || screen.x >= hi.x || screen.y >= hi.y) continue;
        views.push_back({camera, camera->ScreenPointToRay(screen), camera->CullingMask()});
    }
    return views;
}

PointerEvent MakeEvent(const Pointer& p, glm::vec2 position, const EventSystem::Hit& hit) {
    PointerEvent e;
    e.pointer_id = p.id;
    e.button = p.button;
    e.position = position;
    // Has to be read before last_position moves on. Press sets that first, so a down event has a
    // zero delta.
    e.delta = position - p.last_position;
    e.press_position = p.press_position;
    e.world_position = hit.world;
    e.camera = hit.camera;
    e.target = hit.node;
    e.dragging = p.dragging;
    return e;
}

void Hover(Pointer& p, glm::vec2 position, const EventSystem::Hit& hit) {
    Handler now = FirstHandler(hit.node);
    // Compares handlers, not nodes: moving between two children of one button sends nothing.
    if (p.hover.Peek() == now.component) return;
    PointerEvent e = MakeEvent(p, position, hit);
    if (PointerHandler* old = Live(p.hover)) old->OnPointerExit(e);
    p.hover.Reset(now.component);
    // Looked up afresh because the exit handler just called may have stopped this component.
    if (PointerHandler* entered = Live(p.hover)) entered->OnPointerEnter(e);
}

void Press(Pointer& p, glm::vec2 position, const EventSystem::Hit& hit) {
    p.press_position = position;
    p.last_position = position;
    p.dragging = false;
    p.drag.Reset();
    p.press_node.Reset(hit.node);
    Handler handler = FirstHandler(hit.node);
    p.press.Reset(handler.component);
    // Focus moves before the down event, so a handler that sets the focus itself has the last
    // word. A press on nothing clears it.
    EventSystem::SetFocus(handler.component);
    if (PointerHandler* h = Live(p.press)) h->OnPointerDown(MakeEvent(p, position, hit));
}

void Move(Pointer& p, glm::vec2 position, const EventSystem::Hit& hit) {
    // Measured from the press, not from the last frame: from (100, 100) to (106, 108) is exactly
    // 10 and starts a drag. If no handler wants drags, dragging stays false, the search repeats on
    // later moves, and the release can still click.
    if (!p.dragging && p.press_node && glm::length(position - p.press_position) >= kDragThreshold) {
        Handler drag = FindHandler(p.press_node.Peek(), [](const PointerHandler& h) { return h.HandlesDrag(); });
        if (drag) {
            // Set before the event is made, so OnBeginDrag already sees dragging as true.
            p.dragging = true;
            p.drag.Reset(drag.component);
            drag.handler->OnBeginDrag(MakeEvent(p, position, hit));
        }
    }
    // Also runs in the frame the drag begins, so OnBeginDrag can be followed at once by the first
    // OnDrag.
    if (p.dragging && position != p.last_position) {
        if (PointerHandler* h = Live(p.drag)) h->OnDrag(MakeEvent(p, position, hit));
    }
    p.last_position = position;
}

void Release(Pointer& p, glm::vec2 position, const EventSystem::Hit& hit) {
    PointerEvent e = MakeEvent(p, position, hit);
    // Up and click come before the end of a drag, so a forwarding button still knows at its
    // release that the press turned into a drag.
    if (PointerHandler* h = Live(p.press)) {
        h->OnPointerUp(e);
        // A click needs the handler under the release to be the one that took the press, and no
        // drag in between; the exact node may differ.
        if (!p.dragging && FirstHandler(hit.node).component == p.press.Peek()) {
            // OnPointerUp may have stopped the component, so it is checked once more.
            if (PointerHandler* still = Live(p.press)) still->OnPointerClick(e);
        }
    }
    if (p.dragging) {
        if (PointerHandler* h = Live(p.drag)) h->OnEndDrag(e);
    }
    p.press.Reset();
    p.press_node.Reset();
    p.drag.Reset();
    p.dragging = false;
}

// Ends a press silently: no up, click or end of drag is sent. Hover is left as it was.
void Forget(Pointer& p) {
    p.press.Reset();
    p.press_node.Reset();
    p.drag.Reset();
    p.dragging = false;
}

// Picks only in frames where the button changes. When it went down and up within one frame, both
// steps run in that order on the same hit, so the click is not lost.
void StepButton(Pointer& p, const Scene& scene, glm::vec2 position) {
    if (!Input::ButtonPressed(p.button) && !Input::ButtonReleased(p.button)) return;
    EventSystem::Hit hit = EventSystem::Pick(scene, position);
    if (Input::ButtonPressed(p.button)) Press(p, position, hit);
    if (Input::ButtonReleased(p.button)) Release(p, position, hit);
}
} // namespace

void EventSystem::Update(Scene& scene) {
    State& s = S();
    const Input::Touch* touch = Input::FindTouch(0);
    // A pinching touch counts as no touch here, and hover then follows Input::PointerPosition.
    if (touch && touch->pinch) touch = nullptr;
    if (!s.enabled) {
        // A press released while input was locked never clicks.
        if (!touch || touch->phase == Input::Phase::Ended) Forget(s.mouse);
        // A button still held keeps its press, so if input is enabled again before the release,
        // the press can end in a click.
        if (!Input::ButtonHeld(1)) Forget(s.right);
        if (!Input::ButtonHeld(2)) Forget(s.middle);
        return;
    }
    glm::vec2 position = touch ? touch->position : Input::PointerPosition();
    Hit hit = Pick(scene, position);
    // Comes before the press, so a handler gets its enter before its down.
    Hover(s.mouse, position, hit);
    if (touch) {
        switch (touch->phase) {
            case Input::Phase::Began: Press(s.mouse, position, hit); break;
            case Input::Phase::Moved:
            case Input::Phase::Stationary: Move(s.mouse, position, hit); break;
            case Input::Phase::Ended:
                // A release that comes with a last move still drags there first.
                Move(s.mouse, position, hit);
                Release(s.mouse, position, hit);
                break;
            case Input::Phase::Canceled: Forget(s.mouse); break;
        }
    }
    StepButton(s.right, scene, Input::PointerPosition());
    StepButton(s.middle, scene, Input::PointerPosition());
}

// Drops all presses, hover and focus without telling any handler, and puts the switches and the
// mask back to their defaults.
void EventSystem::Reset() {
    S() = State{};
}

bool EventSystem::Enabled() {
    return S().enabled;
}

void EventSystem::SetEnabled(bool enabled) {
    S().enabled = enabled;
}

// Hover stays quiet while the handler is unchanged; clearing it here makes the next enabled Update
// send a new enter even to the same component. The exit event carries no target or camera.
void EventSystem::Rehover() {
    Pointer& p = S().mouse;
    PointerEvent e;
    e.pointer_id = p.id;
    e.button = p.button;
    e.position = p.last_position;
    if (PointerHandler* old = Live(p.hover)) old->OnPointerExit(e);
    p.hover.Reset();
}

// When off, picks go straight to the colliders and IsOverInterface answers false.
void EventSystem::SetInterfaceEnabled(bool enabled) {
    S().interface_enabled = enabled;
}

uint32_t EventSystem::WorldMask() {
    return S().world_mask;
}

void EventSystem::SetWorldMask(uint32_t mask) {
    S().world_mask = mask;
}

bool EventSystem::IsOverInterface(int pointer_id) {
    Scene* scene = Scene::Current();
    if (!scene || !S().interface_enabled) return false;
    glm::vec2 position = Input::PointerPosition();
    // Pointer 0 is answered from the pointer position even with no touch down; other ids need a
    // current touch.
    if (pointer_id != 0) {
        const Input::Touch* touch = Input::FindTouch(pointer_id);
        if (!touch) return false;
        position = touch->position;
    }
    return PickInterface(*scene, position).node != nullptr;
}

EventSystem::Hit EventSystem::Pick(const Scene& scene, glm::vec2 screen) {
    return PickThrough(scene, screen, CameraViews(screen));
}

EventSystem::Hit EventSystem::PickThrough(const Scene& scene, glm::vec2 screen, const std::vector<View>& views) {
    if (S().interface_enabled) {
        // A graphic hit hides the whole world behind it, whatever the cameras' depths.
        Hit hit = PickInterface(scene, screen);
        if (hit.node) return hit;
    }
    for (const auto& view : views) {
        // A layer must be in both masks: culling 0110 with world 0011 leaves 0010, layer 1 alone.
        auto hits = RaycastColliders(*scene.Root(), view.ray, view.culling_mask & S().world_mask);
        // The first view with a hit wins, even if a later view has a nearer one.
        if (!hits.empty()) return {hits.front().collider->GetNode(), view.camera, hits.front().point, false};
    }
    return {};
}

Component* EventSystem::Focused() {
    return S().focus.Peek();
}

// Null clears the focus. Neither the old nor the new component is told.
void EventSystem::SetFocus(Component* component) {
    S().focus.Reset(component);
}

} // namespace engine
