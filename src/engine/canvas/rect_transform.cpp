/*
 * Stores a rectangle's anchors, pivot, offset and size delta, and turns them into a size and a
 * local position. The setters just record values; Rect, WorldCorners and the hit test read the
 * size last computed, so they lag until Layout runs. Layout reads the parent's computed size, so
 * parents have to be laid out before their children.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/input/raycast.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
const RectTransform* ParentRect(const Node* node) {
    return node && node->Parent() ? node->Parent()->GetComponent<RectTransform>() : nullptr;
}
} // namespace

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    pivot_ = pivot;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchored_position_ = position;
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    size_delta_ = size;
}

glm::vec4 RectTransform::Rect() const {
    return {-pivot_ * size_, size_};
}

glm::vec2 RectTransform::Size() const {
    return size_;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect(GetNode());
    float parent_size = parent ? parent->size_[axis] : 0.0f;
    // The inverse of Layout's size formula: with anchors 0 to 1 in a parent 300 wide, a size of
    // 260 needs a delta of -40. Setting size_ as well makes the new size readable at once, but the
    // node's position waits for Layout.
    size_delta_[axis] = size - (anchor_max_[axis] - anchor_min_[axis]) * parent_size;
    size_[axis] = size;
}

void RectTransform::WorldCorners(glm::vec3 out[4]) const {
    glm::vec4 r = Rect();
    const Node* node = GetNode();
    glm::vec3 local[4] = {{r.x, r.y, 0}, {r.x, r.y + r.w, 0}, {r.x + r.z, r.y + r.w, 0}, {r.x + r.z, r.y, 0}};
    for (int i = 0; i < 4; ++i) out[i] = node ? node->TransformPoint(local[i]) : local[i];
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen, const Camera* camera) const {
    const Node* node = GetNode();
    if (!node) return false;
    glm::vec2 local;
    if (camera) {
        Camera::Ray ray = camera->ScreenPointToRay(screen);
        if (!RayOnNodePlane(*node, ray, &local, nullptr)) return false;
    } else {
        Canvas* canvas = Canvas::RootOf(*node);
        if (!canvas || !canvas->ScreenToNodeLocal(*node, screen, &local)) return false;
    }
    glm::vec4 r = Rect();
    // The lower and left edges count as inside and the upper and right ones do not, so two
    // rectangles sharing an edge never both claim a point on it.
    return local.x >= r.x && local.y >= r.y && local.x < r.x + r.z && local.y < r.y + r.w;
}

void RectTransform::Layout() {
    Node* node = GetNode();
    if (!node) return;
    const RectTransform* parent = ParentRect(node);
    if (!parent) {
        // Without a parent rectangle there is nothing to anchor to, so the node's local position
        // is left as it is.
        size_ = size_delta_;
        return;
    }
    glm::vec2 parent_size = parent->size_;
    glm::vec2 parent_lower_left = -parent->pivot_ * parent_size;
    glm::vec2 span = anchor_max_ - anchor_min_;
    size_ = span * parent_size + size_delta_;
    // The anchored position is measured from the point of the anchors that lines up with the pivot.
    glm::vec2 reference = parent_lower_left + parent_size * (anchor_min_ + span * pivot_);
    glm::vec2 position = reference + anchored_position_;
    const glm::vec3& now = node->LocalPosition();
    if (now.x != position.x || now.y != position.y) node->SetLocalPosition({position, now.z});
}

} // namespace engine
