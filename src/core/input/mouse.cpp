#include "core/input/mouse.h"

#include <stdexcept>

#include "core/game.h"
#include "core/input/mouse_locker.h"
#include "core/screen/safe_area.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "ui/interfaces_manager.h"
#include "worldmap/camera/mobile_zoom.h"

namespace peaks {

Mouse::Mouse() : mobile_zoom_(std::make_unique<peaks::MobileZoom>()) {}

Mouse::~Mouse() = default;

void Mouse::Init() {
    MouseLocker::Init({this, &Mouse::Lock}, {this, &Mouse::Unlock});
}

void Mouse::Lock() {
    if (LocksCount++ == 0) OnChangeListeners.Invoke();
}

void Mouse::Unlock() {
    if (LocksCount <= 0) throw std::logic_error("Unlocks mouse more then Locks");
    if (--LocksCount == 0) {
        SetLockedReally(false);
        // What came under the pointer while locked (a popup's dimming over the button that
        // opened it) was refused its enter: it gets one now, or a tap on it would not click.
        engine::EventSystem::Rehover();
        OnChangeListeners.Invoke();
    }
}

void Mouse::SetLockedReally(bool value) {
    LockedReally = value;
    engine::EventSystem::SetEnabled(!value);
}

void Mouse::Update() {
    if (Locked()) {
        // Switched off a frame late, so a press that took the lock still finishes its own frame.
        if (!LockedReally) SetLockedReally(true);
        return;
    }
    const auto& touches = engine::Input::Touches();
    if (touches.empty()) return;
    const engine::Input::Touch* touch = engine::Input::FindTouch(0);
    if (touch == nullptr) return;

    is_over_interactive_object_ = engine::EventSystem::IsOverInterface(0);
    // Until the first measure the whole window counts as safe.
    const SafeArea& area = Game::Interfaces().SafeArea;
    is_over_safe_area_ = area.CenterArea.width <= 0 || area.Contains(touch->position);

    using Phase = engine::Input::Phase;
    switch (touch->phase) {
        case Phase::Began:
            if (!touch->pinch) {
                OnMouseDownListeners.Invoke(touch->position);
            } else if (touches.size() > 1) {
                // The wheel set both fingers down at once and spreads them from the next frame:
                // this is the pinch's first reading, or the first notch would be lost.
                mobile_zoom_->GetScrollDelta(touches[0].position, touches[1].position);
            }
            break;
        case Phase::Moved:
        case Phase::Stationary:
            if (touches.size() > 1) {
                const glm::vec2 first = touches[0].position, second = touches[1].position;
                const float amount = mobile_zoom_->GetScrollDelta(first, second);
                if (amount != 0.0f && !is_over_interactive_object_) {
                    OnMouseScrollListeners.Invoke(peaks::MobileZoom::GetMiddleValue(first, second), amount);
                }
            } else if (!touch->pinch) {
                OnMouseMoveListeners.Invoke(touch->position);
            }
            break;
        case Phase::Ended:
        case Phase::Canceled:
            mobile_zoom_->Clear();
            // A finger the wheel made up was never pressed: the map must not take its lifting
            // for a tap on whatever lies under the pointer.
            if (!touch->pinch) OnMouseUpListeners.Invoke(touch->position);
            break;
    }
}

} // namespace peaks
