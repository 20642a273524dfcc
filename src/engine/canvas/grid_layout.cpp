/*
 * Places children row by row in equal cells. Arrange stores the inner width first, because
 * PreferredSize has no rectangle to measure and takes flexible columns from that stored value, 0
 * until the first Arrange.
 */
#include "engine/canvas/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"

namespace engine {

int GridLayout::Columns(int children, float inner_width) const {
    switch (constraint_) {
        case Constraint::FixedColumnCount: return constraint_count_;
        // Rounds up: 7 children in 3 rows give 9 / 3 = 3 columns.
        case Constraint::FixedRowCount: return std::max(1, (children + constraint_count_ - 1) / constraint_count_);
        case Constraint::Flexible: break;
    }
    float step = cell_size_.x + spacing_.x;
    if (!(step > 0.0f)) return std::max(1, children);
    // A row has one gap fewer than columns, hence the added spacing: width 320, cells of 100 and
    // gaps of 10 give 330 / 110 = 3.
    float fit = std::floor((inner_width + spacing_.x) / step);
    // Capped before the cast so that a huge quotient stays within int.
    return fit >= 1.0f ? static_cast<int>(std::min(fit, 1e6f)) : 1;
}

glm::vec2 GridLayout::PreferredSize() const {
    int n = static_cast<int>(Children().size());
    // Never more columns than children, so a part-filled single row is measured by the cells it
    // uses.
    int columns = std::max(1, std::min(Columns(n, last_inner_width_), std::max(n, 1)));
    int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    const Padding& p = GetPadding();
    auto extent = [](int count, float cell, float gap) {
        return count == 0 ? 0.0f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
    };
    return {extent(n == 0 ? 0 : columns, cell_size_.x, spacing_.x) + p.left + p.right,
            extent(rows, cell_size_.y, spacing_.y) + p.top + p.bottom};
}

void GridLayout::Arrange(RectTransform& self) {
    const Padding& p = GetPadding();
    last_inner_width_ = self.Size().x - p.left - p.right;
    auto children = Children();
    int n = static_cast<int>(children.size());
    int columns = std::max(1, std::min(Columns(n, last_inner_width_), std::max(n, 1)));
    glm::vec2 used = PreferredSize() - glm::vec2(p.left + p.right, p.top + p.bottom);
    glm::vec2 start = BlockStart(self, used);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, index 4 lands in column 1 of row 1.
        glm::vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        Place(*children[static_cast<size_t>(i)], start + cell * (cell_size_ + spacing_), cell_size_);
    }
}

} // namespace engine
