#pragma once

#include "engine/render/material.h"

namespace engine {
class Renderable;
}

namespace peaks {

// A private copy of a material, so that one picture's shader values never show on another.
engine::MaterialPtr CopyMaterial(const engine::MaterialPtr& material, const char* name = nullptr);

// Writes the highlight (brightening, 0 none) and grayscale (0 none, 1 full) powers of the button
// material on a picture. The renderer has one shader for each look, so a faded picture draws
// with the grayscale shader and any other with the highlight one.
void SetGrayscaleValues(engine::Renderable& renderable, float highlight, float grayscale);

} // namespace peaks
