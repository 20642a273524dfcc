#pragma once

#include "tween/animation/anims_logic.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks {

class KivTween;

// An occasional animation: one pass of the clip tree, then a random pause, then the next pass
// (birds crossing now and then, a fish jumping). Hiding cancels a pending pause.
class LocViewAnimSometimes : public LocViewAnim {
public:
    ~LocViewAnimSometimes() override;

    void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) override;
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;
    void CreateSceneObject(engine::Node* parent) override;
    void RemoveSceneObject() override;
    void StartAnim() override;
    void OnClipComplete();
    void OnQueueComplete();

    float DelayMin() const { return delay_min_; }
    float DelayMax() const { return delay_max_; }
    KivTween* Tween() const { return tween_; }

protected:
    AnimsLogicMc* GetClip();
    virtual void PlayEntry(AnimsLogicMc& entry) = 0;

    McsQueue queue_;
    float delay_min_ = 0;
    float delay_max_ = 0;
    KivTween* tween_ = nullptr;
};

class LocViewAnimSometimesSwf : public LocViewAnimSometimes {
protected:
    void PlayEntry(AnimsLogicMc& entry) override;
    void CreateAnimObject() override;
    void StopAnimObject() override;
};

class LocViewAnimSometimesSpine : public LocViewAnimSometimes {
public:
    void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) override;

protected:
    void CollectIdsToLoad(std::vector<std::string>& out) override;
    void PlayEntry(AnimsLogicMc& entry) override;
    void CreateAnimObject() override;
    void StopAnimObject() override;
};

} // namespace peaks
