#pragma once

#include <array>
#include <string>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class Slider;
class Text;
class TextInput;
} // namespace engine

namespace peaks {

class EditorCardView;
class EditorViews;
struct StreakRewardSettings;
struct StreakSettings;
enum class StreakRewardType : int32_t;

// A plain button of the editor's panels: a coloured plate with a caption.
class EditorButton : public engine::Component, public engine::PointerHandler {
public:
    // Raised on a click; the second with the button's value (its kind or layer).
    engine::Event<> OnClick;
    engine::Event<int> OnClickValue;
    int Value = 0;
    void SetColor(const engine::Color& color);
    engine::Color Color() const;
    void OnPointerClick(const engine::PointerEvent& event) override;
};

// The properties and commands panel: the file commands, play, the card-kind buttons, the
// selected card's fields, the ten layer buttons and the level's difficulty and luck sliders.
class UiController : public engine::Component {
public:
    static constexpr engine::Color ButtonSelectColor{0.2f, 0.9f, 0.2f, 1.0f};
    static constexpr engine::Color ButtonColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr int LayerButtons = 10;

    // A card-kind button: the kind and its caption.
    struct KindButton {
        CardType type;
        const char* caption;
    };
    static const std::vector<KindButton>& KindButtons();

    enum Field { PosX, PosY, PosZ, Rotation, SizeX, SizeY, Power, Group, UnstableStep, UnstableTimeout, FieldCount };

    engine::Event<> OnFileCreateEvent;
    engine::Event<> OnFileOpenEvent;
    engine::Event<> OnFileSaveEvent;
    engine::Event<CardType> OnCardCreateEvent;
    engine::Event<int> OnLayerIsolateEvent;
    engine::Event<> OnRemoveLayerIsolationEvent;
    engine::Event<float> OnDifficultyChangeEvent;
    engine::Event<float> OnBaseLuckChangeEvent;
    engine::Event<> OnPlayLevelEvent;

    engine::Ref<EditorCardView> CurrentCard;
    int CurrentLayer = -1;

    // Builds the panel under its node (on a screen canvas) and wires its controls.
    void Init();
    void SetCard(EditorCardView* view);
    // Forgets the view when it is the current card.
    void Forget(const EditorCardView* view);
    void UpdateInputFieldsByCardData();
    void SetCurrentCardDataByInputFields();
    void SetCardRank(CardRank rank);
    void SetCardSuit(CardSuit suit);
    void IsolateLayer(int layer);
    void ClearLayerIsolation();
    void SetFileName(const std::string& text);
    void SetDifficulty(float value);
    void SetBaseLuck(float value);

    engine::TextInput* InputField(Field field) const;
    EditorButton* LayerButton(int layer) const;
    EditorButton* KindButtonOf(CardType type) const;
    EditorButton* CommandButton(const std::string& name) const;
    const std::string& FileName() const;
    float Difficulty() const;
    float BaseLuck() const;

private:
    void RaiseFileCreate();
    void RaiseFileOpen();
    void RaiseFileSave();
    void RaisePlay();
    void OnKindButton(int index);
    void OnLayerButton(int layer);
    void OnFieldEdited(const std::string& text);
    void OnDifficultySlider(float value);
    void OnBaseLuckSlider(float value);
    void GotoMap();
    void Quit();

    std::array<engine::Ref<engine::TextInput>, FieldCount> fields_;
    std::vector<engine::Ref<EditorButton>> layer_buttons_;
    std::vector<std::pair<CardType, engine::Ref<EditorButton>>> kind_buttons_;
    std::vector<std::pair<std::string, engine::Ref<EditorButton>>> commands_;
    engine::Ref<engine::Text> file_name_;
    engine::Ref<engine::Slider> difficulty_;
    engine::Ref<engine::Slider> base_luck_;
    std::string file_name_text_;
};

// One reward of the level's streak queue, with its remove button; the gems panel also has a
// field for the amount.
class StreakAwardPanel : public engine::Component {
public:
    StreakRewardSettings* Data = nullptr;
    engine::Event<StreakAwardPanel*> OnRemoveEvent;

    virtual void Init();
    void Remove();

protected:
    friend class StreaksUiController;
    void OnDestroy() override;
    engine::Ref<EditorButton> remove_button_;
};

class CardStreakAwardPanel : public StreakAwardPanel {};
class JokerStreakAwardPanel : public StreakAwardPanel {};

class GemsStreakAwardPanel : public StreakAwardPanel {
public:
    void Init() override;
    engine::TextInput* AmountField() const { return amount_.Peek(); }

protected:
    void OnDestroy() override;

private:
    friend class StreaksUiController;
    void OnAmountEdited(const std::string& text);
    engine::Ref<engine::TextInput> amount_;
};

// The streak-rewards panel: one small panel per reward of the level's queue, and buttons that
// add a card, joker or gems reward.
class StreaksUiController : public engine::Component {
public:
    static constexpr int DefaultGemsAmount = 30;

    void Init();
    peaks::StreakSettings* StreakSettings() const { return settings_; }
    // Rebuilds the panels for the settings.
    void SetStreakSettings(peaks::StreakSettings* settings);
    void AddAward(const StreakRewardSettings& reward);
    // Throws std::out_of_range for a type other than Card, Joker or Gems.
    StreakAwardPanel* AddAwardPanel(StreakRewardType type);
    void RemoveAwardPanel(StreakAwardPanel* panel);
    void ClearPanels();
    void UpdatePanels();

    std::vector<StreakAwardPanel*> AwardPanels;
    EditorButton* AddButton(StreakRewardType type) const;

private:
    void AddCardAward();
    void AddJokerAward();
    void AddGemsAward();
    void LayOut();

    peaks::StreakSettings* settings_ = nullptr;
    engine::Ref<engine::Node> container_;
    std::vector<std::pair<StreakRewardType, engine::Ref<EditorButton>>> add_buttons_;
};

// The count of board and draw-pile cards in the corner of the screen.
class CardsCounter : public engine::Component {
public:
    EditorViews* Views = nullptr;

protected:
    void Update(float dt) override;
};

// Builders of the panels' parts, on a canvas.
namespace editor_ui {
// Places are in canvas units from the top-left corner of a 1920 x 1080 screen.
engine::Node* Rect(engine::Node* parent, const char* name, float x, float y, float w, float h);
// A rectangle over the whole canvas, whatever the screen's shape.
engine::Node* Screen(engine::Node* parent, const char* name);
// Keeps a part placed by Rect at its distance from the right edge, so that the right column
// stays at the edge of a screen wider than 16:9.
void ToRightEdge(engine::Node* node);
engine::Text* Label(engine::Node* parent, const char* name, const std::string& text, float x, float y, float w, float h,
                    float size = 24.0f);
EditorButton* Button(engine::Node* parent, const char* name, const std::string& caption, float x, float y, float w,
                     float h);
engine::TextInput* Field(engine::Node* parent, const char* name, float x, float y, float w, float h);
} // namespace editor_ui

} // namespace peaks
