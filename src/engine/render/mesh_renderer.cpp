/*
 * Transforms the mesh's vertices to world space on the CPU at each collection and passes them on
 * with the mesh's own indices.
 */
#include "engine/render/mesh_renderer.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {

void MeshRenderer::Collect(DrawList& list, const Camera& camera) {
    if (!mesh_ || mesh_->positions.empty() || mesh_->indices.empty()) return;
    // A 16-bit index reaches vertices 0 to 65535, so a mesh of more than 65536 is not drawn.
    if (mesh_->positions.size() > std::numeric_limits<uint16_t>::max() + size_t{1}) return;
    const glm::mat4& m = GetNode()->WorldMatrix();
    scratch_.resize(mesh_->positions.size());
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const glm::vec2 uv = i < mesh_->uvs.size() ? mesh_->uvs[i] : glm::vec2(0, 0);
        const Color c = i < mesh_->colors.size() ? mesh_->colors[i] * color_ : color_;
        scratch_[i] = {glm::vec3(m * glm::vec4(mesh_->positions[i], 1.0f)), uv, c.Pack()};
    }
    DrawState state = MakeState(texture_, ShaderKind::Unlit3D);
    // MakeState derives this from the material's shader, which need not be Unlit3D when a material
    // was assigned.
    state.depth_test = true;
    list.AddMesh(state, scratch_.data(), static_cast<uint32_t>(scratch_.size()), mesh_->indices.data(),
                 static_cast<uint32_t>(mesh_->indices.size()));
}

} // namespace engine
