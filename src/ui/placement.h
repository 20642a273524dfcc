#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace peaks {

// A view on the canvas is placed by its anchored position, which the layout turns into its
// local position; any other node is placed directly. z always stays on the node.
glm::vec3 PlaceOf(const engine::Node* node);
void SetPlace(engine::Node* node, const glm::vec3& place);

} // namespace peaks
