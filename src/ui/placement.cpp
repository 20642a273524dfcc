/*
 * Reads, writes and animates a node's place through one interface, choosing by whether the node
 * has a RectTransform. SetPlace and PlaceOf mirror each other, and MovePlace runs on both.
 */
#include "ui/placement.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

glm::vec3 PlaceOf(const engine::Node* node) {
    if (auto* rect = node->GetComponent<engine::RectTransform>()) {
        const glm::vec2 a = rect->AnchoredPosition();
        return {a.x, a.y, node->LocalPosition().z};
    }
    return node->LocalPosition();
}

void SetPlace(engine::Node* node, const glm::vec3& place) {
    if (auto* rect = node->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({place.x, place.y});
        // For a view the z of the given place is ignored and the node's own is written back.
        const glm::vec3 p = node->LocalPosition();
        node->SetLocalPosition({place.x, place.y, p.z});
    } else {
        node->SetLocalPosition(place);
    }
}

void SetWorldPlace(engine::Node* node, const glm::vec3& world) {
    engine::Node* parent = node->Parent();
    const glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    auto* rect = node->GetComponent<engine::RectTransform>();
    if (rect && parent && parent->GetComponent<engine::RectTransform>()) {
        // The layout puts the node at its anchors' point plus its anchored position; find the point.
        rect->SetAnchoredPosition({0, 0});
        // With a zero offset the layout yields the bare anchor point. If that is (100, 50) and the
        // target is (130, 20), the anchored position becomes (30, -30).
        rect->Layout();
        const glm::vec3 origin = node->LocalPosition();
        rect->SetAnchoredPosition({local.x - origin.x, local.y - origin.y});
    }
    node->SetLocalPosition(local);
}

Tic* MovePlace(KivTween* tween, engine::Node* node, const glm::vec2& from, const glm::vec2& to, float duration) {
    return tween->FromTo({node,
                          [node](glm::vec2 at) {
                              // z is read at each step, so a change made during the move survives.
                              SetPlace(node, {at.x, at.y, PlaceOf(node).z});
                          }},
                         from, to, duration);
}

} // namespace peaks
