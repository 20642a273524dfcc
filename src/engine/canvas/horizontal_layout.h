#pragma once

#include "engine/canvas/layout_group.h"

namespace engine {

// Lays its children out in a row from left to right, each at its own size, with spacing between
// them; the row as a whole sits in the rectangle by the child alignment.
class HorizontalLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

    void Arrange(RectTransform& self) override;
    glm::vec2 PreferredSize() const override;

private:
    float spacing_ = 0.0f;
};

} // namespace engine
