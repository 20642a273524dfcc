/*
 * Draws and edits one card of a level in the editor. A view is made by EditorRes::Instantiate,
 * which adds the component for the card type and calls Build, and it shows nothing of a card until
 * Bind gives it a CardData. Setters that move, turn, size or relayer the card write to that data
 * and then call UpdateTransform, while changes of selection or enabled state go through
 * UpdateView. Subclasses extend Build and UpdateView, running the base version first, to add the
 * labels and arrows of their kind. Kill undoes the links to partner cards and destroys the node.
 */
#include "devtools/editor/editor_card_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "cardgame/logic/card_data.h"
#include "devtools/editor/editor_art.h"
#include "devtools/editor/editor_views.h"
#include "engine/base/log.h"
#include "engine/input/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace peaks {

namespace {

// Length and width as seen on the field; UpdateLines divides them by the card's scale.
constexpr float kLineLength = 200.0f;
constexpr float kLineWidth = 0.03f;
constexpr engine::Color kLineColor{0.2f, 0.9f, 0.2f, 0.8f};
constexpr engine::Color kInk{0.1f, 0.1f, 0.15f, 1.0f};
constexpr engine::Color kRedInk{0.75f, 0.12f, 0.15f, 1.0f};

std::string Shown(const engine::Ref<engine::WorldText>& text) {
    return text ? text->GetText() : std::string();
}

} // namespace

// The getters work on a view without data: they answer Unknown, or 0 for the layer, and the
// setters then do nothing.
CardType EditorCardView::Type() const {
    return Data ? Data->Type : CardType::Unknown;
}

CardRank EditorCardView::Rank() const {
    return Data ? Data->Rank : CardRank::Unknown;
}

// Changes the data alone; the label follows at the next UpdateView or UpdateTransform. SetSuit
// works the same way.
void EditorCardView::SetRank(CardRank rank) {
    if (Data) Data->Rank = rank;
}

CardSuit EditorCardView::Suit() const {
    return Data ? Data->Suit : CardSuit::Unknown;
}

void EditorCardView::SetSuit(CardSuit suit) {
    if (Data) Data->Suit = suit;
}

int32_t EditorCardView::Layer() const {
    return Data ? Data->Layer : 0;
}

void EditorCardView::SetLayer(int32_t layer) {
    if (!Data) return;
    Data->Layer = layer;
    UpdateTransform();
}

// The view keeps the bare pointer and never deletes the data, so the data must outlive the view or
// last until Kill.
void EditorCardView::Bind(CardData* data) {
    Data = data;
    IsEnabled = true;
    if (collider_) collider_->SetEnabled(true);
    // Before UpdateTransform, which takes the node's present scale into account: a petard's
    // UpdateView sets that scale from its number of tasks.
    UpdateView();
    UpdateTransform();
}

void EditorCardView::Build() {
    engine::Node* node = GetNode();
    node->AddComponent<engine::SortingGroup>();
    face_ = node->AddComponent<engine::SpriteRenderer>();
    face_->SetSprite(editor_art::Game("card_face"));
    face_->SetMode(engine::SpriteRenderer::DrawMode::Sliced);
    face_->SetSize({Width, Height});
    collider_ = node->AddComponent<engine::BoxCollider2D>();
    collider_->SetSize({Width, Height});
    // An empty name makes a hidden placeholder; EditorRes::Instantiate gives it the kind's
    // picture, size and place.
    AddPicture("Mark", "", {0.0f, -0.1f}, 0, 1);
    rank_text_ = AddLabel("RankText", {-0.22f, 1.0f}, 26);
    suit_text_ = AddLabel("SuitText", {-0.22f, 0.74f}, 18);
    layer_text_ = AddLabel("LayerText", {0.55f, -1.0f}, 30, {0.15f, 0.35f, 0.8f, 1});
    const char* names[4] = {"Lines/Top", "Lines/Bottom", "Lines/Left", "Lines/Right"};
    engine::Node* lines = node->CreateChild("Lines");
    for (int i = 0; i < 4; ++i) {
        // Skips the six characters of "Lines/", so "Lines/Top" names the child "Top" under the
        // Lines node.
        engine::Node* line = lines->CreateChild(names[i] + 6);
        auto* sprite = line->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(editor_art::White());
        sprite->SetColor(kLineColor);
        sprite->SetSortingOrder(50);
        // The order top, bottom, left, right matters: UpdateLines finds a line's place and
        // direction by this index.
        lines_[i] = line;
    }
    lines->SetActive(false);
}

