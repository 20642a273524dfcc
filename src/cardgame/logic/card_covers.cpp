#include "cardgame/logic/card_covers.h"

#include "cardgame/logic/card_data.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace peaks {

namespace {

struct Outline {
    glm::vec2 center;
    std::array<glm::vec2, 2> axes; // unit vectors along the card's width and height
    glm::vec2 half;                // half extents along those axes
};

Outline OutlineOf(const CardCovers::Footprint& card) {
    const float angle = glm::radians(card.Rotation);
    const glm::vec2 along_width{std::cos(angle), std::sin(angle)};
    const glm::vec2 along_height{-along_width.y, along_width.x};
    return {
        card.Position,
        {along_width, along_height},
        {CardCovers::CardWidth * 0.5f * std::abs(card.Size.x), CardCovers::CardHeight * 0.5f * std::abs(card.Size.y)}};
}

// Half the outline's extent when projected on a direction.
float Radius(const Outline& outline, const glm::vec2& axis) {
    return outline.half.x * std::abs(glm::dot(outline.axes[0], axis)) +
           outline.half.y * std::abs(glm::dot(outline.axes[1], axis));
}

} // namespace

bool CardCovers::Overlap(const Footprint& a, const Footprint& b) {
    const Outline oa = OutlineOf(a);
    const Outline ob = OutlineOf(b);
    const glm::vec2 between = ob.center - oa.center;
    // Two convex outlines overlap unless one of their four edge directions separates them; the
    // overlap must also be deep enough along each, so that cards that only touch stay apart.
    for (const Outline* o : {&oa, &ob}) {
        for (const glm::vec2& axis : o->axes) {
            const float depth = Radius(oa, axis) + Radius(ob, axis) - std::abs(glm::dot(between, axis));
            if (depth < MinOverlap) return false;
        }
    }
    return true;
}

CardCovers::Footprint CardCovers::FootprintOf(const CardData& card) {
    return {{card.Position.x, card.Position.y}, card.Rotation, card.Size, card.Layer};
}

std::vector<std::vector<int>> CardCovers::Compute(std::span<const CardData> cards) {
    std::vector<Footprint> footprints;
    footprints.reserve(cards.size());
    for (const CardData& card : cards) footprints.push_back(FootprintOf(card));
    return Compute(footprints);
}

std::vector<std::vector<int>> CardCovers::Compute(std::span<const Footprint> cards) {
    std::vector<std::vector<int>> covers(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        for (size_t j = 0; j < cards.size(); ++j) {
            if (cards[i].Layer > cards[j].Layer && Overlap(cards[i], cards[j])) {
                covers[i].push_back(static_cast<int>(j));
            }
        }
    }
    return covers;
}

} // namespace peaks
