#include "scripted/tooltip_manager.h"

#include "scripted/tooltips/tooltip_view.h"

namespace peaks {

TooltipManager::TooltipManager() = default;
TooltipManager::~TooltipManager() = default;

void TooltipManager::Show(const std::string&, engine::Node*, glm::vec2) {}
void TooltipManager::Show(const Reward&, engine::Node*, glm::vec2) {}
void TooltipManager::Hide() {}
void TooltipManager::ShowView() {}
void TooltipManager::StartAutoHide() {}
void TooltipManager::StopAutoHide() {}
void TooltipManager::OnMouseClick(glm::vec2) {}
void TooltipManager::OnBackClick() {}
TooltipView* TooltipManager::GetView(TooltipType) {
    return nullptr;
}

} // namespace peaks
