#pragma once

#include <string_view>

#include "engine/base/object.h"
#include "tween/tween.h"

namespace engine {
class Image;
}

namespace peaks {

// Moves the highlight power of a canvas image, the value its highlight material glows by. It
// writes the image's own material values, so images that share a material do not glow
// together; ReplaceMaterial gives an image a private copy of its material first where the
// material itself must differ.
class TweenHighlight final : public Tween {
public:
    static constexpr std::string_view ShaderParam = "_HighlightPower";

    static TweenHighlight* Create(engine::Image* image, float to);
    TweenHighlight* SetFrom(float from);
    static void ReplaceMaterial(engine::Image* image);

    void Kill() override;
    void Update(float p) override;

private:
    friend class KindPool<TweenHighlight>;
    TweenHighlight() = default;
    engine::Ref<engine::Image> target_;
    float from_ = 0.0f;
    float to_ = 0.0f;
    bool from_is_set_ = false;
};

} // namespace peaks
