#pragma once

#include <optional>

#include "engine/system/application.h"

namespace engine {

class Node;

// Where a node shows on the screen, in pixels from the lower left: a canvas rectangle laid out as
// the next frame will draw it, or a sprite, through the camera that draws it. Nothing for a node
// that draws neither.
std::optional<ScreenRect> ScreenRectOf(const Node& node);

} // namespace engine
