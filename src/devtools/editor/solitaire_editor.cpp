/*
 * Edits one level through views: each board or draw-pile card has a view whose Data is the card,
 * so moving, turning or re-layering a view changes the level itself. Create builds the scene
 * objects, then Init builds the helpers, subscribes the editing methods to input, panel and
 * selection box events, and calls ReconstructLevel to make the views. Cards refer to each other by
 * index, so removing or replacing a board card has to forget its view first and then renumber the
 * petard pins. Covers are not kept up to date while editing; they are computed just before a level
 * is saved or played. Replacing the level tears the views down first, because they work on the old
 * level's cards.
 */
#include "devtools/editor/solitaire_editor.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "cardgame/logic/card_covers.h"
#include "cardgame/logic/card_data.h"
#include "cardgame/logic/card_settings.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "cardgame/logic/streak_settings.h"
#include "devtools/editor/editor_art.h"
#include "devtools/editor/editor_card_view.h"
#include "devtools/editor/editor_panels.h"
#include "devtools/editor/editor_views.h"
#include "devtools/editor/input_controller.h"
#include "devtools/editor/level_serializer.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {

constexpr engine::Color kAxisColor{0.95f, 0.35f, 0.3f, 0.9f};
constexpr engine::Color kBoxColor{0.3f, 0.6f, 1.0f, 0.25f};
constexpr engine::Color kGridColor{1.0f, 1.0f, 1.0f, 0.06f};
constexpr engine::Color kFieldColor{0.13f, 0.3f, 0.22f, 1.0f};

// The size becomes the node's local scale, so anything later parented to a plate would be
// stretched with it.
engine::Node* Plate(engine::Node* parent, const char* name, glm::vec3 at, glm::vec2 size, engine::Color color,
                    int order) {
    engine::Node* node = parent->CreateChild(name);
    node->SetLocalPosition(at);
    node->SetLocalScale({size.x, size.y, 1.0f});
    auto* sprite = node->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(editor_art::White());
    sprite->SetColor(color);
    sprite->SetSortingOrder(order);
    return node;
}

// Goes by the perks in the kind's settings, so a new kind needs no change here.
bool IsRanked(CardType type) {
    return CardPerkExtension::IsRanked(CardSettings::GetSettings(type).Perks);
}

// Makes a card with no rank or suit yet. Callers fill in what they know before handing it to
// Views.
CardData NewCard(CardType type, glm::vec3 position, int layer) {
    CardData card;
    card.Type = type;
    card.Rank = CardRank::Unknown;
    card.Suit = CardSuit::Unknown;
    card.Position = position;
    card.Layer = layer;
    card.Power = type == CardType::PoweredCard ? 2 : 0;
    card.Size = {1.0f, 1.0f};
    // The tasks are made present though nothing is pinned yet, because the pin code skips a card
    // that has none.
    card.BlockerTasks.emplace();
    return card;
}

// Why the editor could not show a level: a card of a kind without an editor view, or a streak
// reward without a panel. Nothing when it can.
std::optional<std::string> WhyNotShown(const SolitaireLevelData& level) {
    // Going by the address of each list lets one loop serve both and still tell the board from the
    // draw pile in the message. Card numbers in it count from 0.
    for (const std::vector<CardData>* cards : {&level.Cards, &level.Library}) {
        for (size_t i = 0; i < cards->size(); ++i) {
            const CardType type = (*cards)[i].Type;
            try {
                // The name is not used: the call is a probe, and std::out_of_range means that the
                // kind has no view. Other exceptions pass through to the caller.
                EditorRes::TemplateNameOf(type);
            } catch (const std::out_of_range&) {
                return fmt::format("{} card {} is a {}, which has no view here",
                                   cards == &level.Cards ? "board" : "draw-pile", i, ToString(type));
            }
        }
    }
    const std::vector<StreakRewardSettings>& rewards = level.StreakSettings.RewardsQueue;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const StreakRewardType type = rewards[i].Type;
        // A list of what is accepted, so a reward type added later is refused until it is named
        // here.
        if (type != StreakRewardType::Card && type != StreakRewardType::Joker && type != StreakRewardType::Gems)
            return fmt::format("streak reward {} is of a type that has no panel", i);
    }
    return std::nullopt;
}

} // namespace

// Both are defined here, not in the header, because destroying the unique_ptr members needs the
// full types, which the header only forward-declares.
SolitaireEditor::SolitaireEditor() = default;
SolitaireEditor::~SolitaireEditor() = default;

