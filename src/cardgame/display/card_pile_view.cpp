/*
 * Keeps card views in order and turns that order into places on the table. Adding or removing a
 * view changes the list and the view's link to its pile, but moves nothing until an update call
 * runs. An update first renumbers the views, then derives position, rotation, shadow and depth
 * from the new index, either at once or along a tween.
 */
#include "cardgame/display/card_pile_view.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "cardgame/display/card_view.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// Compared with a squared length, so a card within about 0.032 units of its slot counts as in
// place.
constexpr float kInPlaceDistanceSq = 0.001f;
constexpr float kStepDuration = 0.15f;

bool Excepted(std::span<CardView* const> except, const CardView* view) {
    return std::find(except.begin(), except.end(), view) != except.end();
}
} // namespace

void CardPileView::AddCard(CardView* card) {
    // Must come before the new link is set, because RemoveCard nulls Pile. Adding a card to the
    // pile it is already in moves it to the end.
    if (card->Pile) card->Pile->RemoveCard(card);
    card->Pile = this;
    Cards.push_back(card);
}

void CardPileView::RemoveCard(CardView* card) {
    card->Pile = nullptr;
    card->PileIndex = -1;
    auto found = std::find(Cards.begin(), Cards.end(), card);
    if (found != Cards.end()) Cards.erase(found);
}

void CardPileView::Clear() {
    Cards.clear();
}

void CardPileView::UpdateIndexes() {
    int count = Count();
    for (int i = 0; i < count; ++i) {
        CardView* view = Cards[static_cast<size_t>(i)];
        view->PileIndex = CustomIndexesFunc ? CustomIndexesFunc(view, count) : i;
    }
}

glm::vec3 CardPileView::CalculateCardPosition(int index) const {
    glm::vec3 position = GetNode()->LocalPosition();
    if (CustomOffsetFunc) position += CustomOffsetFunc(index, Count(), glm::vec3(0));
    return position;
}

void CardPileView::UpdatePositions(std::span<CardView* const> except) {
    UpdateIndexes();
    // The list may change under a view's own update; walk a copy.
    std::vector<CardView*> cards = Cards;
    for (CardView* view : cards) {
        // A skipped view has still been given its new index.
        if (Excepted(except, view)) continue;
        view->GetNode()->SetLocalPosition(CalculateCardPosition(view->PileIndex));
        view->GetNode()->SetWorldRotation(DefaultRotation);
        view->UpdateShadow();
        // The draw and discard depths are computed from PileIndex, so the renumbering has to come
        // first.
        view->MoveToOwnDepth();
    }
}

void CardPileView::UpdatePositionsExceptAnimated() {
    std::vector<CardView*> animated;
    for (CardView* view : Cards) {
        if (view->IsPlayingEffect) animated.push_back(view);
    }
    UpdatePositions(animated);
}

void CardPileView::UpdatePositionsAnimated(KivTween* tween, std::span<CardView* const> except) {
    UpdateIndexes();
    std::vector<CardView*> cards = Cards;
    for (CardView* view : cards) {
        if (Excepted(except, view)) continue;
        engine::Node* node = view->GetNode();
        node->SetWorldRotation(DefaultRotation);
        view->UpdateShadow();
        view->MoveToOwnDepth();
        glm::vec3 target = CalculateCardPosition(view->PileIndex);
        glm::vec3 from = node->LocalPosition();
        glm::vec3 delta = from - target;
        if (glm::dot(delta, delta) < kInPlaceDistanceSq) continue;
        // The card steps over the neighbouring slot on its way.
        glm::vec3 over = CalculateCardPosition(view->PileIndex + 1);
        // The two legs run back to back, 0 to 0.15 s and 0.15 to 0.3 s.
        tween->MoveFromTo3(node, from, over, kStepDuration)->SetEase(EaseType::SineIn);
        tween->MoveFromTo3(node, over, target, kStepDuration)->SetEase(EaseType::SineIn)->SetDelay(kStepDuration);
    }
}

} // namespace peaks
