// UNBUILT: see the header.
#include "popups/level/raccoon_anim.h"

namespace peaks {

void RaccoonAnim::SetGameObject(engine::Node*) {}

std::vector<std::string> RaccoonAnim::GetIdsToLoad() const {
    return {};
}

void RaccoonAnim::PlayAnim(RaccoonAnimType, Action on_complete) {
    if (on_complete) on_complete();
}

void RaccoonAnim::PlayAnimLoop(RaccoonAnimType) {}

void RaccoonAnim::StopAnim() {}

void RaccoonAnim::SetSortingOrder(int) {}

} // namespace peaks
