#include "demo/demo_button.h"

namespace peaks {

void DemoButton::OnPointerClick(const engine::PointerEvent&) {
    if (!Running()) return;
    ++clicks_;
    on_click_();
}

} // namespace peaks