// Builds the objects only. There are no card views and no listeners until Init has run, which
// leaves time to set the level and its owner in between.
SolitaireEditor* SolitaireEditor::Create(engine::Node* parent, engine::Camera* camera) {
    engine::Node* root = parent->CreateChild("SolitaireEditor");
    auto* editor = root->AddComponent<SolitaireEditor>();
    editor->SetCamera(camera);

    engine::Node* background = root->CreateChild("Grid");
    // Sorting orders go from the field at -100 and the grid lines at -99 up to the axes at 900 and
    // the selection box at 950, which leaves the range between for cards.
    Plate(background, "Field", {0, 0, 0.5f}, {40.0f, 24.0f}, kFieldColor, -100);
    // Lines lie one unit apart: 21 columns from -10 to 10 and, below, 11 rows from -5 to 5.
    for (int x = -10; x <= 10; ++x)
        Plate(background, "Column", {static_cast<float>(x), 0, 0.4f}, {0.02f, 24.0f}, kGridColor, -99);
    for (int y = -5; y <= 5; ++y)
        Plate(background, "Row", {0, static_cast<float>(y), 0.4f}, {40.0f, 0.02f}, kGridColor, -99);

    // Init finds this node and the one named Box by name, so the names must match there. Without
    // Cards the views would hang on the editor's own node.
    root->CreateChild("Cards");
    engine::Node* axes = root->CreateChild("Axes");
    engine::Node* horizontal = Plate(axes, "Horizontal", {0, 0, 0}, {40.0f, 0.04f}, kAxisColor, 900);
    engine::Node* vertical = Plate(axes, "Vertical", {0, 0, 0}, {0.04f, 24.0f}, kAxisColor, 900);
    editor->Symmetry.SetLines(horizontal, vertical);
    Plate(root, "Box", {0, 0, 0}, {1, 1}, kBoxColor, 950);

    engine::Node* canvas_node = root->CreateChild("Canvas");
    auto* canvas = canvas_node->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::Mode::ScreenSpaceCamera);
    if (camera) canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(1.0f);
    canvas->SetReferenceResolution({1920, 1080});
    canvas->SetSortingLayer("Interfaces");
    canvas_node->AddComponent<engine::RectTransform>();
    editor->Ui = editor_ui::Screen(canvas_node, "UiController")->AddComponent<UiController>();
    editor->StreaksUi = editor_ui::Screen(canvas_node, "StreaksUi")->AddComponent<StreaksUiController>();
    editor->Counter = editor_ui::Screen(canvas_node, "CardsCounter")->AddComponent<CardsCounter>();
    return editor;
}

void SolitaireEditor::SetCamera(engine::Camera* camera) {
    // Init hands the camera to InputController when it builds it. A camera set afterwards is
    // stored here but not passed on.
    camera_ = camera;
}

// May be called again, for example after Clear: the helpers and listeners are kept, and just the
// level and its views are set up anew.
void SolitaireEditor::Init() {
    // With no level given, the editor starts on an empty one of its own, so Level is not null from
    // here on.
    if (!Level) {
        own_level_ = std::make_unique<SolitaireLevelData>();
        Level = own_level_.get();
    }
    // Done once. Repeating it would subscribe the panel events a second time, and one click would
    // then run its operation twice.
    if (!Initialized) {
        engine::Node* cards = GetNode()->Find("Cards");
        Views = std::make_unique<EditorViews>(cards ? cards : GetNode(), Level);
        Input = std::make_unique<InputController>(camera_.Peek());
        if (Ui) Ui->Init();
        if (StreaksUi) StreaksUi->Init();
        // The counter gets a plain pointer, which holds because Views is created once and later
        // only cleared and refilled.
        if (Counter) Counter->Views = Views.get();
        BoxSelection = std::make_unique<BoxSelectionController>();
        SetupListeners();
        Initialized = true;
        BoxSelection->Init(Views.get(), GetNode()->Find("Box"));
    }
    Views->SetLevel(Level);
    if (Counter) Counter->GetNode()->SetActive(true);
    ReconstructLevel();
}

