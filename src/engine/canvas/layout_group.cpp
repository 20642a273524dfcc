/*
 * Shared steps for groups that place children: gather the active ones with rectangles, find where
 * their block starts, then pin them by offsets measured right and down from the upper-left corner.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    const Node* node = GetNode();
    if (!node) return children;
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->Child(i);
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

glm::vec2 LayoutGroup::BlockStart(const RectTransform& self, glm::vec2 used) const {
    glm::vec2 inner = self.Size() - glm::vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
    glm::vec2 free = inner - used;
    // MiddleRight is 5, giving column 2 and row 1: all the free width goes left of the block and
    // half the free height above it. When `used` exceeds the inner size, free is negative and the
    // block overhangs.
    int column = static_cast<int>(alignment_) % 3;
    int row = static_cast<int>(alignment_) / 3;
    return {padding_.left + free.x * 0.5f * static_cast<float>(column),
            padding_.top + free.y * 0.5f * static_cast<float>(row)};
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 from_upper_left, glm::vec2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    glm::vec2 pivot = child.Pivot();
    // Anchored y grows upward, hence the minus: a 100x40 child at (10, 20) with a centred pivot
    // gets (60, -40).
    child.SetAnchoredPosition({from_upper_left.x + pivot.x * size.x, -(from_upper_left.y + (1.0f - pivot.y) * size.y)});
}

} // namespace engine
