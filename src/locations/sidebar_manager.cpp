/*
 * Files sidebar panels under their location and answers questions about all icons of that location
 * together. Panels are held through references, and every query goes through GetPanels, which
 * drops those that no longer resolve. A location with nothing filed gives an empty list, so the
 * yes-or-no queries return false for it.
 */
#include "locations/sidebar_manager.h"

#include "engine/canvas/screen_rect_of.h"
#include "engine/scene/node.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace peaks {

namespace {

// The room kept around an icon, as a share of its height: its timer hangs a little below it.
constexpr float kIconMargin = 0.15f;

} // namespace

void SidebarManager::Start(LocationId loc_id, const std::string& name, SidebarPanel* panel) {
    auto& panels = panels_[loc_id];
    for (const auto& [filed_name, filed] : panels)
        if (filed_name == name) return;
    panels.emplace_back(name, engine::Ref<SidebarPanel>(panel));
}

std::vector<SidebarPanel*> SidebarManager::GetPanels(LocationId loc_id) const {
    std::vector<SidebarPanel*> found;
    auto it = panels_.find(loc_id);
    if (it == panels_.end()) return found;
    // Copies the live pointers into a new list, so callers do not iterate over panels_ itself.
    for (const auto& [name, panel] : it->second)
        if (SidebarPanel* p = panel.Peek()) found.push_back(p);
    return found;
}

void SidebarManager::Update(LocationId loc_id) {
    for (SidebarPanel* panel : GetPanels(loc_id)) {
        // New icons, with and without timers, are added before UpdateIcons so that it takes them
        // into account.
        panel->AddIcons();
        panel->AddIconsWithTimer();
        panel->UpdateIcons();
    }
}

bool SidebarManager::IsAnyIconLoading(LocationId loc_id) const {
    for (SidebarPanel* panel : GetPanels(loc_id))
        for (SidebarIcon* icon : panel->GetIcons())
            if (icon->IsLoading) return true;
    return false;
}

bool SidebarManager::HasAnyActiveTween(LocationId loc_id) const {
    for (SidebarPanel* panel : GetPanels(loc_id))
        for (SidebarIcon* icon : panel->GetIcons())
            if (icon->AnyTweenActive()) return true;
    return false;
}

bool SidebarManager::IconsCover(LocationId loc_id, const engine::ScreenRect& area) const {
    const auto near = [&area](const engine::ScreenRect& rect) {
        // The margin widens the icon on all four sides. An icon 100 high gets about 15: if its
        // left edge is at 200, an area ending at 190 counts as covered and one ending at 180 does
        // not.
        const float margin = rect.height * kIconMargin;
        return rect.x - margin < area.x + area.width && area.x < rect.x + rect.width + margin &&
               rect.y - margin < area.y + area.height && area.y < rect.y + rect.height + margin;
    };
    for (SidebarPanel* panel : GetPanels(loc_id)) {
        for (SidebarIcon* icon : panel->GetIcons()) {
            const engine::Node* node = icon->GameObject();
            // A hidden icon is passed over together with its overlay.
            if (!node || !node->ActiveInHierarchy()) continue;
            const std::optional<engine::ScreenRect> rect = engine::ScreenRectOf(*node);
            if (rect && near(*rect)) return true;
            // The overlay is tested apart from the icon, so an area between the two is not covered
            // merely by lying inside their joint bounds.
            const std::optional<engine::ScreenRect> overlay = icon->OverlayArea();
            if (overlay && near(*overlay)) return true;
        }
    }
    return false;
}

bool SidebarManager::TryInvokeIconOnAppearCallback(LocationId loc_id) {
    for (SidebarPanel* panel : GetPanels(loc_id)) {
        for (SidebarIcon* icon : panel->GetIcons()) {
            if (!icon->CanTriggerAppearCallback) continue;
            icon->InvokeOnAppearCallback();
            // One callback per call: the loop ends here, so nothing the callback changes in the
            // icons can disturb it.
            return true;
        }
    }
    return false;
}

} // namespace peaks
