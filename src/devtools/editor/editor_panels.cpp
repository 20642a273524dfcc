/*
 * Builds the editor's screen panels in code and turns clicks, field edits and slider moves into
 * events or into direct changes to card and streak data. The editor_ui helpers make the nodes, and
 * each controller's Init places them and adds the listeners, so it has to run before a lookup by
 * kind, layer or name can find a button. A field edit runs from the input through the current
 * card's view into its CardData, and the fields are then filled again from that data. Streak
 * panels hold raw pointers into the settings' reward queue, so adding or removing a reward is
 * followed by pointing them anew. The card counter has no events and reads the view lists on each
 * update.
 */
#include "devtools/editor/editor_panels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/streak_settings.h"
#include "core/game.h"
#include "devtools/editor/editor_card_view.h"
#include "devtools/editor/editor_views.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_input.h"
#include "engine/scene/node.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"

namespace peaks {

namespace {

// Opaque, so that a card laid under a panel (as on a squarish screen) shows nothing through it.
constexpr engine::Color kPlate{0.12f, 0.12f, 0.16f, 1.0f};
constexpr engine::Color kFieldPlate{1.0f, 1.0f, 1.0f, 0.95f};
constexpr engine::Color kInk{0.08f, 0.08f, 0.12f, 1.0f};
constexpr engine::Color kPaper{0.96f, 0.96f, 0.98f, 1.0f};

// The right column of the commands and the fields, the left one of the card kinds.
constexpr float kRight = 1630.0f;
constexpr float kColumn = 280.0f;
// Layout coordinates are written for a canvas this wide; ToRightEdge subtracts it to turn an
// offset from the left edge into one from the right.
constexpr float kReferenceWidth = 1920.0f;

std::string Decimal(float value) {
    return engine::FormatShortest(value);
}

} // namespace

namespace editor_ui {

// Coordinates are given from the parent's top left corner with y growing downwards. The anchored
// position grows upwards, hence the minus: y = 115 is stored as -115.
engine::Node* Rect(engine::Node* parent, const char* name, float x, float y, float w, float h) {
    engine::Node* node = parent->CreateChild(name);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta({w, h});
    return node;
}

// With the anchors stretched over the whole parent, the zero size delta left by Rect means exactly
// the parent's size, and the node follows it when it is resized.
engine::Node* Screen(engine::Node* parent, const char* name) {
    engine::Node* node = Rect(parent, name, 0, 0, 0, 0);
    auto* rect = node->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    return node;
}

// Expects a node placed by Rect, still anchored to the left. Moving the anchor alone would shift
// the node, so its x is rewritten: 1630 becomes 1630 - 1920 = -290, which leaves a margin of 10
// beside a column 280 wide. The pivot stays at the node's own top left corner.
void ToRightEdge(engine::Node* node) {
    auto* rect = node->GetComponent<engine::RectTransform>();
    const glm::vec2 at = rect->AnchoredPosition();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetAnchoredPosition({at.x - kReferenceWidth, at.y});
}

engine::Text* Label(engine::Node* parent, const char* name, const std::string& text, float x, float y, float w, float h,
                    float size) {
    engine::Node* node = Rect(parent, name, x, y, w, h);
    auto* label = node->AddComponent<engine::Text>();
    label->SetText(text);
    engine::TextStyle& style = label->Style();
    style.size = size;
    // Shrinks rather than break a word.
    style.auto_size = true;
    // Decided once from the text given here. A label made empty and filled later, such as an
    // input's text, stays on one line and can only shrink, from the given size down to 10.
    style.wrap = text.find_first_of(" \n") != std::string::npos;
    style.max_size = size;
    style.min_size = 10.0f;
    label->SetColor(kPaper);
    return label;
}

EditorButton* Button(engine::Node* parent, const char* name, const std::string& caption, float x, float y, float w,
                     float h) {
    engine::Node* node = Rect(parent, name, x, y, w, h);
    auto* plate = node->AddComponent<engine::Image>();
    plate->SetColor(engine::Color::White());
    auto* button = node->AddComponent<EditorButton>();
    // The size is counted in bytes, and a Cyrillic letter takes two in UTF-8. "Полуджокер" is 20
    // bytes and keeps size 20, while "Магический шар" is 27 and gets 17.
    const bool two_lines = caption.find('\n') != std::string::npos || caption.size() > 20;
    engine::Text* text = Label(node, "Text", caption, 2, 0, w - 4, h, two_lines ? 17 : 20);
    text->SetColor(kInk);
    // The caption covers nearly the whole plate, so it must not be a pointer target itself; the
    // click is meant for the node that carries the button.
    text->SetRaycastTarget(false);
    return button;
}

// The input and its background share one node, and the text is a child inset by 6 on both sides.
// The text ignores the pointer so that a press reaches the input.
engine::TextInput* Field(engine::Node* parent, const char* name, float x, float y, float w, float h) {
    engine::Node* node = Rect(parent, name, x, y, w, h);
    node->AddComponent<engine::Image>()->SetColor(kFieldPlate);
    auto* input = node->AddComponent<engine::TextInput>();
    engine::Text* text = Label(node, "Text", "", 6, 0, w - 12, h, 22);
    text->SetColor(kInk);
    text->SetRaycastTarget(false);
    text->Style().align = engine::TextAlign::Left;
    input->SetTextComponent(text);
    input->SetCharacterLimit(12);
    return input;
}

} // namespace editor_ui

// Buttons.

void EditorButton::SetColor(const engine::Color& color) {
    if (auto* image = GetNode()->GetComponent<engine::Image>()) image->SetColor(color);
}

// A button without an image reads as white, the colour Button gives a new plate.
engine::Color EditorButton::Color() const {
    auto* image = GetNode()->GetComponent<engine::Image>();
    return image ? image->GetColor() : engine::Color::White();
}

// Both events fire on each click, the plain one first. A listener takes the form it needs: the
// commands use OnClick, while the kind and layer grids share one handler and tell their buttons
// apart by Value.
void EditorButton::OnPointerClick(const engine::PointerEvent&) {
    OnClick.Invoke();
    OnClickValue.Invoke(Value);
}

// The properties and commands panel.

const std::vector<UiController::KindButton>& UiController::KindButtons() {
    static const std::vector<KindButton> kButtons = {
        {CardType::Card, "Карта"},
        {CardType::Joker, "Джокер"},
        {CardType::PoweredCard, "Плющ"},
        {CardType::BombCard, "Бомба"},
        {CardType::Key, "Ключ"},
        {CardType::Lock, "Замок"},
        {CardType::UnstableCard, "Лифт"},
        {CardType::HalfJoker, "Полуджокер"},
        {CardType::WildJoker, "Квантовый\nджокер"},
        {CardType::BubblesCard, "Пузыри"},
        {CardType::BubblesFan, "Вентилятор"},
        {CardType::Curtain, "Шторка"},
        {CardType::Gift, "Подарок"},
        {CardType::Ladybug, "Божья\nкоровка"},
        {CardType::Petard, "Петарда"},
        {CardType::Cloud, "Облако"},
        {CardType::MagicBall, "Магический шар"},
        {CardType::Magnet, "Магнит"},
    };
    return kButtons;
}

void UiController::Init() {
    engine::Node* node = GetNode();
    engine::Node* right = editor_ui::Rect(node, "Properties", kRight, 0, kColumn, 1080);
    editor_ui::ToRightEdge(right);
    // The plate runs down to the bottom of a screen narrower than 16:9 too.
    auto* right_rect = right->GetComponent<engine::RectTransform>();
    // Has to follow ToRightEdge, which would set both anchors back to the top corner. The x of
    // -290 found there is kept; only the height now comes from the parent, so the size delta's y
    // must be 0.
    right_rect->SetAnchors({1, 0}, {1, 1});
    right_rect->SetSizeDelta({kColumn, 0});
    right->AddComponent<engine::Image>()->SetColor(kPlate);
    // Takes the stored text, so a name set before Init still appears.
    file_name_ = editor_ui::Label(right, "FileNameLabel", file_name_text_, 10, 70, kColumn - 20, 36, 26);

    const std::pair<const char*, const char*> commands[] = {
        {"CreateNewFileButton", "Новый"}, {"OpenFileButton", "Открыть"}, {"SaveFileButton", "Сохранить"},
        {"PlayLevelButton", "Играть"},    {"GotoMapButton", "На карту"}, {"ExitButton", "Выход"},
    };
    for (size_t i = 0; i < std::size(commands); ++i) {
        // Two columns, filled row by row: the fourth button, i = 3, stands at x = 10 + 135 = 145
        // and y = 115 + 52 = 167.
        const float x = 10 + static_cast<float>(i % 2) * 135, y = 115 + static_cast<float>(i / 2) * 52;
        EditorButton* button = editor_ui::Button(right, commands[i].first, commands[i].second, x, y, 125, 44);
        commands_.emplace_back(commands[i].first, button);
    }
    // The names must match those in the table above, since CommandButton returns null for an
    // unknown name and the result is used at once.
    CommandButton("CreateNewFileButton")->OnClick.Add(this, &UiController::RaiseFileCreate);
    CommandButton("OpenFileButton")->OnClick.Add(this, &UiController::RaiseFileOpen);
    CommandButton("SaveFileButton")->OnClick.Add(this, &UiController::RaiseFileSave);
    CommandButton("PlayLevelButton")->OnClick.Add(this, &UiController::RaisePlay);
    CommandButton("GotoMapButton")->OnClick.Add(this, &UiController::GotoMap);
    CommandButton("ExitButton")->OnClick.Add(this, &UiController::Quit);

    // The names and captions stand in the order of the Field values, as do the texts and numbers
    // read and written later; a new field needs its entry at the same place in each of these
    // lists.
    const char* field_names[FieldCount] = {"PosXField",         "PosYField",           "PosZField",  "RotationField",
                                           "SizeXField",        "SizeYField",          "PowerField", "GroupField",
                                           "UnstableStepField", "UnstableTimeoutField"};
    const char* captions[FieldCount] = {"X",      "Y",    "Слой",   "Поворот", "Ширина",
                                        "Высота", "Сила", "Группа", "Шаг",     "Ходы"};
    for (int i = 0; i < FieldCount; ++i) {
        // The tenth row starts at 280 + 9 * 44 = 676 and ends at 714, just above the first
        // slider's caption at 730. Another row would run into it.
        const float y = 280 + static_cast<float>(i) * 44;
        engine::Text* caption = editor_ui::Label(right, "Caption", captions[i], 10, y, 110, 38, 22);
        caption->Style().align = engine::TextAlign::Left;
        fields_[i] = editor_ui::Field(right, field_names[i], 125, y, 145, 38);
        fields_[i]->OnEndEdit().Add(this, &UiController::OnFieldEdited);
    }

    // Makes a caption with a track 34 below it. The second slider, at 800, ends at 800 + 34 + 26 =
    // 860, and the streaks panel begins at 870.
    auto slider = [right](const char* name, const char* caption, float y) {
        editor_ui::Label(right, "Caption", caption, 10, y, kColumn - 20, 30, 22);
        engine::Node* node = editor_ui::Rect(right, name, 15, y + 34, kColumn - 30, 26);
        node->AddComponent<engine::Image>()->SetColor({0.3f, 0.3f, 0.36f, 1});
        engine::Node* fill = editor_ui::Rect(node, "Fill", 0, 0, 0, 26);
        auto* fill_rect = fill->GetComponent<engine::RectTransform>();
        // The fill spans the track's height through its anchors and starts with no width; the
        // slider is handed this rect to show its value.
        fill_rect->SetAnchors({0, 0}, {0, 1});
        fill_rect->SetPivot({0, 0.5f});
        fill_rect->SetAnchoredPosition({0, 0});
        fill_rect->SetSizeDelta({0, 0});
        auto* fill_image = fill->AddComponent<engine::Image>();
        fill_image->SetColor(ButtonSelectColor);
        // The fill lies over the track, so it must let the pointer through to the slider on the
        // track's node.
        fill_image->SetRaycastTarget(false);
        auto* component = node->AddComponent<engine::Slider>();
        component->SetFillRect(fill_rect);
        component->SetLimits(0.0f, 1.0f);
        return component;
    };
    difficulty_ = slider("DifficultySlider", "Сложность", 730);
    base_luck_ = slider("BaseLuckSlider", "Удача", 800);
    difficulty_->OnValueChanged().Add(this, &UiController::OnDifficultySlider);
    base_luck_->OnValueChanged().Add(this, &UiController::OnBaseLuckSlider);

    engine::Node* kinds = editor_ui::Rect(node, "CardButtonsContainer", 0, 0, 290, 600);
    kinds->AddComponent<engine::Image>()->SetColor(kPlate);
    const auto& buttons = KindButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const float x = 10 + static_cast<float>(i % 2) * 140, y = 10 + static_cast<float>(i / 2) * 58;
        EditorButton* button = editor_ui::Button(kinds, "CardButton", buttons[i].caption, x, y, 130, 50);
        kind_buttons_.emplace_back(buttons[i].type, button);
        button->Value = static_cast<int>(i);
        button->OnClickValue.Add(this, &UiController::OnKindButton);
    }

