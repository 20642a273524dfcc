/*
 * Merges pixel boxes greedily, rescanning all pairs after each join because a joined box changes
 * what the others can save.
 */
#include "engine/render/pixel_box.h"

namespace engine {

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    // An empty box may still carry coordinates, which would stretch the result.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

int JoinParts(PixelParts& parts, int count, int64_t per_part) {
    for (;;) {
        int best_a = -1, best_b = -1;
        int64_t best_saving = 0;
        PixelBox best_box;
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b) {
                const PixelBox box = Union(parts[a], parts[b]);
                // Two 10 × 10 parts with 2 columns between them need a 22 × 10 box: with per_part
                // 50 the saving is 100 + 100 + 50 - 220 = 30.
                const int64_t saving = parts[a].Area() + parts[b].Area() + per_part - box.Area();
                if (saving <= best_saving) continue;
                bool overlaps = false;
                for (int o = 0; o < count && !overlaps; ++o) {
                    overlaps = o != a && o != b && !box.Intersect(parts[o]).Empty();
                }
                if (overlaps) continue;
                best_a = a;
                best_b = b;
                best_saving = saving;
                best_box = box;
            }
        }
        if (best_a < 0) return count;
        parts[best_a] = best_box;
        // The last part fills the gap; best_b is above best_a, so the joined box is not
        // overwritten.
        parts[best_b] = parts[--count];
    }
}

} // namespace engine
