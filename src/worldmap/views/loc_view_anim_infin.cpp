/*
 * Keeps a view's clips playing for as long as it is shown, with each completion starting the next
 * clip. AddToParent fills the queue, takes a pooled object, wraps it and starts; StartAnim gets an
 * entry from GetClip and hands it to PlayEntry, whose completion comes back to OnClipComplete. A
 * tap plays from a second queue with its own completion path, which ends by calling StartAnim, so
 * the regular queue goes on from where it was left. The clock hands use the same cycle but work
 * out their first picture from the local time whenever GetClip runs.
 */
#include "worldmap/views/loc_view_anim_infin.h"

#include <ctime>

#include "engine/animation/vector_clip.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "tween/animation/anim_spine.h"
#include "tween/animation/anim_swf.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/views/loc_audio.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {
namespace {

// Neighbouring copies of one clip play at slightly different rates, so a row of palms never
// sways in step.
constexpr int kFpsJitter = 2;

// The upper bound of Range is exclusive, so 24 fps gives 22 to 26. The floor of 1 matters for slow
// clips: 1 fps with a draw of -2 would otherwise come out as -1.
float JitteredFps(int fps) {
    int r = engine::Services::Random().Range(-kFpsJitter, kFpsJitter + 1);
    return static_cast<float>(std::max(1, fps + r));
}

// The rate and the clip must be in place before Play. Without a SwfClip this returns and does not
// call on_complete, so the loop takes no further step from here.
void PlaySwfEntry(AnimSwf& swf, const AnimsLogicMc& entry, engine::Callback<void()> on_complete) {
    if (!swf.SwfClip()) return;
    swf.SetFps(JitteredFps(entry.Fps()));
    swf.SetMc(FindSwfClip(entry.Mc()));
    swf.Play(std::move(on_complete));
}

} // namespace

void LocViewAnimInfin::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    LocViewAnim::Init(model, loc_touch, sorting_order);
    // A rectangle with either side zero counts as not given, and taps are then tested against the
    // view's whole area.
    if (model.ClickWidth == 0 || model.ClickHeight == 0) {
        click_area_ = &area_;
    } else {
        // The file counts ClickY downward.
        own_click_area_ = LocRect(model.ClickX, -model.ClickY, model.ClickWidth, model.ClickHeight);
        click_area_ = &own_click_area_;
    }
    // Mirrors the rectangle about its left edge: X 10 with width 40 becomes X -30. When
    // click_area_ points at area_, this moves the view's own area too.
    if (flip_) click_area_->SetX(click_area_->X() - click_area_->Width());
    OnEnterViewportListeners.Add(this, &LocViewAnimInfin::OnEnterViewportSound);
    OnExitViewportListeners.Add(this, &LocViewAnimInfin::OnExitViewportSound);
}

void LocViewAnimInfin::OnEnterViewportSound() {
    loc_audio_->Resume();
}
void LocViewAnimInfin::OnExitViewportSound() {
    loc_audio_->Pause();
}

void LocViewAnimInfin::AddToParent(engine::Node* parent) {
    // Set before StartAnim can start a sound, so a view shown outside the viewport begins with its
    // audio paused until OnEnterViewportSound resumes it.
    loc_audio_->SetPaused(!is_in_viewport_);
    if (anims_logic_) anims_logic_->FillMcsQueue(queue_);
    if (const auto* root = dynamic_cast<const AnimsLogicWithChildren*>(anims_logic_.get());
        root && !root->Children().empty()) {
        full_on_click_list_.clear();
        // Only direct children marked as tap reactions are kept. They are raw pointers into the
        // tree of anims_logic_, so the list must not be used after that tree is gone.
        for (AnimsLogic* child : root->Children()) {
            if (child->OnClick()) full_on_click_list_.push_back(child);
        }
    }
    // Hiding can cut a reaction off before it completes; a flag left set would make OnPointerUp
    // refuse every later tap.
    is_on_click_playing_ = false;
    current_on_click_queue_.clear();
    // The order matters: the wrapper is made for the scene object, and StartAnim plays nothing
    // unless both exist.
    CreateSceneObject(parent);
    CreateAnimObject();
    StartAnim();
    if (loc_touch_ && !subscribed_touch_) {
        loc_touch_->OnPointerDownListeners.Add(this, &LocViewAnimInfin::OnPointerDown);
        loc_touch_->OnPointerUpListeners.Add(this, &LocViewAnimInfin::OnPointerUp);
        subscribed_touch_ = true;
    }
}

void LocViewAnimInfin::CreateSceneObject(engine::Node* parent) {
    engine::Node* object = TakeSceneObject(parent);
    if (!object) return;
    object->SetActive(true);
    // Mirrors the picture by a half turn about the vertical axis. The unflipped case is written
    // too, because the object may have been used before.
    object->SetLocalEuler(flip_ ? glm::vec3(0, 180, 0) : glm::vec3(0, 0, 0));
}

