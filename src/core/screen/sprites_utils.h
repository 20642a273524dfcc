#pragma once

#include "engine/canvas/aspect_fitter.h"

namespace engine {
class Camera;
class Image;
class SpriteRenderer;
} // namespace engine

namespace peaks {

// Fits backdrop sprites to what a camera shows, whatever the screen's shape: a strip along the
// top, a side panel, a cover of the whole view.
class SpritesUtils {
public:
    static void StretchTop(engine::SpriteRenderer& renderer, const engine::Camera& camera);
    static void StretchLeft(engine::SpriteRenderer& renderer, const engine::Camera& camera);
    static void StretchRight(engine::SpriteRenderer& renderer, const engine::Camera& camera);
    // Covers the view, cropping the longer side.
    static void StretchCenter(engine::SpriteRenderer& renderer, const engine::Camera& camera);
    // For a sprite under a rectangle only; elsewhere nothing.
    static void StretchFullScreen(engine::SpriteRenderer& renderer, const engine::Camera& camera);
    static void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
};

class ImageExtensions {
public:
    static void SetAlpha(engine::Image& image, float alpha);
    // Sets the mode and ratio of the image's aspect fitter; a ratio of 0 is the sprite's own.
    // An image without a fitter is left alone.
    static void FitAspectRatio(engine::Image& image, engine::AspectFitter::Mode mode, float aspect_ratio = 0);
};

} // namespace peaks
