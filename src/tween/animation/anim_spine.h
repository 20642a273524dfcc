#pragma once

#include <string>
#include <string_view>

#include "engine/animation/skeleton_data.h"
#include "tween/animation/anim.h"

namespace engine {
class Node;
class Skeleton;
} // namespace engine

namespace peaks {

// Plays a skeleton's named animations under the tweens: the track's own clock is stopped (time
// scale 0) and each tween step seeks it, so the pose follows AnimSpeed and ends exactly on the
// animation's last pose.
class AnimSpine : public Anim {
public:
    explicit AnimSpine(const engine::Node* node);

    engine::Skeleton* Skeleton() const { return skeleton_.Peek(); }
    void SetSortingOrder(int order);

    // Plays the named animation once over its own length divided by AnimSpeed.
    SeamTic* Play(std::string_view animation, engine::Callback<void()> on_complete);
    SeamTic* Play(std::string_view animation, float duration, engine::Callback<void()> on_complete);
    void Redraw(float progress) override;

    void SetAttachment(std::string_view slot, const std::string& attachment);
    // Shows another picture in a slot at run time: the slot's attachment from the default skin,
    // with the sprite in its place, goes into the custom skin, and the skeleton wears the
    // default skin with the custom one over it.
    void SetAttachment(std::string_view slot, engine::SpritePtr sprite);
    const std::shared_ptr<engine::SkeletonSkin>& CustomSkin() const { return custom_skin_; }

private:
    engine::Ref<engine::Skeleton> skeleton_;
    std::shared_ptr<engine::SkeletonSkin> custom_skin_;
};

} // namespace peaks
