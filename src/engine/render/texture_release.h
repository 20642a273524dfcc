#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// GPU handles of textures that died since the last call; the renderer deletes them while its
// context is current.
std::vector<uint32_t> TakeReleasedTextureHandles();

// A change of screens sweeps the driver's copies of textures: from the renderer's next frame
// after BeginTextureSweep, it notes what is drawn, and at its next frame after EndTextureSweep
// it lets go of the GL copies of textures drawn by nothing since. They stay textures and upload
// again when drawn next. What the new screen draws is kept; the old screen's pictures go.
void BeginTextureSweep();
void EndTextureSweep();

// The renderer's side: whether each step was asked for since the last call.
struct TextureSweepRequests {
    bool begin = false;
    bool end = false;
};
TextureSweepRequests TakeTextureSweepRequests();

} // namespace engine
