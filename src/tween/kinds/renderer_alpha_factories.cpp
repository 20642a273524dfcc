// The fades of drawn things: sprites, canvas images, labels and vector clips.
#include "tween/kinds/alpha_tweens.h"
#include "tween/kiv_tween.h"

namespace peaks {

// The target's type picks the kind. Start puts the track under this tween, and the returned Tic
// lets the caller chain settings such as SetEase.
Tic* KivTween::AlphaTo(engine::SpriteRenderer* sprite, float to, float duration) {
    return Start(TweenAlphaSpriteRenderer::Create(sprite, to), duration);
}

Tic* KivTween::AlphaTo(engine::Image* image, float to, float duration) {
    return Start(TweenAlphaImageRenderer::Create(image, to), duration);
}

// No start is passed here; AlphaFromTo is the form that fixes one.
Tic* KivTween::AlphaTo(engine::Text* text, float to, float duration) {
    return Start(TweenAlphaTmp::Create(text, to), duration);
}

Tic* KivTween::AlphaTo(engine::VectorClip* clip, float to, float duration) {
    return Start(TweenAlphaSwf::Create(clip, to), duration);
}

// SetFrom returns the kind itself, so the start value is in place before Start makes the track.
Tic* KivTween::AlphaFromTo(engine::SpriteRenderer* sprite, float from, float to, float duration) {
    return Start(TweenAlphaSpriteRenderer::Create(sprite, to)->SetFrom(from), duration);
}

Tic* KivTween::AlphaFromTo(engine::Text* text, float from, float to, float duration) {
    return Start(TweenAlphaTmp::Create(text, to)->SetFrom(from), duration);
}

} // namespace peaks
