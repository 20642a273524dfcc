#pragma once

#include "engine/base/callback.h"
#include "tween/animation/anims_logic.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks {

// A transition of restored scenery: present but invisible while shown, until a script plays it
// once (a building rising from its ruin, a bridge being laid). It then stays on its last frame
// until the render hides it.
class LocViewAnimModify : public LocViewAnim {
public:
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;

    // Plays the next clip of the tree once and calls back at its end. Calls back at once when
    // nothing can play: the view is not shown or its tree gives no clip.
    virtual void PlayAnim(engine::Callback<void()> on_clip_complete) = 0;
    void StopAnim();
    void PauseAnim();

    const McsQueue& Queue() const { return queue_; }

protected:
    // The next entry of a fresh fill, or none (logged) when the tree gives none.
    AnimsLogicMc* NextEntry();

    McsQueue queue_;
};

class LocViewAnimModifySwf : public LocViewAnimModify {
public:
    void PlayAnim(engine::Callback<void()> on_clip_complete) override;
    void SetFile() override;

protected:
    void CreateAnimObject() override;
    void StopAnimObject() override;
    void CreateSceneObject(engine::Node* parent) override;
    void RemoveSceneObject() override;
};

class LocViewAnimModifySpine : public LocViewAnimModify {
public:
    void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) override;
    void PlayAnim(engine::Callback<void()> on_clip_complete) override;

protected:
    void CollectIdsToLoad(std::vector<std::string>& out) override;
    void CreateAnimObject() override;
    void StopAnimObject() override;
    void CreateSceneObject(engine::Node* parent) override;
    void RemoveSceneObject() override;
};

} // namespace peaks
