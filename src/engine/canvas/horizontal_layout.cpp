#include "engine/canvas/horizontal_layout.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"

namespace engine {

namespace {
// A child's size before it is laid out again: fixed anchors keep the size delta.
glm::vec2 ChildSize(const RectTransform& child) {
    return child.AnchorMin() == child.AnchorMax() ? child.SizeDelta() : child.Size();
}
} // namespace

glm::vec2 HorizontalLayout::PreferredSize() const {
    glm::vec2 used{0, 0};
    auto children = Children();
    for (auto* child : children) {
        glm::vec2 size = ChildSize(*child);
        used.x += size.x;
        used.y = std::max(used.y, size.y);
    }
    if (!children.empty()) used.x += spacing_ * static_cast<float>(children.size() - 1);
    const Padding& p = GetPadding();
    return used + glm::vec2(p.left + p.right, p.top + p.bottom);
}

void HorizontalLayout::Arrange(RectTransform& self) {
    const Padding& p = GetPadding();
    glm::vec2 used = PreferredSize() - glm::vec2(p.left + p.right, p.top + p.bottom);
    glm::vec2 start = BlockStart(self, used);
    int row = static_cast<int>(ChildAlignment()) / 3;
    float x = start.x;
    for (auto* child : Children()) {
        glm::vec2 size = ChildSize(*child);
        // Each child is aligned on its own within the row's height.
        float y = start.y + (used.y - size.y) * 0.5f * static_cast<float>(row);
        Place(*child, {x, y}, size);
        x += size.x + spacing_;
    }
}

} // namespace engine
