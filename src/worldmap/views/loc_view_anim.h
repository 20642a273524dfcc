#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "engine/base/object.h"
#include "tween/animation/anims_logic.h"
#include "worldmap/views/loc_view.h"

namespace engine {
class Node;
struct VectorClipData;
} // namespace engine

namespace peaks {

class AnimSpine;
class AnimSwf;

// Base of the animated views: a view whose drawing is a clip, chosen by the view's clip tree
// (from the world's animations file) and played by a vector-clip or skeleton wrapper. The area
// the render tests is shifted by the file's offset while the object stays at the file's point,
// so a tall plume of smoke loads when its top comes near. Kinds differ in when they play: on and
// on, now and then, never (a still frame), or once when a script asks.
class LocViewAnim : public LocView {
public:
    static constexpr const char* PrefabName = "LocViewAnim";

    LocViewAnim();
    ~LocViewAnim() override;

    void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) override;
    const std::vector<std::string>& GetIdsToLoad() override;
    void SetFile() override;
    void AddToParent(engine::Node*) override {}
    void RemoveFromParent() override {}
    glm::vec2 GetCameraPosition() const override;
    engine::Node* GetSceneObject() const override;

    virtual void CreateAnimObject() {}
    virtual void CreateSceneObject(engine::Node*) {}
    virtual void StopAnimObject();
    virtual void RemoveSceneObject() {}
    virtual void StartAnim() {}
    virtual void StartOnClickAnim() {}

    void SetAnimSpeed(float speed) { anim_speed_ = speed; }
    float AnimSpeed() const { return anim_speed_; }
    void InitAnimation(const AnimsLogicJson& record);
    AnimsLogic* Logic() const { return anims_logic_.get(); }
    const glm::vec2& CameraPositionOffset() const { return camera_position_offset_; }
    engine::Node* SceneObject() const;
    AnimSwf* Swf() const { return swf_.get(); }

protected:
    // The clip's whole list of resources; SWF kinds list their tree's clips.
    virtual void CollectIdsToLoad(std::vector<std::string>& out);
    // Takes an object for the view from the pools of its kind and places it at the view's point.
    engine::Node* TakeSceneObject(engine::Node* parent);
    // Plays a clip entry's sound through the view's audio.
    void PlaySound(const AnimsLogicMc& entry, bool loop);
    // The next entry of `queue` that plays on its own, refilling the queue from the clip tree as
    // it empties and skipping tap reactions; none (logged) when the tree can give no such entry.
    AnimsLogicMc* NextRegularClip(McsQueue& queue);

    bool IsSpine() const;
    void MakeWrapper();
    void DropWrapper();

    engine::Ref<engine::Node> scene_object_;
    std::unique_ptr<AnimsLogic> anims_logic_;
    glm::vec2 camera_position_offset_{0, 0};
    float anim_speed_ = 1;
    std::string prefab_id_;
    std::unique_ptr<AnimSwf> swf_;
    std::unique_ptr<AnimSpine> spine_;
};

// The vector clip asset of an id from the loaded clips, parsed once and shared; none when the
// clip is not loaded or does not read.
std::shared_ptr<const engine::VectorClipData> FindSwfClip(const std::string& id);
// Forgets the parsed clips (the world does it when its map leaves the screen).
void ClearSwfClips();

} // namespace peaks
