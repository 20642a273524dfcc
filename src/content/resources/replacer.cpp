#include "content/resources/replacer.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

// Rebind lives beside the sprite dictionary (res_dicts.cpp), so code that only rebinds does not
// pull in the component kinds walked here.

namespace {

// The picture a button shows: the one it took when it was made, else the one it will take.
engine::Image* ButtonPicture(KivButton& button) {
    if (engine::Image* image = button.GetImage()) return image;
    engine::Node* node = button.GetNode();
    for (size_t i = 0; node && i < node->ChildCount(); ++i) {
        if (node->Child(i)->Name() == "Image") return node->Child(i)->GetComponent<engine::Image>();
    }
    return nullptr;
}

void ReplaceImage(engine::Image* image) {
    if (image && image->GetSprite() && !image->GetSprite()->texture)
        image->SetSprite(Replacer::Rebind(image->GetSprite()));
}

} // namespace

void Replacer::ReplaceSprites(engine::Node* node) {
    if (!node) return;
    ReplaceSprites(node->GetComponent<engine::SpriteRenderer>());
    for (size_t i = 0; i < node->ChildCount(); ++i) ReplaceSprites(node->Child(i));
}

void Replacer::ReplaceSprites(engine::SpriteRenderer* renderer) {
    if (renderer && renderer->GetSprite() && !renderer->GetSprite()->texture)
        renderer->SetSprite(Rebind(renderer->GetSprite()));
}

void Replacer::ReplaceSprites(engine::SpriteMask* mask) {
    if (mask && mask->GetSprite() && !mask->GetSprite()->texture) mask->SetSprite(Rebind(mask->GetSprite()));
}

void Replacer::ReplaceImages(engine::Node* node) {
    if (!node) return;
    ReplaceImage(node->GetComponent<engine::Image>());
    if (auto* button = node->GetComponent<KivButton>()) ReplaceButton(button);
    for (size_t i = 0; i < node->ChildCount(); ++i) ReplaceImages(node->Child(i));
}

void Replacer::ReplaceButton(KivButton* button) {
    if (button) ReplaceImage(ButtonPicture(*button));
}

} // namespace peaks
