#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/layout_group.h"

namespace engine {

// Lays its children out in cells of one size, filling rows from the upper left. The number of
// columns follows from the width, or is fixed, or follows from a fixed number of rows.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    const glm::vec2& CellSize() const { return cell_size_; }
    void SetCellSize(glm::vec2 size) { cell_size_ = size; }
    const glm::vec2& Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraint_count_; }
    void SetConstraintCount(int count) { constraint_count_ = count < 1 ? 1 : count; }

    void Arrange(RectTransform& self) override;
    glm::vec2 PreferredSize() const override;

private:
    int Columns(int children, float inner_width) const;

    glm::vec2 cell_size_{100, 100};
    glm::vec2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraint_count_ = 2;
    float last_inner_width_ = 0.0f;
};

} // namespace engine
