/*
 * Borrows a pooled object when the view enters the map, gives it the view's place, name, layer,
 * facing and clip, and hands it back when the view leaves. scene_object_ holds the loan between
 * the two calls; removal does nothing without it.
 */
#include "worldmap/views/loc_view_anim_static.h"

#include "engine/scene/node.h"
#include "tween/animation/anim_swf.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {

void LocViewAnimStatic::CollectIdsToLoad(std::vector<std::string>& out) {
    out.push_back(id_);
}

void LocViewAnimStatic::AddToParent(engine::Node* parent) {
    engine::Node* object = LocViewsPool::Instantiate(LocViewType::AnimStatic, parent);
    scene_object_ = object;
    if (!object) return;
    object->SetLocalPosition(position_);
    object->SetActive(true);
    object->SetName(id_);
    // Only the map's camera draws the map's layer.
    object->SetLayer(LocViewLayer(), true);
    // Written for both cases, since a pooled object may still carry the half turn of its last use.
    object->SetLocalEuler(flip_ ? glm::vec3(0, 180, 0) : glm::vec3(0, 0, 0));
    swf_ = std::make_unique<AnimSwf>(object);
    if (!swf_->SwfClip()) return;
    swf_->SetSortingOrder(sorting_order_);
    swf_->SetMc(FindSwfClip(id_));
}

void LocViewAnimStatic::RemoveFromParent() {
    engine::Node* object = scene_object_.Peek();
    if (!object) return;
    object->SetActive(false);
    // The clip comes off before the object is pooled, so the next borrower does not start with
    // this view's picture.
    if (swf_ && swf_->SwfClip()) swf_->SetMc(nullptr);
    swf_.reset();
    LocViewsPool::Add(LocViewType::AnimStatic, object);
    scene_object_ = nullptr;
}

} // namespace peaks
