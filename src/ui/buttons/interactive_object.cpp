#include "ui/buttons/interactive_object.h"

#include "core/game.h"
#include "core/input/mouse.h"
#include "engine/canvas/scroll_view.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

// Only the first touch counts, and nothing while the mouse is locked. While the game is being
// taken down (the window closed during a change of screen lets the last input lock go), nothing
// answers the pointer any more.
bool InteractiveObject::Ignored(const engine::PointerEvent& event) {
    return !Game::Built() || Game::Mouse().Locked() || event.pointer_id != 0;
}

void InteractiveObject::SetDisabled(bool value) {
    disabled_ = value;
    UpdateView();
}

void InteractiveObject::SetFakeDisabled(bool value) {
    fake_disabled_ = value;
    UpdateView();
}

void InteractiveObject::SetMouseOver(bool value) {
    mouse_over_ = value;
    UpdateView();
}

void InteractiveObject::SetMouseDown(bool value) {
    mouse_down_ = value;
    UpdateView();
}

void InteractiveObject::SetScrollRect(engine::ScrollView* scroll_rect) {
    scroll_rect_ = scroll_rect;
}

void InteractiveObject::ResetClick() {
    mouse_over_ = false;
    mouse_down_ = false;
}

void InteractiveObject::Click() {
    OnClickListeners();
}

void InteractiveObject::ClickDisabled() {
    OnClickDisabledListeners();
}

void InteractiveObject::OnPointerEnter(const engine::PointerEvent& event) {
    if (Ignored(event)) return;
    SetMouseOver(true);
}

void InteractiveObject::OnPointerExit(const engine::PointerEvent& event) {
    if (Ignored(event)) return;
    SetMouseOver(false);
}

void InteractiveObject::OnPointerDown(const engine::PointerEvent& event) {
    if (Ignored(event)) return;
    SetMouseDown(true);
    OnPointerDownGO(GetNode());
}

void InteractiveObject::OnPointerUp(const engine::PointerEvent& event) {
    if (drag_) {
        SetMouseDown(false);
        return;
    }
    // A press that the lock caught stays drawn pressed until the next reset or release.
    if (Ignored(event)) return;
    const bool click = mouse_down_ && (mouse_over_ || Game::Tutorial().IsFading());
    SetMouseDown(false);
    if (!click) return;
    if (disabled_) {
        ClickDisabled();
    } else {
        clicking_ = true;
        Click();
        clicking_ = false;
    }
}

void InteractiveObject::OnBeginDrag(const engine::PointerEvent& event) {
    auto* scroll = scroll_rect_.Peek();
    if (!scroll) return;
    drag_ = true;
    scroll->OnBeginDrag(event);
}

void InteractiveObject::OnDrag(const engine::PointerEvent& event) {
    if (auto* scroll = scroll_rect_.Peek()) scroll->OnDrag(event);
}

void InteractiveObject::OnEndDrag(const engine::PointerEvent& event) {
    auto* scroll = scroll_rect_.Peek();
    if (!scroll) return;
    drag_ = false;
    // The press became a scroll: whichever of the end and the release comes first, no click.
    SetMouseDown(false);
    scroll->OnEndDrag(event);
}

} // namespace peaks
