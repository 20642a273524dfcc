#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

class Reward;

// UNBUILT: the animated chest that lays the items of a reward out above it. Until the chests
// popup's widgets are in, it only shows and hides its view, and reports a laid-out reward at once.
class ChestIcon : public engine::Object {
public:
    using Done = engine::Callback<void()>;

    explicit ChestIcon(engine::Node* view) : view_(view) {}

    void Show(bool on);
    void AppearFromTop() {}
    void Open() {}
    void ShowReward(const Reward& reward, Done on_complete, bool with_glow) {
        (void)reward, (void)with_glow;
        if (on_complete) on_complete();
    }
    void HideReward() {}
    void Clear() {}
    engine::Node* View() const { return view_.Peek(); }

private:
    engine::Ref<engine::Node> view_;
};

} // namespace peaks
