/*
 * Checks how clicks and keys become selection, card values, moves and deletions. Pointer handlers
 * of the InputController are called directly with a view, while keys go through the engine's
 * static Input: an event is pushed and Input::Update makes it current. A held key stays down
 * across calls, so each Hold in these tests is paired with a Release; otherwise a modifier would
 * change the meaning of the clicks that follow.
 */
#include "devtools/editor/editor_fixture.h"

namespace {

using engine::Input;
using engine::InputEvent;
using peaks::CardRank;
using peaks::CardSuit;
using peaks::CardType;
using peaks::InputController;
using Editor = test::EditorTest;

// Takes in the press without running the editor, so a modifier is already down when the next
// handler is called.
void Hold(const char* key) {
    Input::Push(InputEvent::KeyPress(key));
    Input::Update();
}

void Release(const char* key) {
    Input::Push(InputEvent::KeyRelease(key));
    Input::Update();
}

TEST(EditorInput, TheGridIsATenthWithoutDepth) {
    // Values go to the nearest tenth and are not cut off: -0.77 becomes -0.8, not -0.7.
    EXPECT_EQ(InputController::SnapToGrid({1.23f, -0.77f, 4.0f}), glm::vec3(1.2f, -0.8f, 0.0f));
}

TEST_F(Editor, ShiftClicksToggleAndPlainClicksKeepAGroupForDragging) {
    View* a = Add(CardType::Card, -3, 0);
    View* b = Add(CardType::Card, 0, 0);
    View* c = Add(CardType::Card, 3, 0);
    InputController& input = *editor_->Input;
    // The selection goes a, then a b, then a b c, and the last shift-click takes a out. The order
    // of the others is kept.
    input.OnPointerDown(a, false);
    Hold("Left Shift");
    input.OnPointerDown(b, false);
    input.OnPointerDown(c, false);
    input.OnPointerDown(a, false);
    // Shift has to be up before the next click, or the click on c would remove it from the group.
    Release("Left Shift");
    EXPECT_EQ(input.SelectedViews, (std::vector<View*>{b, c})) << "a shift-click removes a selected card";
    input.OnPointerDown(c, false);
    EXPECT_EQ(input.SelectedViews, (std::vector<View*>{b, c})) << "a click on a selected card keeps the group";
    // A plain click on a card outside the group replaces the whole selection.
    input.OnPointerDown(a, false);
    EXPECT_EQ(input.SelectedViews, (std::vector<View*>{a}));
}

TEST_F(Editor, ControlAWithEitherKeySelectsAndWithShiftTheIsolatedLayer) {
    Add(CardType::Card, -3, 0, 0);
    Add(CardType::Card, 3, 0, 1);
    Hold("Right Ctrl");
    Key("A");
    Release("Right Ctrl");
    // With no layer isolated, Ctrl+A takes the cards of both layers. With Shift and layer 1
    // isolated, only the second card is left below.
    EXPECT_EQ(editor_->Input->SelectedViews.size(), 2u);
    editor_->Input->DeselectAllCards();
    editor_->Ui->IsolateLayer(1);
    Hold("Left Ctrl");
    Hold("Left Shift");
    Key("A");
    Release("Left Shift");
    Release("Left Ctrl");
    EXPECT_EQ(editor_->Input->SelectedViews, (std::vector<View*>{Board()[1]}));
}

TEST_F(Editor, ValueKeysActOnTheHoveredCardOnly) {
    View* card = Add(CardType::Card, 0, 0);
    Key("R");
    Key("Q");
    EXPECT_EQ(card->Suit(), CardSuit::Unknown) << "no card under the pointer";
    editor_->Input->OnPointerEnter(card);
    // The rows are one running sequence on one card, so their order matters: each starts from the
    // rank and suit the row before left. Here R gives Spades and then Clubs, T gives Diamonds and
    // then Hearts, and "-" clears both rank and suit.
    const std::tuple<const char*, CardRank, CardSuit> presses[] = {
        {"Q", CardRank::Jack, CardSuit::Unknown},    {"R", CardRank::Jack, CardSuit::Spades},
        {"R", CardRank::Jack, CardSuit::Clubs},      {"T", CardRank::Jack, CardSuit::Diamonds},
        {"T", CardRank::Jack, CardSuit::Hearts},     {"0", CardRank::Ten, CardSuit::Hearts},
        {"-", CardRank::Unknown, CardSuit::Unknown},
    };
    for (auto [key, rank, suit] : presses) {
        Key(key);
        EXPECT_EQ(card->Rank(), rank) << key;
        EXPECT_EQ(card->Suit(), suit) << key;
    }
    EXPECT_EQ(card->RankLabel(), "Unknown");
    editor_->Input->OnPointerExit(card);
    // The "-" row left the rank Unknown, so an ace here would mean that the card still counted as
    // hovered.
    Key("1");
    EXPECT_EQ(card->Rank(), CardRank::Unknown);
}

TEST_F(Editor, LayerArrowAndCreateKeys) {
    View* card = Add(CardType::Card, 0, 0);
    // These keys act on the selected card; nothing is hovered in this test.
    editor_->Input->SelectCard(card);
    Key("F2");
    Key("F2");
    Key("F1");
    // Two steps up and one down from layer 0 give 1.
    EXPECT_EQ(card->Layer(), 1);
    Key("Right");
    Key("Up");
    // An arrow key moves the card by one grid step, 0.1.
    EXPECT_EQ(card->Data->Position, glm::vec3(0.1f, 0.1f, 0.0f));
    Key("H");
    EXPECT_EQ(editor_->Views->LibViews.size(), 1u);
    Key("C");
    EXPECT_EQ(Board().size(), 2u);
    EXPECT_EQ(Board()[1]->Type(), CardType::Card);
}

} // namespace

