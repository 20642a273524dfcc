#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Node;
class RectTransform;

// The base of the groups that place their children's rectangles: rows and grids. The canvas
// asks a node's group to arrange its children right after laying the node out, so the children
// then lay out against their new places. Inactive children take no room.
class LayoutGroup : public Component {
public:
    using FamilyRoot = LayoutGroup;
    static constexpr Family kFamily = kLayoutGroupFamily;
    LayoutGroup() : Component(kFamily) {}
    enum class Alignment : uint8_t {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    Alignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment alignment) { alignment_ = alignment; }

    virtual void Arrange(RectTransform& self) = 0;
    // The size the children need, padding included.
    virtual glm::vec2 PreferredSize() const = 0;

protected:
    // The running children that have rectangles, in sibling order.
    std::vector<RectTransform*> Children() const;
    // Where a block of `used` size starts inside `self`, measured right and down from its
    // upper-left corner, by the alignment and padding.
    glm::vec2 BlockStart(const RectTransform& self, glm::vec2 used) const;
    // Pins a child to the upper-left corner and gives it this place and size.
    static void Place(RectTransform& child, glm::vec2 from_upper_left, glm::vec2 size);

private:
    Padding padding_;
    Alignment alignment_ = Alignment::UpperLeft;
};

} // namespace engine
