#pragma once

#include <memory>
#include <string>

#include "engine/render/color.h"
#include "engine/render/renderable.h"

namespace engine {

struct VectorClipData;

// A frame-addressed vector animation (our own format, made by the content build from SVG
// frames): shows one frame at a time, tinted, played at the clip's rate or set by hand.
class VectorClip : public Renderable {
public:
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    void SetClip(std::shared_ptr<const VectorClipData> clip);
    const std::shared_ptr<const VectorClipData>& Clip() const { return clip_; }
    int Frame() const { return frame_; }
    void SetFrame(int frame);
    int FrameCount() const;
    float FrameRate() const;
    bool Playing() const { return playing_; }
    void Play(bool loop = true);
    void Stop();

    void Collect(DrawList& list, const Camera& camera) override;

protected:
    void Update(float dt) override;

private:
    Color tint_;
    std::shared_ptr<const VectorClipData> clip_;
    int frame_ = 0;
    float time_ = 0;
    bool playing_ = false;
    bool loop_ = true;
};

} // namespace engine
