/*
 * Takes the call and does nothing, leaving the label unchanged.
 */
#include "engine/canvas/unbuilt.h"

namespace engine::unbuilt {

void SetText(Text*, const std::string&) {}

} // namespace engine::unbuilt
