/*
 * Combines two sources of input: pointer events sent by the card views, and keys and buttons
 * polled in Update. The pointer events only record state, namely the selection, the hovered card,
 * the drag start and a pending right click; ProcessMouse then turns that state into moves,
 * deletions and box gestures. Keys run before the mouse in a step. Apart from rank, suit and
 * petard tasks, which are set directly on the view, changes to cards and level are left to the
 * event listeners.
 */
#include "devtools/editor/input_controller.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "cardgame/logic/card_data.h"
#include "devtools/editor/editor_card_view.h"
#include "engine/canvas/text_input.h"
#include "engine/dev/imgui_overlay.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace peaks {

namespace {

using engine::Input;

bool Shift() {
    return Input::KeyHeld("Left Shift") || Input::KeyHeld("Right Shift");
}

bool Control() {
    return Input::KeyHeld("Left Ctrl") || Input::KeyHeld("Right Ctrl");
}

// Works in double and returns to float at the end: 0.26 becomes 0.3, while 0.25 lies halfway and
// becomes 0.2.
float SnapOne(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) / 0.1) * 0.1);
}

// The rank each digit key gives; 2, 3 and 4 give a hovered petard that many tasks instead.
constexpr std::pair<const char*, CardRank> kDigitRanks[] = {
    {"1", CardRank::Ace}, {"2", CardRank::Two},   {"3", CardRank::Three}, {"4", CardRank::Four}, {"5", CardRank::Five},
    {"6", CardRank::Six}, {"7", CardRank::Seven}, {"8", CardRank::Eight}, {"9", CardRank::Nine}, {"0", CardRank::Ten},
};

} // namespace

InputController::InputController(engine::Camera* camera) : camera_(camera) {}

// Unlike DeselectAllCards, this neither touches the views nor raises an event.
void InputController::Clear() {
    SelectedViews.clear();
    HoveredView.Reset();
}

// SelectedViews holds raw pointers, so this has to run before a destroyed view could be used
// again. A pending right click goes too, as it was meant for the hovered card.
void InputController::Forget(const EditorCardView* view) {
    std::erase(SelectedViews, view);
    if (HoveredView.Peek() == view) {
        HoveredView.Reset();
        ClickedRightButton = false;
    }
}

void InputController::ListenToCardViewEvents(EditorCardView* view) {
    view->OnPointerDownListeners.Add(this, &InputController::OnPointerDown);
    view->OnPointerUpListeners.Add(this, &InputController::OnPointerUp);
    view->OnPointerEnterListeners.Add(this, &InputController::OnPointerEnter);
    view->OnPointerExitListeners.Add(this, &InputController::OnPointerExit);
}

// A draw-pile card can be hovered, so the rank and suit keys reach it, but a press does not select
// it and so cannot start a drag.
void InputController::ListenToCardViewInLibraryEvents(EditorCardView* view) {
    view->OnPointerDownListeners.Add(this, &InputController::OnPointerDownOnCardInLibrary);
    view->OnPointerEnterListeners.Add(this, &InputController::OnPointerEnter);
    view->OnPointerExitListeners.Add(this, &InputController::OnPointerExit);
}

// Does not check for duplicates; callers test IsSelected first.
void InputController::SelectCard(EditorCardView* view) {
    SelectedViews.push_back(view);
    view->SetSelected(true);
}

void InputController::DeselectCard(EditorCardView* view) {
    std::erase(SelectedViews, view);
    view->SetSelected(false);
}

// The event is raised even when nothing was selected.
void InputController::DeselectAllCards() {
    for (EditorCardView* view : SelectedViews) view->SetSelected(false);
    SelectedViews.clear();
    OnDeselectAllCardsListeners.Invoke();
}

bool InputController::IsSelected(const EditorCardView* view) const {
    return std::find(SelectedViews.begin(), SelectedViews.end(), view) != SelectedViews.end();
}

// Without a camera the result is the origin. Depth is forced to 0 so that differences between two
// pointer positions lie in the field plane.
glm::vec3 InputController::GetMousePosition() const {
    engine::Camera* camera = camera_.Peek();
    if (!camera) return glm::vec3(0.0f);
    const glm::vec2 screen = Input::PointerPosition();
    glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, engine::Camera::kFieldDistance});
    world.z = 0.0f;
    return world;
}

glm::vec3 InputController::SnapToGrid(glm::vec3 position) {
    return {SnapOne(position.x), SnapOne(position.y), 0.0f};
}

// The cast yields null both when nothing has the focus and when the focused object is not a text
// field; the overlay is then asked, if there is one.
bool InputController::TextInputFocused() {
    if (dynamic_cast<engine::TextInput*>(engine::EventSystem::Focused())) return true;
    const engine::ImGuiOverlay* overlay = engine::ImGuiOverlay::Current();
    return overlay && overlay->WantsKeyboard();
}

