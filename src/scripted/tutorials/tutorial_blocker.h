#pragma once

#include "engine/base/object.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace peaks {
class InteractiveObject;
}

namespace peaks::tutorials {

class TutorialPresenter;

// Keeps every tap away from what the shade covers while a tutorial is up. A card lifted as an
// active area still takes its taps: they are handed on to it when the press lands on its shape.
class TutorialBlocker : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    tutorials::TutorialPresenter* Presenter = nullptr;

private:
    engine::Ref<peaks::InteractiveObject> pressed_;
};

} // namespace peaks::tutorials
