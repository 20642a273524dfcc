/*
 * Shows a sprite on the map through a pooled object, with variants for backdrops and for chests
 * that can be tapped. Adding and removing are written once in LocViewTexture; CreateSceneObject
 * and SaveSceneObject let a subclass choose its pool. The chest wraps both steps to listen for
 * pointer releases while it is placed.
 */
#include "worldmap/views/loc_view_texture.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "scripted/tooltip_manager.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {

const std::vector<std::string>& LocViewTexture::GetIdsToLoad() {
    if (ids_to_load_.empty()) ids_to_load_.push_back(id_);
    return ids_to_load_;
}

engine::Node* LocViewTexture::CreateSceneObject(engine::Node* parent) {
    return LocViewsPool::Instantiate(LocViewType::Texture, parent);
}

void LocViewTexture::SaveSceneObject(engine::Node* object) {
    LocViewsPool::Add(LocViewType::Texture, object);
}

// This and SaveSceneObject below must name the same kind, or backdrop objects would end up among
// those lent to ordinary pictures.
engine::Node* LocViewBackground::CreateSceneObject(engine::Node* parent) {
    return LocViewsPool::Instantiate(LocViewType::Background, parent);
}

void LocViewBackground::SaveSceneObject(engine::Node* object) {
    LocViewsPool::Add(LocViewType::Background, object);
}

engine::SpriteRenderer* LocViewTexture::Renderer() const {
    return sprite_renderer_.Peek();
}

engine::Node* LocViewTexture::GetSceneObject() const {
    auto* renderer = sprite_renderer_.Peek();
    // The object is reached through its renderer, so this is null before adding and after removal.
    return renderer ? renderer->GetNode() : nullptr;
}

void LocViewTexture::AddToParent(engine::Node* parent) {
    engine::Node* object = CreateSceneObject(parent);
    if (!object) return;
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    sprite_renderer_ = renderer;
    object->SetLocalPosition(position_);
    if (renderer) {
        // Pictures are never mirrored; the file's Flip is for the animated kinds.
        renderer->SetSprite(Res::Sprites().Find(id_));
        renderer->SetSortingOrder(sorting_order_);
    }
    object->SetName(id_);
    object->SetLayer(LocViewLayer());
    // Switched on last, once sprite, order and place are set, so the object does not appear with
    // what its previous use left.
    object->SetActive(true);
}

void LocViewTexture::RemoveFromParent() {
    auto* renderer = sprite_renderer_.Peek();
    if (!renderer) return;
    // Taken before the reference is cleared, as the renderer is the only way back to the object.
    engine::Node* object = renderer->GetNode();
    object->SetActive(false);
    renderer->SetSprite(nullptr);
    sprite_renderer_ = nullptr;
    // Handed over last: once pooled, the object may be lent to another view, so nothing here may
    // touch it afterwards.
    SaveSceneObject(object);
}

void LocViewChestTexture::AddToParent(engine::Node* parent) {
    LocViewTexture::AddToParent(parent);
    // The flag keeps a repeated add from registering the listener twice; removal clears it so that
    // the next add subscribes again.
    if (loc_touch_ && !subscribed_) {
        loc_touch_->OnPointerUpListeners.Add(this, &LocViewChestTexture::TooltipShow);
        subscribed_ = true;
    }
}

void LocViewChestTexture::RemoveFromParent() {
    LocViewTexture::RemoveFromParent();
    if (loc_touch_ && subscribed_) loc_touch_->OnPointerUpListeners.Remove(this, &LocViewChestTexture::TooltipShow);
    subscribed_ = false;
}

void LocViewChestTexture::TooltipShow(glm::vec2 point) {
    // Tested against the view's whole rectangle, so transparent corners of the picture answer too.
    if (!area_.Contains(point.x, point.y)) return;
    // A release while a popup is open belongs to the popup, not to the chest beneath it.
    if (Game::Popups().CountOpened() != 0) return;
    // A level without a reward has nothing to show.
    if (!reward_) return;
    Game::Tooltip().Show(*reward_, GetSceneObject(), TooltipOffset);
}

} // namespace peaks