// Needs Input and BoxSelection to exist already. Keys and panels lead to the same methods, so
// saving from either runs the same code; without a panel object the input events still work.
void SolitaireEditor::SetupListeners() {
    InputController& in = *Input;
    in.OnCardCreateListeners.Add(this, &SolitaireEditor::OnCardCreate);
    in.OnCardCreateInLibraryListeners.Add(this, &SolitaireEditor::OnCardCreateInLibrary);
    in.OnCardDeleteListeners.Add(this, &SolitaireEditor::DeleteCard);
    in.OnCardDeleteFromLibraryListeners.Add(this, &SolitaireEditor::DeleteCardFromLibrary);
    in.OnCardSelectListeners.Add(this, &SolitaireEditor::SelectCard);
    in.OnDeselectAllCardsListeners.Add(this, &SolitaireEditor::OnDeselectAllCards);
    in.OnSelectAllCardsListeners.Add(this, &SolitaireEditor::SelectAllCards);
    in.OnSelectAllCardsOnCurrentLayerListeners.Add(this, &SolitaireEditor::SelectAllCardsOnCurrentLayer);
    in.OnCardMoveListeners.Add(this, &SolitaireEditor::MoveCards);
    in.OnCardMoveOffsetListeners.Add(this, &SolitaireEditor::MoveCardsByOffset);
    in.OnCardRotateListeners.Add(this, &SolitaireEditor::RotateCard);
    in.OnCardChangeLayerListeners.Add(this, &SolitaireEditor::ChangeCardLayer);
    in.OnLevelSaveListeners.Add(this, &SolitaireEditor::SaveLevel);
    in.OnLevelLoadListeners.Add(this, &SolitaireEditor::LoadLevel);
    in.OnLevelResetListeners.Add(this, &SolitaireEditor::CreateNewLevel);
    in.OnSetPinnedCardForPetardCardListeners.Add(this, &SolitaireEditor::PinCardForPetard);
    in.OnUnpinAllCardsForPetardCardListeners.Add(this, &SolitaireEditor::UnpinAllCardForPetard);
    in.OnScrollLibraryListeners.Add(this, &SolitaireEditor::ScrollLibrary);
    in.OnSymmetrySetCenterListeners.Add(this, &SolitaireEditor::SetSymmetryCenter);
    in.OnSymmetryToggleListeners.Add(this, &SolitaireEditor::ToggleSymmetry);
    in.OnSymmetryDuplicateCardsListeners.Add(this, &SolitaireEditor::DuplicateCardsSymmetrically);
    in.OnSymmetryFlipFieldListeners.Add(this, &SolitaireEditor::FlipField);
    in.OnStartBoxSelection.Add(BoxSelection.get(), &BoxSelectionController::StartSelection);
    in.OnUpdateBoxSelection.Add(BoxSelection.get(), &BoxSelectionController::UpdateSelection);
    in.OnEndBoxSelection.Add(BoxSelection.get(), &BoxSelectionController::EndSelection);
    BoxSelection->OnBoxEnter.Add(this, &SolitaireEditor::OnSelectionBoxEnter);
    BoxSelection->OnBoxExit.Add(this, &SolitaireEditor::OnSelectionBoxExit);
    if (UiController* ui = Ui.Peek()) {
        ui->OnFileCreateEvent.Add(this, &SolitaireEditor::CreateNewLevel);
        ui->OnFileOpenEvent.Add(this, &SolitaireEditor::LoadLevel);
        ui->OnFileSaveEvent.Add(this, &SolitaireEditor::SaveLevel);
        ui->OnCardCreateEvent.Add(this, &SolitaireEditor::CreateNewCard);
        ui->OnLayerIsolateEvent.Add(this, &SolitaireEditor::IsolateLayer);
        ui->OnRemoveLayerIsolationEvent.Add(this, &SolitaireEditor::RemoveLayersIsolation);
        ui->OnDifficultyChangeEvent.Add(this, &SolitaireEditor::SetDifficulty);
        ui->OnBaseLuckChangeEvent.Add(this, &SolitaireEditor::SetBaseLuck);
        ui->OnPlayLevelEvent.Add(this, &SolitaireEditor::PlayLevel);
    }
}

// Takes the views off the field but keeps the level, the helpers and the listeners for the next
// Init.
void SolitaireEditor::Clear() {
    if (Counter) Counter->GetNode()->SetActive(false);
    Symmetry.Clear();
    // Before the first Init there is no Input and no Views to clear.
    if (!Initialized) return;
    Input->Clear();
    if (Ui) Ui->CurrentCard.Reset();
    Views->Clear();
}

// Builds all views again from Level. Every holder of a view pointer lets go before Views->Clear,
// since the old views do not outlive it.
void SolitaireEditor::ReconstructLevel() {
    Input->Clear();
    if (Ui) Ui->CurrentCard.Reset();
    for (EditorCardView* view : Views->CardViews) BoxSelection->Forget(view);
    Views->Clear();
    Views->AddViewsForLevel();
    for (EditorCardView* view : Views->CardViews) AddCardToBoard(view);
    for (EditorCardView* view : Views->LibViews) Input->ListenToCardViewInLibraryEvents(view);
    // The panel is given the address of the level's own settings, so this has to run again
    // whenever Level is replaced.
    if (StreaksUi) StreaksUi->SetStreakSettings(&Level->StreakSettings);
    if (Ui) {
        Ui->SetDifficulty(Level->Difficulty);
        Ui->SetBaseLuck(Level->BaseLuck);
        Ui->SetFileName(Level->Name);
    }
}