namespace {

TEST_F(Editor, APressOnASelectedCardWithoutMovingMovesNothing) {
    View* card = Add(CardType::Card, 0.5f, 0.5f);
    editor_->Input->OnPointerDown(card, false);
    // Press and release happen at the same point, and the controller gets an update after each.
    // The card must neither start a drag nor be pulled to the pointer.
    Input::Push(InputEvent::Down({0, 0}));
    Input::Update();
    editor_->Input->Update();
    Input::Push(InputEvent::Up({0, 0}));
    Input::Update();
    editor_->Input->OnPointerUp(card);
    editor_->Input->Update();
    EXPECT_FALSE(editor_->Input->IsDragging);
    EXPECT_EQ(card->Data->Position, glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(editor_->Input->SelectedViews, (std::vector<View*>{card}));
}

} // namespace

namespace {

TEST_F(Editor, ARightClickDeletesTheBoardCardOrTheDrawPileCard) {
    Add(CardType::Card, -3, 0);
    View* doomed = Add(CardType::Card, 3, 0);
    editor_->Input->OnPointerDown(doomed, true);
    // The right click is followed by one controller update before the board is counted.
    editor_->Input->Update();
    ASSERT_EQ(Board().size(), 1u);
    // The selection holds plain pointers to views, so a deleted view must leave both the hover and
    // the selection, or later input would reach a dead object.
    EXPECT_FALSE(editor_->Input->HoveredView);
    EXPECT_TRUE(editor_->Input->SelectedViews.empty());

    // Draw-pile cards have a handler of their own. Deleting one must remove both its view and its
    // entry in the level's Library.
    View* pile = editor_->AddNewCardToLibrary(CardType::Card);
    editor_->Input->OnPointerDownOnCardInLibrary(pile, false);
    EXPECT_EQ(editor_->Views->LibViews.size(), 1u) << "the left button does nothing there";
    editor_->Input->OnPointerDownOnCardInLibrary(pile, true);
    EXPECT_TRUE(editor_->Views->LibViews.empty());
    EXPECT_TRUE(Level().Library.empty());
}

} // namespace
