#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "cardgame/logic/card_enums.h"
#include "devtools/editor/symmetry.h"
#include "engine/base/event.h"
#include "engine/base/object.h"

namespace engine {
class Camera;
} // namespace engine

namespace peaks {

class EditorCardView;

// Turns the keyboard and the mouse into the level editor's requests. It keeps the selection of
// board cards, the card under the pointer, the drag and the box gesture, and raises one event
// per request; the editor subscribes its operations to them. Stepped once a frame by the editor.
// While a text field has the keyboard, the editor's keys do nothing.
class InputController : public engine::Object {
public:
    static constexpr float RotationStep = 5.0f;
    static constexpr float MoveStep = 0.1f;
    // The key codes of the digit keys 0 and 9; the codes between are the digits between, and each
    // key goes by its digit's character.
    static constexpr int Alpha0Code = 48;
    static constexpr int Alpha9Code = 57;

    explicit InputController(engine::Camera* camera);

    engine::Ref<EditorCardView> HoveredView;
    std::vector<EditorCardView*> SelectedViews;
    bool ClickedRightButton = false;
    bool IsDragging = false;
    glm::vec3 DragStartPoint{0.0f};
    bool IsSelecting = false;

    engine::Event<CardType, glm::vec3> OnCardCreateListeners;
    engine::Event<CardType> OnCardCreateInLibraryListeners;
    engine::Event<EditorCardView*> OnCardDeleteListeners;
    engine::Event<EditorCardView*> OnCardDeleteFromLibraryListeners;
    engine::Event<EditorCardView*> OnCardSelectListeners;
    engine::Event<> OnDeselectAllCardsListeners;
    engine::Event<> OnSelectAllCardsListeners;
    engine::Event<> OnSelectAllCardsOnCurrentLayerListeners;
    engine::Event<const std::vector<EditorCardView*>&, glm::vec3> OnCardMoveListeners;
    engine::Event<const std::vector<EditorCardView*>&, glm::vec3> OnCardMoveOffsetListeners;
    engine::Event<EditorCardView*, float> OnCardRotateListeners;
    engine::Event<const std::vector<EditorCardView*>&, int> OnCardChangeLayerListeners;
    engine::Event<> OnLevelSaveListeners;
    engine::Event<> OnLevelLoadListeners;
    engine::Event<> OnLevelResetListeners;
    engine::Event<int, EditorCardView*> OnSetPinnedCardForPetardCardListeners;
    engine::Event<EditorCardView*> OnUnpinAllCardsForPetardCardListeners;
    engine::Event<bool> OnScrollLibraryListeners;
    engine::Event<glm::vec2> OnSymmetrySetCenterListeners;
    engine::Event<SymmetryAxis> OnSymmetryToggleListeners;
    engine::Event<> OnSymmetryDuplicateCardsListeners;
    engine::Event<> OnSymmetryFlipFieldListeners;
    engine::Event<glm::vec2> OnStartBoxSelection;
    engine::Event<glm::vec2> OnEndBoxSelection;
    engine::Event<glm::vec2> OnUpdateBoxSelection;

    // Empties the selection and forgets the hovered card.
    void Clear();
    // Forgets every hold on a view that is being destroyed.
    void Forget(const EditorCardView* view);
    void ListenToCardViewEvents(EditorCardView* view);
    void ListenToCardViewInLibraryEvents(EditorCardView* view);
    void SelectCard(EditorCardView* view);
    void DeselectCard(EditorCardView* view);
    void DeselectAllCards();
    bool IsSelected(const EditorCardView* view) const;

    // The pointer on the field plane.
    glm::vec3 GetMousePosition() const;
    // x and y to the nearest tenth (halves to the even tenth), depth 0.
    static glm::vec3 SnapToGrid(glm::vec3 position);
    // Whether a text field or the console has the keyboard.
    static bool TextInputFocused();

    void Update();
    void ProcessKeys();

    // The card views' pointer events.
    void OnPointerDown(EditorCardView* view, bool right);
    void OnPointerDownOnCardInLibrary(EditorCardView* view, bool right);
    void OnPointerUp(EditorCardView* view);
    void OnPointerEnter(EditorCardView* view);
    void OnPointerExit(EditorCardView* view);

    static void ChangeCardRank(EditorCardView* view, CardRank rank);
    static void ChangeCardSuit(EditorCardView* view, CardSuit suit);
    static void TrySetPetardCardTask(EditorCardView* view, int count);

private:
    void DeleteSelectedCard();
    void ProcessMouse();

    engine::Ref<engine::Camera> camera_;
};

} // namespace peaks