// Hooks up a view that Views has already made, unlike the method of the same name in Views.
// Isolation is applied again so that a card on another layer is hidden at once.
void SolitaireEditor::AddCardToBoard(EditorCardView* view) {
    Input->ListenToCardViewEvents(view);
    UpdateLayerIsolation();
}

// A draw-pile card has no place of its own, so the whole row is laid out again when one is added.
void SolitaireEditor::AddCardToLibrary(EditorCardView* view) {
    Views->UpdateLibraryCardsPositions();
    Input->ListenToCardViewInLibraryEvents(view);
}

EditorCardView* SolitaireEditor::AddNewCardToBoard(CardType type, glm::vec3 position) {
    const int isolated = Ui ? Ui->CurrentLayer : -1;
    // A new card goes on the isolated layer, where it stays visible: with layer 3 isolated it gets
    // layer 3, and with none (-1) it gets layer 0.
    const int layer = isolated >= 0 ? isolated : 0;
    EditorCardView* view = Views->AddCardToBoard(NewCard(type, position, layer));
    AddCardToBoard(view);
    // With symmetry on, one more card is made at the mirrored place for each enabled axis. Only
    // the card at the given position is returned.
    const SymmetryTuple<glm::vec2> places = Symmetry.FindSymmetricalPoints({position.x, position.y});
    for (SymmetryAxis axis : kSymmetryAxes) {
        if (!Symmetry.SymmetryByAxis[axis]) continue;
        const glm::vec2 place = places[axis];
        AddCardToBoard(Views->AddCardToBoard(NewCard(type, {place.x, place.y, 0.0f}, layer)));
    }
    return view;
}

// NewCard is not used, as position and layer mean nothing in the draw pile; AddCardToLibrary
// places the card in the row.
EditorCardView* SolitaireEditor::AddNewCardToLibrary(CardType type) {
    CardData card;
    card.Type = type;
    card.Rank = CardRank::Unknown;
    card.Suit = CardSuit::Unknown;
    EditorCardView* view = Views->AddCardToLibrary(card);
    AddCardToLibrary(view);
    return view;
}

// Carries over place, layer, rotation and suit. The rank is kept only if the new kind has ranks;
// power, size and tasks start as for a new card.
EditorCardView* SolitaireEditor::CopyCard(const EditorCardView* view, CardType type) {
    const CardData& from = *view->Data;
    CardData card = NewCard(type, from.Position, from.Layer);
    card.Rank = IsRanked(type) ? from.Rank : CardRank::Unknown;
    card.Suit = from.Suit;
    card.Rotation = from.Rotation;
    // Nothing is read through from after this point, since adding a card may move the data it
    // refers to.
    EditorCardView* copy = Views->AddCardToBoard(card);
    AddCardToBoard(copy);
    return copy;
}

