#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

// Framebuffer pixels [x0, x1) × [y0, y1), from the lower left.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    int64_t Area() const { return Empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
    PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Within(const PixelBox& o) const { return Empty() || (x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1); }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The smallest box that holds both.
PixelBox Union(const PixelBox& a, const PixelBox& b);

// The most parts a run of items is drawn in around what covers it, each a draw call of its own.
constexpr int kMostParts = 16;
using PixelParts = std::array<PixelBox, kMostParts>;

// Joins the first `count` parts, which do not overlap and leave out only covered pixels between
// them, two by two where the box around both costs less than a part of its own (`per_part`, in
// pixels): what the box takes in besides them lies under the cover, which paints it later
// anyway, and it overlaps no other part, so no pixel is painted twice. The join that saves most
// first, until none saves anything; returns how many parts are left, in the first places.
int JoinParts(PixelParts& parts, int count, int64_t per_part);

} // namespace engine
