/*
 * Plays a skeleton's animations from a tween and swaps sprites on its slots. Play sets the track
 * and freezes the skeleton's own time, then Anim::Start sends progress to Redraw, which turns it
 * into a track time. Replaced sprites collect in custom_skin_ and are laid over the default skin.
 */
#include "tween/animation/anim_spine.h"

#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace peaks {

AnimSpine::AnimSpine(const engine::Node* node) : skeleton_(node ? node->GetComponent<engine::Skeleton>() : nullptr) {}

void AnimSpine::SetSortingOrder(int order) {
    skeleton_->SetSortingOrder(order);
}

SeamTic* AnimSpine::Play(std::string_view animation, engine::Callback<void()> on_complete) {
    engine::ClipPtr clip = skeleton_->Data() ? skeleton_->Data()->FindAnimation(animation) : nullptr;
    float length = clip ? clip->length : 0;
    // A length of 2 at AnimSpeed 4 plays in 0.5 seconds. For an unknown name the length is 0 and
    // the overload below returns null.
    return Play(animation, length / AnimSpeed(), std::move(on_complete));
}

SeamTic* AnimSpine::Play(std::string_view animation, float duration, engine::Callback<void()> on_complete) {
    // An unknown name is logged by the skeleton; nothing plays and nothing calls back.
    if (!skeleton_->SetAnimation(animation, false)) return nullptr;
    // With its own clock running, the skeleton would advance the track alongside the tween.
    skeleton_->SetTimeScale(0);
    return Start(0, 1, duration, std::move(on_complete));
}

void AnimSpine::Redraw(float progress) {
    if (auto* skeleton = skeleton_.Peek(); skeleton && skeleton->Animation()) {
        // Progress 0.25 of an animation that ends at 2 gives track time 0.5.
        skeleton->SetTrackTime(skeleton->AnimationEnd() * progress);
    }
}

void AnimSpine::SetAttachment(std::string_view slot, const std::string& attachment) {
    skeleton_->SetAttachment(slot, attachment);
}

void AnimSpine::SetAttachment(std::string_view slot, engine::SpritePtr sprite) {
    engine::Skeleton& skeleton = *skeleton_;
    const engine::SkeletonDataPtr& data = skeleton.Data();
    int index = data ? data->FindSlot(slot) : -1;
    engine::SkinPtr base = data ? data->DefaultSkin() : nullptr;
    const engine::SkeletonAttachment* original =
        index >= 0 && base ? base->Find(index, data->slots[index].attachment) : nullptr;
    if (!original) {
        engine::log::Error("skeleton {}: slot \"{}\" has no attachment to replace", data ? data->name : "", slot);
        return;
    }
    if (!custom_skin_) {
        custom_skin_ = std::make_shared<engine::SkeletonSkin>();
        custom_skin_->name = "custom";
    }
    // Copied, so that everything but the sprite is kept and the data's default skin stays
    // unchanged.
    engine::SkeletonAttachment copy = *original;
    copy.sprite = std::move(sprite);
    custom_skin_->Set(index, std::move(copy));
    // The drawing takes each attachment's own sprite, so no atlas has to be packed for the
    // combined skin; it only has to hold the default attachments with the custom ones over them.
    auto combined = std::make_shared<engine::SkeletonSkin>(*base);
    combined->name = "repacked skin";
    // Earlier replacements are laid on again, so changing one slot keeps the others.
    for (const auto& entry : custom_skin_->entries) combined->Set(entry.slot, entry.attachment);
    skeleton.SetSkin(std::move(combined));
    // The setup pose lets the slots take their attachments from the new skin; Apply then poses the
    // current animation again.
    skeleton.SetToSetupPose();
    skeleton.Apply();
}

} // namespace peaks