engine::WorldText* EditorCardView::AddLabel(const char* name, glm::vec2 at, float size, engine::Color color) {
    engine::Node* node = GetNode()->CreateChild(name);
    node->SetLocalPosition({at.x, at.y, 0});
    auto* text = node->AddComponent<engine::WorldText>();
    text->Style().size = size;
    text->SetColor(color);
    text->SetSortingOrder(10);
    return text;
}

engine::SpriteRenderer* EditorCardView::AddPicture(const char* name, const char* sprite, glm::vec2 at, float height,
                                                   int order) {
    engine::Node* node = GetNode()->CreateChild(name);
    node->SetLocalPosition({at.x, at.y, 0});
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(editor_art::Game(sprite));
    renderer->SetSortingOrder(order);
    // The sprite is not null here, since editor_art::Game falls back to the white one.
    const glm::vec2 size = renderer->GetSprite()->WorldSize();
    // Scales both axes alike to reach the wanted height: a picture 2 units high asked for at 0.6
    // gets scale 0.3. A height of 0 keeps the picture's own size.
    if (height > 0 && size.y > 0) node->SetLocalScale(glm::vec3(height / size.y, height / size.y, 1));
    if (*sprite == '\0') node->SetActive(false);
    return renderer;
}

void EditorCardView::Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Redraws texts, tint, opacity and guide lines from the data and the flags. On an exception it
// logs which card was being drawn and passes the exception on, so callers still see the failure.
void EditorCardView::UpdateView() {
    try {
        UpdateTexts();
        if (face_) face_->SetColor(FaceTint());
        // After the tint, because setting a colour also sets its alpha. A symmetry partner is
        // disabled too but stays fully opaque, so that it can be told from a card that is merely
        // disabled.
        SetTransparency(IsEnabled || IsSelectedAsSymmetrical ? 1.0f : DisabledTransparency);
        lines_shown_ = IsSelected;
        if (engine::Node* lines = GetNode()->Find("Lines")) lines->SetActive(IsSelected);
        if (IsSelected) UpdateLines();
    } catch (const std::exception&) {
        if (Data) {
            engine::log::Error("Card. Id: {}, Type: {}, Position: ({}, {}, {}), Rotation: {}", Data->Index,
                               ToString(Data->Type), Data->Position.x, Data->Position.y, Data->Position.z,
                               Data->Rotation);
        }
        throw;
    }
}

void EditorCardView::UpdateTexts() {
    if (!Data) return;
    const bool red = Data->Suit == CardSuit::Hearts || Data->Suit == CardSuit::Diamonds;
    if (rank_text_) {
        rank_text_->SetText(ToString(Data->Rank));
        // Keeps the text's present alpha: UpdateTransform calls this method without
        // SetTransparency, and a dimmed card would otherwise get opaque labels when moved.
        rank_text_->SetColor((red ? kRedInk : kInk).WithAlpha(rank_text_->Alpha()));
    }
    if (suit_text_) {
        suit_text_->SetText(ToString(Data->Suit));
        suit_text_->SetColor((red ? kRedInk : kInk).WithAlpha(suit_text_->Alpha()));
    }
    if (layer_text_) layer_text_->SetText(std::to_string(Data->Layer));
}

