#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"
#include "tween/animation/anim.h"

namespace engine {
class Component;
class Node;
class VectorClip;
struct VectorClipData;
} // namespace engine

namespace peaks {

// Plays a vector clip frame by frame under the tweens. The clip's own playback is switched off
// when the wrapper takes it, so only the wrapper moves its frames.
class AnimSwf : public Anim {
public:
    explicit AnimSwf(engine::VectorClip* clip);
    explicit AnimSwf(const engine::Node* node);
    explicit AnimSwf(const engine::Component* component);

    // Takes another clip component and switches its own playback off.
    void Init(engine::VectorClip* clip);
    engine::VectorClip* SwfClip() const { return clip_.Peek(); }

    // Another clip asset for the component; null clears it.
    void SetMc(std::shared_ptr<const engine::VectorClipData> asset);
    void SetSortingOrder(int order);
    void SetSortingLayer(std::string layer);

    // Frames per second that replace the clip's own rate while above 0.
    float UniqueFps() const { return unique_fps_; }
    void SetFps(float fps) { unique_fps_ = fps; }
    // The first frame of a play; 0 and below are ignored.
    int StartFrame() const { return start_frame_; }
    void SetStartFrame(int frame);
    // Plays start from the first frame again.
    void ClearStartFrame() { start_frame_ = 0; }
    // Where a play's frame range ends; 0 and below are ignored.
    int EndFrame() const { return end_frame_; }
    void SetEndFrame(int frame);

    // Seconds a whole play takes: frame count over the frame rate, divided by AnimSpeed.
    float CalcDurationByFps() const;
    int CalcFrame(float progress) const;

    void Play();
    Tic* Play(engine::Callback<void()> on_complete);
    Tic* Play(float duration, engine::Callback<void()> on_complete);
    Tic* PlayReverse(engine::Callback<void()> on_complete);
    // Plays over and over until stopped.
    void PlayLoop();
    void PlayFromStart();
    void PlayFrom(int frame);

    void Redraw(float progress) override;

private:
    void PlayFromAgain();

    engine::Ref<engine::VectorClip> clip_;
    float unique_fps_ = 0;
    int start_frame_ = 0;
    int end_frame_ = 0;
    int loop_from_ = 0;
};

} // namespace peaks
