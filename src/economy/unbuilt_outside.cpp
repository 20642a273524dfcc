// UNBUILT: the state that the later parts of the game will answer; see unbuilt_outside.h.
#include "economy/unbuilt_outside.h"

namespace peaks::unbuilt {

EconomyOutside& economy_outside() {
    static EconomyOutside outside;
    return outside;
}

void ShowTutorial(int32_t id) {
    auto& outside = economy_outside();
    outside.tutorials_showed.insert(id);
    outside.tutorials_shown_now.push_back(id);
}

void OpenRewardPopup(std::shared_ptr<Reward>, engine::Callback<void()> on_close) {
    ++economy_outside().reward_popups;
    on_close();
}

} // namespace peaks::unbuilt
