#pragma once

#include <string_view>

#include "engine/animation/vector_clip.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "tween/kinds/value_tween.h"

namespace peaks {

namespace access {

// The colour keeps its red, green and blue; only the alpha moves. Sprites and vector clips are
// the targets that most often go before their tween does, so those two say so in the log.
struct SpriteRendererAlpha : ValueAccess<engine::SpriteRenderer, float> {
    static constexpr std::string_view kMissing = "TweenAlphaSpriteRenderer target == null, name = ";
    float Read(const engine::SpriteRenderer& sprite) const { return sprite.GetColor().a; }
    void Write(engine::SpriteRenderer& sprite, float a) const { sprite.SetColor(sprite.GetColor().WithAlpha(a)); }
};

struct ImageAlpha : ValueAccess<engine::Image, float> {
    float Read(const engine::Image& image) const { return image.GetColor().a; }
    void Write(engine::Image& image, float a) const { image.SetColor(image.GetColor().WithAlpha(a)); }
};

struct CanvasGroupAlpha : ValueAccess<engine::CanvasGroup, float> {
    float Read(const engine::CanvasGroup& group) const { return group.Alpha(); }
    void Write(engine::CanvasGroup& group, float a) const { group.SetAlpha(a); }
};

struct TextAlpha : ValueAccess<engine::Text, float> {
    float Read(const engine::Text& text) const { return text.Alpha(); }
    void Write(engine::Text& text, float a) const { text.SetAlpha(a); }
};

struct VectorClipAlpha : ValueAccess<engine::VectorClip, float> {
    static constexpr std::string_view kMissing = "TweenAlphaSwf target == null, name = ";
    float Read(const engine::VectorClip& clip) const { return clip.Tint().a; }
    void Write(engine::VectorClip& clip, float a) const { clip.SetTint(clip.Tint().WithAlpha(a)); }
};

} // namespace access

using TweenAlphaSpriteRenderer = TweenValue<access::SpriteRendererAlpha>;
using TweenAlphaImageRenderer = TweenValue<access::ImageAlpha>;
using TweenAlphaCanvasGroup = TweenValue<access::CanvasGroupAlpha>;
using TweenAlphaTmp = TweenValue<access::TextAlpha>;
using TweenAlphaSwf = TweenValue<access::VectorClipAlpha>;

// Fades a colour value that the kind keeps itself, for code that applies the colour on its own.
class TweenAlphaColor final : public Tween {
public:
    static TweenAlphaColor* Create(const engine::Color& color, float to);
    TweenAlphaColor* SetFrom(float from);
    const engine::Color& GetColor() const { return color_; }
    void Kill() override;
    void Update(float p) override;

private:
    friend class KindPool<TweenAlphaColor>;
    TweenAlphaColor() = default;
    engine::Color color_;
    float from_ = 0.0f;
    float to_ = 0.0f;
    bool from_is_set_ = false;
};

} // namespace peaks