    engine::Node* layers = editor_ui::Rect(node, "IsolateLayerButtons", 560, 8, 800, 56);
    layers->AddComponent<engine::Image>()->SetColor(kPlate);
    for (int i = 0; i < LayerButtons; ++i) {
        EditorButton* button =
            editor_ui::Button(layers, "LayerButton", std::to_string(i), 8 + static_cast<float>(i) * 79, 6, 71, 44);
        layer_buttons_.emplace_back(button);
        button->Value = i;
        button->OnClickValue.Add(this, &UiController::OnLayerButton);
    }
}

// This and the other Raise methods only pass a click on as the panel's own event. The file and
// play work is left to the listeners.
void UiController::RaiseFileCreate() {
    OnFileCreateEvent.Invoke();
}

void UiController::RaiseFileOpen() {
    OnFileOpenEvent.Invoke();
}

void UiController::RaiseFileSave() {
    OnFileSaveEvent.Invoke();
}

void UiController::RaisePlay() {
    OnPlayLevelEvent.Invoke();
}

// The index is a button's Value, a place in KindButtons; at() throws for one outside the list.
void UiController::OnKindButton(int index) {
    OnCardCreateEvent.Invoke(KindButtons().at(static_cast<size_t>(index)).type);
}

void UiController::OnLayerButton(int layer) {
    IsolateLayer(layer);
}

