/*
 * Lays out a text lazily and draws it at its node: changes only mark the layout stale, and the
 * next Layout call, which Collect also makes, rebuilds it.
 */
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/text_drawing.h"

namespace engine {

void WorldText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

// Counts as a change even if the caller only reads, so the next Layout sets the text again.
TextStyle& WorldText::Style() {
    dirty_ = true;
    return style_;
}

const TextLayout& WorldText::Layout() {
    if (dirty_) ForceLayout();
    return layout_;
}

const TextLayout& WorldText::ForceLayout() {
    // The box is centred on the node, like a sprite with a middle pivot.
    const glm::vec4 box{-box_.x * 0.5f, -box_.y * 0.5f, box_.x, box_.y};
    setter_.Set(text_, style_, box, kUnitsPerPoint, layout_);
    dirty_ = false;
    ++layout_version_;
    return layout_;
}

// Layout runs first so that a pending rebuild cannot overwrite the new quads; a later rebuild
// replaces them.
void WorldText::SetGlyphQuads(std::vector<GlyphQuad> quads) {
    Layout();
    layout_.quads = std::move(quads);
}

void WorldText::Collect(DrawList& list, const Camera& camera) {
    const TextLayout& layout = Layout();
    if (layout.quads.empty() || max_visible_ <= 0) return;
    AppendTextQuads(list, MakeState(nullptr, ShaderKind::Text), GetMaterial() != nullptr, layout, style_,
                    GetNode()->WorldMatrix(), color_, max_visible_);
}

} // namespace engine
