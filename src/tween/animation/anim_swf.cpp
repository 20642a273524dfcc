/*
 * Turns tween progress between 0 and 1 into a frame of a vector clip. The play methods hand Start
 * a direction, a duration and perhaps a callback, and Redraw maps the progress it is given through
 * CalcFrame. Repeated plays are chains in which the completion callback starts the next round. A
 * null clip is accepted at construction, but apart from Init and Redraw the methods that use the
 * clip need a real one.
 */
#include "tween/animation/anim_swf.h"

#include "engine/animation/vector_clip.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/base/numbers.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace peaks {

AnimSwf::AnimSwf(engine::VectorClip* clip) {
    Init(clip);
}

AnimSwf::AnimSwf(const engine::Node* node) {
    Init(node ? node->GetComponent<engine::VectorClip>() : nullptr);
}

AnimSwf::AnimSwf(const engine::Component* component) {
    Init(component && component->GetNode() ? component->GetNode()->GetComponent<engine::VectorClip>() : nullptr);
}

void AnimSwf::Init(engine::VectorClip* clip) {
    clip_ = clip;
    if (clip) clip->Stop();
}

void AnimSwf::SetMc(std::shared_ptr<const engine::VectorClipData> asset) {
    clip_->SetClip(std::move(asset));
}

void AnimSwf::SetSortingOrder(int order) {
    clip_->SetSortingOrder(order);
}

void AnimSwf::SetSortingLayer(std::string layer) {
    clip_->SetSortingLayer(std::move(layer));
}

void AnimSwf::SetStartFrame(int frame) {
    if (frame > 0) start_frame_ = frame;
}

void AnimSwf::SetEndFrame(int frame) {
    if (frame > 0) end_frame_ = frame;
}

// The rate set through SetFps wins while it is above 0. With 48 frames, 24 per second and an
// AnimSpeed of 2, the result is 0.5 * 2 = 1 second.
float AnimSwf::CalcDurationByFps() const {
    float fps = unique_fps_ > 0 ? unique_fps_ : clip_->FrameRate();
    // No clip asset has no rate: there is nothing to play, so the play takes no time.
    if (!(fps > 0)) return 0;
    return (1.0f / AnimSpeed()) * (static_cast<float>(clip_->FrameCount()) / fps);
}

int AnimSwf::CalcFrame(float progress) const {
    int n = clip_->FrameCount();
    if (progress <= 0) return 0;
    // n times full progress would be n, one past the last frame, so the end is answered apart.
    if (progress >= 1) return n - 1;
    if (end_frame_ > 0) return engine::ToInt32(static_cast<float>(end_frame_) * progress);
    if (start_frame_ == 0) return engine::ToInt32(static_cast<float>(n) * progress);
    // Spreads the progress over the frames after the start: with 40 frames and a start of 10, half
    // way gives 10 + 15 = 25.
    return start_frame_ + engine::ToInt32(static_cast<float>(n - start_frame_) * progress);
}

void AnimSwf::Redraw(float progress) {
    if (auto* clip = clip_.Peek()) clip->SetFrame(CalcFrame(progress));
}

void AnimSwf::Play() {
    Start(0, 1, CalcDurationByFps());
}

SeamTic* AnimSwf::Play(engine::Callback<void()> on_complete) {
    return Start(0, 1, CalcDurationByFps(), std::move(on_complete));
}

SeamTic* AnimSwf::Play(float duration, engine::Callback<void()> on_complete) {
    return Start(0, 1, duration, std::move(on_complete));
}

SeamTic* AnimSwf::PlayReverse(engine::Callback<void()> on_complete) {
    return Start(1, 0, CalcDurationByFps(), std::move(on_complete));
}

// Each round gets its duration computed afresh, so a changed rate or AnimSpeed takes effect from
// the next round.
void AnimSwf::PlayLoop() {
    Start(0, 1, CalcDurationByFps(), {this, &AnimSwf::PlayFromStart});
}

void AnimSwf::PlayFromStart() {
    clip_->SetFrame(0);
    PlayLoop();
}

void AnimSwf::PlayFrom(int frame) {
    // Kept because the completion callback takes no arguments and PlayFromAgain must know the
    // frame.
    loop_from_ = frame;
    clip_->SetFrame(frame);
    Start(0, 1, CalcDurationByFps(), {this, &AnimSwf::PlayFromAgain});
}

void AnimSwf::PlayFromAgain() {
    PlayFrom(loop_from_);
}

} // namespace peaks