// Does one of two things: with nothing selected it adds a card of the kind, otherwise it turns the
// selected cards and their symmetry partners into that kind.
void SolitaireEditor::CreateNewCard(CardType type) {
    if (Input->SelectedViews.empty()) {
        glm::vec2 place{0.0f, 0.0f};
        if (Symmetry.IsSymmetryEnabled()) {
            place = Symmetry.SymmetryCenter;
            // One unit away from the centre on each mirrored side, so that the card and its mirror
            // image do not land on each other. With the centre at (2, 1) and both axes on, the
            // card goes to (3, 2).
            if (HasAxis(Symmetry.Axis, SymmetryAxis::Y)) place.x += 1.0f;
            if (HasAxis(Symmetry.Axis, SymmetryAxis::X)) place.y += 1.0f;
        }
        AddNewCardToBoard(type, {place.x, place.y, 0.0f});
        return;
    }
    // Each card is replaced once, also when it is both selected and the partner of another
    // selected card; the replacement keeps the card's pins.
    const std::vector<EditorCardView*> selected = Input->SelectedViews;
    // Old views are compared by address only: they are destroyed on the way.
    std::vector<std::pair<const EditorCardView*, engine::Ref<EditorCardView>>> replaced;
    // Finds the new view of an already replaced card, or null when the card has not been replaced
    // yet.
    auto replacement = [&replaced](const EditorCardView* old) -> EditorCardView* {
        for (auto& [from, to] : replaced)
            if (from == old) return to.Peek();
        return nullptr;
    };
    auto replace = [&](EditorCardView* old) {
        EditorCardView* copy = CopyCard(old, type);
        replaced.emplace_back(old, copy);
        // Moves the pins while the old and the new card are both on the board. With cards 0 to 4
        // and the copy at 5, a pin on card 2 goes to 5; removing card 2 then renumbers it to 4.
        // Removing first would lose the pin.
        RemapIndexes([&] {
            std::vector<int32_t> map(Views->CardViews.size());
            for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<int32_t>(i);
            // A replaced petard's tasks are gone, and so are the pins it held.
            map[old->Data->Index] = old->Type() == CardType::Petard ? -1 : copy->Data->Index;
            return map;
        }());
        return copy;
    };
    for (EditorCardView* card : selected) {
        // If A and B are partners and both selected, the turn of A replaces both, so B is skipped
        // here and its destroyed view is not touched.
        if (replacement(card)) continue;
        EditorCardView* copy = replace(card);
        // Partners are converted even when they are not selected themselves, and the new pair is
        // linked on the same axis as the old one.
        for (auto [axis, partner] : card->GetSymmetricalCards()) {
            if (replacement(partner)) continue;
            EditorCardView* partner_copy = replace(partner);
            copy->AddSymmetricalCard(partner_copy, axis);
            RemoveBoardView(partner);
        }
        RemoveBoardView(card);
    }
    Input->DeselectAllCards();
    for (EditorCardView* card : selected) {
        // The replacements of the cards that were selected, in selection order.
        EditorCardView* fresh = replacement(card);
        if (!fresh || Input->IsSelected(fresh)) continue;
        Input->SelectCard(fresh);
        SelectCard(fresh);
    }
}

// The order matters: Forget needs a live view, DeleteCard removes it and returns the new
// numbering, and the pins are then moved to it. Removing card 2 of 5 gives 0, 1, -1, 2, 3, so a
// pin on card 4 becomes 3.
void SolitaireEditor::RemoveBoardView(EditorCardView* view) {
    Forget(view);
    RemapIndexes(Views->DeleteCard(view));
}

// Used for board and draw-pile cards alike, while the view still exists. The last loop drops it
// from the other cards' links.
void SolitaireEditor::Forget(EditorCardView* view) {
    Input->Forget(view);
    if (Ui) Ui->Forget(view);
    BoxSelection->Forget(view);
    for (EditorCardView* other : Views->CardViews) other->Forget(view);
}

void SolitaireEditor::RemapIndexes(const std::vector<int32_t>& old_to_new) {
    // An index outside the map is passed through unchanged.
    auto mapped = [&old_to_new](int32_t index) {
        return index >= 0 && index < static_cast<int32_t>(old_to_new.size()) ? old_to_new[index] : index;
    };
    for (CardData& card : Level->Cards) {
        if (!card.BlockerTasks) continue;
        for (PetardTask& task : *card.BlockerTasks) {
            if (task.PinnedCardId >= 0) task.PinnedCardId = mapped(task.PinnedCardId);
        }
    }
    // Built as a new map, since renaming keys in place could overwrite an entry not yet moved: 3
    // becoming 2 while the old 2 is still there. A pair is dropped when either of its cards is
    // gone, and the first pair wins if two meet on one card.
    engine::OrderedMap<int32_t, int32_t> pins;
    for (const auto& [card, petard] : CardIdsByPetardTasks) {
        const int32_t new_card = mapped(card), new_petard = mapped(petard);
        if (new_card >= 0 && new_petard >= 0 && !pins.Contains(new_card)) pins.Set(new_card, new_petard);
    }
    CardIdsByPetardTasks = std::move(pins);
    // Petard views are refreshed because the card numbers in their tasks may have changed.
    for (EditorCardView* view : Views->CardViews) {
        if (view->Type() == CardType::Petard) view->UpdateView();
    }
}

void SolitaireEditor::DeleteCard(EditorCardView* view) {
    // Ignores a view that is not on the board, such as a draw-pile card, which has its own delete
    // method.
    if (Views->IndexOf(view) < 0) return;
    RemoveBoardView(view);
}

void SolitaireEditor::DeleteCardFromLibrary(EditorCardView* view) {
    if (!Views->IsInLibrary(view)) return;
    Forget(view);
    Views->DeleteCardFromLibrary(view);
}

// Shows the card in the panel and lets Symmetry look for its partners. It does not add the card to
// Input's selection, so code that selects cards itself calls Input->SelectCard first. With several
// cards selected, the panel shows the latest.
void SolitaireEditor::SelectCard(EditorCardView* view) {
    if (Ui) {
        Ui->SetCard(view);
        Ui->UpdateInputFieldsByCardData();
    }
    Symmetry.OnCardSelect(view, Views->CardViews);
}

