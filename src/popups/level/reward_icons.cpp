// UNBUILT: the icons appear and fly in a moment; until then a fly completes at once.
#include "popups/level/reward_icons.h"

#include "core/items_wrapper.h"
#include "economy/reward.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace peaks {

RewardIcon::RewardIcon() = default;
RewardIcon::~RewardIcon() = default;
void RewardIcon::CreateGameObject() {}
void RewardIcon::SetRewardItem(RewardItem* item) {
    reward_item_ = item;
}
engine::Node* RewardIcon::GetTarget(RewardType) {
    return nullptr;
}
void RewardIcon::Appear(float, float, bool) {}
void RewardIcon::Fly(float) {}
void RewardIcon::TakeHiddenReward() {}
void RewardIcon::Stop() {}
void RewardIcon::Kill() {}
void RewardIcon::MoveIcon(float, float, float) {}
void RewardIcon::MoveUnderPanels() {}
float RewardIcon::SortX() const {
    return DefaultPosition.x;
}
void RewardIcon::Complete() {}
void RewardIcon::RevealValue() {}

RewardIcons::RewardIcons() = default;
RewardIcons::~RewardIcons() = default;
void RewardIcons::Appear(const Reward&, bool) {}
void RewardIcons::TakeHiddenReward() {}
void RewardIcons::Fly() {
    OnCompleteListeners.Invoke();
}
void RewardIcons::Clear() {}
void RewardIcons::CreateIcons(const Reward&) {}
void RewardIcons::SortIcons() {}
void RewardIcons::AppearIcons(bool) {}
void RewardIcons::FlyIcons() {}
void RewardIcons::OnMapPanelsAppear() {}
void RewardIcons::OnIconComplete(RewardIcon*) {}
void RewardIcons::Finish() {}

engine::Node* RewardIcon::Target() const {
    return target_.Peek();
}

engine::Node* RewardIcon::GameObject() const {
    return game_object_.Peek();
}

engine::Node* RewardIcon::Bg() const {
    return bg_.Peek();
}

engine::Image* RewardIcon::Icon() const {
    return icon_.Peek();
}

engine::Text* RewardIcon::Count() const {
    return count_.Peek();
}

engine::Node* RewardIcon::GlowEffect() const {
    return glow_effect_.Peek();
}

} // namespace peaks