// A null view is ignored rather than clearing the choice, so the previous card stays current.
// Forget is the way to drop it.
void UiController::SetCard(EditorCardView* view) {
    if (!view) return;
    CurrentCard = view;
    UpdateInputFieldsByCardData();
}

// Resets only when the given view is the current one, so dropping another card leaves the panel's
// choice alone.
void UiController::Forget(const EditorCardView* view) {
    if (CurrentCard.Peek() == view) CurrentCard.Reset();
}

void UiController::UpdateInputFieldsByCardData() {
    EditorCardView* card = CurrentCard.Peek();
    // Without a card or its data the fields keep their last texts; they are not emptied.
    if (!card || !card->Data) return;
    const CardData& data = *card->Data;
    const std::string texts[FieldCount] = {Decimal(data.Position.x),
                                           Decimal(data.Position.y),
                                           std::to_string(data.Layer),
                                           Decimal(data.Rotation),
                                           Decimal(data.Size.x),
                                           Decimal(data.Size.y),
                                           std::to_string(data.Power),
                                           std::to_string(data.Group),
                                           std::to_string(data.UnstableStep),
                                           std::to_string(data.UnstableTimeout)};
    for (int i = 0; i < FieldCount; ++i) {
        if (fields_[i]) fields_[i]->SetText(texts[i]);
    }
}

