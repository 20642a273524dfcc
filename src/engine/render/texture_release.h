#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// GPU handles of textures that died since the last call; the renderer deletes them while its
// context is current.
std::vector<uint32_t> TakeReleasedTextureHandles();

} // namespace engine
