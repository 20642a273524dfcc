#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

class KivTween;
class Reward;
class RewardPopupItem;

// An animated chest that lays the items of a reward out above it. Its template draws it: an
// animation controller with the parameters "Reset", "IsOpen" and "AppearFromTop" when it has one,
// the children "Closed" and "Opened" for the two looks, and "RewardsContainer" for the items (the
// chest itself without one).
class ChestIcon : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    static constexpr float AppearDuration = 0.5f;
    static constexpr float ShowDelay = 0.5f;
    static constexpr float RewardShowInterval = 0.1f;
    static constexpr const char* Sound = "reward_sound";

    explicit ChestIcon(engine::Node* view);
    ~ChestIcon() override;

    void Show(bool on);
    void Reset();
    void AppearFromTop();
    void Open() { SetOpenedState(true); }
    void Close() { SetOpenedState(false); }
    void SetOpenedState(bool is_open);
    // Lays the items out one by one after a short delay (and after the chest's fall from the top
    // when asked); on_complete runs once the last is out.
    void ShowReward(const Reward& reward, Done on_complete, bool with_appear_duration);
    // The shown items fly off one by one, then the chest forgets them; nothing when none is shown.
    void HideReward();
    void Clear();

    bool IsOpen() const { return is_open_; }
    int ShownItems() const { return static_cast<int>(items_.size()); }
    engine::Node* View() const { return view_.Peek(); }
    engine::Node* RewardsContainer() const;

private:
    void SetLook();

    engine::Ref<engine::Node> view_;
    engine::Ref<engine::Node> container_;
    std::vector<std::unique_ptr<RewardPopupItem>> items_;
    KivTween* tween_ = nullptr;
    bool is_open_ = false;
};

} // namespace peaks