void SolitaireEditor::OnDeselectAllCards() {
    Symmetry.OnDeselectCards(Views->CardViews);
    UpdateLayerIsolation();
}

void SolitaireEditor::SelectAllCards() {
    Input->DeselectAllCards();
    for (EditorCardView* view : Views->CardViews) {
        Input->SelectCard(view);
        SelectCard(view);
    }
}

void SolitaireEditor::SelectAllCardsOnCurrentLayer() {
    Input->DeselectAllCards();
    // With no layer isolated this is -1, and the whole board is selected.
    const int layer = Ui ? Ui->CurrentLayer : -1;
    for (EditorCardView* view : Views->CardViews) {
        if (layer < 0 || view->Layer() == layer) {
            Input->SelectCard(view);
            SelectCard(view);
        } else {
            Input->DeselectCard(view);
        }
    }
}

void SolitaireEditor::OnSelectionBoxEnter(EditorCardView* view) {
    // The card may already be selected when the box reaches it, and must not be added twice.
    if (!Input->IsSelected(view)) Input->SelectCard(view);
    SelectCard(view);
}

void SolitaireEditor::OnSelectionBoxExit(EditorCardView* view) {
    Input->DeselectCard(view);
    Symmetry.OnDeselectCards({view});
}

// Call it after the card itself has moved, since the mirrored places are worked out from its
// current position. Partners keep their own depth, as only x and y are set.
void SolitaireEditor::MovePartners(EditorCardView* view) {
    if (!Symmetry.IsSymmetryEnabled()) return;
    const SymmetryTuple<glm::vec2> places =
        Symmetry.FindSymmetricalPoints({view->Data->Position.x, view->Data->Position.y});
    for (auto [axis, partner] : view->GetSymmetricalCards()) partner->SetPosition(places[axis].x, places[axis].y);
}

void SolitaireEditor::MoveCards(const std::vector<EditorCardView*>& cards, glm::vec3 pointer) {
    // Walked over a snapshot, as the caller's list may change while its cards move.
    const std::vector<EditorCardView*> moving = cards; // NOLINT(performance-unnecessary-copy-initialization)
    for (EditorCardView* view : moving) {
        // Each card keeps its own offset from the pointer, so a group holds its shape: with the
        // pointer at x 5 and offsets 0 and 2, the cards aim for 5 and 7. Snapping comes last so
        // that the result lies on the grid.
        const glm::vec3 target = InputController::SnapToGrid(pointer + view->DragOffset);
        view->SetPosition(target.x, target.y, target.z);
        MovePartners(view);
    }
    if (Ui) Ui->UpdateInputFieldsByCardData();
}

void SolitaireEditor::MoveCardsByOffset(const std::vector<EditorCardView*>& cards, glm::vec3 offset) {
    // Walked over a snapshot, as the caller's list may change while its cards move.
    const std::vector<EditorCardView*> moving = cards; // NOLINT(performance-unnecessary-copy-initialization)
    for (EditorCardView* view : moving) {
        // Counts from the card's current place, and snapping after the step also brings a card
        // that was off the grid back onto it.
        const glm::vec3 target = InputController::SnapToGrid(view->Data->Position + offset);
        view->SetPosition(target.x, target.y, target.z);
        MovePartners(view);
    }
    if (Ui) Ui->UpdateInputFieldsByCardData();
}

void SolitaireEditor::RotateCard(EditorCardView* view, float degrees) {
    view->ChangeRotation(degrees);
    // A draw-pile card's place is the row's, never its own.
    if (Views->IsInLibrary(view)) Views->UpdateLibraryCardsPositions();
    if (Symmetry.IsSymmetryEnabled()) {
        // A mirror image turns the other way, while two mirrorings together amount to a half turn
        // and keep the direction. Turning a card by 15 degrees turns its XY partner by 15 and the
        // others by -15.
        for (auto [axis, partner] : view->GetSymmetricalCards())
            partner->ChangeRotation(axis == SymmetryAxis::XY ? degrees : -degrees);
    }
    if (Ui) Ui->UpdateInputFieldsByCardData();
}

