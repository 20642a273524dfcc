/*
 * Holds a hidden scene object ready and plays one clip on it each time PlayAnim is called.
 * AddToParent takes the object and makes the wrapper but starts nothing; PlayAnim makes the object
 * visible, takes an entry through NextEntry and plays it. The caller's callback is also run when a
 * play cannot start, so a caller may wait on it. Stopping keeps the object and the wrapper, so
 * PlayAnim can be called again until RemoveFromParent gives them up.
 */
#include "worldmap/views/loc_view_anim_modify.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "tween/animation/anim_spine.h"
#include "tween/animation/anim_swf.h"
#include "worldmap/views/loc_audio.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {

void LocViewAnimModify::AddToParent(engine::Node* parent) {
    CreateSceneObject(parent);
    if (!scene_object_) return;
    // Present but invisible until a script plays it.
    scene_object_->SetActive(false);
    CreateAnimObject();
}

// Stopping comes before RemoveSceneObject, which gives the object back and destroys the wrapper
// that StopAnimObject uses.
void LocViewAnimModify::RemoveFromParent() {
    engine::Node* object = scene_object_.Peek();
    if (!object) return;
    object->SetActive(false);
    StopAnimObject();
    RemoveSceneObject();
}

void LocViewAnimModify::StopAnim() {
    if (scene_object_) StopAnimObject();
}

// Stops whichever wrapper exists, and the sound, but leaves the object active, so the picture is
// not hidden.
void LocViewAnimModify::PauseAnim() {
    if (!scene_object_) return;
    if (swf_) swf_->Stop();
    if (spine_) spine_->Stop();
    loc_audio_->Stop();
}

// The tree is asked for a fill on every call, not only when the queue has run out. Unlike the
// looping views, this takes the front entry without skipping tap reactions.
AnimsLogicMc* LocViewAnimModify::NextEntry() {
    if (anims_logic_) anims_logic_->FillMcsQueue(queue_);
    if (queue_.empty()) {
        engine::log::Error("Queue is empty! {}", id_);
        return nullptr;
    }
    AnimsLogicMc* entry = queue_.front();
    queue_.pop_front();
    return entry;
}

void LocViewAnimModifySwf::SetFile() {
    SetFileOf(id_);
}

void LocViewAnimModifySwf::CreateSceneObject(engine::Node* parent) {
    TakeSceneObject(parent);
}

void LocViewAnimModifySwf::RemoveSceneObject() {
    // The clip is let go before the object enters the pool it shares with the endless and
    // occasional SWF views. The wrapper goes last because this line still needs it.
    if (swf_ && swf_->SwfClip()) swf_->SetMc(nullptr);
    if (engine::Node* object = scene_object_.Peek()) LocViewsPool::Add(LocViewType::AnimInfin, object);
    scene_object_ = nullptr;
    swf_.reset();
}

void LocViewAnimModifySwf::CreateAnimObject() {
    MakeWrapper();
}

// Stops without dropping the wrapper, so a PlayAnim after StopAnim still finds it.
void LocViewAnimModifySwf::StopAnimObject() {
    loc_audio_->Stop();
    if (swf_) swf_->Stop();
}

void LocViewAnimModifySwf::PlayAnim(engine::Callback<void()> on_clip_complete) {
    if (id_ == "au19_village_hearth_repair_appear") engine::log::Info("PlayAnim");
    engine::Node* object = scene_object_.Peek();
    if (!object) {
        engine::log::Error("Cant PlayAnim view not showing: {}", id_);
        on_clip_complete();
        return;
    }
    // Made visible before the entry is chosen, so the object stays shown even when the tree gives
    // no clip and the callback runs at once.
    object->SetActive(true);
    AnimsLogicMc* entry = NextEntry();
    // A transition that cannot play still ends, so the redraw waiting on it goes on.
    if (!entry || !swf_ || !swf_->SwfClip()) {
        on_clip_complete();
        return;
    }
    swf_->SetMc(FindSwfClip(entry->Mc()));
    // The entry's rate is used exactly, without the random shift of the looping SWF views.
    swf_->SetFps(static_cast<float>(entry->Fps()));
    swf_->SetAnimSpeed(anim_speed_);
    swf_->Play(std::move(on_clip_complete));
    PlaySound(*entry, false);
}

void LocViewAnimModifySpine::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    LocViewAnimModify::Init(model, loc_touch, sorting_order);
}

void LocViewAnimModifySpine::CollectIdsToLoad(std::vector<std::string>& out) {
    out.push_back(prefab_id_);
}

void LocViewAnimModifySpine::CreateSceneObject(engine::Node* parent) {
    TakeSceneObject(parent);
}

void LocViewAnimModifySpine::RemoveSceneObject() {
    if (engine::Node* object = scene_object_.Peek()) LocViewsPool::AddSpine(prefab_id_, object);
    scene_object_ = nullptr;
    spine_.reset();
}

void LocViewAnimModifySpine::CreateAnimObject() {
    MakeWrapper();
}

// As in the SWF form, the wrapper outlives the stop and is released in RemoveSceneObject.
void LocViewAnimModifySpine::StopAnimObject() {
    loc_audio_->Stop();
    if (spine_) spine_->Stop();
}

// Follows the SWF steps, but the clip is an animation name inside the skeleton and no frame rate
// is taken from the entry. The callback is not moved into Play, because it is needed again if Play
// returns false.
void LocViewAnimModifySpine::PlayAnim(engine::Callback<void()> on_clip_complete) {
    engine::Node* object = scene_object_.Peek();
    if (!object) {
        engine::log::Error("Cant PlayAnim view not showing: {}", id_);
        on_clip_complete();
        return;
    }
    object->SetActive(true);
    AnimsLogicMc* entry = NextEntry();
    if (!entry || !spine_ || !spine_->Skeleton()) {
        on_clip_complete();
        return;
    }
    PlaySound(*entry, false);
    spine_->SetAnimSpeed(anim_speed_);
    // The skeleton logs a name it does not hold; the transition still ends.
    if (!spine_->Play(entry->Mc(), on_clip_complete)) on_clip_complete();
}

} // namespace peaks
