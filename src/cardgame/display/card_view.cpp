/*
 * Draws one logic card and passes clicks on it to listeners. Construct finds the sprites, sorting
 * group and click area among the scene nodes, and most later calls tolerate parts that are
 * missing. UpdateView then reads the logic card to choose pictures, shadow and input. Placement is
 * separate: effects and piles set the transform, and the depth is worked out from the card's state
 * and its index in the pile. Clear returns the view to a neutral state and takes it out of its
 * pile.
 */
#include "cardgame/display/card_view.h"

#include <stdexcept>

#include "cardgame/display/audio_helper.h"
#include "cardgame/display/board_view.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "engine/input/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {
constexpr int kRankIndexBase = 2; // Two is the first rank picture

engine::SpriteRenderer* SpriteAt(engine::Node* root, const char* name) {
    engine::Node* node = root->Find(name);
    return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}
} // namespace

engine::SpritePtr CardSpriteSet::GetRankSprite(CardRank rank) const {
    // These two ranks have no picture. They must be caught before the range check, which would
    // throw for a value outside the list.
    if (rank == CardRank::Default || rank == CardRank::Unknown) return nullptr;
    // A rank of value 2 takes picture 0 and one of value 14 takes picture 12. The signed 64-bit
    // type keeps a value below 2 negative, so the check below catches it.
    int64_t index = static_cast<int64_t>(rank) - kRankIndexBase;
    if (index < 0 || index >= static_cast<int64_t>(RankSprites.size())) {
        throw std::out_of_range("Unknown card rank (Parameter 'rank')");
    }
    return RankSprites[static_cast<size_t>(index)];
}

const CardSpriteSet& CardSpriteSetsContainer::GetSpriteSet(CardSuit suit) const {
    switch (suit) {
        // A card whose suit is not known borrows the hearts set, so it can be drawn without
        // throwing.
        case CardSuit::Unknown:
        case CardSuit::Hearts: return Hearts;
        case CardSuit::Diamonds: return Diamonds;
        case CardSuit::Clubs: return Clubs;
        case CardSuit::Spades: return Spades;
    }
    throw std::out_of_range("suit");
}

void CardInteractiveObject::UpdateView() {
    InteractiveObject::UpdateView();
    // The collider follows the disabled flag, so a disabled object stops receiving hits too.
    if (Collider) Collider->SetEnabled(!Disabled());
}

void CardView::SetCard(Card* card) {
    card_ = card;
    // Setting a null card keeps the type of the last one.
    if (card) card_type_ = card->Type;
}

void CardView::OnCardChange() {
    if (card_) card_type_ = card_->Type;
}

void CardView::Construct() {
    View::Construct();
    engine::Node* node = GetNode();
    SpriteSets = node->GetComponent<CardSpriteSetsContainer>();
    CardFace = node->GetComponent<engine::SpriteRenderer>();
    CardRankSprite = SpriteAt(node, "CardRank");
    CardSuitSprite = SpriteAt(node, "CardSuit");
    CardBack = SpriteAt(node, "CardBack");
    Shadow = SpriteAt(node, "CardShadow");
    BackShadow = SpriteAt(node, "CardShadowBack");
    SortingGroup = node->GetComponent<engine::SortingGroup>();
    // Depth and layer changes go through this group, so one is added when the node has none.
    if (!SortingGroup) SortingGroup = node->AddComponent<engine::SortingGroup>();
    Trail = node->Find("Trail");
    if (engine::Node* area = node->Find("InteractiveObject")) {
        Interactive = area->GetComponent<CardInteractiveObject>();
        if (Interactive && !Interactive->Collider) Interactive->Collider = area->GetComponent<engine::Collider2D>();
        // Read once from the node's initial state. A click area that starts inactive, or is
        // missing, marks the view as never clickable, and EnableInput respects that later.
        InputDisabled = !area->ActiveSelf();
    } else {
        InputDisabled = true;
    }
    if (Interactive) {
        Interactive->SetDisabled(InputDisabled);
        // The view listens to its click area from here on. Clear drops the listeners of the card's
        // own click event but leaves this link alone.
        if (!InputDisabled) Interactive->OnClickListeners.Add(this, &CardView::OnClick);
    }
    if (CardFace) StartColor = CardFace->GetColor();
}