// Partners change layer along with their card. The set makes sure that a card which is both in the
// list and a partner moves once, not twice.
void SolitaireEditor::ChangeCardLayer(const std::vector<EditorCardView*>& cards, int difference) {
    std::set<const EditorCardView*> changed;
    auto change = [&](EditorCardView* view) {
        if (!changed.insert(view).second) return;
        // Layers do not go below 0: a card on layer 1 lowered by 3 ends on layer 0.
        const int layer = std::max(0, view->Layer() + difference);
        view->Data->Layer = layer;
        // Depth follows from the layer, 0.1 nearer for each one, so layer 3 lies at z -0.3. Layer
        // and depth have to change together.
        view->Data->Position.z = -ZOffset * static_cast<float>(layer);
        view->UpdateView();
        view->UpdateTransform();
    };
    // Walked over a snapshot, as the caller's list may change while its cards move.
    const std::vector<EditorCardView*> list = cards; // NOLINT(performance-unnecessary-copy-initialization)
    for (EditorCardView* view : list) {
        change(view);
        for (auto [axis, partner] : view->GetSymmetricalCards()) change(partner);
    }
    // A card that has just left the isolated layer is hidden and deselected here.
    UpdateLayerIsolation();
}

// Hidden cards are deselected too, so that the next operation on the selection does not change
// cards that cannot be seen.
void SolitaireEditor::IsolateLayer(int layer) {
    for (EditorCardView* view : Views->CardViews) {
        if (view->Layer() == layer) {
            view->SetEnabled(true);
        } else {
            view->SetEnabled(false);
            Input->DeselectCard(view);
        }
    }
}

// Shows the cards but leaves the panel's CurrentLayer as it is, so the next UpdateLayerIsolation
// would hide them again.
void SolitaireEditor::RemoveLayersIsolation() {
    for (EditorCardView* view : Views->CardViews) view->SetEnabled(true);
}

void SolitaireEditor::UpdateLayerIsolation() {
    if (Ui && Ui->CurrentLayer >= 0) IsolateLayer(Ui->CurrentLayer);
}

void SolitaireEditor::SetDifficulty(float value) {
    Level->Difficulty = value;
}

void SolitaireEditor::SetBaseLuck(float value) {
    Level->BaseLuck = value;
}

void SolitaireEditor::PinCardForPetard(int group, EditorCardView* view) {
    // Petards are pinned to board cards only.
    if (Views->IndexOf(view) < 0) return;
    // A card already held by a petard is left with it.
    if (CardIdsByPetardTasks.Contains(view->Data->Index)) return;
    for (EditorCardView* candidate : Views->CardViews) {
        auto* petard = dynamic_cast<EditorPetardCardView*>(candidate);
        if (!petard || petard->Data->Group != group) continue;
        // The pin is recorded only if the petard takes the card. The first petard of the group
        // decides, as the search ends there either way.
        if (petard->TryPinCard(*view->Data)) {
            petard->UpdateView();
            CardIdsByPetardTasks.Set(view->Data->Index, petard->Data->Index);
        }
        return;
    }
}

void SolitaireEditor::UnpinAllCardForPetard(EditorCardView* petard) {
    if (!petard->Data || !petard->Data->BlockerTasks) return;
    for (PetardTask& task : *petard->Data->BlockerTasks) task.PinnedCardId = -1;
}

// Partners depend on where the centre lies, so they are looked up again for the selected cards.
void SolitaireEditor::SetSymmetryCenter(glm::vec2 point) {
    Symmetry.SetSymmetryCenter(point);
    for (EditorCardView* view : Input->SelectedViews) Symmetry.OnCardSelect(view, Views->CardViews);
}

void SolitaireEditor::ToggleSymmetry(SymmetryAxis axis) {
    Symmetry.ToggleSymmetry(axis);
    for (EditorCardView* view : Input->SelectedViews) Symmetry.OnCardSelect(view, Views->CardViews);
}

void SolitaireEditor::DuplicateCardsSymmetrically() {
    const std::vector<EditorCardView*> selected = Input->SelectedViews;
    for (EditorCardView* view : selected) {
        const SymmetryTuple<glm::vec2> places =
            Symmetry.FindSymmetricalPoints({view->Data->Position.x, view->Data->Position.y});
        for (SymmetryAxis axis : kSymmetryAxes) {
            // An axis that already has a partner is skipped, so running this again does not pile a
            // second copy on the first.
            if (!Symmetry.SymmetryByAxis[axis] || view->SymmetricalCards[axis]) continue;
            // The copy starts on top of the original with the same layer and rotation, and is then
            // moved to the mirrored place.
            EditorCardView* copy = CopyCard(view, view->Type());
            copy->SetPosition(places[axis].x, places[axis].y);
            view->AddSymmetricalCard(copy, axis);
        }
    }
}

