#pragma once

#include "engine/render/color.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"

namespace engine {

// Draws a mesh at its node's place with the unlit 3D shader, depth-tested against the other
// meshes of its camera, so models such as the map's characters hide their own far side. Both
// faces of every triangle draw, so a mirrored model (a negative scale) still shows.
class MeshRenderer : public Renderable {
public:
    const MeshPtr& GetMesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    void Collect(DrawList& list, const Camera& camera) override;

private:
    MeshPtr mesh_;
    TexturePtr texture_;
    Color color_;
    std::vector<Vertex> scratch_;
};

} // namespace engine
