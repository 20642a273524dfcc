#include "engine/canvas/canvas.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/canvas/aspect_fitter.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/raycast.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// A straight pointer ray starts this far in front of a camera-less canvas.
constexpr float kStraightRayBack = 1.0f;

float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

// The screen rectangle a screen-space canvas covers: its camera's viewport, or the whole screen.
glm::vec4 ScreenArea(const Camera* camera) {
    glm::vec2 screen = Camera::ScreenSize();
    glm::vec4 vp = camera ? camera->ViewportRect() : glm::vec4(0, 0, 1, 1);
    return {vp.x * screen.x, vp.y * screen.y, vp.z * screen.x, vp.w * screen.y};
}
} // namespace

Camera* Canvas::WorldCamera() const {
    return camera_.Peek();
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_.Reset(camera);
}

glm::vec2 Canvas::Size() const {
    return size_;
}

bool Canvas::IsRoot() const {
    const Node* node = GetNode();
    for (const Node* n = node ? node->Parent() : nullptr; n; n = n->Parent()) {
        if (auto* canvas = n->GetComponent<Canvas>(); canvas && canvas->Enabled()) return false;
    }
    return true;
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* root = nullptr;
    for (const Node* n = &node; n; n = n->Parent()) {
        if (auto* canvas = n->GetComponent<Canvas>(); canvas && canvas->Enabled()) root = canvas;
    }
    return root;
}

Canvas* Canvas::SortingCanvasOf(const Node& node) {
    Canvas* found = nullptr;
    for (const Node* n = &node; n; n = n->Parent()) {
        auto* canvas = n->GetComponent<Canvas>();
        if (!canvas || !canvas->Enabled()) continue;
        found = canvas;
        if (canvas->override_sorting_) return canvas;
    }
    return found;
}

SortKey Canvas::GraphicSortKey() const {
    SortKey key;
    key.depth = 1;
    key.steps[0] = {SortingLayers::ValueOf(sorting_layer_), sorting_order_};
    return key;
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
    if (mode_ == Mode::ScreenSpaceCamera) {
        glm::vec4 area = ScreenArea(WorldCamera());
        glm::vec2 t{SafeDivide(screen.x - area.x, area.z), SafeDivide(screen.y - area.y, area.w)};
        return (t - 0.5f) * size_;
    }
    glm::vec2 local{0, 0};
    if (GetNode()) ScreenToNodeLocal(*GetNode(), screen, &local);
    return local;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 local) const {
    if (mode_ == Mode::ScreenSpaceCamera) {
        glm::vec4 area = ScreenArea(WorldCamera());
        glm::vec2 t{SafeDivide(local.x, size_.x) + 0.5f, SafeDivide(local.y, size_.y) + 0.5f};
        return glm::vec2(area.x, area.y) + t * glm::vec2(area.z, area.w);
    }
    Camera* camera = WorldCamera();
    if (!camera || !GetNode()) return local;
    return glm::vec2(camera->WorldToScreenPoint(GetNode()->TransformPoint({local, 0})));
}

bool Canvas::PointerRay(glm::vec2 screen, Camera::Ray* ray) const {
    const Node* node = GetNode();
    if (!node) return false;
    if (Camera* camera = WorldCamera()) {
        *ray = camera->ScreenPointToRay(screen);
        return true;
    }
    if (mode_ == Mode::WorldSpace) return false;
    glm::vec3 forward = glm::normalize(node->TransformDirection({0, 0, 1}));
    glm::vec3 on_plane = node->TransformPoint({ScreenToCanvas(screen), 0});
    *ray = {on_plane - forward * kStraightRayBack, forward};
    return true;
}

bool Canvas::ScreenToNodeLocal(const Node& node, glm::vec2 screen, glm::vec2* local) const {
    Camera::Ray ray;
    return PointerRay(screen, &ray) && RayOnNodePlane(node, ray, local, nullptr);
}

void Canvas::FitToScreen() {
    Node* node = GetNode();
    auto* rect = node->GetComponent<RectTransform>();
    if (mode_ == Mode::WorldSpace) {
        scale_factor_ = 1.0f;
        if (rect) {
            rect->Layout();
            size_ = rect->Size();
        }
        return;
    }
    // Expanding: the reference area fits whole, the screen's longer side gets the extra room.
    glm::vec4 area = ScreenArea(WorldCamera());
    glm::vec2 reference = reference_;
    if (turns_with_screen_ && (area.z < area.w) != (reference.x < reference.y)) reference = {reference.y, reference.x};
    float factor = std::min(SafeDivide(area.z, reference.x), SafeDivide(area.w, reference.y));
    if (!(factor > 0.0f)) factor = 1.0f;
    scale_factor_ = factor;
    size_ = area.z > 0.0f && area.w > 0.0f ? glm::vec2(area.z, area.w) / factor : reference;
    if (rect) {
        rect->size_ = size_;
        rect->size_delta_ = size_;
        rect->pivot_ = {0.5f, 0.5f};
    }

    Camera* camera = WorldCamera();
    if (!camera) return;
    const Node* eye = camera->GetNode();
    if (!eye) return;
    // The plane stands at plane distance in front of the camera and fills its view there.
    float distance = plane_distance_;
    float visible_height = camera->Orthographic()
                               ? 2.0f * camera->OrthographicSize()
                               : 2.0f * distance * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
    float scale = SafeDivide(visible_height, size_.y);
    glm::vec3 position = eye->TransformPoint({0, 0, 0}) + glm::normalize(eye->TransformDirection({0, 0, 1})) * distance;
    const Node* parent = node->Parent();
    glm::vec3 local_position = parent ? parent->InverseTransformPoint(position) : position;
    glm::quat local_rotation =
        parent ? glm::inverse(parent->WorldRotation()) * eye->WorldRotation() : eye->WorldRotation();
    glm::vec3 parent_scale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    glm::vec3 local_scale{SafeDivide(scale, parent_scale.x), SafeDivide(scale, parent_scale.y),
                          SafeDivide(scale, parent_scale.z)};
    if (node->LocalPosition() != local_position) node->SetLocalPosition(local_position);
    if (node->LocalRotation() != local_rotation) node->SetLocalRotation(local_rotation);
    if (node->LocalScale() != local_scale) node->SetLocalScale(local_scale);
}

void Canvas::Layout() {
    Node* node = GetNode();
    if (!node || !IsRoot()) return;
    FitToScreen();
    // Parents before children: a node's rectangle follows its parent's, its fitter adjusts it, and
    // its layout group then places its children before they are visited.
    // The root's own rectangle was sized by the fit; a root without one (a world-space canvas
    // that only gathers others) leaves each child rectangle to stand where it was put.
    node->Walk(false, [this, node](const Node& n) {
        auto* rect = n.GetComponent<RectTransform>();
        if (!rect) return true;
        if (&n != node) {
            rect->Layout();
            if (auto* fitter = n.GetComponent<AspectFitter>(); fitter && fitter->Enabled() && fitter->Fit(*rect)) {
                rect->Layout();
            }
            // A nested canvas is as large as its rectangle and shares its root's scale.
            if (auto* nested = n.GetComponent<Canvas>()) {
                nested->size_ = rect->Size();
                nested->scale_factor_ = scale_factor_;
            }
        }
        if (auto* group = n.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(*rect);
        return true;
    });
}

void Canvas::Update(float) {
    // Input between frames sees the layout that was drawn, but game code that moves rectangles
    // during the frame should see where they land; the collector lays out again before drawing.
    Layout();
}

} // namespace engine