// Every field is read first: a field that holds no number is reported and nothing changes; the
// fields then show the card again.
void UiController::SetCurrentCardDataByInputFields() {
    EditorCardView* card = CurrentCard.Peek();
    if (!card || !card->Data) return;
    static constexpr const char* kNames[FieldCount] = {"X",      "Y",     "layer", "rotation",      "width",
                                                       "height", "power", "group", "unstable step", "unstable timeout"};
    // Doubles can carry both sorts of field, since each 32-bit integer is exact in a double and
    // comes back unchanged in the casts below.
    std::array<double, FieldCount> values{};
    for (int i = 0; i < FieldCount; ++i) {
        const std::string text = fields_[i] ? fields_[i]->GetText() : std::string();
        // The layer and the fields from Power on are integers in CardData; the position, rotation
        // and size are decimals.
        const bool whole = i == PosZ || i >= Power;
        std::optional<double> value;
        if (whole) {
            // The range is checked before the later cast to int32_t: 3000000000 gets no value here
            // and is reported like text that is no number. For decimals, isfinite keeps infinity
            // and NaN out of the card.
            if (auto number = engine::ParseInt(text); number && *number >= INT32_MIN && *number <= INT32_MAX)
                value = static_cast<double>(*number);
        } else if (auto number = engine::ParseFloat(text); number && std::isfinite(*number)) {
            value = *number;
        }
        if (!value) {
            engine::log::Warn("The card's {} field holds no number: \"{}\"; nothing is changed", kNames[i], text);
            UpdateInputFieldsByCardData();
            return;
        }
        values[i] = *value;
    }
    auto whole = [&values](Field field) { return static_cast<int32_t>(values[field]); };
    auto decimal = [&values](Field field) { return static_cast<float>(values[field]); };
    // Reached only when all fields have been read, so a bad one never leaves the card half
    // changed.
    card->SetLayer(whole(PosZ));
    card->SetPosition(decimal(PosX), decimal(PosY));
    card->SetRotation(decimal(Rotation));
    card->SetSize(decimal(SizeX), decimal(SizeY));
    // These four have no setter on the view and go straight into the data, so UpdateView must come
    // after them for the card to show them.
    card->Data->Power = whole(Power);
    card->Data->Group = whole(Group);
    card->Data->UnstableStep = whole(UnstableStep);
    card->Data->UnstableTimeout = whole(UnstableTimeout);
    card->UpdateView();
    // The setters may adjust what was typed, so the fields are read back. An X of 50 is clamped to
    // the field's MaxX, and 10.5 then appears.
    UpdateInputFieldsByCardData();
}

