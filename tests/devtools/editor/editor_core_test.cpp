/*
 * Drives the level editor by direct calls and by simulated pointer and key input, then checks that
 * board views, level data and panels still agree. A card is known by its place in Board(): petard
 * pins and the keys and entries of Blocks are such places, so deleting a card renumbers those
 * behind it. Replacing or deleting cards destroys views, which is why the cases read Board() again
 * instead of keeping old pointers. Changes of kind and layer act on the selection, so it has to be
 * made first.
 */
#include "devtools/editor/editor_fixture.h"

#include <set>

#include "engine/canvas/text_input.h"

namespace {

using peaks::CardRank;
using peaks::CardType;
using peaks::EditorPetardCardView;
using peaks::PetardTask;
using peaks::SymmetryAxis;
using Editor = test::EditorTest;

// The petard must already have tasks, from SetTasks or a task key, as BlockerTasks is dereferenced
// unchecked. An entry of -1 is a task without a pin.
std::vector<int32_t> Pins(const peaks::EditorCardView* petard) {
    std::vector<int32_t> pins;
    for (const PetardTask& task : *petard->Data->BlockerTasks) pins.push_back(task.PinnedCardId);
    return pins;
}

TEST_F(Editor, PetardPinsStayOnTheirCardsWhileCardsComeAndGo) {
    View* first = Add(CardType::Card, -4, 0);
    View* petard = Add(CardType::Petard, 0, 0);
    static_cast<EditorPetardCardView*>(petard)->SetTasks(3);
    View* fresh = Add(CardType::Card, 4, 0);
    // The board is now first 0, petard 1, fresh 2, so the first task must record 2.
    editor_->PinCardForPetard(0, fresh);
    EXPECT_EQ(Pins(petard), (std::vector<int32_t>{2, -1, -1}))
        << "a card added since the last covering is pinned by its place";

    // Removing place 0 moves the petard from 1 to 0 and the pinned card from 2 to 1; a pin left at
    // 2 would point past the end of the board.
    editor_->DeleteCard(first);
    petard = Board()[0];
    EXPECT_EQ(Pins(petard), (std::vector<int32_t>{1, -1, -1})) << "the pin follows its card to its new place";
    // The map is keyed by the pinned card's place, here 1, and not by the task.
    ASSERT_TRUE(editor_->CardIdsByPetardTasks.Find(1));
    EXPECT_EQ(*editor_->CardIdsByPetardTasks.Find(1), 0);

    editor_->PinCardForPetard(0, Board()[1]);
    EXPECT_EQ(Pins(petard), (std::vector<int32_t>{1, -1, -1})) << "a recorded card is not pinned twice";

    editor_->DeleteCard(Board()[1]);
    EXPECT_EQ(Pins(petard), (std::vector<int32_t>{-1, -1, -1})) << "a deleted card's task picks its card itself";
    EXPECT_EQ(editor_->CardIdsByPetardTasks.Size(), 0u);

    // A pin is made first, and its count checked, so that the zero after CreateNewLevel shows that
    // the map was emptied.
    Add(CardType::Card, 4, 0);
    editor_->PinCardForPetard(0, Board()[1]);
    EXPECT_EQ(editor_->CardIdsByPetardTasks.Size(), 1u);
    editor_->CreateNewLevel();
    EXPECT_EQ(editor_->CardIdsByPetardTasks.Size(), 0u) << "a new level starts without pins";
    EXPECT_TRUE(Board().empty());
}

// The replacement takes over place 1 of the card it replaces, so the recorded pin stays right
// without being rewritten.
TEST_F(Editor, AKindChangeKeepsThePinsOfTheChangedCard) {
    View* petard = Add(CardType::Petard, 0, 0);
    static_cast<EditorPetardCardView*>(petard)->SetTasks(2);
    View* card = Add(CardType::Card, 3, 0);
    editor_->PinCardForPetard(0, card);
    Select(card);
    editor_->CreateNewCard(CardType::Joker);
    ASSERT_EQ(Board().size(), 2u);
    EXPECT_EQ(Board()[1]->Type(), CardType::Joker);
    EXPECT_EQ(Pins(Board()[0]), (std::vector<int32_t>{1, -1}));
}

TEST_F(Editor, SelectAllWithAMirrorAxisHandlesEachCardOnce) {
    Add(CardType::Card, 2, 3); // mirrored across y = 0.5 at (2, -2)
    Add(CardType::Card, 2, -2);
    Add(CardType::Card, -3, 0.5f, 1); // on the axis: its own place
    editor_->SelectAllCards();
    editor_->ToggleSymmetry(SymmetryAxis::X);
    // Without this pairing the cases below would prove nothing, since no card would be both
    // selected and a partner.
    ASSERT_EQ(Board()[0]->SymmetricalCards.X.Peek(), Board()[1]);

    // The second argument is a step, not a target. Layers start at 0, 0 and 1; moving the mirrored
    // pair once as selected and once more as partners would give 2, 2 instead of 1, 1.
    editor_->ChangeCardLayer(editor_->Input->SelectedViews, 1);
    std::vector<int> layers;
    for (View* view : Board()) layers.push_back(view->Layer());
    EXPECT_EQ(layers, (std::vector<int>{1, 1, 2})) << "a card that is selected and a partner moves one layer";

    editor_->CreateNewCard(CardType::Joker);
    ASSERT_EQ(Board().size(), 3u) << "every card is replaced exactly once";
    // A multiset keeps duplicates, so two replacements on one spot would show up, and it leaves
    // the order of the board out of the comparison.
    std::multiset<std::pair<float, float>> places;
    for (View* view : Board()) {
        EXPECT_EQ(view->Type(), CardType::Joker);
        places.insert({view->Data->Position.x, view->Data->Position.y});
    }
    EXPECT_EQ(places, (std::multiset<std::pair<float, float>>{{-3, 0.5f}, {2, -2}, {2, 3}}));
    EXPECT_EQ(editor_->Input->SelectedViews.size(), 3u) << "the replacements stay selected";
}

TEST_F(Editor, AKindChangeKeepsPlacesLayersAndTurnsAndRanksOnlyWhereTheKindHasThem) {
    View* a = Add(CardType::Card, -2, 1, 2);
    a->SetRank(CardRank::Queen);
    a->ChangeRotation(15);
    Add(CardType::Card, 0, 1);
    Add(CardType::Card, 2, 1, 1);
    editor_->SelectAllCards();
    editor_->CreateNewCard(CardType::Lock);
    ASSERT_EQ(Board().size(), 3u);
    EXPECT_EQ(Board()[0]->Type(), CardType::Lock);
    // The layer is not part of the stored position: z stays 0 for a card on layer 2.
    EXPECT_EQ(Board()[0]->Data->Position, glm::vec3(-2, 1, 0));
    EXPECT_EQ(Board()[0]->Layer(), 2);
    EXPECT_EQ(Board()[0]->Data->Rotation, 15.0f);
    EXPECT_EQ(Board()[0]->Rank(), CardRank::Unknown) << "a lock has no rank";
    EXPECT_EQ(editor_->Input->SelectedViews.size(), 3u);

    // The locks have lost their ranks, so the cards go back to a plain kind and one gets a new
    // rank for the powered card to carry over.
    editor_->SelectAllCards();
    editor_->CreateNewCard(CardType::Card);
    Board()[0]->SetRank(CardRank::Five);
    editor_->SelectAllCards();
    editor_->CreateNewCard(CardType::PoweredCard);
    EXPECT_EQ(Board()[0]->Rank(), CardRank::Five) << "a powered card keeps the rank";
    // Nothing here sets the power; 2 is what a new powered card starts with.
    EXPECT_EQ(Board()[0]->Data->Power, 2);
}

TEST_F(Editor, TurningADrawPileCardKeepsItInTheRow) {
    editor_->AddNewCardToLibrary(CardType::Card);
    View* second = editor_->AddNewCardToLibrary(CardType::Card);
    const glm::vec3 place = second->GetNode()->LocalPosition();
    // A place in the row follows from the index: the second card, index 1, lies one offset from
    // the start.
    EXPECT_EQ(place, peaks::EditorViews::LibStartPos + peaks::EditorViews::LibOffset);
    editor_->RotateCard(second, 5.0f);
    EXPECT_EQ(second->Data->Rotation, 5.0f);
    EXPECT_EQ(second->GetNode()->LocalPosition(), place);
    EXPECT_EQ(second->Data->Position, glm::vec3(0.0f)) << "draw-pile cards keep no place of their own";
}

TEST_F(Editor, NoReferenceOutlivesADestroyedView) {
    View* card = Add(CardType::Card, 0, 0);
    // One press makes the card both the panel's current card and the hovered one, so the deletion
    // has two references to clear besides the selection.
    editor_->Input->OnPointerDown(card, false);
    EXPECT_EQ(editor_->Ui->CurrentCard.Peek(), card);
    EXPECT_EQ(editor_->Input->HoveredView.Peek(), card);
    editor_->DeleteCard(card);
    EXPECT_FALSE(editor_->Ui->CurrentCard);
    EXPECT_FALSE(editor_->Input->HoveredView);
    EXPECT_TRUE(editor_->Input->SelectedViews.empty());
    Key("3"); // acts on the hovered card, which is gone
    // With no current card there is nothing to write to; coming back from the call is the check.
    editor_->Ui->SetCurrentCardDataByInputFields();

    View* pile = editor_->AddNewCardToLibrary(CardType::Card);
    editor_->Input->OnPointerEnter(pile);
    // With true as its second argument this press deletes the draw-pile card, as the empty
    // LibViews below shows.
    editor_->Input->OnPointerDownOnCardInLibrary(pile, true);
    EXPECT_FALSE(editor_->Input->HoveredView) << "a deleted draw-pile card is no longer under the pointer";
    EXPECT_TRUE(editor_->Views->LibViews.empty());

    View* kept = Add(CardType::Card, 0, 0);
    Select(kept);
    editor_->CreateNewCard(CardType::Key);
    // Only the pointer's value is compared; kept has been replaced and must not be dereferenced.
    EXPECT_NE(editor_->Ui->CurrentCard.Peek(), kept);
    ASSERT_TRUE(editor_->Ui->CurrentCard) << "the panel shows the replacement";
    EXPECT_EQ(editor_->Ui->CurrentCard->Type(), CardType::Key);
    editor_->ReconstructLevel();
    EXPECT_FALSE(editor_->Ui->CurrentCard);
}

TEST_F(Editor, KeysDoNothingWhileATextFieldHasTheKeyboard) {
    View* card = Add(CardType::Card, 0, 0);
    // The card has to be hovered, or the 5 would change nothing even without the text field and
    // the first half would pass for the wrong reason.
    editor_->Input->OnPointerEnter(card);
    engine::EventSystem::SetFocus(editor_->Ui->InputField(peaks::UiController::PosX));
    Key("5");
    Key("N");
    ASSERT_EQ(Board().size(), 1u) << "typing an n wipes nothing";
    EXPECT_EQ(Board()[0]->Rank(), CardRank::Unknown);

    engine::EventSystem::SetFocus(nullptr);
    // The same two keys now work, which shows that it was the focus that held them back.
    Key("5");
    EXPECT_EQ(Board()[0]->Rank(), CardRank::Five);
    Key("N");
    EXPECT_TRUE(Board().empty());
}

// What a digit does depends on the hovered card and on P: over a petard it sets the number of
// tasks, over a card it sets the rank, and with P held it pins the card to the task of that index.
TEST_F(Editor, PetardTaskKeysAndPinKeys) {
    View* petard = Add(CardType::Petard, 0, 0);
    View* card = Add(CardType::Card, 3, 0);
    editor_->Input->OnPointerEnter(petard);
    Key("3");
    EXPECT_EQ(Pins(petard).size(), 3u);
    EXPECT_EQ(petard->Rank(), CardRank::Unknown) << "the task key changes no rank";
    editor_->Input->OnPointerEnter(card);
    // Pushed by hand because Key() would also release it. The Update inside Key("0") takes in both
    // presses, so P is down when the digit is read.
    engine::Input::Push(engine::InputEvent::KeyPress("P"));
    Key("0");
    EXPECT_EQ(Pins(petard), (std::vector<int32_t>{1, -1, -1}));
    EXPECT_EQ(card->Rank(), CardRank::Unknown) << "with P held a digit pins and sets no rank";
    editor_->Input->OnPointerEnter(petard);
    Key("-");
    engine::Input::Push(engine::InputEvent::KeyRelease("P"));
    engine::Input::Update();
    EXPECT_EQ(Pins(petard), (std::vector<int32_t>{-1, -1, -1}));
}

// Blocks maps a card to the cards beneath it. Card 3 on layer 2 lists 0 and 1 as well as 2, so
// covering reaches through more than one layer, and a card that covers nothing still has an empty
// entry.
TEST_F(Editor, CoversComeFromTheSharedComputationWithAnEntryForEveryCard) {
    Add(CardType::Card, 0, 0, 0);
    Add(CardType::Card, 1.2f, 0, 0); // same layer: never covers
    Add(CardType::Card, 0.6f, 0.5f, 1);
    Add(CardType::Card, 0.6f, 0.8f, 2);
    Add(CardType::Card, 8, 3, 0); // touches nothing
    editor_->Ui->IsolateLayer(1);
    EXPECT_FALSE(Board()[0]->IsEnabled);
    editor_->UpdateBlocks();
    EXPECT_EQ(editor_->Ui->CurrentLayer, -1) << "the isolation ends first";
    EXPECT_TRUE(Board()[0]->IsEnabled);
    ASSERT_EQ(Level().Blocks.Size(), 5u);
    EXPECT_TRUE(Level().Blocks.Find(0)->empty());
    EXPECT_TRUE(Level().Blocks.Find(1)->empty());
    EXPECT_EQ(*Level().Blocks.Find(2), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(*Level().Blocks.Find(3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(Level().Blocks.Find(4)->empty());
    // Blocked is the opposite direction: card 0 lies under cards 2 and 3.
    EXPECT_EQ(Board()[0]->Blocked.size(), 2u);
}

TEST_F(Editor, LayersStopAtZeroAndTheDrawPileScrollsWithinItsRow) {
    View* card = Add(CardType::Card, 0, 0);
    editor_->ChangeCardLayer({card}, -1);
    EXPECT_EQ(card->Layer(), 0);
    editor_->ChangeCardLayer({card}, 3);
    // Depth is -0.1 for each layer, so layer 3 lies at -0.3.
    EXPECT_EQ(card->GetNode()->LocalPosition().z, -0.3f);

    for (int i = 0; i < 5; ++i) editor_->AddNewCardToLibrary(CardType::Card);
    // Seven steps over five cards stop at -5, and nine steps back stop at 0, so neither end can be
    // overrun.
    for (int i = 0; i < 7; ++i) editor_->ScrollLibrary(true);
    EXPECT_EQ(editor_->Views->Scroll.x, -5.0f);
    for (int i = 0; i < 9; ++i) editor_->ScrollLibrary(false);
    EXPECT_EQ(editor_->Views->Scroll.x, 0.0f);
}

TEST_F(Editor, SelectingTheIsolatedLayerLeavesOnlyItsCards) {
    Add(CardType::Card, -3, 0, 0);
    Add(CardType::Card, 0, 0, 1);
    Add(CardType::Card, 3, 0, 1);
    editor_->SelectAllCardsOnCurrentLayer();
    EXPECT_EQ(editor_->Input->SelectedViews.size(), 3u) << "all cards with no layer isolated";
    editor_->Ui->IsolateLayer(1);
    editor_->SelectAllCardsOnCurrentLayer();
    // The vectors are compared in order, so the selection must also follow the order of the board.
    EXPECT_EQ(editor_->Input->SelectedViews, (std::vector<View*>{Board()[1], Board()[2]}));
}

} // namespace

namespace {

TEST_F(Editor, LeavingAndComingBackShowsTheKeptLevelAndANewLevelIsKeptToo) {
    auto kept = std::make_unique<peaks::SolitaireLevelData>();
    // Enters the editor as a return to it would: the old board is cleared, the kept level and the
    // address of its owner are handed over, and Init builds the views from that level.
    auto visit = [&] {
        editor_->Clear();
        editor_->Level = kept.get();
        editor_->SetLevelOwner(&kept);
        editor_->Init();
    };
    visit();
    Add(peaks::CardType::Card, 1, 1);
    editor_->ToggleSymmetry(peaks::SymmetryAxis::Y);
    editor_->SetSymmetryCenter({2.0f, 0.0f});
    visit();
    ASSERT_EQ(Board().size(), 1u);
    EXPECT_FALSE(editor_->Symmetry.IsSymmetryEnabled()) << "the axes start off on every visit";
    EXPECT_EQ(editor_->Symmetry.SymmetryCenter.x, 2.0f) << "the centre stays";

    editor_->CreateNewLevel();
    // Each visit passes kept.get() again, so a new level stored elsewhere would be lost and the
    // next visit would show the single old card instead of the two jokers.
    EXPECT_EQ(editor_->Level, kept.get()) << "the new level is the one kept";
    Add(peaks::CardType::Joker, 0, 0);
    Add(peaks::CardType::Joker, 2, 0);
    visit();
    ASSERT_EQ(Board().size(), 2u);
    EXPECT_EQ(Board()[0]->Type(), peaks::CardType::Joker);
}

} // namespace
