#include "content/resources/replacer.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks {

// Rebind lives beside the sprite dictionary (res_dicts.cpp), so code that only rebinds does not
// pull in the component kinds walked here.

void Replacer::ReplaceSprites(engine::Node* node) {
    if (!node) return;
    if (auto* renderer = node->GetComponent<engine::SpriteRenderer>()) {
        if (renderer->GetSprite() && !renderer->GetSprite()->texture)
            renderer->SetSprite(Rebind(renderer->GetSprite()));
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) ReplaceSprites(node->Child(i));
}

void Replacer::ReplaceImages(engine::Node* node) {
    if (!node) return;
    if (auto* image = node->GetComponent<engine::Image>()) {
        if (image->GetSprite() && !image->GetSprite()->texture) image->SetSprite(Rebind(image->GetSprite()));
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) ReplaceImages(node->Child(i));
}

} // namespace peaks
