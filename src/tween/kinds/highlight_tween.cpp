/*
 * Fades one shader value of an image from a start to an end, and starts such fades from KivTween.
 * A start given through SetFrom is used as it is; otherwise the first Update reads one and keeps
 * it for the rest of the track.
 */
#include "tween/kinds/highlight_tween.h"

#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
float MaterialHighlight(const engine::Image& image) {
    const engine::MaterialPtr& material = image.GetMaterial();
    return material ? material->properties.GetFloat(TweenHighlight::ShaderParam) : 0.0f;
}
} // namespace

TweenHighlight* TweenHighlight::Create(engine::Image* image, float to) {
    TweenHighlight* kind = KindPool<TweenHighlight>::Take();
    kind->target_.Reset(image);
    kind->to_ = to;
    return kind;
}

TweenHighlight* TweenHighlight::SetFrom(float from) {
    from_ = from;
    from_is_set_ = true;
    return this;
}

void TweenHighlight::Kill() {
    target_.Reset();
    // Create does not clear this flag, so a kind reused from the pool would otherwise start from
    // the previous track's from_.
    from_is_set_ = false;
    KindPool<TweenHighlight>::Push(this);
}

void TweenHighlight::Update(float p) {
    engine::Image* image = target_.Peek();
    if (!image) return;
    if (!from_is_set_) {
        // The material's value is passed as the fallback, and is 0 for an image without a
        // material.
        from_ = image->Properties().GetFloat(ShaderParam, MaterialHighlight(*image));
        from_is_set_ = true;
    }
    // From 0.2 to 1.0, p = 0.5 writes 0.6.
    image->Properties().SetFloat(ShaderParam, from_ + (to_ - from_) * p);
}

Tic* KivTween::Highlight(engine::Image* image, float from, float to, float duration) {
    return Start(TweenHighlight::Create(image, to)->SetFrom(from), duration);
}

Tic* KivTween::Highlight(engine::Image* image, float to, float duration) {
    return Start(TweenHighlight::Create(image, to), duration);
}

} // namespace peaks