// Moves the board cards themselves and makes no copies. It does not check which symmetry axes are
// switched on, and depth stays as it was.
void SolitaireEditor::FlipField() {
    for (EditorCardView* view : Views->CardViews) {
        const glm::vec2 place = Symmetry.FindSymmetricalPoints({view->Data->Position.x, view->Data->Position.y}).X;
        view->SetPosition(place.x, place.y);
    }
}

// The panel's isolation ends first; otherwise the next UpdateLayerIsolation would hide the cards
// again.
void SolitaireEditor::PrepareForCovers() {
    if (Ui) Ui->ClearLayerIsolation();
    RemoveLayersIsolation();
}

// Computes from scratch which card covers which, and stores it both as links between views and as
// index lists in the level.
void SolitaireEditor::UpdateBlocks() {
    PrepareForCovers();
    std::vector<CardCovers::Footprint> footprints;
    for (size_t i = 0; i < Views->CardViews.size(); ++i) {
        EditorCardView* view = Views->CardViews[i];
        view->Blocks.clear();
        view->Blocked.clear();
        // Index is set to the card's position in the list, because the covers below use the same
        // numbers.
        view->Data->Index = static_cast<int32_t>(i);
        footprints.push_back(CardCovers::FootprintOf(*view->Data));
    }
    const std::vector<std::vector<int>> covers = CardCovers::Compute(footprints);
    Level->Blocks.Clear();
    // If covers[0] is {2, 3}, card 0 gets 2 and 3 as blocked cards, both get card 0 as a blocking
    // card, and Blocks[0] becomes [2, 3]. A card that covers nothing still gets an entry, with an
    // empty list.
    for (size_t i = 0; i < covers.size(); ++i) {
        std::vector<int32_t> list;
        for (int j : covers[i]) {
            Views->CardViews[i]->AddBlockedCard(Views->CardViews[j]);
            Views->CardViews[j]->AddBlockingCard(Views->CardViews[i]);
            list.push_back(j);
        }
        Level->Blocks.Set(static_cast<int32_t>(i), std::move(list));
    }
}

void SolitaireEditor::PlayLevel() {
    // The covers have to be ready before the listeners run, as they may start play from this level
    // right away.
    UpdateBlocks();
    OnPlayLevelListeners.Invoke();
}

void SolitaireEditor::SaveLevel() {
    // Comes before writing, so that the file holds the covers of the cards as they now lie.
    UpdateBlocks();
    LevelSerializer::SaveToFile(*Level);
    ReconstructLevel();
}

void SolitaireEditor::LoadLevel() {
    // The file is read into a separate level and checked first, so a missing or unsuitable file
    // leaves the edited level and its views untouched.
    std::optional<SolitaireLevelData> loaded = LevelSerializer::LoadFromFile();
    if (!loaded) return;
    if (std::optional<std::string> reason = WhyNotShown(*loaded)) {
        engine::log::Warn("{} cannot be edited here: {}; nothing is changed", LevelSerializer::FilePath(), *reason);
        return;
    }
    ReplaceLevel(std::make_unique<SolitaireLevelData>(std::move(*loaded)));
}

void SolitaireEditor::CreateNewLevel() {
    ReplaceLevel(std::make_unique<SolitaireLevelData>());
}

// Shared by loading and creating. It needs Views and Input, so Init must have run.
void SolitaireEditor::ReplaceLevel(std::unique_ptr<SolitaireLevelData> level) {
    // The views edit the old level's cards: they go before it does.
    Input->Clear();
    if (Ui) Ui->CurrentCard.Reset();
    for (EditorCardView* view : Views->CardViews) BoxSelection->Forget(view);
    Views->Clear();
    // The pins are kept by card index and would point at unrelated cards in the new level.
    CardIdsByPetardTasks.Clear();
    // The level goes to the outside owner if one was set, otherwise to the editor. The assignment
    // destroys the level held there before, so Level and Views must be pointed at the new one
    // before views are rebuilt.
    std::unique_ptr<SolitaireLevelData>& owner = level_owner_ ? *level_owner_ : own_level_;
    owner = std::move(level);
    Level = owner.get();
    Views->SetLevel(Level);
    ReconstructLevel();
}

void SolitaireEditor::ScrollLibrary(bool left) {
    Views->ScrollLibrary(left);
}

void SolitaireEditor::AddNewBlockerCloud() {
    engine::log::Info("Cloud added");
}

void SolitaireEditor::AddNewBlockerUnit() {
    engine::log::Info("Unit added");
}

void SolitaireEditor::Update(float) {
    if (!Initialized) return;
    // Input goes first, so that a box event it raises reaches BoxSelection before that one's own
    // update in the same frame.
    Input->Update();
    BoxSelection->Update();
}

} // namespace peaks
