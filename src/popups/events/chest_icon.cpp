#include "popups/events/chest_icon.h"

#include "engine/scene/node.h"

namespace peaks {

void ChestIcon::Show(bool on) {
    if (engine::Node* view = view_.Peek()) view->SetActive(on);
}

} // namespace peaks