void CardView::Clear() {
    View::Clear();
    // Runs before the reset of the rest, and also tells the listeners for enabled input.
    EnableInput();
    OnCardClickListeners.Clear();
    engine::Node* node = GetNode();
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    node->SetLocalScale(glm::vec3(1));
    PileIndex = -1;
    MoveToDepth(0);
    MoveToSortingLayer(FieldViews::DefaultLayer);
    // RemoveCard nulls Pile and sets PileIndex to -1, so a reused view does not stay in the old
    // pile's list.
    if (Pile) Pile->RemoveCard(this);
    HideTrail();
    SetTransparency(1);
    IsPlayingEffect = false;
}

void CardView::UpdateView() {
    View::UpdateView();
    UpdateInput();
    // The set has to be chosen before the rank and suit pictures, which are taken from it.
    SelectCurrentSpriteSet();
    UpdateRankSprite();
    UpdateSuitSprite();
    UpdateShadow();
}

void CardView::SelectCurrentSpriteSet() {
    // Null when there is no card, so the later checks of CurrentSpriteSet also protect the reads
    // of card_.
    CurrentSpriteSet = SpriteSets && card_ ? &SpriteSets->GetSpriteSet(card_->Suit) : nullptr;
}

void CardView::UpdateRankSprite() {
    if (CardRankSprite && CurrentSpriteSet) CardRankSprite->SetSprite(CurrentSpriteSet->GetRankSprite(card_->Rank));
}

void CardView::UpdateSuitSprite() {
    if (CardSuitSprite && CurrentSpriteSet) CardSuitSprite->SetSprite(CurrentSpriteSet->Suit);
}

engine::SpritePtr CardView::GetCurrentRankSprite() const {
    return CardRankSprite ? CardRankSprite->GetSprite() : nullptr;
}

engine::SpritePtr CardView::GetCurrentSuitSprite() const {
    return CardSuitSprite ? CardSuitSprite->GetSprite() : nullptr;
}

void CardView::UpdateShadow() {
    // A shadow belongs to cards lying on the board; in a pile, in the hand or without a card it is
    // hidden.
    if (card_ && card_->State == CardState::OnBoard) {
        ShowShadow();
    } else {
        HideShadow();
    }
}

void CardView::ShowShadow() {
    if (Shadow) Shadow->GetNode()->SetActive(true);
    if (BackShadow) BackShadow->GetNode()->SetActive(true);
}

void CardView::HideShadow() {
    if (Shadow) Shadow->GetNode()->SetActive(false);
    if (BackShadow) BackShadow->GetNode()->SetActive(false);
}

void CardView::ShowTrail() {
    if (Trail) Trail->SetActive(true);
}

void CardView::HideTrail() {
    if (Trail) Trail->SetActive(false);
}

void CardView::SetSpriteAlpha(engine::SpriteRenderer* sprite, float a) {
    if (!sprite) return;
    engine::Color color = sprite->GetColor();
    color.a = a;
    sprite->SetColor(color);
}

void CardView::SetTransparency(float a) {
    // Missing sprites are null here and are skipped by SetSpriteAlpha. SetAlpha below changes the
    // face alone.
    for (engine::SpriteRenderer* sprite : {CardFace, CardRankSprite, CardSuitSprite, CardBack, Shadow, BackShadow}) {
        SetSpriteAlpha(sprite, a);
    }
}

void CardView::SetAlpha(float value) {
    SetSpriteAlpha(CardFace, value);
}

void CardView::SetPositionOnBoard() {
    GetNode()->SetLocalPosition(card_->StartingPosition);
    // The new rotation is computed from the node's current one, so whatever turned the node before
    // this call affects the result.
    GetNode()->SetWorldRotation(GetOnBoardRotation(card_->IsOpen()));
    MoveToDepth(card_->Layer);
}

glm::quat CardView::GetOnBoardRotation(bool is_open) const {
    engine::Node* node = GetNode();
    glm::quat world = node->WorldRotation();
    float yaw = node->WorldEuler().y;
    // For a node with no turn yet and a StartingRotation of 10, an open card gets a tilt of 10
    // degrees and a yaw of 0, and a closed one the same tilt followed by a yaw of -180, which
    // shows its back.
    if (!is_open) yaw -= 180.0f;
    glm::vec3 forward = world * glm::vec3(0, 0, 1);
    glm::vec3 up = world * glm::vec3(0, 1, 0);
    // Tilted by the level's rotation about its own forward axis, then turned about its up axis.
    return table_math::AngleAxis(yaw, up) * table_math::AngleAxis(card_->StartingRotation, forward);
}