// The edited text is not used, as the event doesn't say which field it came from; finishing an
// edit in one field writes the whole set to the card.
void UiController::OnFieldEdited(const std::string&) {
    SetCurrentCardDataByInputFields();
}

// Rank and suit have no input field here, so only the view is refreshed after either changes.
void UiController::SetCardRank(CardRank rank) {
    if (EditorCardView* card = CurrentCard.Peek()) {
        card->SetRank(rank);
        card->UpdateView();
    }
}

void UiController::SetCardSuit(CardSuit suit) {
    if (EditorCardView* card = CurrentCard.Peek()) {
        card->SetSuit(suit);
        card->UpdateView();
    }
}

// Works as a switch. From no isolation, 3 isolates layer 3 and a second 3 returns to -1 with the
// removal event. Going from 3 to 5 raises only the isolate event for 5, so listeners must replace
// the earlier layer themselves. CurrentLayer is set before either event, and a listener reads the
// new state.
void UiController::IsolateLayer(int layer) {
    for (auto& button : layer_buttons_) {
        if (button) button->SetColor(ButtonColor);
    }
    if (layer == CurrentLayer) {
        CurrentLayer = -1;
        OnRemoveLayerIsolationEvent.Invoke();
        return;
    }
    CurrentLayer = layer;
    if (EditorButton* button = LayerButton(layer)) button->SetColor(ButtonSelectColor);
    OnLayerIsolateEvent.Invoke(layer);
}

void UiController::ClearLayerIsolation() {
    // Passing the isolated layer again switches it off. The test matters: IsolateLayer(-1) with
    // nothing isolated would count as a repeat and raise the removal event.
    if (CurrentLayer >= 0) IsolateLayer(CurrentLayer);
}

