#pragma once

#include "engine/render/sprite.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

// Binds the sprites that a template named before their pictures were loaded: a sprite without a
// texture is replaced by the loaded sprite of the same name. Locations call ReplaceSprites on
// what they instantiate, interface views ReplaceImages.
class Replacer {
public:
    // The loaded sprite for a placeholder; anything else comes back unchanged.
    static engine::SpritePtr Rebind(const engine::SpritePtr& sprite);
    // Sprite renderers of the node and everything below it, depth first in child order.
    static void ReplaceSprites(engine::Node* node);
    // Interface images of the node and everything below it.
    static void ReplaceImages(engine::Node* node);
};

} // namespace peaks
