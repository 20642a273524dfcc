#pragma once

#include <functional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/text/text_setter.h"
#include "engine/text/text_style.h"

namespace engine {

// A label on a canvas, set inside its rectangle. Any string is safe to set: unknown or broken
// tags show as written. The typewriter reveal shows only the first MaxVisibleCharacters.
// Glyphs draw with the text material and the style's outline and shadow, unless the label was
// given a font material of its own (SetMaterial), which then brings its own values.
// The text is laid out again only when its text, style or rectangle changed; the label's colour
// and the reveal apply when drawing, so fading or typing a label costs no layout.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    TextStyle& Style(); // changing the style re-lays the text on the next frame
    const TextStyle& Style() const { return style_; }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    int MaxVisibleCharacters() const { return max_visible_; }
    void SetMaxVisibleCharacters(int count) { max_visible_ = count; }

    // Lays the text out now if anything changed and returns the result.
    const TextLayout& Layout();
    // Lays the text out now whatever changed, dropping quads written back.
    const TextLayout& ForceLayout();
    // Whether the next Layout() will set the text again.
    bool NeedsLayout() const;
    // Counts the layouts made, so effects that edit the quads know when to edit them again.
    uint64_t LayoutVersion() const { return layout_version_; }
    // The preferred size of the text without wrapping, for layout groups and fitters.
    glm::vec2 PreferredSize();
    // Replaces the glyph quads until the next change of text or style (curved and waving texts).
    void SetGlyphQuads(std::vector<GlyphQuad> quads);
    // Called after each new layout, before drawing, so effects can edit the quads.
    void SetOnLayout(std::function<void(Text&)> callback) { on_layout_ = std::move(callback); }

    void Collect(DrawList& list, const Camera& camera) override;

private:
    std::string text_;
    TextStyle style_;
    int max_visible_ = 1 << 30;
    bool dirty_ = true;
    TextLayout layout_;
    std::function<void(Text&)> on_layout_;
    TextSetter setter_;
    glm::vec4 laid_rect_{0, 0, 0, 0};
    uint64_t layout_version_ = 0;

    glm::vec4 CurrentRect() const;
};

// A label standing in the world, like a sprite: the same setting, measured in world units.
class WorldText : public Renderable {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    TextStyle& Style();
    const TextStyle& Style() const { return style_; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // The box the text is set in, in world units; zero width means no wrapping.
    void SetBox(glm::vec2 size) {
        box_ = size;
        dirty_ = true;
    }
    int MaxVisibleCharacters() const { return max_visible_; }
    void SetMaxVisibleCharacters(int count) { max_visible_ = count; }
    const TextLayout& Layout();
    const TextLayout& ForceLayout();
    bool NeedsLayout() const { return dirty_; }
    uint64_t LayoutVersion() const { return layout_version_; }
    void SetGlyphQuads(std::vector<GlyphQuad> quads);

    void Collect(DrawList& list, const Camera& camera) override;

    // Local units per point of size: sizes of world labels are in hundredths of a unit.
    static constexpr float kUnitsPerPoint = 0.01f;

private:
    std::string text_;
    TextStyle style_;
    Color color_;
    glm::vec2 box_{0, 0};
    int max_visible_ = 1 << 30;
    bool dirty_ = true;
    TextLayout layout_;
    TextSetter setter_;
    uint64_t layout_version_ = 0;
};

} // namespace engine