// Shift toggles the card in the selection. A plain press on an unselected card replaces the
// selection, but on a selected one it leaves the selection alone, so that a whole group can be
// dragged by any of its cards.
void InputController::OnPointerDown(EditorCardView* view, bool right) {
    if (Shift()) {
        if (IsSelected(view)) {
            DeselectCard(view);
        } else {
            SelectCard(view);
        }
    } else if (!IsSelected(view)) {
        DeselectAllCards();
        SelectCard(view);
    }
    OnCardSelectListeners.Invoke(view);
    HoveredView = view;
    ClickedRightButton = right;
    DragStartPoint = GetMousePosition();
}

void InputController::OnPointerDownOnCardInLibrary(EditorCardView* view, bool right) {
    if (right) OnCardDeleteFromLibraryListeners.Invoke(view);
}

void InputController::OnPointerUp(EditorCardView*) {
    IsDragging = false;
}

void InputController::OnPointerEnter(EditorCardView* view) {
    HoveredView = view;
}

void InputController::OnPointerExit(EditorCardView* view) {
    // The pointer may enter the next card before the exit from the last one arrives; the check
    // keeps that late exit from clearing the new card.
    if (HoveredView.Peek() == view) HoveredView.Reset();
}

// Typing in a text field blocks the keys only; the mouse is still processed.
void InputController::Update() {
    if (!TextInputFocused()) ProcessKeys();
    ProcessMouse();
}

void InputController::ProcessMouse() {
    const bool held = Input::ButtonHeld(0);
    const bool pressed = Input::ButtonPressed(0);
    const bool released = Input::ButtonReleased(0);

    // A right press on a card is carried out here, one step's work on its own: returning at once
    // keeps the drag and box code from running in the same step as the deletion.
    if (ClickedRightButton && HoveredView) {
        DeleteSelectedCard();
        return;
    }
    // Reached with the flag set only if no card is hovered any more, in which case the pending
    // deletion is dropped.
    ClickedRightButton = false;

    // A drag has two stages. Until it starts, each step stores every selected card's offset from
    // the press point; once IsDragging is set, later steps send the pointer position and leave the
    // offsets fixed.
    if (held && !SelectedViews.empty() && !IsSelecting) {
        if (IsDragging) {
            OnCardMoveListeners.Invoke(SelectedViews, GetMousePosition());
        } else {
            for (EditorCardView* view : SelectedViews) {
                if (view->Data) view->DragOffset = view->Data->Position - DragStartPoint;
            }
            EditorCardView* hovered = HoveredView.Peek();
            if (hovered && IsSelected(hovered)) {
                const glm::vec3 moved = GetMousePosition() - DragStartPoint;
                // The length is squared, so the pointer must travel more than 0.1 units: (0.05,
                // 0.05) gives 0.005 and is still a click, (0.08, 0.08) gives 0.0128 and starts the
                // drag.
                if (glm::dot(moved, moved) > 0.01f) IsDragging = true;
            } else if (!engine::EventSystem::IsOverInterface()) {
                // Holding the button with no selected card under the pointer drops the selection,
                // except over the interface, so that using a panel keeps it.
                DeselectAllCards();
            }
        }
    }

    const glm::vec3 pointer = GetMousePosition();
    if (HoveredView && !IsSelecting) {
        const float wheel = Input::Wheel();
        // Only the wheel's direction counts, not its amount: a step is 5 either way, or 15 with
        // Shift.
        float step = wheel > 0 ? RotationStep : wheel < 0 ? -RotationStep : 0.0f;
        if (Shift()) step *= 3.0f;
        if (step != 0.0f) OnCardRotateListeners.Invoke(HoveredView.Peek(), step);
    } else if (pressed) {
        IsSelecting = true;
        OnStartBoxSelection.Invoke({pointer.x, pointer.y});
    }

    // Tested apart from the hover, so a box that began on empty field goes on and ends properly
    // even when the pointer is over a card.
    if (IsSelecting) {
        if (released) {
            IsSelecting = false;
            OnEndBoxSelection.Invoke({pointer.x, pointer.y});
        } else if (held) {
            OnUpdateBoxSelection.Invoke({pointer.x, pointer.y});
        }
    }
}

// Acts on the hovered card, whatever else is selected. All holds on the view are dropped before
// the event, because a listener may destroy it; the local pointer carries it to them.
void InputController::DeleteSelectedCard() {
    EditorCardView* view = HoveredView.Peek();
    std::erase(SelectedViews, view);
    HoveredView.Reset();
    ClickedRightButton = false;
    OnCardDeleteListeners.Invoke(view);
}

