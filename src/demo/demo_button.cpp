/*
 * Makes the button available to templates, and counts and reports its clicks while the component
 * is running.
 */
#include "demo/demo_button.h"

#include "engine/assets/template.h"

namespace peaks {

void DemoButton::RegisterKind() {
    engine::ComponentKinds::Add<DemoButton>(
        "DemoButton", +[](DemoButton&, engine::TemplateFields&) {});
}

void DemoButton::OnPointerClick(const engine::PointerEvent&) {
    if (!Running()) return;
    // Counted first, so Clicks() already includes this click inside the callback.
    ++clicks_;
    on_click_();
}

} // namespace peaks
