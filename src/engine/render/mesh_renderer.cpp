#include "engine/render/mesh_renderer.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {

void MeshRenderer::Collect(DrawList& list, const Camera& camera) {
    if (!mesh_ || mesh_->positions.empty() || mesh_->indices.empty()) return;
    if (mesh_->positions.size() > std::numeric_limits<uint16_t>::max() + size_t{1}) return;
    const glm::mat4& m = GetNode()->WorldMatrix();
    // Read after the matrix: reading it is what lets a later move raise the version again.
    const uint64_t place = GetNode()->TransformVersion();
    if (mesh_ != built_mesh_ || place != built_place_ || !(color_ == built_color_)) {
        vertices_.resize(mesh_->positions.size());
        for (size_t i = 0; i < vertices_.size(); ++i) {
            const glm::vec2 uv = i < mesh_->uvs.size() ? mesh_->uvs[i] : glm::vec2(0, 0);
            const Color c = i < mesh_->colors.size() ? mesh_->colors[i] * color_ : color_;
            vertices_[i] = {glm::vec3(m * glm::vec4(mesh_->positions[i], 1.0f)), uv, c.Pack()};
        }
        built_mesh_ = mesh_;
        built_place_ = place;
        built_color_ = color_;
    }
    DrawState state = MakeState(texture_, ShaderKind::Unlit3D);
    state.depth_test = true;
    list.AddMesh(state, vertices_.data(), static_cast<uint32_t>(vertices_.size()), mesh_->indices.data(),
                 static_cast<uint32_t>(mesh_->indices.size()));
}

} // namespace engine
