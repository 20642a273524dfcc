// UNBUILT: the popup comes in a moment; until then each opening is counted and closes at once.
#include "popups/level/reward_popup.h"

#include "core/items_wrapper.h"
#include "economy/reward.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/reward_widgets.h"
#include "ui/items/item_views.h"

namespace peaks {

RewardPopup::RewardPopup() = default;
RewardPopup::~RewardPopup() = default;

RewardPopup* RewardPopup::OpenWith(int32_t, std::shared_ptr<const peaks::Reward>, Action on_close, const std::string&) {
    ++OpenCount();
    if (on_close) on_close();
    return nullptr;
}
RewardPopup* RewardPopup::Open(const std::string&, std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    return OpenWith(-1, std::move(reward), std::move(on_close), TitleId);
}
RewardPopup* RewardPopup::Open(int32_t chapter_id, std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    return OpenWith(chapter_id, std::move(reward), std::move(on_close), TitleId);
}
RewardPopup* RewardPopup::Open(std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    return OpenWith(-1, std::move(reward), std::move(on_close), TitleId);
}
RewardPopup* RewardPopup::OpenSale(std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    return OpenWith(-1, std::move(reward), std::move(on_close), TitleSaleId);
}
RewardPopup* RewardPopup::OpenCustomTitle(const std::string& title_id, const std::string&,
                                          std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    return OpenWith(-1, std::move(reward), std::move(on_close), title_id);
}
RewardPopup* RewardPopup::OpenCheat() {
    return nullptr;
}
int& RewardPopup::OpenCount() {
    static int count = 0;
    return count;
}
void RewardPopup::PlayRaccoonIdleAnim() {}
std::vector<std::string> RewardPopup::GetIdsToLoad() const {
    return Popup::GetIdsToLoad();
}
void RewardPopup::CreateGameObject() {
    Popup::CreateGameObject();
}
void RewardPopup::Appear() {
    Popup::Appear();
}
void RewardPopup::Disappear() {
    Popup::Disappear();
}
void RewardPopup::Clear() {
    Popup::Clear();
}
void RewardPopup::Close() {
    Hide();
}
void RewardPopup::PlaceItems() {}
engine::Node* RewardPopup::MakeFallbackRow(engine::Node*, size_t) {
    return nullptr;
}
std::string RewardPopup::SubtitleTextToShow() const {
    return {};
}
void RewardPopup::TypeTitle(const std::string&) {}

engine::Text* RewardPopup::TitleText() const {
    return title_.Peek();
}

engine::Text* RewardPopup::SubtitleText() const {
    return subtitle_.Peek();
}

engine::Node* RewardPopup::Raccoon() const {
    return raccoon_object_.Peek();
}

engine::Node* RewardPopup::Items() const {
    return items_.Peek();
}

} // namespace peaks
