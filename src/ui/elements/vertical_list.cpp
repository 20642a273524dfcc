/*
 * Builds a vertical recycled list on a given node in a single call. Each part is looked up first
 * and added only when absent, so a repeated call on the same node adds no second mask, scroller,
 * content or list. The scroller and list settings are written every time and replace whatever the
 * template had for them.
 */
#include "ui/elements/vertical_list.h"

#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"

namespace peaks {

engine::RecyclingList* MakeVerticalRecyclingList(engine::Node* area) {
    if (!area) return nullptr;
    if (!area->GetComponent<engine::RectMask>()) area->AddComponent<engine::RectMask>();
    auto* scroller = area->GetComponent<engine::ScrollView>();
    if (!scroller) scroller = area->AddComponent<engine::ScrollView>();
    scroller->SetHorizontal(false);
    scroller->SetVertical(true);
    scroller->SetMovementType(engine::ScrollView::Movement::Clamped);
    scroller->SetViewport(area->GetComponent<engine::RectTransform>());
    engine::Node* content = area->Find("Content");
    if (!content) {
        // A template without one gets a content stretched along the top, growing downwards.
        content = area->CreateChild("Content");
        auto* rect = content->AddComponent<engine::RectTransform>();
        // Only a content made here gets this layout; one that comes with the template keeps its
        // own anchors, pivot and size.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 0});
    }
    scroller->SetContent(content->GetComponent<engine::RectTransform>());
    auto* list = area->GetComponent<engine::RecyclingList>();
    if (!list) list = area->AddComponent<engine::RecyclingList>();
    list->SetAxis(engine::RecyclingList::Axis::Vertical);
    return list;
}

} // namespace peaks
