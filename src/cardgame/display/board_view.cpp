/*
 * Lays out the draw and discard piles by handing each CardPileView static functions that turn a
 * card's index into an offset. Construct must run first, because it finds the child nodes and
 * installs those functions. A missing child leaves its pointer null, and Clear and Slots skip what
 * is absent.
 */
#include "cardgame/display/board_view.h"

#include <algorithm>

#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {
constexpr int kVisibleDiscards = 2;
constexpr float kLibraryTurn = 180.0f; // draw-pile cards lie face down
} // namespace

void BoardView::Construct() {
    engine::Node* node = GetNode();
    engine::Node* library = node->Find("LibraryPile");
    engine::Node* discard = node->Find("DiscardPile");
    HandTransform = node->Find("HandPosition");
    LibraryPile = library ? library->GetComponent<CardPileView>() : nullptr;
    if (library && !LibraryPile) LibraryPile = library->AddComponent<CardPileView>();
    DiscardPile = discard ? discard->GetComponent<CardPileView>() : nullptr;
    if (discard && !DiscardPile) DiscardPile = discard->AddComponent<CardPileView>();
    if (LibraryPile) {
        LibraryPile->CustomOffsetFunc = &BoardView::GetOffsetForLibraryCard;
        glm::vec3 up = library->WorldRotation() * glm::vec3(0, 1, 0);
        LibraryPile->DefaultRotation = table_math::AngleAxis(kLibraryTurn, up);
        // Reverses the order: in a pile of 10, LibraryIndex 10 gets pile index 0 and LibraryIndex
        // 1 gets 9.
        LibraryPile->CustomIndexesFunc = [](const CardView* view, int count) {
            return count - view->GetCard()->LibraryIndex;
        };
    }
    if (DiscardPile) DiscardPile->CustomOffsetFunc = &BoardView::GetOffsetForDiscardedCard;
}

void BoardView::Clear() {
    if (LibraryPile) LibraryPile->Clear();
    if (DiscardPile) DiscardPile->Clear();
    for (engine::Node* slot : Slots()) slot->SetLocalPosition(glm::vec3(0.0f));
}

std::vector<engine::Node*> BoardView::Slots() const {
    std::vector<engine::Node*> slots;
    for (const char* path : {"LibraryPile/Slot", "HandPosition/Slot"})
        if (engine::Node* slot = GetNode()->Find(path)) slots.push_back(slot);
    return slots;
}

// The base offset keeps growing while the sideways fan stops at 50: card 60 lies 60 base steps
// along but only 10 units left.
glm::vec3 BoardView::GetOffsetForLibraryCard(int index, int, const glm::vec3& base_offset) {
    return base_offset * static_cast<float>(index) +
           LibraryXOffset * static_cast<float>(std::clamp(index, 0, VisibleCardsInLibrary));
}

// Of 5 cards, index 4 gets one base step and indexes 0 to 3 share two, so the pile stops growing.
glm::vec3 BoardView::GetOffsetForDiscardedCard(int index, int count, const glm::vec3& base_offset) {
    return base_offset * static_cast<float>(std::clamp(count - index, 0, kVisibleDiscards));
}

} // namespace peaks
