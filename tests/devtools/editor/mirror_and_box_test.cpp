/*
 * Checks the mirror and the selection box. The X axis is horizontal and mirrors y about the
 * centre, the Y axis mirrors x. SymmetryController only works out flags and places; the editor
 * uses them to copy new cards, find partners, move and turn them along, and flip the field. The
 * box is given its corners by StartSelection and UpdateSelection, and its Update brings the
 * selection into line with them.
 */
#include "devtools/editor/editor_fixture.h"

#include <set>
#include <stdexcept>

#include "devtools/editor/symmetry.h"

namespace {

using peaks::CardType;
using peaks::SymmetryAxis;
using peaks::SymmetryController;
using peaks::SymmetryTuple;
using Editor = test::EditorTest;

// Leaves out z, so that cards are compared by their place on the field alone.
glm::vec2 At(const peaks::EditorCardView* view) {
    return {view->Data->Position.x, view->Data->Position.y};
}

TEST(Symmetry, AxesFlagsCentreAndMirroredPlaces) {
    SymmetryController mirror;
    mirror.ToggleSymmetry(SymmetryAxis::X);
    EXPECT_FALSE(mirror.SymmetryByAxis.XY);
    mirror.ToggleSymmetry(SymmetryAxis::Y);
    EXPECT_TRUE(mirror.SymmetryByAxis.XY) << "both axes on";
    // Turning X off must clear XY and leave Y as the axis that is still on.
    mirror.ToggleSymmetry(SymmetryAxis::X);
    EXPECT_FALSE(mirror.SymmetryByAxis.XY);
    EXPECT_EQ(mirror.Axis, SymmetryAxis::Y);

    mirror.SetSymmetryCenter({3.0f, 2.0f});
    EXPECT_EQ(mirror.SymmetryCenter, glm::vec2(3.0f, 0.5f)) << "only the vertical axis is on: the centre moves along x";

    mirror.Clear();
    mirror.ToggleSymmetry(SymmetryAxis::X);
    mirror.SymmetryCenter = {0.0f, 0.5f};
    // With the X axis on, y becomes 2 * 0.5 - 3 = -2 and x stays. The place for an axis that is
    // off is the point itself.
    const SymmetryTuple<glm::vec2> places = mirror.FindSymmetricalPoints({2.0f, 3.0f});
    EXPECT_EQ(places.X, glm::vec2(2.0f, -2.0f));
    EXPECT_EQ(places.Y, glm::vec2(2.0f, 3.0f)) << "the vertical axis is off";

    SymmetryTuple<int> tuple;
    // None has no slot in the tuple, so asking for it throws.
    EXPECT_THROW(tuple[SymmetryAxis::None], std::out_of_range);
}

TEST_F(Editor, ANewCardFromAKindButtonGetsItsMirroredCopy) {
    editor_->ToggleSymmetry(SymmetryAxis::X);
    // The new card lands at y 1.5 and its copy at 2 * 0.5 - 1.5 = -0.5.
    editor_->CreateNewCard(CardType::Key);
    ASSERT_EQ(Board().size(), 2u);
    EXPECT_EQ(At(Board()[0]), glm::vec2(0.0f, 1.5f));
    EXPECT_EQ(At(Board()[1]), glm::vec2(0.0f, -0.5f));
    EXPECT_EQ(Board()[1]->Type(), CardType::Key);
    EXPECT_TRUE(Board()[0]->GetSymmetricalCards().empty()) << "new copies are not linked";
}

TEST_F(Editor, PartnersAreFoundNearTheMirroredPlaceAndFollowMovesAndTurns) {
    View* card = Add(CardType::Card, 2, 3);
    // The exact mirrored place is (2, -2). This card is 0.05 off in x and in y and still counts as
    // the partner, while the next one is 0.3 off in x and does not.
    View* partner = Add(CardType::Card, 2.05f, -2.05f);
    Add(CardType::Card, 2.3f, -2.0f); // too far
    editor_->ToggleSymmetry(SymmetryAxis::X);
    Select(card);
    ASSERT_EQ(card->SymmetricalCards.X.Peek(), partner);
    EXPECT_TRUE(partner->IsSelectedAsSymmetrical);
    EXPECT_FALSE(partner->IsEnabled) << "a partner cannot be clicked";
    EXPECT_EQ(partner->Transparency(), 1.0f);

    // The partner goes to the exact mirror of the moved card. Adding the offset to its old place
    // would give (2.55, -2.05) instead.
    editor_->MoveCardsByOffset({card}, {0.5f, 0.0f, 0.0f});
    EXPECT_EQ(At(partner), glm::vec2(2.5f, -2.0f));
    editor_->RotateCard(card, 10.0f);
    // The card turns to 10, so the partner turns to -10, which wraps to 350.
    EXPECT_EQ(partner->Data->Rotation, 350.0f) << "the horizontal partner turns the other way";

    editor_->Input->DeselectAllCards();
    EXPECT_FALSE(partner->IsSelectedAsSymmetrical);
    EXPECT_TRUE(partner->IsEnabled);
}

TEST_F(Editor, DuplicatingMakesOnlyTheMissingPartnersAndFlippingMirrorsOrSnaps) {
    View* card = Add(CardType::BombCard, 2, 3);
    editor_->ToggleSymmetry(SymmetryAxis::X);
    Select(card);
    editor_->DuplicateCardsSymmetrically();
    ASSERT_EQ(Board().size(), 2u);
    EXPECT_EQ(Board()[1]->Type(), CardType::BombCard);
    EXPECT_EQ(At(Board()[1]), glm::vec2(2.0f, -2.0f));
    editor_->DuplicateCardsSymmetrically();
    EXPECT_EQ(Board().size(), 2u) << "the horizontal partner is there already";

    // The two cards trade places, 3 to -2 and -2 to 3, but keep their order on the board.
    editor_->FlipField();
    EXPECT_EQ(At(Board()[0]), glm::vec2(2.0f, -2.0f));
    EXPECT_EQ(At(Board()[1]), glm::vec2(2.0f, 3.0f));

    editor_->Symmetry.Clear();
    // Written straight into the data, since the point is to have a place that is off the grid.
    Board()[0]->Data->Position = {1.23f, -0.77f, 0.0f};
    editor_->FlipField();
    EXPECT_EQ(At(Board()[0]), glm::vec2(1.2f, -0.8f)) << "with no axis the field is only snapped";
}

TEST_F(Editor, TheBoxSelectsWhatItTouchesWhicheverWayItIsDragged) {
    Add(CardType::Card, -4, 0);
    Add(CardType::Card, 0, 0);
    Add(CardType::Card, 4, 0, 1);
    Add(CardType::Card, 0, 4);
    // Runs a whole drag from a clean selection, with an update after the start and after the move.
    // The result is a set, so the order in which cards were picked does not matter.
    auto drag = [this](glm::vec2 from, glm::vec2 to) {
        editor_->Input->DeselectAllCards();
        editor_->BoxSelection->StartSelection(from);
        editor_->BoxSelection->Update();
        editor_->BoxSelection->UpdateSelection(to);
        editor_->BoxSelection->Update();
        editor_->BoxSelection->EndSelection(to);
        const auto& selected = editor_->Input->SelectedViews;
        return std::set<View*>(selected.begin(), selected.end());
    };
    // The card at x 4 has its centre right on the edge and is taken, while the one at y 4 is well
    // above the box.
    const auto right = drag({-5, -1}, {4, 1});
    EXPECT_EQ(right, (std::set<View*>{Board()[0], Board()[1], Board()[2]}));
    EXPECT_EQ(drag({4, 1}, {-5, -1}), right) << "from right to left and bottom to top";

    editor_->Ui->IsolateLayer(0);
    EXPECT_EQ(drag({-5, -1}, {4, 1}), (std::set<View*>{Board()[0], Board()[1]})) << "cards of other layers are faint";

    // A second call with the same layer ends the isolation, so all cards can be selected again.
    editor_->Ui->IsolateLayer(0);
    editor_->BoxSelection->StartSelection({-5, -1});
    editor_->BoxSelection->UpdateSelection({1, 1});
    editor_->BoxSelection->Update();
    // The first box reached x 1 and held the cards at -4 and 0. Pulled back to -3 it holds only
    // the first, and the selection has to follow before the drag has ended.
    editor_->BoxSelection->UpdateSelection({-3, 1});
    editor_->BoxSelection->Update();
    EXPECT_EQ(editor_->Input->SelectedViews, (std::vector<View*>{Board()[0]})) << "a card the box leaves is deselected";
}

} // namespace
