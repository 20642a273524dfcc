/*
 * Plays the clip tree in passes with a random pause between them. Within a pass each completion
 * starts the next entry; when the queue is empty OnClipComplete sets a timer on the tween, and
 * OnQueueComplete refills the queue and starts again. The tween lives from AddToParent to
 * RemoveFromParent and is reused for each pause.
 */
#include "worldmap/views/loc_view_anim_sometimes.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/animation/anim_spine.h"
#include "tween/animation/anim_swf.h"
#include "tween/kiv_tween.h"
#include "worldmap/views/loc_audio.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {
namespace {

// How many frames a second a clip may run above or below the rate its entry asks for.
constexpr int kFpsJitter = 2;

} // namespace

// A pending pause holds a callback to this view, so it must not outlive it.
LocViewAnimSometimes::~LocViewAnimSometimes() {
    if (tween_) tween_->Kill();
}

void LocViewAnimSometimes::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    LocViewAnim::Init(model, loc_touch, sorting_order);
    delay_min_ = model.DelayMin;
    delay_max_ = model.DelayMax;
}

void LocViewAnimSometimes::AddToParent(engine::Node* parent) {
    if (anims_logic_) anims_logic_->FillMcsQueue(queue_);
    CreateSceneObject(parent);
    CreateAnimObject();
    // Must exist before the first clip can end: without a tween OnClipComplete returns and no
    // further pass is started.
    if (!tween_) tween_ = KivTween::Create();
    StartAnim();
}

void LocViewAnimSometimes::CreateSceneObject(engine::Node* parent) {
    if (engine::Node* object = TakeSceneObject(parent)) object->SetActive(true);
}

void LocViewAnimSometimes::RemoveSceneObject() {
    engine::Node* object = scene_object_.Peek();
    if (object) {
        // Skeletons return to the pool of their prefab; SWF objects go to the same pool as those
        // of the endless views.
        if (type_ == LocViewType::AnimSometimesSpine) {
            LocViewsPool::AddSpine(prefab_id_, object);
        } else {
            LocViewsPool::Add(LocViewType::AnimInfin, object);
        }
    }
    scene_object_ = nullptr;
}

void LocViewAnimSometimes::RemoveFromParent() {
    if (engine::Node* object = scene_object_.Peek()) {
        object->SetActive(false);
        StopAnimObject();
        RemoveSceneObject();
    }
    // Outside the object check, so a waiting pause is cancelled even when there is no scene object
    // to give back.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

AnimsLogicMc* LocViewAnimSometimes::GetClip() {
    return NextRegularClip(queue_);
}

void LocViewAnimSometimes::StartAnim() {
    if (!scene_object_) return;
    if (AnimsLogicMc* entry = GetClip()) PlayEntry(*entry);
}

void LocViewAnimSometimes::OnClipComplete() {
    if (!queue_.empty()) {
        StartAnim();
        return;
    }
    if (!tween_) return;
    // A new length is drawn for every pause: limits of 5 and 10 give something between them each
    // time. Reset clears the tween's earlier use before the next wait is set.
    float delay = engine::Services::Random().Range(delay_min_, delay_max_);
    tween_->Reset();
    tween_->DoAfter({this, &LocViewAnimSometimes::OnQueueComplete}, delay);
}

// Runs when the pause ends. The fill comes before StartAnim, so the new pass begins with entries
// from the tree.
void LocViewAnimSometimes::OnQueueComplete() {
    queue_.clear();
    if (anims_logic_) anims_logic_->FillMcsQueue(queue_);
    StartAnim();
}

void LocViewAnimSometimesSwf::CreateAnimObject() {
    MakeWrapper();
}
void LocViewAnimSometimesSwf::StopAnimObject() {
    DropWrapper();
}

void LocViewAnimSometimesSwf::PlayEntry(AnimsLogicMc& entry) {
    if (!swf_ || !swf_->SwfClip()) return;
    // The upper bound is exclusive, so 12 fps becomes 10 to 14, and the floor of 1 keeps a very
    // slow clip from reaching zero or less.
    int r = engine::Services::Random().Range(-kFpsJitter, kFpsJitter + 1);
    swf_->SetFps(static_cast<float>(std::max(1, entry.Fps() + r)));
    swf_->SetMc(FindSwfClip(entry.Mc()));
    swf_->Play({this, &LocViewAnimSometimes::OnClipComplete});
}

void LocViewAnimSometimesSpine::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    LocViewAnimSometimes::Init(model, loc_touch, sorting_order);
}

void LocViewAnimSometimesSpine::CollectIdsToLoad(std::vector<std::string>& out) {
    out.push_back(prefab_id_);
}
void LocViewAnimSometimesSpine::CreateAnimObject() {
    MakeWrapper();
}

void LocViewAnimSometimesSpine::StopAnimObject() {
    loc_audio_->Stop();
    DropWrapper();
}

void LocViewAnimSometimesSpine::PlayEntry(AnimsLogicMc& entry) {
    // With no skeleton there is no completion either, so neither the next entry nor a pause
    // follows until the view is shown again.
    if (!spine_ || !spine_->Skeleton()) return;
    spine_->SetAnimSpeed(anim_speed_);
    spine_->Play(entry.Mc(), {this, &LocViewAnimSometimes::OnClipComplete});
}

} // namespace peaks
