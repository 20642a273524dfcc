/*
 * Finds the mirror partners of a selected card and tracks which cards a dragged rectangle touches.
 * The symmetry half keeps a set of axis flags and a centre; changing either moves or hides the
 * axis lines, and selecting a card compares the board with its mirrored places. The box half runs
 * from StartSelection through UpdateSelection to EndSelection, while Update compares the cards now
 * touched with those touched before and raises enter and exit events for the difference.
 */
#include "devtools/editor/symmetry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "cardgame/logic/card_data.h"
#include "devtools/editor/editor_card_view.h"
#include "devtools/editor/editor_views.h"
#include "devtools/editor/input_controller.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {

// Partners lie within a tenth of the mirrored place.
constexpr float kPartnerDistanceSquared = 0.01f + 1e-5f;

glm::vec2 Snapped(float x, float y) {
    const glm::vec3 snapped = InputController::SnapToGrid({x, y, 0.0f});
    return {snapped.x, snapped.y};
}

} // namespace

void SymmetryController::SetLines(engine::Node* horizontal, engine::Node* vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    UpdateAxisVisibility();
}

void SymmetryController::UpdateAxisVisibility() {
    // Either line may be null, and then only the flags and centre matter. The horizontal line
    // follows the centre's y and keeps its own x; the vertical one does the reverse.
    if (engine::Node* line = horizontal_.Peek()) {
        line->SetActive(HasAxis(Axis, SymmetryAxis::X));
        line->SetLocalPosition({line->LocalPosition().x, SymmetryCenter.y, 0.0f});
    }
    if (engine::Node* line = vertical_.Peek()) {
        line->SetActive(HasAxis(Axis, SymmetryAxis::Y));
        line->SetLocalPosition({SymmetryCenter.x, line->LocalPosition().y, 0.0f});
    }
}

void SymmetryController::Clear() {
    Axis = SymmetryAxis::None;
    SymmetryByAxis.SetAll(false);
    UpdateAxisVisibility();
}

void SymmetryController::ToggleSymmetry(SymmetryAxis axis) {
    // Axis and SymmetryByAxis describe the same state and must change together. Turning on X and
    // then Y gives 1 ^ 2 = 3, with the XY slot true; toggling X again gives 3 ^ 1 = 2, with XY
    // false.
    Axis = Axis ^ axis;
    SymmetryByAxis[axis] = !SymmetryByAxis[axis];
    SymmetryByAxis.XY = SymmetryByAxis.X && SymmetryByAxis.Y;
    UpdateAxisVisibility();
}

void SymmetryController::SetSymmetryCenter(glm::vec2 point) {
    // The vertical axis is placed by its x and the horizontal one by its y, hence the crossed
    // flags and coordinates.
    if (HasAxis(Axis, SymmetryAxis::Y)) SymmetryCenter.x = point.x;
    if (HasAxis(Axis, SymmetryAxis::X)) SymmetryCenter.y = point.y;
    UpdateAxisVisibility();
}

SymmetryTuple<glm::vec2> SymmetryController::FindSymmetricalPoints(glm::vec2 point) const {
    // Mirroring about c sends p to 2c - p. With both axes on, centre (0, 0.5) and point (2, 1.5),
    // X gives (2, -0.5), Y gives (-2, 1.5) and XY gives (-2, -0.5), before snapping. An axis that
    // is off leaves its coordinate alone, so its slot is just the snapped point and callers must
    // check the flag before using it.
    const float mx = HasAxis(Axis, SymmetryAxis::Y) ? 2.0f * SymmetryCenter.x - point.x : point.x;
    const float my = HasAxis(Axis, SymmetryAxis::X) ? 2.0f * SymmetryCenter.y - point.y : point.y;
    SymmetryTuple<glm::vec2> places;
    places.X = Snapped(point.x, my);
    places.Y = Snapped(mx, point.y);
    places.XY = Snapped(mx, my);
    return places;
}

void SymmetryController::OnCardSelect(EditorCardView* view, const std::vector<EditorCardView*>& board) {
    // Cleared before the early return, so old partners vanish even when symmetry is off or the
    // card has no data.
    view->ClearSymmetricalCards();
    if (!IsSymmetryEnabled() || !view->Data) return;
    const SymmetryTuple<glm::vec2> places = FindSymmetricalPoints({view->Data->Position.x, view->Data->Position.y});
    auto near = [](const EditorCardView* other, glm::vec2 place) {
        const glm::vec2 at{other->Data->Position.x, other->Data->Position.y};
        const glm::vec2 between = at - place;
        return glm::dot(between, between) <= kPartnerDistanceSquared;
    };
    for (EditorCardView* other : board) {
        // A card lying on an axis mirrors onto itself, so the view is kept from becoming its own
        // partner.
        if (other == view || !other->Data) continue;
        if (HasAxis(Axis, SymmetryAxis::X) && near(other, places.X)) view->AddSymmetricalCard(other, SymmetryAxis::X);
        if (HasAxis(Axis, SymmetryAxis::Y) && near(other, places.Y)) view->AddSymmetricalCard(other, SymmetryAxis::Y);
        // HasAxis wants every bit of XY, so this needs both axes on. The three tests are
        // independent, and one card may be a partner for more than one axis.
        if (HasAxis(Axis, SymmetryAxis::XY) && near(other, places.XY))
            view->AddSymmetricalCard(other, SymmetryAxis::XY);
    }
}

