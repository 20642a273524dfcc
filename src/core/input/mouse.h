#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

class MobileZoom;

// The game's pointer: turns the device's touches (the desktop mouse is touch 0) into press, move,
// release and two-finger zoom events, and owns the global input lock. While anything holds the
// lock no pointer event is raised here and the engine's interface event system is switched off,
// so neither the world nor the interface reacts (animations, popup transitions, scripted
// scenes). Components lock through a MouseLocker of their own, which counts once per handle.
class Mouse : public engine::Object {
public:
    Mouse();
    ~Mouse() override;

    // Installs Lock and Unlock as the hooks of every MouseLocker. The interface event system is
    // the engine's one instance.
    void Init();

    bool Locked() const { return LocksCount > 0; }
    // Counted; the event system is switched off at the next Update.
    void Lock();
    // Throws std::logic_error on an unlock without a lock. The last one switches the event
    // system on at once.
    void Unlock();
    void SetLockedReally(bool value);

    // Every frame, after the clock and before the keys.
    void Update();

    bool IsOverInteractiveObject() const { return is_over_interactive_object_; }
    bool IsOverSafeArea() const { return is_over_safe_area_; }
    peaks::MobileZoom& MobileZoom() { return *mobile_zoom_; }

    int32_t LocksCount = 0;
    bool LockedReally = false;

    engine::Event<glm::vec2> OnMouseDownListeners;
    engine::Event<glm::vec2> OnMouseUpListeners;
    engine::Event<glm::vec2> OnMouseMoveListeners;
    engine::Event<glm::vec2, float> OnMouseScrollListeners;
    // The first lock was taken, or the last one released.
    engine::Event<> OnChangeListeners;

private:
    std::unique_ptr<peaks::MobileZoom> mobile_zoom_;
    bool is_over_interactive_object_ = false;
    bool is_over_safe_area_ = false;
};

} // namespace peaks
