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
    dirty_ = false;
    ++layout_version_;
    if (on_layout_) on_layout_(*this);
    return layout_;
}

glm::vec2 Text::PreferredSize() {
    return setter_.PreferredSize(text_, style_, 1.0f);
}

void Text::SetGlyphQuads(std::vector<GlyphQuad> quads) {
    Layout();
    layout_.quads = std::move(quads);
}

void Text::Collect(DrawList& list, const Camera& camera) {
    const TextLayout& layout = Layout();
    if (layout.quads.empty() || max_visible_ <= 0) return;
    const float alpha = InheritedAlpha();
    if (!(alpha > 0.0f)) return;
    // A label sorts with its canvas and is clipped by the masks above it, as the images are.
    DrawState state;
    if (!MakeGraphicState(nullptr, &state, ShaderKind::Text)) return;
    const Color& color = GetColor();
    AppendTextQuads(list, std::move(state), GetMaterial() != nullptr, layout, style_, GetNode()->WorldMatrix(),
                    {color.r, color.g, color.b, alpha}, max_visible_);
}

} // namespace engine