// The hovered card is read once and serves the whole step. Holding P turns the digits and minus
// from rank keys into pin keys.
void InputController::ProcessKeys() {
    auto pressed = [](const char* key) { return Input::KeyPressed(key); };
    EditorCardView* hovered = HoveredView.Peek();
    const bool pin = Input::KeyHeld("P");

    if (pressed("C")) OnCardCreateListeners.Invoke(CardType::Card, SnapToGrid(GetMousePosition()));
    if (pressed("H")) OnCardCreateInLibraryListeners.Invoke(CardType::Card);
    if (pressed("A") && Control()) {
        OnSelectAllCardsListeners.Invoke();
        // With Shift added, the layer event follows the general one.
        if (Shift()) OnSelectAllCardsOnCurrentLayerListeners.Invoke();
    }
    if (pressed("S")) OnLevelSaveListeners.Invoke();
    if (pressed("L")) OnLevelLoadListeners.Invoke();
    if (pressed("N")) OnLevelResetListeners.Invoke();

    if (!pin) {
        if (pressed("-") && hovered) {
            ChangeCardRank(hovered, CardRank::Unknown);
            ChangeCardSuit(hovered, CardSuit::Unknown);
        }
        for (const auto& [key, rank] : kDigitRanks) {
            if (!pressed(key) || !hovered) continue;
            const bool task_key = rank == CardRank::Two || rank == CardRank::Three || rank == CardRank::Four;
            if (task_key && hovered->Type() == CardType::Petard) {
                // The rank's numeric value is passed as the task count. Returning here skips the
                // remaining keys for this step.
                TrySetPetardCardTask(hovered, static_cast<int>(rank));
                return;
            }
            ChangeCardRank(hovered, rank);
        }
    }
    if (hovered) {
        if (pressed("Q")) ChangeCardRank(hovered, CardRank::Jack);
        if (pressed("W")) ChangeCardRank(hovered, CardRank::Queen);
        if (pressed("E")) ChangeCardRank(hovered, CardRank::King);
        // R and T each switch between two suits, and a card of any other suit takes the first: R
        // turns Hearts into Spades, then Clubs, then Spades again.
        if (pressed("R"))
            ChangeCardSuit(hovered, hovered->Suit() == CardSuit::Spades ? CardSuit::Clubs : CardSuit::Spades);
        if (pressed("T"))
            ChangeCardSuit(hovered, hovered->Suit() == CardSuit::Diamonds ? CardSuit::Hearts : CardSuit::Diamonds);
    }
    if (pin && hovered) {
        // The codes are the characters themselves, so 51 is the key "3" and sends 3. Only the
        // lowest pressed digit counts, and the hovered card may be of any type.
        for (int code = Alpha0Code; code <= Alpha9Code; ++code) {
            const char key[] = {static_cast<char>(code), '\0'};
            if (pressed(key)) {
                OnSetPinnedCardForPetardCardListeners.Invoke(code - Alpha0Code, hovered);
                break;
            }
        }
        if (pressed("-") && hovered->Type() == CardType::Petard) OnUnpinAllCardsForPetardCardListeners.Invoke(hovered);
    }
    // The layer and arrow keys pass the selection as it is, even when empty.
    if (pressed("F1")) OnCardChangeLayerListeners.Invoke(SelectedViews, -1);
    if (pressed("F2")) OnCardChangeLayerListeners.Invoke(SelectedViews, 1);
    if (pressed("Up")) OnCardMoveOffsetListeners.Invoke(SelectedViews, {0, MoveStep, 0});
    if (pressed("Down")) OnCardMoveOffsetListeners.Invoke(SelectedViews, {0, -MoveStep, 0});
    if (pressed("Left")) OnCardMoveOffsetListeners.Invoke(SelectedViews, {-MoveStep, 0, 0});
    if (pressed("Right")) OnCardMoveOffsetListeners.Invoke(SelectedViews, {MoveStep, 0, 0});
    if (pressed("PageDown")) OnScrollLibraryListeners.Invoke(true);
    if (pressed("PageUp")) OnScrollLibraryListeners.Invoke(false);
    // Tested as held rather than pressed, so the symmetry centre follows the pointer, snapped to
    // the grid, for as long as Alt is down.
    if (Input::KeyHeld("Left Alt")) {
        const glm::vec3 center = SnapToGrid(GetMousePosition());
        OnSymmetrySetCenterListeners.Invoke({center.x, center.y});
    }
    if (pressed("X")) OnSymmetryToggleListeners.Invoke(SymmetryAxis::X);
    if (pressed("Y")) OnSymmetryToggleListeners.Invoke(SymmetryAxis::Y);
    if (pressed("D")) OnSymmetryDuplicateCardsListeners.Invoke();
    if (pressed("F")) OnSymmetryFlipFieldListeners.Invoke();
}

void InputController::ChangeCardRank(EditorCardView* view, CardRank rank) {
    view->SetRank(rank);
    view->UpdateView();
}

void InputController::ChangeCardSuit(EditorCardView* view, CardSuit suit) {
    view->SetSuit(suit);
    view->UpdateView();
}

// Does nothing for a view that is not a petard's.
void InputController::TrySetPetardCardTask(EditorCardView* view, int count) {
    if (auto* petard = dynamic_cast<EditorPetardCardView*>(view)) {
        petard->SetTasks(count);
        petard->UpdateView();
    }
}

} // namespace peaks
