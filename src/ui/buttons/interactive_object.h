#pragma once

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class ScrollView;
} // namespace engine

namespace peaks {

// Turns the engine's pointer events on one element into clicks under the game's input rules:
// nothing reacts while the mouse is locked, only the first touch counts, and a press must be
// released over the element (anywhere while a tutorial shades the screen). A disabled element
// reports a disabled click instead. Inside a scroll view it hands drags on to the view, so a
// list of buttons still scrolls. Buttons, the black screen, HUD icons and card views carry one.
class InteractiveObject : public engine::Component, public engine::PointerHandler {
public:
    bool Disabled() const { return disabled_; }
    bool FakeDisabled() const { return fake_disabled_; }
    bool MouseOver() const { return mouse_over_; }
    bool MouseDown() const { return mouse_down_; }
    bool Drag() const { return drag_; }
    // A release over the element is being answered: true while its click runs.
    bool Clicking() const { return clicking_; }

    void SetDisabled(bool value);
    // Only the look: a fake-disabled element still clicks.
    void SetFakeDisabled(bool value);
    void SetMouseOver(bool value);
    virtual void SetMouseDown(bool value);
    void SetScrollRect(engine::ScrollView* scroll_rect);

    virtual void ResetClick();
    virtual void Click();
    void ClickDisabled();
    virtual void UpdateView() {}

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    bool HandlesDrag() const override { return scroll_rect_.Valid(); }

    engine::Event<> OnClickListeners;
    engine::Event<> OnClickDisabledListeners;
    engine::Event<engine::Node*> OnPointerDownGO;

private:
    static bool Ignored(const engine::PointerEvent& event);

    bool disabled_ = false;
    bool fake_disabled_ = false;
    bool mouse_over_ = false;
    bool mouse_down_ = false;
    bool drag_ = false;
    bool clicking_ = false;
    engine::Ref<engine::ScrollView> scroll_rect_;
};

} // namespace peaks
