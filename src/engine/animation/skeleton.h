#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_events.h"
#include "engine/animation/clip_track.h"
#include "engine/animation/skeleton_data.h"
#include "engine/render/renderable.h"

namespace engine {

// A character or prop made of bones. Each bone is a child node (named as the bone, nested as
// the bones are), so clips move them like any other nodes and game code can hang things on them.
// Slots draw in order, each the attachment it shows now, found in the current skin or else the
// default one. One track plays a named animation; its time can be read and set at will, and its
// time scale may be 0 so that something else (a tween) drives it by seeking.
class Skeleton : public Renderable, private ClipSlotTarget {
public:
    void SetData(SkeletonDataPtr data);
    const SkeletonDataPtr& Data() const { return data_; }
    Node* Bone(std::string_view name) const;

    // Skins: by name from the data, or one built at run time. False when the data has no such skin.
    bool SetSkin(std::string_view name);
    void SetSkin(SkinPtr skin);
    const SkinPtr& Skin() const { return skin_; }
    // The slot's attachment of that name, from the current skin or else the default one.
    const SkeletonAttachment* FindAttachment(int slot, std::string_view name) const;
    // Shows an attachment in a slot ("" shows nothing). False when the slot is unknown.
    bool SetAttachment(std::string_view slot, const std::string& attachment);
    const std::string& SlotAttachment(int slot) const { return slot_attachments_[slot]; }
    // Bones, slot attachments and slot colours as the data sets them up.
    void SetToSetupPose();

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // The track: plays a named animation from its start. False, with the track left as it was,
    // when the data has no animation of that name.
    bool SetAnimation(std::string_view name, bool loop);
    const ClipPtr& Animation() const { return track_.Clip(); }
    float TrackTime() const { return track_.Time(); }
    // Seeks the track and poses the skeleton there; moving forward fires the events passed.
    void SetTrackTime(float time);
    float TimeScale() const { return time_scale_; }
    void SetTimeScale(float scale) { time_scale_ = scale; }
    // The animation's length in seconds; 0 with nothing on the track.
    float AnimationEnd() const;
    bool Loop() const { return loop_; }
    // Writes the pose at the track's time again (after a skin or setup change).
    void Apply() { track_.Apply(); }

    AnimationEvents& Events() { return events_; }

    void Collect(DrawList& list, const Camera& camera) override;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    int FindSlot(std::string_view name) const override;
    void SetSlotAttachment(int slot, const std::string& attachment) override;
    void DestroyBones();

    SkeletonDataPtr data_;
    SkinPtr skin_;
    std::vector<Ref<Node>> bones_;
    std::vector<std::string> slot_attachments_;
    std::vector<Color> slot_colors_;
    Color color_;
    ClipTrack track_;
    AnimationEvents events_;
    float time_scale_ = 1;
    bool loop_ = false;
};

} // namespace engine
