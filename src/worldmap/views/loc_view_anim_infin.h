#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "tween/animation/anims_logic.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks {

// An endless animation: the view's clip tree plays over and over while it is shown, and a tap
// on its click area plays one of the tree's tap reactions before the loop goes on. The SWF and
// skeleton forms differ only in how a clip is played; the clock hands are endless SWF views whose
// frame is set from the local time.
class LocViewAnimInfin : public LocViewAnim {
public:
    void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) override;
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;
    void CreateSceneObject(engine::Node* parent) override;
    void RemoveSceneObject() override;
    void StartAnim() override;
    void StartOnClickAnim() override;

    void OnPointerDown(glm::vec2 point);
    void OnPointerUp(glm::vec2 point);
    // Completions of the wrapper's plays.
    void OnClipComplete();
    void OnQueueComplete();
    void OnClickClipComplete();

    const LocRect& ClickArea() const { return *click_area_; }
    bool IsOnClickPlaying() const { return is_on_click_playing_; }
    const McsQueue& Queue() const { return queue_; }

protected:
    // Plays one entry once; the completion goes to the regular loop or the tap reaction.
    virtual void PlayEntry(AnimsLogicMc& entry, bool on_click) = 0;
    virtual AnimsLogicMc* GetClip();
    void OnEnterViewportSound();
    void OnExitViewportSound();

    // The view's own area unless the file gives a click rectangle: then whatever moves one moves
    // the other.
    LocRect* click_area_ = &area_;
    LocRect own_click_area_;
    McsQueue queue_;
    McsQueue current_on_click_queue_;
    std::vector<AnimsLogic*> full_on_click_list_;
    bool is_on_click_playing_ = false;
    bool is_start_clicking_ = false;
    bool subscribed_touch_ = false;
};

class LocViewAnimInfinSwf : public LocViewAnimInfin {
protected:
    void PlayEntry(AnimsLogicMc& entry, bool on_click) override;
    void CreateAnimObject() override;
    void StopAnimObject() override;
};

class LocViewAnimInfinSpine : public LocViewAnimInfin {
public:
    void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) override;

protected:
    void CollectIdsToLoad(std::vector<std::string>& out) override;
    void PlayEntry(AnimsLogicMc& entry, bool on_click) override;
    void CreateAnimObject() override;
    void StopAnimObject() override;
};

// A clock hand: each show starts the hand at the current local time and moves it one frame a
// step of its clock, so a 60-frame clip turns once per dial.
class LocViewAnimTimeSwf : public LocViewAnimInfinSwf {
public:
    virtual void SetFps() = 0;
    // The frame (1 to 60) that shows the given local hour and minute.
    virtual int GetStartFrame(int hour, int minute) const = 0;

protected:
    AnimsLogicMc* GetClip() override;
    // The clock's own rate, without the jitter of other endless clips.
    void PlayEntry(AnimsLogicMc& entry, bool on_click) override;

private:
    // The dial picture (counted from 0) that shows the time the clip was chosen at.
    int start_index_ = 0;
};

class LocViewAnimHoursSwf : public LocViewAnimTimeSwf {
public:
    void SetFps() override;
    int GetStartFrame(int hour, int minute) const override;
};

class LocViewAnimMinutesSwf : public LocViewAnimTimeSwf {
public:
    void SetFps() override;
    int GetStartFrame(int hour, int minute) const override;
};

} // namespace peaks
