#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/color.h"

namespace engine {

// A triangle mesh in its own local space, shared by every renderer that shows it. Texture
// coordinates run like a sprite's (v from the top). Missing uvs or colours count as (0, 0) and
// white; a triangle that names a missing vertex is left out when drawn.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint16_t> indices; // three per triangle
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace engine