// The text is kept apart from the label, so FileName and a later Init work even when no label
// exists yet.
void UiController::SetFileName(const std::string& text) {
    file_name_text_ = text;
    if (file_name_) file_name_->SetText(text);
}

// Sets the slider without raising its change event, so showing a loaded value is not taken for an
// edit by the user. Before Init there is no slider and the value is not remembered.
void UiController::SetDifficulty(float value) {
    if (difficulty_) difficulty_->SetValueWithoutNotify(value);
}

void UiController::SetBaseLuck(float value) {
    if (base_luck_) base_luck_->SetValueWithoutNotify(value);
}

void UiController::OnDifficultySlider(float value) {
    OnDifficultyChangeEvent.Invoke(value);
}

void UiController::OnBaseLuckSlider(float value) {
    OnBaseLuckChangeEvent.Invoke(value);
}

void UiController::GotoMap() {
    // The locations are asked for only once the game is built; otherwise the button does nothing.
    if (Game::Built()) Game::Locations().Goto(LocationId::Au18);
}

void UiController::Quit() {
    if (auto* app = engine::Application::Current()) app->Quit();
}

// The field is not range checked: it must be a real field, not FieldCount.
engine::TextInput* UiController::InputField(Field field) const {
    return fields_[field].Peek();
}

// Any layer outside the row, including the -1 that stands for no isolation, gives null.
EditorButton* UiController::LayerButton(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layer_buttons_.size()) ? layer_buttons_[layer].Peek() : nullptr;
}

EditorButton* UiController::KindButtonOf(CardType type) const {
    for (const auto& [kind, button] : kind_buttons_) {
        if (kind == type) return button.Peek();
    }
    return nullptr;
}

EditorButton* UiController::CommandButton(const std::string& name) const {
    for (const auto& [command, button] : commands_) {
        if (command == name) return button.Peek();
    }
    return nullptr;
}

const std::string& UiController::FileName() const {
    return file_name_text_;
}

// Reads the slider itself, as no copy is kept; before Init the answer is 0.
float UiController::Difficulty() const {
    return difficulty_ ? difficulty_->Value() : 0.0f;
}

float UiController::BaseLuck() const {
    return base_luck_ ? base_luck_->Value() : 0.0f;
}

// Streak rewards.

void StreakAwardPanel::Init() {
    if (remove_button_) remove_button_->OnClick.Add(this, &StreakAwardPanel::Remove);
}

// The panel does not remove itself. It hands itself to the controller, which owns the list and can
// take the reward out of the queue along with it.
void StreakAwardPanel::Remove() {
    OnRemoveEvent.Invoke(this);
}

// Undoes Init, so that the button cannot call a panel that is gone.
void StreakAwardPanel::OnDestroy() {
    if (remove_button_) remove_button_->OnClick.RemoveAll(this);
}

void GemsStreakAwardPanel::Init() {
    StreakAwardPanel::Init();
    if (amount_) amount_->OnEndEdit().Add(this, &GemsStreakAwardPanel::OnAmountEdited);
}

// An override has to call the base as well, or the remove button would keep its listener.
void GemsStreakAwardPanel::OnDestroy() {
    StreakAwardPanel::OnDestroy();
    if (amount_) amount_->OnEndEdit().RemoveAll(this);
}

void GemsStreakAwardPanel::OnAmountEdited(const std::string& text) {
    auto value = engine::ParseInt(text);
    // Text that is no integer, or one outside 32 bits, leaves the stored amount as it was.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
        engine::log::Warn("The gems amount holds no whole number: \"{}\"; it stays", text);
        return;
    }
    // A panel has no reward between its creation and the moment the controller points Data into
    // the queue.
    if (!Data) return;
    Data->GemsAmount = static_cast<int32_t>(*value);
}

