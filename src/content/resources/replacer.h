#pragma once

#include "engine/render/sprite.h"

namespace engine {
class Node;
class SpriteMask;
class SpriteRenderer;
} // namespace engine

namespace peaks {

class KivButton;

// Binds the sprites that a template named before their pictures were loaded: a sprite without a
// texture is replaced by the loaded sprite of the same name. Locations call ReplaceSprites on
// what they instantiate, interface views ReplaceImages.
class Replacer {
public:
    // The loaded sprite for a placeholder; anything else comes back unchanged.
    static engine::SpritePtr Rebind(const engine::SpritePtr& sprite);
    // Sprite renderers of the node and everything below it, depth first in child order.
    static void ReplaceSprites(engine::Node* node);
    static void ReplaceSprites(engine::SpriteRenderer* renderer);
    // A sprite mask's shape, which a template may name before its picture is loaded.
    static void ReplaceSprites(engine::SpriteMask* mask);
    // Interface images of the node and everything below it, and the pictures of its buttons.
    static void ReplaceImages(engine::Node* node);
    // A button draws every state (normal, pointed at, pressed, disabled) from its one picture,
    // shrunk, lit or greyed by its press effect, so that picture is all there is to bind. It
    // is found as the button finds it, before the button has taken it.
    static void ReplaceButton(KivButton* button);
};

} // namespace peaks
