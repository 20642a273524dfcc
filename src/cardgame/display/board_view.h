#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace peaks {

class CardPileView;

// The table's two piles and the place of the current card. Draw-pile cards lie face down and
// fan out to the left, at most fifty of them visibly; discarded cards lie on the hand's place.
class BoardView : public engine::Component {
public:
    static constexpr int VisibleCardsInLibrary = 50;
    static inline const glm::vec3 LibraryXOffset{-0.2f, 0, 0};

    CardPileView* LibraryPile = nullptr;
    CardPileView* DiscardPile = nullptr;
    engine::Node* HandTransform = nullptr;

    // Finds the children "LibraryPile", "DiscardPile" and "HandPosition" and sets the piles up.
    void Construct();
    // Also puts back the piles' empty outlines, which leave with the piles when a level ends.
    void Clear();
    // The outlines that mark where the draw pile and the current card lie.
    std::vector<engine::Node*> Slots() const;

    static glm::vec3 GetOffsetForLibraryCard(int index, int count, const glm::vec3& base_offset);
    static glm::vec3 GetOffsetForDiscardedCard(int index, int count, const glm::vec3& base_offset);
};

} // namespace peaks