void StreaksUiController::Init() {
    engine::Node* node = GetNode();
    engine::Node* panel = editor_ui::Rect(node, "StreaksPanel", kRight, 870, kColumn, 210);
    editor_ui::ToRightEdge(panel);
    const std::pair<StreakRewardType, const char*> buttons[] = {
        {StreakRewardType::Card, "+Карта"}, {StreakRewardType::Joker, "+Джокер"}, {StreakRewardType::Gems, "+Гемы"}};
    const char* names[] = {"AddCardAwardButton", "AddJokerAwardButton", "AddGemsAwardButton"};
    for (int i = 0; i < 3; ++i) {
        EditorButton* button =
            editor_ui::Button(panel, names[i], buttons[i].second, 10 + static_cast<float>(i) * 88, 0, 82, 36);
        add_buttons_.emplace_back(buttons[i].first, button);
    }
    // The places follow the order of the table above, so the two must change together.
    add_buttons_[0].second->OnClick.Add(this, &StreaksUiController::AddCardAward);
    add_buttons_[1].second->OnClick.Add(this, &StreaksUiController::AddJokerAward);
    add_buttons_[2].second->OnClick.Add(this, &StreaksUiController::AddGemsAward);
    container_ = editor_ui::Rect(panel, "PanelsContainer", 10, 42, kColumn - 20, 160);
}

// The settings are borrowed, not copied: they must outlive their use here, and edits go straight
// into them. Null removes the panels and makes AddAward do nothing.
void StreaksUiController::SetStreakSettings(peaks::StreakSettings* settings) {
    settings_ = settings;
    UpdatePanels();
}

void StreaksUiController::AddCardAward() {
    AddAward({StreakRewardType::Card, 0});
}

void StreaksUiController::AddJokerAward() {
    AddAward({StreakRewardType::Joker, 0});
}

void StreaksUiController::AddGemsAward() {
    AddAward({StreakRewardType::Gems, DefaultGemsAmount});
}

void StreaksUiController::AddAward(const StreakRewardSettings& reward) {
    if (!settings_) return;
    // The panel comes first because it throws for an unknown reward type; the queue is then still
    // unchanged.
    AddAwardPanel(reward.Type);
    settings_->RewardsQueue.push_back(reward);
    // The queue may have moved: every panel takes its reward again.
    for (size_t i = 0; i < AwardPanels.size() && i < settings_->RewardsQueue.size(); ++i)
        AwardPanels[i]->Data = &settings_->RewardsQueue[i];
}

// Builds a row and appends it to AwardPanels but leaves its Data unset; the caller must point it
// at the reward. The row's place comes from the number of panels before it, so the third starts at
// 2 * 32 = 64.
StreakAwardPanel* StreaksUiController::AddAwardPanel(StreakRewardType type) {
    engine::Node* parent = container_ ? container_.Peek() : GetNode();
    const float y = static_cast<float>(AwardPanels.size()) * 32;
    engine::Node* node = editor_ui::Rect(parent, "AwardPanel", 0, y, kColumn - 20, 30);
    node->AddComponent<engine::Image>()->SetColor({0.25f, 0.25f, 0.3f, 1});
    StreakAwardPanel* panel = nullptr;
    const char* caption = "";
    switch (type) {
        case StreakRewardType::Card:
            panel = node->AddComponent<CardStreakAwardPanel>();
            caption = "Карта";
            break;
        case StreakRewardType::Joker:
            panel = node->AddComponent<JokerStreakAwardPanel>();
            caption = "Джокер";
            break;
        case StreakRewardType::Gems: {
            auto* gems = node->AddComponent<GemsStreakAwardPanel>();
            panel = gems;
            caption = "Гемы";
            break;
        }
        // The row's node already exists at this point, so it is destroyed before the throw and no
        // empty row stays on screen.
        default: node->Destroy(); throw std::out_of_range("type");
    }
    engine::Text* label = editor_ui::Label(node, "Text", caption, 8, 0, 110, 30, 20);
    label->Style().align = engine::TextAlign::Left;
    label->SetRaycastTarget(false);
    if (auto* gems = dynamic_cast<GemsStreakAwardPanel*>(panel)) {
        gems->amount_ = editor_ui::Field(node, "AmountField", 120, 2, 90, 26);
        gems->amount_->SetText(std::to_string(DefaultGemsAmount));
    }
    panel->remove_button_ = editor_ui::Button(node, "RemoveButton", "×", kColumn - 56, 2, 32, 26);
    panel->OnRemoveEvent.Add(this, &StreaksUiController::RemoveAwardPanel);
    // Comes after the amount field and the remove button are in place, since Init attaches
    // listeners only to those that exist.
    panel->Init();
    AwardPanels.push_back(panel);
    return panel;
}