void LocViewAnimInfin::RemoveSceneObject() {
    engine::Node* object = scene_object_.Peek();
    if (object) {
        // Skeleton objects are pooled by prefab id, while SWF objects share one pool, since
        // PlayEntry gives them their clip at each play.
        if (type_ == LocViewType::AnimInfinSpine) {
            LocViewsPool::AddSpine(prefab_id_, object);
        } else {
            LocViewsPool::Add(LocViewType::AnimInfin, object);
        }
    }
    scene_object_ = nullptr;
}

void LocViewAnimInfin::RemoveFromParent() {
    // Done before the early return below, so a view that got no scene object still stops listening
    // for taps.
    if (subscribed_touch_ && loc_touch_) {
        loc_touch_->OnPointerDownListeners.Remove(this, &LocViewAnimInfin::OnPointerDown);
        loc_touch_->OnPointerUpListeners.Remove(this, &LocViewAnimInfin::OnPointerUp);
    }
    subscribed_touch_ = false;
    engine::Node* object = scene_object_.Peek();
    if (!object) return;
    // The turn is undone before pooling because the next taker may be an occasional view, whose
    // CreateSceneObject sets no rotation. The wrapper is dropped while the object is still held.
    object->SetLocalEuler({0, 0, 0});
    object->SetActive(false);
    StopAnimObject();
    RemoveSceneObject();
    if (is_in_viewport_) loc_audio_->Pause();
}

// Picks the next regular entry and starts its sound. A skeleton's sound loops in all cases; an
// SWF's loops only when its play count is 0.
AnimsLogicMc* LocViewAnimInfin::GetClip() {
    AnimsLogicMc* entry = NextRegularClip(queue_);
    if (!entry) return nullptr;
    if (type_ == LocViewType::AnimInfinSpine) {
        PlaySound(*entry, true);
    } else {
        PlaySound(*entry, entry->SoundCountPlay() == 0);
    }
    return entry;
}

void LocViewAnimInfin::StartAnim() {
    if (!scene_object_) return;
    if (AnimsLogicMc* entry = GetClip()) PlayEntry(*entry, false);
}

// While entries remain the next one starts at once; after the last, OnQueueComplete refills from
// the tree, which may make its choices afresh.
void LocViewAnimInfin::OnClipComplete() {
    if (queue_.empty()) {
        OnQueueComplete();
    } else {
        StartAnim();
    }
}

void LocViewAnimInfin::OnQueueComplete() {
    queue_.clear();
    if (!anims_logic_) return;
    anims_logic_->FillMcsQueue(queue_);
    StartAnim();
}

void LocViewAnimInfin::OnPointerDown(glm::vec2 point) {
    if (click_area_->Contains(point.x, point.y)) is_start_clicking_ = true;
}

// A tap counts only if it was pressed and released inside the area, and it is ignored while a
// reaction is playing. With three reactions Range gives 0, 1 or 2. The press is forgotten on each
// release, wherever it lands.
void LocViewAnimInfin::OnPointerUp(glm::vec2 point) {
    if (is_start_clicking_ && !is_on_click_playing_ && !full_on_click_list_.empty() &&
        click_area_->Contains(point.x, point.y)) {
        int pick = engine::Services::Random().Range(0, static_cast<int32_t>(full_on_click_list_.size()));
        current_on_click_queue_.clear();
        full_on_click_list_[static_cast<size_t>(pick)]->FillMcsQueue(current_on_click_queue_);
        is_on_click_playing_ = true;
        StartOnClickAnim();
    }
    is_start_clicking_ = false;
}

// A reaction that gave no clips goes straight to OnClickClipComplete, which clears the flag and
// restarts the regular loop, so an empty reaction cannot block later taps.
void LocViewAnimInfin::StartOnClickAnim() {
    if (current_on_click_queue_.empty()) {
        OnClickClipComplete();
        return;
    }
    AnimsLogicMc* entry = current_on_click_queue_.front();
    current_on_click_queue_.pop_front();
    PlaySound(*entry, false);
    PlayEntry(*entry, true);
}

void LocViewAnimInfin::OnClickClipComplete() {
    if (current_on_click_queue_.empty()) {
        is_on_click_playing_ = false;
        current_on_click_queue_.clear();
        StartAnim();
    } else {
        StartOnClickAnim();
    }
}

void LocViewAnimInfinSwf::CreateAnimObject() {
    MakeWrapper();
}

void LocViewAnimInfinSwf::StopAnimObject() {
    DropWrapper();
}

