/*
 * Finds an atlas's sprites by name; the first added wins among duplicates.
 */
#include "engine/render/sprite.h"

namespace engine {

SpritePtr SpriteAtlas::Find(std::string_view name) const {
    for (const auto& sprite : sprites_) {
        if (sprite && sprite->name == name) return sprite;
    }
    return nullptr;
}

} // namespace engine
