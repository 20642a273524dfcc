/*
 * Builds, fills and places the tooltip bubbles. Init only stores the content, target and offset;
 * Show then creates the node if there is none yet, picks the side, fills the bubble and places it,
 * in that order. The text view adds a label to this path, while the reward view makes one item
 * node per reward item in Fill and destroys them in Hide. Positions are worked out in canvas
 * units, by a different route for an interface element, a world object or a perspective camera.
 */
#include "scripted/tooltips/tooltip_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "engine/assets/template.h"
#include "engine/canvas/horizontal_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "ui/interfaces_manager.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"
#include "worldmap/location/levels_road_location.h"

namespace peaks {

namespace {
// Gives null for a missing root, path or component, so a template lacking a part leaves an empty
// reference, which the code using it checks for.
template <class T>
T* ComponentAt(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

// The chosen name's index is cast straight to the alignment enum, so the list must keep the enum's
// order. The last argument, 4, is the index of MiddleCenter.
void ReadHorizontalLayout(engine::HorizontalLayout& layout, engine::TemplateFields& fields) {
    layout.SetSpacing(fields.Float("Spacing", layout.Spacing()));
    layout.SetChildAlignment(static_cast<engine::LayoutGroup::Alignment>(
        fields.Choice("ChildAlignment",
                      {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                       "LowerLeft", "LowerCenter", "LowerRight"},
                      4)));
}

glm::vec2 SizeOf(const engine::Image* image) {
    const engine::RectTransform* rect = image ? image->Rect() : nullptr;
    return rect ? rect->SizeDelta() : glm::vec2(0.0f);
}
} // namespace

// ---- base view ----

TooltipView::~TooltipView() = default;

void TooltipView::InitPosition(engine::Node* target, glm::vec2 offset) {
    Target = target;
    Offset = offset;
}

void TooltipView::RegisterKinds() {
    // The reward row lays its items out; other screens may have taught the templates this kind.
    if (!engine::ComponentKinds::Has("HorizontalLayout"))
        engine::ComponentKinds::Add<engine::HorizontalLayout>("HorizontalLayout", &ReadHorizontalLayout);
}

void TooltipView::CreateGameObject() {
    // Comes before Instantiate, so the template's HorizontalLayout is a known kind by the time the
    // node is built.
    RegisterKinds();
    engine::Node* root = ui_res::Instantiate(PrefabName, Game::Interfaces().CanvasNode());
    game_object_ = root;
    // With no node, game_object_ stays empty and the next Show tries to create it again.
    if (!root) return;
    root->SetName(PrefabName);
    ui_res::ReplaceImages(root);
    Background = ComponentAt<engine::Image>(root, "Bg");
}

// The creation and Fill calls are virtual, so a derived view finds its own parts and builds its
// content inside this one sequence.
void TooltipView::Show() {
    Showing = true;
    // The template starts hidden, so that loading it shows nothing.
    if (!game_object_) CreateGameObject();
    engine::Node* root = game_object_.Peek();
    if (root) root->SetActive(true);
    // Over everything else on the canvas, popups and dialogues included.
    if (root && root->Parent()) root->SetSiblingIndex(static_cast<int>(root->Parent()->ChildCount()) - 1);
    // ShiftBySide reads Side, so it has to be set before the placing below.
    Side = GetSide(Offset);
    // Filled before placing, because a reward view resizes its background here and ShiftBySide
    // takes half of that size.
    Fill();
    if (root) SetPlace(root, SetPosition(Target.Peek(), Offset));
}

void TooltipView::Hide() {
    Showing = false;
    if (engine::Node* root = game_object_.Peek()) root->SetActive(false);
}

// Turns the offset into an angle from the positive x axis and splits the circle into four
// quarters. An offset of (0, 10) has cosine 0 and angle 90, so Top; (-10, 0) has cosine -1 and
// angle 180, so Left. A zero offset keeps angle 0 and gives Right.
TooltipSide TooltipView::GetSide(glm::vec2 offset) {
    float angle = 0.0f;
    if (offset.x != 0.0f || offset.y != 0.0f) {
        // Rounding can push the ratio just past 1, where acos gives NaN; every test below would
        // then fail and the side would come out as Left.
        const float cosine = std::clamp(offset.x / glm::length(offset), -1.0f, 1.0f);
        angle = glm::degrees(std::acos(cosine));
        // acos covers just 0 to 180 degrees, so the sign of y tells below from above: (0, -10)
        // becomes -90, which is Bottom.
        if (offset.y < 0.0f) angle = -angle;
    }
    // The quarters share their limits and the first match wins, so exactly 45 or -45 degrees
    // counts as Right.
    if (angle >= -45.0f && angle <= 45.0f) return TooltipSide::Right;
    if (angle >= -135.0f && angle <= -45.0f) return TooltipSide::Bottom;
    if (angle >= 45.0f && angle <= 135.0f) return TooltipSide::Top;
    return TooltipSide::Left;
}

glm::vec2 TooltipView::ShiftBySide(glm::vec2 offset) const {
    // With a background 200 wide and an offset of (50, 0) to the right, x becomes 50 + 100 = 150.
    // Without a background the size is zero and the offset stays as it is.
    const glm::vec2 size = SizeOf(Background.Peek());
    switch (Side) {
        case TooltipSide::Left: return {offset.x - size.x / 2.0f, offset.y};
        case TooltipSide::Right: return {offset.x + size.x / 2.0f, offset.y};
        case TooltipSide::Top: return {offset.x, offset.y + size.y / 2.0f};
        case TooltipSide::Bottom: return {offset.x, offset.y - size.y / 2.0f};
    }
    return offset;
}

// Only computes the place; Show applies it. A missing camera takes the GetPosition route, which
// copes with having none.
glm::vec3 TooltipView::SetPosition(engine::Node* target, glm::vec2 offset) {
    const engine::Camera* camera = Game::Interfaces().Camera();
    if (camera && !camera->Orthographic()) return GetPositionForPerspective(target, offset);
    return GetPosition(target, offset);
}

glm::vec2 TooltipView::UpdatePositionByCamera(glm::vec2 position) {
    // The road's world scrolls under its own camera: its elements stand where that camera sees them.
    auto* road = dynamic_cast<LevelsRoadLocation*>(Game::Locations().Current());
    if (!road) return position;
    // An element at x 12 seen by a road camera at x 10 comes out at x 2.
    return position - road->CameraPosition();
}

// Without a target, or without a camera for a world object, the shifted offset alone is the place,
// measured from the canvas origin. The z is dropped in every case, so the bubble lies flat on the
// canvas.
glm::vec3 TooltipView::GetPosition(engine::Node* target, glm::vec2 offset) const {
    const glm::vec2 shifted = ShiftBySide(offset);
    if (!target) return {shifted.x, shifted.y, 0.0f};
    engine::Node* canvas = Game::Interfaces().CanvasNode();
    glm::vec3 at;
    if (target->GetComponent<engine::RectTransform>() && canvas) {
        // An element of the interface: its place on the canvas, wherever its camera stands.
        at = canvas->InverseTransformPoint(target->WorldPosition());
    } else {
        // A world object has no place on the canvas, so its position goes through the camera to
        // the screen and from there to canvas units.
        const glm::vec3 world = target->WorldPosition();
        const glm::vec2 p = UpdatePositionByCamera({world.x, world.y});
        const engine::Camera* camera = Game::Interfaces().Camera();
        if (!camera) return {shifted.x, shifted.y, 0.0f};
        const glm::vec3 local = camera->GetNode()->LocalPosition();
        const glm::vec3 screen = camera->WorldToScreenPoint({p.x - local.x, p.y - local.y, 0.0f});
        at = GameCoords::ScreenToCanvas(screen);
    }
    return {at.x + shifted.x, at.y + shifted.y, 0.0f};
}

// WorldToCanvas does the whole conversion here, for interface elements and world objects alike.
glm::vec3 TooltipView::GetPositionForPerspective(engine::Node* target, glm::vec2 offset) const {
    const glm::vec2 shifted = ShiftBySide(offset);
    const glm::vec3 at = target ? GameCoords::WorldToCanvas(target->WorldPosition()) : glm::vec3(0.0f);
    return {at.x + shifted.x, at.y + shifted.y, 0.0f};
}

// ---- text ----

void TextTooltipView::Init(const std::string& text, engine::Node* target, glm::vec2 offset) {
    Text = text;
    InitPosition(target, offset);
}

// Runs from the base Show on first use; the base version goes first, since the label is looked up
// under the node it creates.
void TextTooltipView::CreateGameObject() {
    TooltipView::CreateGameObject();
    Tmp = ComponentAt<engine::Text>(game_object_.Peek(), "Bg/Text");
}

void TextTooltipView::Show() {
    // The bubble keeps its template size and the text fits itself in, so placing it before the
    // new text arrives puts it where it belongs.
    TooltipView::Show();
    if (engine::Text* label = Tmp.Peek()) label->SetText(Text);
}

// ---- reward ----

RewardTooltipView::~RewardTooltipView() = default;

void RewardTooltipView::Init(const peaks::Reward& reward, engine::Node* target, glm::vec2 offset) {
    Reward = reward;
    InitPosition(target, offset);
}

void RewardTooltipView::CreateGameObject() {
    TooltipView::CreateGameObject();
    ItemsContainer = ComponentAt<engine::HorizontalLayout>(game_object_.Peek(), "Bg/Items");
}

// The order matters: the width is measured from the row after its items are in and the last plus
// is gone.
void RewardTooltipView::Fill() {
    FillRewards();
    CalcSize();
}

void RewardTooltipView::FillRewards() {
    engine::HorizontalLayout* row = ItemsContainer.Peek();
    if (!row) return;
    // Items are appended, not replaced, so the list must be empty here. Hide empties it, and the
    // manager calls Hide before each Show.
    for (const auto& item : Reward.GetItems()) {
        auto view = std::make_unique<RewardTooltipViewItem>();
        view->Init(row->GetNode());
        view->SetRewardItem(*item);
        Items.push_back(std::move(view));
    }
    // The plus joins an item to the next one, so the last item goes without. An empty reward has
    // no last item to change.
    if (!Items.empty()) Items.back()->SetPlusVisible(false);
}

void RewardTooltipView::CalcSize() {
    engine::HorizontalLayout* row = ItemsContainer.Peek();
    engine::Image* bg = Background.Peek();
    if (!row || !bg || !bg->Rect()) return;
    // Only widths follow the content; heights stay as they were. A row 260 wide gives a background
    // of 260 + 40 = 300.
    const float width = row->PreferredSize().x;
    if (auto* rect = row->GetNode()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    bg->Rect()->SetSizeDelta({width + RowPadding, bg->Rect()->SizeDelta().y});
}

void RewardTooltipView::Hide() {
    TooltipView::Hide();
    // The item nodes live under the row, which is kept for the next show, so they have to be
    // removed one by one or they would still be there beside the new items.
    for (auto& item : Items) item->Kill();
    Items.clear();
}

void RewardTooltipViewItem::Init(engine::Node* parent) {
    engine::Node* root = ui_res::Instantiate(PrefabName, parent);
    game_object_ = root;
    if (!root) return;
    root->SetName(PrefabName);
    ui_res::ReplaceImages(root);
    Icon = ComponentAt<engine::Image>(root, "Icon");
    Count = ComponentAt<engine::Text>(root, "Count");
    Plus = ComponentAt<engine::Text>(root, "Plus");
    // The template's scale is remembered here, to be set again after each change of sprite.
    if (engine::Image* icon = Icon.Peek()) IconScale = icon->GetNode()->LocalScale();
}

void RewardTooltipViewItem::SetRewardItem(const RewardItem& item) {
    if (engine::Image* icon = Icon.Peek()) {
        icon->SetSprite(ui_res::FindSprite(item.GetIconTexture()));
        // Sizes the icon to its new sprite; the template's scale is then applied on top, so icons
        // keep their own proportions.
        icon->SetNativeSize();
        icon->GetNode()->SetLocalScale(IconScale);
    }
    if (engine::Text* count = Count.Peek()) count->SetText(item.GetTooltipIconText());
}

void RewardTooltipViewItem::SetPlusVisible(bool flag) {
    engine::Text* plus = Plus.Peek();
    engine::Node* root = game_object_.Peek();
    // Leaving when the state already matches keeps the width from being changed twice for one
    // switch.
    if (!plus || !root || plus->GetNode()->ActiveSelf() == flag) return;
    plus->GetNode()->SetActive(flag);
    // The plus sign takes its own room at the item's end.
    auto* rect = root->GetComponent<engine::RectTransform>();
    const engine::RectTransform* plus_rect = plus->Rect();
    if (!rect || !plus_rect) return;
    const float width = plus_rect->SizeDelta().x;
    // An item 120 wide with a plus 30 wide shrinks to 90 when the plus is hidden, and grows back
    // to 120 when it is shown.
    rect->SetSizeDelta({rect->SizeDelta().x + (flag ? width : -width), rect->SizeDelta().y});
}

// Drops the references to the parts before their node is destroyed. Calling it again, or on an
// item whose template was missing, does nothing more.
void RewardTooltipViewItem::Kill() {
    Icon = nullptr;
    Count = nullptr;
    Plus = nullptr;
    if (engine::Node* root = game_object_.Peek()) {
        root->SetActive(false);
        root->Destroy();
    }
    game_object_ = nullptr;
}

} // namespace peaks
