/*
 * Walks from a node up through its ancestors and applies the enabled masks found there, once as a
 * world-space box for drawing and once as a point test for pointer rays. Both queries share one
 * walk that stops at the first mask that rules the node out.
 */
#include "engine/canvas/rect_mask.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/input/raycast.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
template <class F>
bool ForEachMask(const Node& node, F&& visit) {
    // A mask clips what is below it, not its own node's graphic.
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        auto* mask = n->GetComponent<RectMask>();
        // A disabled mask is passed over, as is one whose node has no rectangle, so neither
        // narrows the result.
        if (!mask || !mask->Enabled()) continue;
        auto* rect = n->GetComponent<RectTransform>();
        if (rect && !visit(*n, *rect)) return false;
    }
    return true;
}
} // namespace

bool RectMask::ClipAt(const Node& node, glm::vec4* clip) {
    bool any = false;
    glm::vec4 area{0, 0, 0, 0};
    bool open = ForEachMask(node, [&](const Node&, const RectTransform& rect) {
        glm::vec3 corners[4];
        rect.WorldCorners(corners);
        // Takes the smallest axis-aligned box around the corners, so a rotated mask clips to its
        // bounds here, while PassesAt tests the rotated rectangle itself.
        glm::vec4 box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const auto& c : corners) {
            box = {std::min(box.x, c.x), std::min(box.y, c.y), std::max(box.z, c.x), std::max(box.w, c.y)};
        }
        area = any ? glm::vec4(std::max(area.x, box.x), std::max(area.y, box.y), std::min(area.z, box.z),
                               std::min(area.w, box.w))
                   : box;
        any = true;
        // An empty overlap ends the walk: x ranges 0..10 and 20..30 meet as 20..10. The caller
        // then gets false, and the area left in `clip` has no use.
        return area.x < area.z && area.y < area.w;
    });
    if (clip) *clip = any ? area : glm::vec4(0, 0, 0, 0);
    return open;
}

bool RectMask::PassesAt(const Node& node, const Camera::Ray& ray) {
    return ForEachMask(node, [&ray](const Node& mask_node, const RectTransform& rect) {
        glm::vec2 local;
        if (!RayOnNodePlane(mask_node, ray, &local, nullptr)) return false;
        glm::vec4 r = rect.Rect();
        return local.x >= r.x && local.y >= r.y && local.x < r.x + r.z && local.y < r.y + r.w;
    });
}

} // namespace engine
