#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/draw_list.h"
#include "engine/text/text_style.h"

namespace engine {

// Appends a laid-out text to a draw list, in runs of one texture: glyphs with `glyphs`, the
// label's state, to which the style's outline and shadow are added unless the label has a font
// material of its own; inline sprites with the sprite material. Characters from max_visible on
// are not drawn (the typewriter).
void AppendTextQuads(DrawList& list, DrawState glyphs, bool own_material, const TextLayout& layout,
                     const TextStyle& style, const glm::mat4& world, const Color& tint, int max_visible);

} // namespace engine
