#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "engine/base/object.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class EditorCardView;
class SolitaireLevelData;
struct CardData;

// The views of the edited level's cards: one per board card, in the order of the level's
// "Cards", and one per draw-pile card, laid out in a row along the bottom of the field that the
// page keys scroll. The i-th board view always wraps the level's i-th board card, whose Index is
// kept equal to i, so that covers and petard pins always name the right card.
class EditorViews {
public:
    // The draw pile's first place on a 16:9 screen; a narrower screen moves the row in so that
    // it keeps the same margin from the left edge (LibraryStart).
    static constexpr glm::vec3 LibStartPos{-8.0f, -4.3f, 0.0f};
    static constexpr glm::vec3 LibOffset{1.0f, 0.0f, -0.01f};
    static glm::vec3 LibraryStart();

    // Views are made under the parent, for the level's cards.
    EditorViews(engine::Node* parent, SolitaireLevelData* level);

    SolitaireLevelData* Level() const { return level_; }
    void SetLevel(SolitaireLevelData* level) { level_ = level; }

    std::vector<EditorCardView*> CardViews;
    std::vector<EditorCardView*> LibViews;
    glm::vec3 Scroll{0.0f};

    // Appends the card to the level's board or draw pile and makes its view.
    EditorCardView* AddCardToBoard(const CardData& data);
    EditorCardView* AddCardToLibrary(const CardData& data);
    // Views for the cards the level already holds, in order.
    void AddViewsForLevel();
    // Destroys the view and takes its card out of the level. A board card's removal renumbers
    // the cards after it; the old Index of every moved card maps to its new one (the removed
    // card to -1).
    std::vector<int32_t> DeleteCard(EditorCardView* view);
    void DeleteCardFromLibrary(EditorCardView* view);
    void UpdateLibraryCardsPositions();
    void ScrollLibrary(bool left);
    void Clear();

    int IndexOf(const EditorCardView* view) const;
    bool IsInLibrary(const EditorCardView* view) const;

private:
    EditorCardView* MakeView(CardData* data, CardType type);
    // The views' data pointers follow the level's lists after they changed.
    void Rebind();

    engine::Ref<engine::Node> parent_;
    SolitaireLevelData* level_;
};

} // namespace peaks
