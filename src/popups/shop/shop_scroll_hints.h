#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace engine {
class ScrollView;
}

namespace peaks {

class KivButton;

// The arrows at the two ends of the shop's row. Each shows while more of the row lies beyond its
// end, so the player sees that the row goes on, and a tap on it glides the row most of a view's
// width that way. It sits on the shop's scroll area; a drag takes over from a glide at once.
class ShopScrollHints : public engine::Component {
public:
    // How much of the view one tap turns, and how fast the glide closes on its goal (per second).
    static constexpr float PageShare = 0.8f;
    static constexpr float GlideRate = 10.0f;
    // Overhangs smaller than this (pixels of the row) are not more to see.
    static constexpr float Slack = 4.0f;

    void Bind(engine::ScrollView* scroll, KivButton* left, KivButton* right);
    void ScrollLeft() { Page(+1.0f); }
    void ScrollRight() { Page(-1.0f); }
    // Shows the arrows that lead somewhere and hides the others.
    void Refresh();
    bool Gliding() const { return gliding_; }

protected:
    void Update(float dt) override;

private:
    // Hidden row on the left and on the right of the view, in the row's pixels.
    float HiddenLeft() const;
    float HiddenRight() const;
    // Moves the goal by a page; direction +1 brings the left part into view, -1 the right.
    void Page(float direction);

    engine::Ref<engine::ScrollView> scroll_;
    engine::Ref<KivButton> left_;
    engine::Ref<KivButton> right_;
    float remaining_ = 0.0f; // the glide's distance still to go, signed as the content moves
    bool gliding_ = false;
};

} // namespace peaks
