/*
 * Keeps the editor's card views in step with the level's two card lists as cards are added,
 * deleted and loaded. The views hold raw pointers into the level's vectors, so each method that
 * grows or shrinks a list calls Rebind before it goes on. Both sides of a pair are changed at the
 * same position, because Rebind matches view and card by position alone. Changes to the draw pile
 * end by laying the row out again.
 */
#include "devtools/editor/editor_views.h"

#include <algorithm>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "devtools/editor/editor_card_view.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace peaks {

EditorViews::EditorViews(engine::Node* parent, SolitaireLevelData* level) : parent_(parent), level_(level) {}

EditorCardView* EditorViews::MakeView(CardData* data, CardType type) {
    EditorCardView* view = EditorRes::Instantiate(type, parent_.Peek());
    view->Views = this;
    view->Bind(data);
    return view;
}

// The push may move the whole vector, so the older views are rebound first; the list is then one
// longer than CardViews, and MakeView binds the last card.
EditorCardView* EditorViews::AddCardToBoard(const CardData& data) {
    level_->Cards.push_back(data);
    level_->Cards.back().Index = static_cast<int32_t>(level_->Cards.size() - 1);
    Rebind();
    EditorCardView* view = MakeView(&level_->Cards.back(), data.Type);
    CardViews.push_back(view);
    return view;
}

EditorCardView* EditorViews::AddCardToLibrary(const CardData& data) {
    level_->Library.push_back(data);
    Rebind();
    EditorCardView* view = MakeView(&level_->Library.back(), data.Type);
    LibViews.push_back(view);
    UpdateLibraryCardsPositions();
    return view;
}

// Appends to the view lists without emptying them, so views of an earlier level must be removed
// with Clear first.
void EditorViews::AddViewsForLevel() {
    for (size_t i = 0; i < level_->Cards.size(); ++i) {
        level_->Cards[i].Index = static_cast<int32_t>(i);
        CardViews.push_back(MakeView(&level_->Cards[i], level_->Cards[i].Type));
    }
    for (CardData& card : level_->Library) LibViews.push_back(MakeView(&card, card.Type));
    UpdateLibraryCardsPositions();
}

// An unknown view gives an empty map and changes nothing. Deleting card 1 of four returns {0, -1,
// 1, 2}.
std::vector<int32_t> EditorViews::DeleteCard(EditorCardView* view) {
    std::vector<int32_t> old_to_new;
    const int index = IndexOf(view);
    if (index < 0) return old_to_new;
    for (int i = 0; i < static_cast<int>(CardViews.size()); ++i)
        old_to_new.push_back(i < index ? i : i == index ? -1 : i - 1);
    view->Kill();
    CardViews.erase(CardViews.begin() + index);
    level_->Cards.erase(level_->Cards.begin() + index);
    Rebind();
    return old_to_new;
}

void EditorViews::DeleteCardFromLibrary(EditorCardView* view) {
    auto found = std::find(LibViews.begin(), LibViews.end(), view);
    if (found == LibViews.end()) return;
    // Kept as a number because the same position is needed in the level's list after the iterator
    // is gone.
    const auto index = found - LibViews.begin();
    view->Kill();
    LibViews.erase(found);
    level_->Library.erase(level_->Library.begin() + index);
    Rebind();
    UpdateLibraryCardsPositions();
}

glm::vec3 EditorViews::LibraryStart() {
    // The editor's camera frames the reference height, so the field's visible half width is that
    // height's half times the screen's aspect.
    constexpr float kReferenceHalfWidth = 9.6f;
    const glm::vec2 screen = engine::Camera::ScreenSize();
    if (!(screen.x > 0.0f && screen.y > 0.0f)) return LibStartPos;
    const float half_width = engine::Camera::kDefaultOrthographicSize * screen.x / screen.y;
    glm::vec3 start = LibStartPos;
    // With a half width of 7.2 the row starts at -8 + 9.6 - 7.2 = -5.6, still 1.6 from the edge; a
    // wider screen keeps -8.
    start.x = std::max(LibStartPos.x, LibStartPos.x + kReferenceHalfWidth - half_width);
    return start;
}

void EditorViews::UpdateLibraryCardsPositions() {
    const glm::vec3 start = LibraryStart();
    for (size_t i = 0; i < LibViews.size(); ++i) {
        const glm::vec3 place = Scroll + start + static_cast<float>(i) * LibOffset;
        engine::Node* node = LibViews[i]->GetNode();
        node->SetLocalPosition(place);
    }
}

void EditorViews::ScrollLibrary(bool left) {
    Scroll.x += left ? -LibOffset.x : LibOffset.x;
    // With five cards the scroll stays between -5 and 0; an empty pile pins it at 0.
    Scroll.x = std::clamp(Scroll.x, -LibOffset.x * static_cast<float>(LibViews.size()), 0.0f);
    UpdateLibraryCardsPositions();
}

// Removes only the views; the level's cards stay.
void EditorViews::Clear() {
    Scroll = glm::vec3(0.0f);
    for (EditorCardView* view : CardViews) view->Kill();
    for (EditorCardView* view : LibViews) view->Kill();
    CardViews.clear();
    LibViews.clear();
}

int EditorViews::IndexOf(const EditorCardView* view) const {
    auto found = std::find(CardViews.begin(), CardViews.end(), view);
    return found == CardViews.end() ? -1 : static_cast<int>(found - CardViews.begin());
}

bool EditorViews::IsInLibrary(const EditorCardView* view) const {
    return std::find(LibViews.begin(), LibViews.end(), view) != LibViews.end();
}

// Stops at the shorter list, since a card just added has no view yet.
void EditorViews::Rebind() {
    for (size_t i = 0; i < CardViews.size() && i < level_->Cards.size(); ++i) {
        CardViews[i]->Data = &level_->Cards[i];
        level_->Cards[i].Index = static_cast<int32_t>(i);
    }
    for (size_t i = 0; i < LibViews.size() && i < level_->Library.size(); ++i) LibViews[i]->Data = &level_->Library[i];
}

} // namespace peaks
