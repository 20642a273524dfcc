#pragma once

#include <glm/vec4.hpp>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

// Clips the graphics below it to its own rectangle, for drawing and for pointer hits: a scroll
// view's viewport carries one so that content scrolled out of view neither shows nor catches
// taps. Nested masks clip to the overlap of their rectangles.
class RectMask final : public Component {
public:
    // The world-space clip rectangle (x0, y0, x1, y1) of the masks above a node; false when
    // nothing is left to draw. With no mask the rectangle is all zero.
    static bool ClipAt(const Node& node, glm::vec4* clip);
    // Whether the pointer's ray passes inside every mask above a node.
    static bool PassesAt(const Node& node, const Camera::Ray& ray);
};

} // namespace engine
