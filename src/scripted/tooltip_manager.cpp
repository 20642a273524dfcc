/*
 * Shows one tooltip at a time and hides it on a mouse press or the back key. Both Show overloads
 * take the same path: hide the old view, fetch the pooled view of the wanted kind, give it its
 * content, show it and listen to the back key. View still points at the last view after Hide, so
 * its Showing flag tells whether a bubble is up.
 */
#include "scripted/tooltip_manager.h"

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "scripted/tooltips/tooltip_view.h"

namespace peaks {

TooltipManager::TooltipManager() = default;

TooltipManager::~TooltipManager() {
    if (!Game::Built()) return;
    if (AutoHide) Game::Mouse().OnMouseDownListeners.Remove(this, &TooltipManager::OnMouseClick);
    if (listening_back_) Game::Keys().OnBackListeners.Remove(this, &TooltipManager::OnBackClick);
}

void TooltipManager::Show(const std::string& text, engine::Node* target, glm::vec2 offset) {
    // Must run while View is still the old one; once View is switched below, Hide would no longer
    // reach the old bubble.
    Hide();
    auto* view = static_cast<TextTooltipView*>(GetView(TooltipType::TextTooltip));
    View = view;
    view->Init(text, target, offset);
    ShowView();
    if (!listening_back_) Game::Keys().OnBackListeners.Add(this, &TooltipManager::OnBackClick);
    listening_back_ = true;
}

void TooltipManager::Show(const Reward& reward, engine::Node* target, glm::vec2 offset) {
    Hide();
    auto* view = static_cast<RewardTooltipView*>(GetView(TooltipType::RewardTooltip));
    View = view;
    view->Init(reward, target, offset);
    ShowView();
    if (!listening_back_) Game::Keys().OnBackListeners.Add(this, &TooltipManager::OnBackClick);
    listening_back_ = true;
}

void TooltipManager::Hide() {
    if (!View) return;
    // Presses keep arriving while nothing is shown, so both flags make a repeated Hide do nothing.
    if (View->Showing) View->Hide();
    if (listening_back_) Game::Keys().OnBackListeners.Remove(this, &TooltipManager::OnBackClick);
    listening_back_ = false;
}

void TooltipManager::ShowView() {
    View->Show();
    if (!AutoHide) StartAutoHide();
}

void TooltipManager::StartAutoHide() {
    AutoHide = true;
    Game::Mouse().OnMouseDownListeners.Add(this, &TooltipManager::OnMouseClick);
}

void TooltipManager::StopAutoHide() {
    AutoHide = false;
    Game::Mouse().OnMouseDownListeners.Remove(this, &TooltipManager::OnMouseClick);
}

void TooltipManager::OnMouseClick(glm::vec2) {
    Hide();
}

void TooltipManager::OnBackClick() {
    Hide();
}

// The class made here must match the type, because the Show overloads cast the result without a
// check. The pool owns the view; callers get a plain pointer.
TooltipView* TooltipManager::GetView(TooltipType type) {
    if (auto found = Pool.find(type); found != Pool.end()) return found->second.get();
    std::unique_ptr<TooltipView> view;
    if (type == TooltipType::RewardTooltip) {
        view = std::make_unique<RewardTooltipView>();
    } else {
        view = std::make_unique<TextTooltipView>();
    }
    TooltipView* raw = view.get();
    Pool[type] = std::move(view);
    return raw;
}

} // namespace peaks
