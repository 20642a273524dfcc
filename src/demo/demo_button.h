#pragma once

#include "engine/base/callback.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace peaks {

// The demo's one button: reports clicks that the input system routes to its node. Covered or
// inactive, it hears nothing, because only the topmost hit handler gets the click. Templates
// name it "DemoButton".
class DemoButton : public engine::Component, public engine::PointerHandler {
public:
    static void RegisterKind();

    void SetOnClick(engine::Callback<void()> on_click) { on_click_ = std::move(on_click); }
    int Clicks() const { return clicks_; }
    void OnPointerClick(const engine::PointerEvent&) override;

private:
    engine::Callback<void()> on_click_;
    int clicks_ = 0;
};

} // namespace peaks