void CardView::SetSize() {
    GetNode()->SetLocalScale({card_->StartingSize.x, card_->StartingSize.y, 1.0f});
}

void CardView::SetPositionInHand() {
    FieldView* field_view = GetFieldView();
    // Without a board view or hand node the card stays where it is, but its rotation is still
    // reset.
    if (field_view && field_view->GetBoardView() && field_view->GetBoardView()->HandTransform) {
        GetNode()->SetLocalPosition(field_view->GetBoardView()->HandTransform->LocalPosition());
    }
    GetNode()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

glm::vec3 CardView::GetPositionInPile() const {
    // Outside a pile the answer is the view's present position, so callers need no check of their
    // own.
    return Pile ? Pile->CalculateCardPosition(PileIndex) : GetNode()->LocalPosition();
}

void CardView::MoveToDepth(int depth) {
    if (SortingGroup) SortingGroup->SetSortingOrder(depth);
}

int CardView::GetDepth() const {
    return SortingGroup ? SortingGroup->SortingOrder() : 0;
}

void CardView::MoveToSortingLayer(int layer_id) {
    if (!SortingGroup) return;
    // An id other than InterfaceLayer falls back to the default layer.
    SortingGroup->SetSortingLayer(layer_id == FieldViews::InterfaceLayer ? FieldViews::InterfaceLayerName
                                                                         : FieldViews::DefaultLayerName);
}

void CardView::MoveToOwnDepth() {
    // A view without a card is treated as an unknown state and gets depth 0.
    switch (card_ ? card_->State : CardState::Unknown) {
        case CardState::InLibrary: MoveToLibraryDepth(); break;
        case CardState::OnBoard: MoveToBoardDepth(); break;
        case CardState::InHand: MoveToHandDepth(); break;
        case CardState::Discarded: MoveToDiscardDepth(); break;
        default: MoveToDepth(0); break;
    }
}

void CardView::MoveToBoardDepth() {
    MoveToDepth(card_->Layer);
}

void CardView::MoveToLibraryDepth() {
    // Lower indexes are drawn on top: in a pile of 20, index 0 gets depth 20 and index 19 gets 1.
    MoveToDepth((Pile ? Pile->Count() : 0) - PileIndex);
}

void CardView::MoveToHandDepth() {
    MoveToDepth(HandDepth);
}

void CardView::MoveToDiscardDepth() {
    // The reverse of the draw pile: with 5 cards, index 4 gets 98 and index 0 gets 94. The last
    // index gets 98 whatever the count, so a growing pile pushes older cards down.
    MoveToDepth(PileIndex - (Pile ? Pile->Count() : 0) + 99);
}

void CardView::UpdateInput() {
    // Cards outside the draw pile keep the input state they have; within it, only the top card can
    // be clicked.
    if (!card_ || card_->State != CardState::InLibrary) return;
    if (card_->IsTopCardInLibrary()) {
        EnableInput();
    } else {
        DisableInput();
    }
}

void CardView::EnableInput() {
    if (InputDisabled || !Interactive) return;
    Interactive->GetNode()->SetActive(true);
    // Listeners are told on each successful call, even if the area was already active.
    OnInteractiveObjectEnabledListeners.Invoke(this);
}

void CardView::DisableInput() {
    // InputDisabled is left as it was, so a later EnableInput can undo this.
    if (Interactive) Interactive->GetNode()->SetActive(false);
}

void CardView::OnClick() {
    // Listeners receive the logic card, not the view.
    OnCardClickListeners.Invoke(card_);
}

void CardView::PlaySound(const std::string& id, bool loop) {
    FieldView* field_view = GetFieldView();
    // A view without a field view or audio stays silent.
    if (field_view && field_view->Audio()) field_view->Audio()->PlaySound(id, loop);
}

void CardView::StopSound(const std::string& id) {
    FieldView* field_view = GetFieldView();
    if (field_view && field_view->Audio()) field_view->Audio()->StopSound(id);
}

} // namespace peaks
