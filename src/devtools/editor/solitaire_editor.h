#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "devtools/editor/symmetry.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
} // namespace engine

namespace peaks {

class BoxSelectionController;
class CardsCounter;
class EditorCardView;
class EditorViews;
class InputController;
class SolitaireLevelData;
class StreaksUiController;
class UiController;
struct CardData;

// The level editor: owns the edited level's views and carries out every editing operation that
// the keys, the mouse, the panels and the selection box ask for. Sits on the root of the editor
// location's object; the location hands it the level at every start.
class SolitaireEditor : public engine::Component {
public:
    static constexpr float ZOffset = 0.1f;

    SolitaireLevelData* Level = nullptr;
    // A pinned card's Index to its petard's Index, so that no card is pinned to two petards.
    engine::OrderedMap<int32_t, int32_t> CardIdsByPetardTasks;
    std::unique_ptr<EditorViews> Views;
    std::unique_ptr<InputController> Input;
    std::unique_ptr<BoxSelectionController> BoxSelection;
    SymmetryController Symmetry;
    engine::Ref<UiController> Ui;
    engine::Ref<StreaksUiController> StreaksUi;
    engine::Ref<CardsCounter> Counter;
    bool Initialized = false;
    engine::Event<> OnPlayLevelListeners;

    SolitaireEditor();
    ~SolitaireEditor() override;

    // The editor's object under a parent: the field with its mirror axes and selection box, and
    // the panels on a screen canvas of the camera.
    static SolitaireEditor* Create(engine::Node* parent, engine::Camera* camera);

    // The camera that turns the pointer into field points, set before Init.
    void SetCamera(engine::Camera* camera);
    // Where a new or loaded level is kept; without one the editor keeps it itself.
    void SetLevelOwner(std::unique_ptr<SolitaireLevelData>* owner) { level_owner_ = owner; }
    void Init();
    void Clear();
    void ReconstructLevel();

    EditorCardView* AddNewCardToBoard(CardType type, glm::vec3 position);
    EditorCardView* AddNewCardToLibrary(CardType type);
    void CreateNewCard(CardType type);
    void DeleteCard(EditorCardView* view);
    void DeleteCardFromLibrary(EditorCardView* view);
    void SelectCard(EditorCardView* view);
    void OnDeselectAllCards();
    void SelectAllCards();
    void SelectAllCardsOnCurrentLayer();
    void OnSelectionBoxEnter(EditorCardView* view);
    void OnSelectionBoxExit(EditorCardView* view);
    void MoveCards(const std::vector<EditorCardView*>& cards, glm::vec3 pointer);
    void MoveCardsByOffset(const std::vector<EditorCardView*>& cards, glm::vec3 offset);
    void RotateCard(EditorCardView* view, float degrees);
    void ChangeCardLayer(const std::vector<EditorCardView*>& cards, int difference);
    void IsolateLayer(int layer);
    void RemoveLayersIsolation();
    void UpdateLayerIsolation();
    void SetDifficulty(float value);
    void SetBaseLuck(float value);
    void PinCardForPetard(int group, EditorCardView* view);
    void UnpinAllCardForPetard(EditorCardView* petard);
    void SetSymmetryCenter(glm::vec2 point);
    void ToggleSymmetry(SymmetryAxis axis);
    void DuplicateCardsSymmetrically();
    void FlipField();
    // Computes the covers; with a layer isolated, the isolation ends first.
    void UpdateBlocks();
    void PlayLevel();
    void SaveLevel();
    void LoadLevel();
    void CreateNewLevel();
    void ScrollLibrary(bool left);
    void AddNewBlockerCloud();
    void AddNewBlockerUnit();

protected:
    void Update(float dt) override;

private:
    void OnCardCreate(CardType type, glm::vec3 position) { AddNewCardToBoard(type, position); }
    void OnCardCreateInLibrary(CardType type) { AddNewCardToLibrary(type); }
    void SetupListeners();
    void AddCardToBoard(EditorCardView* view);
    void AddCardToLibrary(EditorCardView* view);
    // A copy of a card in another kind, added to the board.
    EditorCardView* CopyCard(const EditorCardView* view, CardType type);
    // Removes a board view, forgets every reference to it and renumbers the cards after it.
    void RemoveBoardView(EditorCardView* view);
    void Forget(EditorCardView* view);
    // Petard pins and the pin map follow renumbered cards; a removed card (mapped to -1)
    // leaves its task automatic.
    void RemapIndexes(const std::vector<int32_t>& old_to_new);
    void MovePartners(EditorCardView* view);
    void ReplaceLevel(std::unique_ptr<SolitaireLevelData> level);
    void PrepareForCovers();

    engine::Ref<engine::Camera> camera_;
    std::unique_ptr<SolitaireLevelData> own_level_;
    std::unique_ptr<SolitaireLevelData>* level_owner_ = nullptr;
};

} // namespace peaks