void LocViewAnimInfinSwf::PlayEntry(AnimsLogicMc& entry, bool on_click) {
    if (!swf_) return;
    engine::Callback<void()> done = on_click ? engine::Callback<void()>(this, &LocViewAnimInfin::OnClickClipComplete)
                                             : engine::Callback<void()>(this, &LocViewAnimInfin::OnClipComplete);
    PlaySwfEntry(*swf_, entry, std::move(done));
}

void LocViewAnimInfinSpine::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    LocViewAnimInfin::Init(model, loc_touch, sorting_order);
}

// One prefab is enough, because PlayEntry picks each animation by name from the same skeleton.
void LocViewAnimInfinSpine::CollectIdsToLoad(std::vector<std::string>& out) {
    out.push_back(prefab_id_);
}

void LocViewAnimInfinSpine::CreateAnimObject() {
    MakeWrapper();
}

// GetClip starts skeleton sounds looped, so they have to be stopped here rather than left to end.
void LocViewAnimInfinSpine::StopAnimObject() {
    loc_audio_->Stop();
    DropWrapper();
}

void LocViewAnimInfinSpine::PlayEntry(AnimsLogicMc& entry, bool on_click) {
    if (!spine_ || !spine_->Skeleton()) return;
    engine::Callback<void()> done = on_click ? engine::Callback<void()>(this, &LocViewAnimInfin::OnClickClipComplete)
                                             : engine::Callback<void()>(this, &LocViewAnimInfin::OnClipComplete);
    spine_->SetAnimSpeed(anim_speed_);
    spine_->Play(entry.Mc(), std::move(done));
}

// Takes the front entry as it is, without refilling or skipping; the refill comes from
// OnQueueComplete. It also sets the rate and start_index_, which PlayEntry reads, so it must run
// first.
AnimsLogicMc* LocViewAnimTimeSwf::GetClip() {
    if (queue_.empty()) {
        engine::log::Error("LocViewAnim clock has no clip to play: {}", id_);
        return nullptr;
    }
    AnimsLogicMc* entry = queue_.front();
    queue_.pop_front();
    SetFps();
    auto now = static_cast<std::time_t>(engine::Services::Clock().NowMillis() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    // The hands count their frames from 1; the wrapper counts from 0, so frame 60 of a 60-frame
    // dial is its last picture.
    start_index_ = GetStartFrame(local.tm_hour, local.tm_min) - 1;
    if (!entry->Sound().empty()) loc_audio_->Play(entry->Sound(), false);
    return entry;
}

void LocViewAnimTimeSwf::PlayEntry(AnimsLogicMc& entry, bool on_click) {
    if (!swf_ || !swf_->SwfClip()) return;
    engine::Callback<void()> done = on_click ? engine::Callback<void()>(this, &LocViewAnimInfin::OnClickClipComplete)
                                             : engine::Callback<void()>(this, &LocViewAnimInfin::OnClipComplete);
    // The clip goes in first, because the frame count read below depends on it.
    swf_->SetMc(FindSwfClip(entry.Mc()));
    // A play from the first picture must not keep the start of the play before it.
    if (start_index_ > 0) {
        swf_->SetStartFrame(start_index_);
    } else {
        swf_->ClearStartFrame();
    }
    // A play that starts part-way round covers only the pictures left, at the clock's own rate,
    // so the hand keeps time; the next play starts again from the time it ends at.
    const int left = swf_->SwfClip()->FrameCount() - start_index_;
    // At 15:20 the minute hand starts at picture 19, leaving 41 of 60. At 1/60 fps that lasts 2460
    // seconds, to about 16:01, where the next play starts at picture 0.
    if (left > 0 && swf_->UniqueFps() > 0) {
        swf_->Play(static_cast<float>(left) / swf_->UniqueFps(), std::move(done));
    } else {
        swf_->Play(std::move(done));
    }
}

void LocViewAnimHoursSwf::SetFps() {
    // One frame every 12 minutes.
    if (swf_) swf_->SetFps(1.0f / 720.0f);
}

// Five frames an hour plus one for each full 12 minutes: 15:40 gives 15 + 3 + 1 = 19. The range
// runs from 1 at 0:00 to 60 at 11:59.
int LocViewAnimHoursSwf::GetStartFrame(int hour, int minute) const {
    return 5 * (hour % 12) + minute / 12 + 1;
}

void LocViewAnimMinutesSwf::SetFps() {
    // One frame a minute.
    if (swf_) swf_->SetFps(1.0f / 60.0f);
}

// The full hour is the last frame, not the first, so minute 1 is frame 1 and minute 59 is frame
// 59.
int LocViewAnimMinutesSwf::GetStartFrame(int, int minute) const {
    return minute == 0 ? 60 : minute;
}

} // namespace peaks
