/*
 * Draws the mask's sprite twice with the same quad, first writing the stencil and then erasing it,
 * with sort steps at the two ends of the range so that the passes fall around whatever sorts
 * within the mask.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>
#include <climits>

#include "engine/render/camera.h"
#include "engine/render/sprite_geometry.h"
#include "engine/scene/node.h"

namespace engine {

void SpriteMask::Collect(DrawList& list, const Camera& camera) {
    if (!sprite_) return;
    SpriteQuad quad[9];
    BuildSpriteQuads(*sprite_, sprite_->WorldSize(), false, false, false, quad);
    const glm::mat4& m = GetNode()->WorldMatrix();
    // A mask at depth 0 writes 1, one at depth 1 writes 2; the cap keeps the cast to uint8_t from
    // wrapping to 0.
    const auto ref = static_cast<uint8_t>(std::min(MaskDepth() + 1, 255));

    // The shape goes in before everything the mask holds and comes out after it.
    DrawState state = MakeState(sprite_->texture);
    state.properties.SetFloat("_Cutoff", alpha_cutoff_);
    state.depth_test = false;
    const SortKey key = state.key;
    for (int pass = 0; pass < 2; ++pass) {
        // Starting again from the saved key keeps the first pass's step out of the second's.
        state.key = key;
        state.key.Push(pass == 0 ? SortKey::Step{INT32_MIN, INT32_MIN} : SortKey::Step{INT32_MAX, INT32_MAX});
        state.stencil = {pass == 0 ? StencilState::Mode::Write : StencilState::Mode::Erase, ref};
        Vertex* v = list.AddQuads(state, 1);
        for (int c = 0; c < 4; ++c) {
            v[c] = {glm::vec3(m * glm::vec4(quad[0].position[c], 0.0f, 1.0f)), quad[0].uv[c], 0xFFFFFFFFu};
        }
    }
}

} // namespace engine
