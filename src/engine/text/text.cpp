/*
 * Marks a label dirty when its text or style is touched and puts the layout off until Layout,
 * SetGlyphQuads or Collect needs it.
 */
#include "engine/text/text.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text_drawing.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

TextStyle& Text::Style() {
    // Set even if the caller only reads, as writes through the reference go unseen; one made after
    // the next layout would not trigger another.
    dirty_ = true;
    return style_;
}

glm::vec4 Text::CurrentRect() const {
    const RectTransform* rect = Rect();
    return rect ? rect->Rect() : glm::vec4(0, 0, 0, 0);
}

bool Text::NeedsLayout() const {
    return dirty_ || CurrentRect() != laid_rect_;
}

const TextLayout& Text::Layout() {
    if (NeedsLayout()) ForceLayout();
    return layout_;
}

const TextLayout& Text::ForceLayout() {
    laid_rect_ = CurrentRect();
    setter_.Set(text_, style_, laid_rect_, 1.0f, layout_);
    // Cleared before the callback, so that on_layout_ can call SetGlyphQuads without its Layout()
    // starting another layout.
    dirty_ = false;
    ++layout_version_;
    if (on_layout_) on_layout_(*this);
    return layout_;
}

glm::vec2 Text::PreferredSize() {
    return setter_.PreferredSize(text_, style_, 1.0f);
}

void Text::SetGlyphQuads(std::vector<GlyphQuad> quads) {
    // Settles any pending layout first, which would otherwise run later and overwrite the new
    // quads.
    Layout();
    layout_.quads = std::move(quads);
}

void Text::Collect(DrawList& list, const Camera& camera) {
    const TextLayout& layout = Layout();
    if (layout.quads.empty() || max_visible_ <= 0) return;
    const Color& color = GetColor();
    // UNBUILT: a canvas label should take the canvas's sort key and mask clip, as the canvas's
    // images do, once the canvas's drawing state for graphics lands.
    AppendTextQuads(list, MakeState(nullptr, ShaderKind::Text), GetMaterial() != nullptr, layout, style_,
                    GetNode()->WorldMatrix(), {color.r, color.g, color.b, InheritedAlpha()}, max_visible_);
}

} // namespace engine
