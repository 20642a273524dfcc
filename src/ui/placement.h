#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace peaks {

class KivTween;
class Tic;

// A view on the canvas is placed by its anchored position, which the layout turns into its
// local position; any other node is placed directly. z always stays on the node.
glm::vec3 PlaceOf(const engine::Node* node);
void SetPlace(engine::Node* node, const glm::vec3& place);
// Puts a node at a world point so that it stays there when the canvas lays it out again: a
// view inside a laid-out rectangle is moved through its anchored position.
void SetWorldPlace(engine::Node* node, const glm::vec3& world);
// A track of the tween that moves a node's place in x and y, as the tween's own movers move its
// local position: a view inside a laid-out rectangle would be put back by the layout every frame.
Tic* MovePlace(KivTween* tween, engine::Node* node, const glm::vec2& from, const glm::vec2& to, float duration);

} // namespace peaks
