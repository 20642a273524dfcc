#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace peaks {

struct CardData;

// Which card of a layout covers which, from the geometry alone: a card covers every card of a
// lower layer that its outline overlaps. Level files store the result as their "Blocks" table;
// the level tool and the level editor both compute it here, so the two never disagree.
struct CardCovers {
    // A card's outline on the table at scale 1, in field units.
    static constexpr float CardWidth = 1.65f;
    static constexpr float CardHeight = 2.5f;
    // Outlines that only touch, or overlap by less than this, do not cover each other.
    static constexpr float MinOverlap = 0.05f;

    struct Footprint {
        glm::vec2 Position{0.0f, 0.0f};
        float Rotation = 0.0f; // degrees
        glm::vec2 Size{1.0f, 1.0f};
        int Layer = 0;
    };

    // A board card's outline and layer as a level file places it.
    static Footprint FootprintOf(const CardData& card);
    // For every card, in the given order, the indexes of the cards it covers, ascending.
    static std::vector<std::vector<int>> Compute(std::span<const Footprint> cards);
    static std::vector<std::vector<int>> Compute(std::span<const CardData> cards);
    // Whether two outlines overlap by at least MinOverlap along every separating direction.
    static bool Overlap(const Footprint& a, const Footprint& b);
};

} // namespace peaks