void SymmetryController::OnDeselectCards(const std::vector<EditorCardView*>& views) {
    for (EditorCardView* view : views) view->ClearSymmetricalCards();
}

// Box selection.

void BoxSelectionController::Init(EditorViews* views, engine::Node* box) {
    views_ = views;
    box_ = box;
    ShowBox(false);
}

void BoxSelectionController::StartSelection(glm::vec2 point) {
    EventsEnabled = true;
    SelectionStartPoint = point;
    SelectionEndPoint = point;
    // Emptied without exit events: a new drag begins with no card counted as inside.
    inside_.clear();
    UpdateBoxView();
    ShowBox(true);
}

void BoxSelectionController::UpdateSelection(glm::vec2 point) {
    SelectionEndPoint = point;
    UpdateBoxView();
}

void BoxSelectionController::EndSelection(glm::vec2 point) {
    // Must come before EventsEnabled is cleared, since Update does nothing once it is off. It
    // raises events for the rectangle last set by UpdateSelection. Cards still inside then get no
    // exit event, because inside_ is simply emptied.
    Update();
    EventsEnabled = false;
    SelectionEndPoint = point;
    inside_.clear();
    ShowBox(false);
}

void BoxSelectionController::Forget(EditorCardView* view) {
    // Also drops references whose view is already gone.
    std::erase_if(inside_, [view](const auto& v) { return !v || v.Peek() == view; });
}

void BoxSelectionController::Update() {
    if (!EventsEnabled || !views_) return;
    // Sorting the corners lets the drag run in any direction; the outline then goes round the
    // rectangle from its lower left corner.
    const glm::vec2 lo = glm::min(SelectionStartPoint, SelectionEndPoint);
    const glm::vec2 hi = glm::max(SelectionStartPoint, SelectionEndPoint);
    const std::vector<glm::vec2> rect = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    std::vector<EditorCardView*> now;
    for (EditorCardView* view : views_->CardViews) {
        // A card disabled while inside is missing from now, so it gets an exit event like one the
        // rectangle has left.
        if (!view->IsEnabled) continue;
        if (engine::OutlinesOverlap(view->Outline(), rect)) now.push_back(view);
    }
    // Leaving first, then entering, each in board order.
    std::vector<EditorCardView*> left;
    for (const auto& was : inside_) {
        EditorCardView* view = was.Peek();
        if (view && std::find(now.begin(), now.end(), view) == now.end()) left.push_back(view);
    }
    std::vector<EditorCardView*> entered;
    for (EditorCardView* view : now) {
        if (std::none_of(inside_.begin(), inside_.end(), [view](const auto& v) { return v.Peek() == view; }))
            entered.push_back(view);
    }
    // Stored before the events are raised, so a listener that calls Forget changes the new list;
    // the loops below walk local vectors and are not disturbed.
    inside_.assign(now.begin(), now.end());
    for (EditorCardView* view : left) OnBoxExit.Invoke(view);
    for (EditorCardView* view : entered) OnBoxEnter.Invoke(view);
}

void BoxSelectionController::ShowBox(bool shown) {
    if (engine::Node* box = box_.Peek()) box->SetActive(shown);
}

void BoxSelectionController::UpdateBoxView() {
    engine::Node* box = box_.Peek();
    if (!box) return;
    // Height is counted downwards, so either part is negative when the drag goes left or up. From
    // (1, 4) to (3, 1) the size is (2, 3) and the centre (2, 2.5); the signed halves keep the
    // centre right in every direction.
    const glm::vec2 size{SelectionEndPoint.x - SelectionStartPoint.x, SelectionStartPoint.y - SelectionEndPoint.y};
    // The box's picture is a unit square about its centre.
    box->SetLocalPosition({SelectionStartPoint.x + size.x * 0.5f, SelectionStartPoint.y - size.y * 0.5f, 0.0f});
    // The sign is dropped for the scale, and the 0.01 floor keeps it from being zero when the drag
    // has not moved yet.
    box->SetLocalScale({std::max(std::abs(size.x), 0.01f), std::max(std::abs(size.y), 0.01f), 1.0f});
}

} // namespace peaks
