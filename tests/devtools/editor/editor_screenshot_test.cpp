// Draws the level editor with a small layout over the packaged content and writes it as a PNG to
// look at (PEAKS_SCREENSHOT_DIR, or the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "devtools/editor/editor_art.h"
#include "devtools/editor/editor_card_view.h"
#include "devtools/editor/editor_panels.h"
#include "devtools/editor/editor_views.h"
#include "devtools/editor/input_controller.h"
#include "devtools/editor/solitaire_editor.h"
#include "devtools/editor/solitaire_editor_location.h"
#include "engine/render/camera.h"
#include "support/shot_stage.h"

namespace {

using peaks::CardType;

TEST(EditorScreenshot, AMirroredLayoutOnTwoLayers) {
    test::ShotStage stage;
    peaks::SolitaireEditorLocation location;
    // If the stage cannot open, the test ends here without a failure and without a picture. The
    // location is used only to tell which content to load.
    if (!stage.Open({1920, 1080}, peaks::Language::Ru, "#000000", location.GetIdsToLoad())) return;
    stage.camera->SetOrthographic(false);
    // This switch is global to the process. It goes on before the editor makes its views and off
    // again at the end, so that later tests do not inherit it.
    peaks::editor_art::UseGameSprites(true);
    peaks::SolitaireEditor* editor = peaks::SolitaireEditor::Create(stage.scene.Root(), stage.camera);
    editor->Init();
    editor->ToggleSymmetry(peaks::SymmetryAxis::Y);
    editor->Symmetry.SymmetryCenter = {0.0f, 0.5f};
    const std::tuple<CardType, float, float, int> cards[] = {
        {CardType::Card, -4.5f, 2.5f, 0},     {CardType::Card, -2.7f, 2.5f, 0},
        {CardType::Key, -0.9f, 2.5f, 0},      {CardType::Card, -3.6f, 0.9f, 1},
        {CardType::BombCard, -1.8f, 0.9f, 1}, {CardType::UnstableCard, -4.5f, -1.2f, 0},
        {CardType::Curtain, -2.7f, -1.2f, 0},
    };
    for (auto [type, x, y, layer] : cards) {
        // The layer reaches the new card through CurrentLayer. It is assigned directly because
        // IsolateLayer toggles: two neighbouring entries on layer 0 would switch the isolation off
        // again.
        editor->Ui->CurrentLayer = layer;
        editor->AddNewCardToBoard(type, {x, y, 0.0f});
    }
    // With no layer isolated, no card is drawn faint in the picture.
    editor->Ui->CurrentLayer = -1;
    editor->ToggleSymmetry(peaks::SymmetryAxis::Y);
    auto* petard =
        static_cast<peaks::EditorPetardCardView*>(editor->AddNewCardToBoard(CardType::Petard, {0, -1.2f, 0}));
    // The tasks have to exist before a card is pinned to one, and UpdateView comes last so that
    // the labels show the pin.
    petard->SetTasks(2);
    editor->PinCardForPetard(0, editor->Views->CardViews[0]);
    petard->UpdateView();
    // Six cards go to the draw pile, the third of them a joker.
    for (int i = 0; i < 6; ++i) editor->AddNewCardToLibrary(i == 2 ? CardType::Joker : CardType::Card);
    editor->Views->CardViews[0]->SetRank(peaks::CardRank::Ace);
    editor->Views->CardViews[0]->SetSuit(peaks::CardSuit::Hearts);
    editor->Views->CardViews[0]->UpdateView();
    editor->ToggleSymmetry(peaks::SymmetryAxis::Y);
    editor->Input->SelectCard(editor->Views->CardViews[3]);
    editor->SelectCard(editor->Views->CardViews[3]);
    // White() here means the game's art was not found, so the picture would show blank cards.
    EXPECT_NE(peaks::editor_art::Game("card_face"), peaks::editor_art::White()) << "the cards wear the table's face";
    EXPECT_NE(peaks::editor_art::Game("petard_rocket"), peaks::editor_art::White());
    stage.Frames(3);
    const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR");
    // A variable that is set but empty gives an empty folder, and the picture then goes to the
    // current directory.
    const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path().string();
    stage.Shoot((folder / "level_editor_1920x1080.png").string());
    peaks::editor_art::UseGameSprites(false);
}

} // namespace