// A panel not in the list is ignored. Otherwise its reward, its node and its entry go together,
// and the rest are pointed and placed anew.
void StreaksUiController::RemoveAwardPanel(StreakAwardPanel* panel) {
    auto found = std::find(AwardPanels.begin(), AwardPanels.end(), panel);
    if (found == AwardPanels.end()) return;
    if (settings_ && panel->Data) {
        auto& queue = settings_->RewardsQueue;
        // The reward's index is its distance from the queue's start, which holds only while Data
        // points into the current storage; that is why the pointers are renewed after each change.
        const auto index = panel->Data - queue.data();
        if (index >= 0 && index < static_cast<std::ptrdiff_t>(queue.size())) queue.erase(queue.begin() + index);
    }
    panel->GetNode()->Destroy();
    AwardPanels.erase(found);
    // Erasing shifts the later rewards down. With three rewards and the second removed, the third
    // moves from slot 2 to slot 1, and its panel must follow or it would point past the end.
    for (size_t i = 0; i < AwardPanels.size() && settings_ && i < settings_->RewardsQueue.size(); ++i)
        AwardPanels[i]->Data = &settings_->RewardsQueue[i];
    LayOut();
}

// Removes only the rows; the rewards in the settings stay.
void StreaksUiController::ClearPanels() {
    for (StreakAwardPanel* panel : AwardPanels) panel->GetNode()->Destroy();
    AwardPanels.clear();
}

void StreaksUiController::UpdatePanels() {
    ClearPanels();
    if (!settings_) return;
    for (StreakRewardSettings& reward : settings_->RewardsQueue) {
        StreakAwardPanel* panel = AddAwardPanel(reward.Type);
        // The address stays good through the loop because AddAwardPanel does not touch the queue.
        panel->Data = &reward;
    }
}

// Uses the same step of 32 as AddAwardPanel, so rows closed up after a removal line up with ones
// added later. The x and y are relative to the container, with y negative downwards.
void StreaksUiController::LayOut() {
    for (size_t i = 0; i < AwardPanels.size(); ++i) {
        if (auto* rect = AwardPanels[i]->GetNode()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -static_cast<float>(i) * 32});
    }
}

EditorButton* StreaksUiController::AddButton(StreakRewardType type) const {
    for (const auto& [kind, button] : add_buttons_) {
        if (kind == type) return button.Peek();
    }
    return nullptr;
}

// The card counter.

// Two labels, one for the board and one for the draw pile, drawn in the screen's corner.
void CardsCounter::Update(float) {
    engine::Node* node = GetNode();
    // The labels are made on the first update and found by their place among the children from
    // then on, so this node should have no other children.
    if (node->ChildCount() == 0) {
        for (const char* name : {"Board", "Hand"}) {
            engine::Text* text =
                editor_ui::Label(node, name, "", kRight + 10, node->ChildCount() == 0 ? 8 : 38, kColumn - 20, 30, 26);
            text->Style().align = engine::TextAlign::Left;
            text->SetRaycastTarget(false);
            editor_ui::ToRightEdge(text->GetNode());
        }
    }
    // Until the views are set, the labels exist but stay empty.
    if (!Views) return;
    const std::string texts[] = {fmt::format("Стол: {0}", Views->CardViews.size()),
                                 fmt::format("Рука: {0}", Views->LibViews.size())};
    // The texts match the children by order, board first and then hand, as they were created
    // above.
    for (size_t i = 0; i < 2 && i < node->ChildCount(); ++i) {
        if (auto* text = node->Child(i)->GetComponent<engine::Text>()) text->SetText(texts[i]);
    }
}

} // namespace peaks