void EditorCardView::UpdateTransform() {
    if (!Data) return;
    engine::Node* node = GetNode();
    // Higher layers come nearer by 0.1 and sort ten orders later: layer 3 gives z -0.3 and sorting
    // order 30.
    node->SetLocalPosition({Data->Position.x, Data->Position.y, -0.1f * static_cast<float>(Data->Layer)});
    node->SetLocalEuler({0, 0, Data->Rotation});
    const glm::vec3 scale = node->LocalScale();
    // Takes the larger of the present scale and the data's size on each axis, so a petard
    // stretched to 1.86 for three tasks keeps that height when its data says 1.
    node->SetLocalScale({std::max(scale.x, Data->Size.x), std::max(scale.y, Data->Size.y), 1.0f});
    if (auto* group = node->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(Data->Layer * 10);
    UpdateTexts();
    // The lines' size depends on the scale just set.
    if (IsSelected) UpdateLines();
}

// The third coordinate is ignored and stored as 0, because depth comes from the layer. The others
// are clamped, so a drag past the edge of the field stops at the limit.
void EditorCardView::SetPosition(float x, float y, float) {
    if (!Data) return;
    Data->Position = {std::clamp(x, MinX, MaxX), std::clamp(y, MinY, MaxY), 0.0f};
    UpdateTransform();
}

void EditorCardView::SetSize(float x, float y) {
    if (!Data) return;
    Data->Size = {x, y};
    UpdateTransform();
}

void EditorCardView::SetRotation(float degrees) {
    if (!Data) return;
    Data->Rotation = degrees;
    UpdateTransform();
}

// Corrects by one turn at most, so steps should stay below a full turn: 350 + 15 = 365 becomes 5,
// and 5 - 15 = -10 becomes 350.
void EditorCardView::ChangeRotation(float step) {
    if (!Data) return;
    float rotation = Data->Rotation + step;
    if (rotation > 359.0f) rotation -= 360.0f;
    if (rotation < 0.0f) rotation += 360.0f;
    SetRotation(rotation);
}

std::vector<glm::vec2> EditorCardView::Outline() const {
    return collider_ ? collider_->WorldOutline() : std::vector<glm::vec2>{};
}

// Compares this card with the others in Views by their colliders. Cards with a disabled collider
// are left out, which covers those turned off by SetEnabled and those held as symmetry partners;
// if this card's own collider is off, or Views is not set, the list is empty.
std::vector<EditorCardView*> EditorCardView::GetTouchingCards() const {
    std::vector<EditorCardView*> touching;
    if (!Views || !collider_ || !collider_->Enabled()) return touching;
    for (EditorCardView* other : Views->CardViews) {
        if (other == this || !other->collider_ || !other->collider_->Enabled()) continue;
        if (collider_->Touches(*other->collider_)) touching.push_back(other);
    }
    return touching;
}

// Blocks holds the cards this one blocks, and Blocked those that block it. Adding a card twice
// keeps one entry. The other card's lists are not touched, so the caller records both sides.
void EditorCardView::AddBlockedCard(EditorCardView* view) {
    if (std::none_of(Blocks.begin(), Blocks.end(), [view](const auto& v) { return v.Peek() == view; }))
        Blocks.emplace_back(view);
}

void EditorCardView::AddBlockingCard(EditorCardView* view) {
    if (std::none_of(Blocked.begin(), Blocked.end(), [view](const auto& v) { return v.Peek() == view; }))
        Blocked.emplace_back(view);
}

void EditorCardView::SetSelected(bool flag) {
    IsSelected = flag;
    UpdateView();
}

void EditorCardView::SetEnabled(bool flag) {
    IsEnabled = flag;
    // The collider follows the flag, so a disabled card also drops out of GetTouchingCards.
    if (collider_) collider_->SetEnabled(flag);
    UpdateView();
}

// A partner is switched off as a card of its own while the pairing lasts. Passing false enables it
// again, whatever its state was before the pairing.
void EditorCardView::SetSelectedAsSymmetrical(bool flag) {
    IsSelectedAsSymmetrical = flag;
    IsEnabled = !flag;
    if (collider_) collider_->SetEnabled(!flag);
    UpdateView();
}

// Links one way: this card remembers the partner, and the partner gets only its flag. The view
// must not be null.
void EditorCardView::AddSymmetricalCard(EditorCardView* view, SymmetryAxis axis) {
    SymmetricalCards[axis] = view;
    // A card taken as the XY partner gives up its X or Y place, so that GetSymmetricalCards does
    // not list it twice.
    if (axis == SymmetryAxis::XY) {
        if (SymmetricalCards.X.Peek() == view) SymmetricalCards.X.Reset();
        if (SymmetricalCards.Y.Peek() == view) SymmetricalCards.Y.Reset();
    }
    view->SetSelectedAsSymmetrical(true);
}

void EditorCardView::ClearSymmetricalCards() {
    // Partners are released first, while the references to them still exist.
    for (SymmetryAxis axis : kSymmetryAxes) {
        if (EditorCardView* partner = SymmetricalCards[axis].Peek()) partner->SetSelectedAsSymmetrical(false);
    }
    SymmetricalCards.SetAll({});
}

std::vector<std::pair<SymmetryAxis, EditorCardView*>> EditorCardView::GetSymmetricalCards() const {
    std::vector<std::pair<SymmetryAxis, EditorCardView*>> partners;
    for (SymmetryAxis axis : kSymmetryAxes) {
        if (EditorCardView* partner = SymmetricalCards[axis].Peek()) partners.emplace_back(axis, partner);
    }
    return partners;
}

// Drops this card's references to a view that is going away, together with references that are
// already empty. The flags of the other view are left alone; ClearSymmetricalCards is what
// releases partners.
void EditorCardView::Forget(const EditorCardView* view) {
    for (SymmetryAxis axis : kSymmetryAxes) {
        if (SymmetricalCards[axis].Peek() == view) SymmetricalCards[axis].Reset();
    }
    std::erase_if(Blocks, [view](const auto& v) { return !v || v.Peek() == view; });
    std::erase_if(Blocked, [view](const auto& v) { return !v || v.Peek() == view; });
}

void EditorCardView::Kill() {
    // First, since it needs the partner references to enable those cards again.
    ClearSymmetricalCards();
    IsSelected = false;
    IsSelectedAsSymmetrical = false;
    IsEnabled = true;
    OnPointerDownListeners.Clear();
    OnPointerUpListeners.Clear();
    OnPointerEnterListeners.Clear();
    OnPointerExitListeners.Clear();
    Blocks.clear();
    Blocked.clear();
    // From here on the data setters do nothing. The CardData itself is not deleted. Other cards
    // may still list this one until their Forget is called.
    Data = nullptr;
    GetNode()->Destroy();
}

// Selection wins over partnership when both flags are set.
engine::Color EditorCardView::FaceTint() const {
    if (IsSelected) return SelectedTint;
    if (IsSelectedAsSymmetrical) return PartnerTint;
    return engine::Color::White();
}

std::string EditorCardView::RankLabel() const {
    return Shown(rank_text_);
}

std::string EditorCardView::SuitLabel() const {
    return Shown(suit_text_);
}

std::string EditorCardView::LayerLabel() const {
    return Shown(layer_text_);
}

void EditorCardView::OnPointerDown(const engine::PointerEvent& event) {
    // The flag tells listeners whether button 1 was the one pressed.
    OnPointerDownListeners.Invoke(this, event.button == 1);
}

void EditorCardView::OnPointerUp(const engine::PointerEvent&) {
    OnPointerUpListeners.Invoke(this);
}

void EditorCardView::OnPointerEnter(const engine::PointerEvent&) {
    OnPointerEnterListeners.Invoke(this);
}

void EditorCardView::OnPointerExit(const engine::PointerEvent&) {
    OnPointerExitListeners.Invoke(this);
}

void EditorCardView::Update(float) {
    // Keeps the lines right when the scale changes after they were laid out, as in a petard's
    // UpdateView, which sets its scale after the base method has run.
    if (IsSelected) UpdateLines();
}

// Covers the card's children as well, so later additions by subclasses fade with it. The colours
// keep their tint; the alpha is replaced, not multiplied.
void EditorCardView::SetTransparency(float alpha) {
    transparency_ = alpha;
    for (auto* sprite : GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
    }
    for (auto* text : GetNode()->GetComponentsInChildren<engine::WorldText>(true)) text->SetAlpha(alpha);
}

// The lines run along the card's edges far across the field; they are children of the card, so
// its turn carries them, and the card's own scale is taken out of their length and width.
void EditorCardView::UpdateLines() {
    const glm::vec3 scale = GetNode()->LocalScale();
    // A zero scale would divide by zero, so it counts as 1. With a vertical scale of 2, a side
    // line gets a local length of 200 / 2 = 100 and still spans 200 on the field.
    const float sx = scale.x != 0 ? scale.x : 1.0f, sy = scale.y != 0 ? scale.y : 1.0f;
    const glm::vec2 half{Width * 0.5f, Height * 0.5f};
    const glm::vec3 places[4] = {{0, half.y, 0}, {0, -half.y, 0}, {-half.x, 0, 0}, {half.x, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        engine::Node* line = lines_[i].Peek();
        if (!line) continue;
        const bool across = i < 2;
        line->SetLocalPosition(places[i]);
        // The white sprite is one unit square, so its scale is its size. Top and bottom lines are
        // long in x, left and right ones long in y.
        line->SetLocalScale(across ? glm::vec3(kLineLength / sx, kLineWidth / sy, 1)
                                   : glm::vec3(kLineWidth / sx, kLineLength / sy, 1));
    }
}

// Kinds with one value.

void EditorMarkedCardView::Build() {
    EditorCardView::Build();
    label_ = AddLabel(LabelName(), {0.0f, -0.55f}, 40, LabelColor());
}

void EditorMarkedCardView::UpdateView() {
    EditorCardView::UpdateView();
    if (label_) label_->SetText(Label());
}

std::string EditorBombCardView::Label() const {
    if (!Data) return {};
    // A power of 0 stands for the default and is shown as "15(default)"; other powers are shown as
    // they are.
    return Data->Power == 0 ? fmt::format("{0}(default)", 15) : std::to_string(Data->Power);
}

std::string EditorGroupCardView::Label() const {
    return Data ? std::to_string(Data->Group) : std::string();
}

std::string EditorCurtainCardView::Label() const {
    if (!Data) return {};
    // A group above 0 shows the curtain as closed, 0 or less as open.
    return Data->Group > 0 ? "закрыта" : "открыта";
}

std::string EditorGiftCardView::Label() const {
    return Data ? std::to_string(Data->Power) : std::string();
}

// Unstable cards.

void EditorUnstableCardView::Build() {
    EditorCardView::Build();
    // Both arrows share one spot, as do both texts; UpdateView shows at most one of each by the
    // sign of the step.
    up_arrow_ = AddPicture("UpArrow", "unstable_arrow_up", {0.0f, 0.2f}, 0.6f, 2)->GetNode();
    down_arrow_ = AddPicture("DownArrow", "unstable_arrow_down", {0.0f, 0.2f}, 0.6f, 2)->GetNode();
    up_text_ = AddLabel("UpStepText", {0.0f, -0.5f}, 22);
    down_text_ = AddLabel("DownStepText", {0.0f, -0.5f}, 22);
}

void EditorUnstableCardView::UpdateView() {
    EditorCardView::UpdateView();
    if (!Data) return;
    // A step of 0 hides both arrows and both texts.
    Show(up_arrow_.Peek(), Data->UnstableStep > 0);
    Show(up_text_ ? up_text_->GetNode() : nullptr, Data->UnstableStep > 0);
    Show(down_arrow_.Peek(), Data->UnstableStep < 0);
    Show(down_text_ ? down_text_->GetNode() : nullptr, Data->UnstableStep < 0);
    if (up_text_) up_text_->SetText(StepLabel());
    if (down_text_) down_text_->SetText(StepLabel());
}

bool EditorUnstableCardView::UpShown() const {
    return up_arrow_ && up_arrow_->ActiveSelf();
}

bool EditorUnstableCardView::DownShown() const {
    return down_arrow_ && down_arrow_->ActiveSelf();
}

std::string EditorUnstableCardView::StepLabel() const {
    if (!Data) return {};
    // The arrow carries the direction, so the sign is dropped: step -2 with timeout 3 reads "2
    // каждый 3 ход".
    return std::to_string(std::abs(Data->UnstableStep)) + " каждый " + std::to_string(Data->UnstableTimeout) + " ход";
}

// Petards.

void EditorPetardCardView::Build() {
    EditorCardView::Build();
    // Makes the labels once, hidden, in rows 0.2 apart going down from 0.4; UpdateView reuses
    // them.
    for (int i = 0; i < MaxTasks; ++i) {
        engine::WorldText* text =
            AddLabel("TaskText", {0.0f, 0.4f - 0.2f * static_cast<float>(i)}, 17, {0.15f, 0.35f, 0.8f, 1});
        text->GetNode()->SetActive(false);
        task_texts_.emplace_back(text);
    }
}

void EditorPetardCardView::UpdateView() {
    EditorCardView::UpdateView();
    // Labels left from a longer list would otherwise stay visible, and with no data the card shows
    // none.
    ClearTasksTexts();
    if (!Data) return;
    const std::vector<PetardTask> none;
    const std::vector<PetardTask>& tasks = Data->BlockerTasks ? *Data->BlockerTasks : none;
    // Tasks beyond the prepared labels get no text, though they still count towards the card's
    // height below.
    for (size_t i = 0; i < tasks.size() && i < task_texts_.size(); ++i) {
        if (engine::WorldText* text = task_texts_[i].Peek()) {
            text->SetText(tasks[i].ToString());
            text->GetNode()->SetActive(true);
        }
    }
    const glm::vec2 scale = ScaleFor(static_cast<int>(tasks.size()));
    GetNode()->SetLocalScale({scale.x, scale.y, 1.0f});
}

// Grows or trims the list to the count and keeps the tasks already there. New ones get their index
// as Id: going from 2 to 4 adds Ids 2 and 3. A negative count removes nothing. The labels and the
// height change at the next UpdateView.
void EditorPetardCardView::SetTasks(int count) {
    if (!Data) return;
    if (!Data->BlockerTasks) Data->BlockerTasks.emplace();
    std::vector<PetardTask>& tasks = *Data->BlockerTasks;
    while (static_cast<int>(tasks.size()) < count) {
        PetardTask task;
        task.Id = static_cast<int32_t>(tasks.size());
        tasks.push_back(task);
    }
    if (count >= 0 && static_cast<int>(tasks.size()) > count) tasks.resize(static_cast<size_t>(count));
}

PetardTask* EditorPetardCardView::FindFirstNonAutoTask() const {
    if (!Data || !Data->BlockerTasks) return nullptr;
    for (PetardTask& task : *Data->BlockerTasks) {
        if (task.IsAutomatic()) return &task;
    }
    return nullptr;
}

bool EditorPetardCardView::TryPinCard(const CardData& card) {
    PetardTask* task = FindFirstNonAutoTask();
    if (!task) return false;
    // Stores the card's Index, not a pointer to it.
    task->PinnedCardId = card.Index;
    return true;
}

void EditorPetardCardView::ClearTasksTexts() {
    for (auto& text : task_texts_) {
        if (!text) continue;
        text->SetText("");
        text->GetNode()->SetActive(false);
    }
}

// Stretches the card to make room for its task rows. From two to four tasks the height comes from
// the table, so 3 gives kVertical[1] = 1.86; beyond that 0.32 is added per task, so 6 gives 2.18 +
// 0.64 = 2.82.
glm::vec2 EditorPetardCardView::ScaleFor(int tasks) {
    if (tasks <= 0) return {1.0f, 1.0f};
    static constexpr float kVertical[] = {1.5f, 1.86f, 2.18f};
    if (tasks == 1) return {HorizontalScale, 1.14f};
    if (tasks <= 4) return {HorizontalScale, kVertical[tasks - 2]};
    return {HorizontalScale, 2.18f + 0.32f * static_cast<float>(tasks - 4)};
}

std::vector<std::string> EditorPetardCardView::TaskLabels() const {
    std::vector<std::string> labels;
    for (const auto& text : task_texts_) {
        // Being active marks a label as in use, so the hidden spares are skipped.
        if (text && text->GetNode()->ActiveSelf()) labels.push_back(text->GetText());
    }
    return labels;
}

// The registry of views.

namespace {

// Ties a card type to the name its node gets and to the function that adds its component.
struct ViewKind {
    CardType type;
    const char* name;
    EditorCardView* (*make)(engine::Node*);
};

// Gives the different view classes one function signature, so that the table can hold them as
// plain pointers.
template <class T>
EditorCardView* Make(engine::Node* node) {
    return node->AddComponent<T>();
}

// Kinds without extra labels share EditorCardView and differ in node name and mark. A new card
// type needs a row here, or KindOf throws for it.
constexpr ViewKind kViewKinds[] = {
    {CardType::Card, "EditorCardView", &Make<EditorCardView>},
    {CardType::GoldCard, "EditorCardView", &Make<EditorCardView>},
    {CardType::Joker, "EditorJokerCardView", &Make<EditorCardView>},
    {CardType::PoweredCard, "EditorPoweredCardView", &Make<EditorCardView>},
    {CardType::BombCard, EditorBombCardView::TemplateName, &Make<EditorBombCardView>},
    {CardType::Lock, EditorLockCardView::TemplateName, &Make<EditorLockCardView>},
    {CardType::Key, EditorKeyCardView::TemplateName, &Make<EditorKeyCardView>},
    {CardType::UnstableCard, EditorUnstableCardView::TemplateName, &Make<EditorUnstableCardView>},
    {CardType::HalfJoker, "EditorHalfJokerView", &Make<EditorCardView>},
    {CardType::WildJoker, "EditorWildJokerView", &Make<EditorCardView>},
    {CardType::BubblesCard, "EditorBubblesCardView", &Make<EditorCardView>},
    {CardType::BubblesFan, "EditorBubblesFanCardView", &Make<EditorCardView>},
    {CardType::Curtain, EditorCurtainCardView::TemplateName, &Make<EditorCurtainCardView>},
    {CardType::Petard, EditorPetardCardView::TemplateName, &Make<EditorPetardCardView>},
    {CardType::Cloud, "EditorCloudCardView", &Make<EditorCardView>},
    {CardType::Gift, EditorGiftCardView::TemplateName, &Make<EditorGiftCardView>},
    {CardType::Ladybug, "EditorLadybugCardView", &Make<EditorCardView>},
    {CardType::MagicBall, "EditorMagicBallCardView", &Make<EditorCardView>},
    {CardType::Magnet, "EditorMagnetCardView", &Make<EditorCardView>},
};

const ViewKind& KindOf(CardType type) {
    for (const ViewKind& kind : kViewKinds) {
        if (kind.type == type) return kind;
    }
    throw std::out_of_range("type");
}

} // namespace

const char* EditorRes::TemplateNameOf(CardType type) {
    return KindOf(type).name;
}

EditorCardView* EditorRes::Instantiate(CardType type, engine::Node* parent) {
    // Looked up before the node is created, so an unknown type throws without leaving an empty
    // child under the parent.
    const ViewKind& kind = KindOf(type);
    engine::Node* node = parent->CreateChild(kind.name);
    EditorCardView* view = kind.make(node);
    // Must come before the search below, as Build creates the Mark node. The returned view still
    // has no data; the caller binds it.
    view->Build();
    if (engine::Node* mark = node->Find("Mark")) {
        auto* sprite = mark->GetComponent<engine::SpriteRenderer>();
        const char* picture = editor_art::KindPicture(type);
        // Kinds without a picture keep the mark hidden, as Build left it.
        if (sprite && *picture) {
            sprite->SetSprite(editor_art::Game(picture));
            const EditorCardView::MarkPlace place = view->Mark();
            const glm::vec2 size = sprite->GetSprite()->WorldSize();
            // Fits the picture into a square of place.size without distorting it: 2 x 1 units into
            // 0.5 gives min(0.25, 0.5) = 0.25. A picture without a size keeps scale 1.
            const float fit = size.x > 0 && size.y > 0 ? std::min(place.size / size.x, place.size / size.y) : 1.0f;
            mark->SetLocalPosition({place.at.x, place.at.y, 0.0f});
            mark->SetLocalScale({fit, fit, 1});
            mark->SetActive(true);
        }
    }
    return view;
}

} // namespace peaks
