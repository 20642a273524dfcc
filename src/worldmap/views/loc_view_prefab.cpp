/*
 * Places an instance of the template named by the view's id on the map and returns it to the pool
 * on removal; scene_object_ is empty whenever nothing is placed.
 */
#include "worldmap/views/loc_view_prefab.h"

#include "engine/scene/node.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {

const std::vector<std::string>& LocViewPrefab::GetIdsToLoad() {
    // Rewritten on each call, so the list holds one entry and follows the current id.
    ids_to_load_.assign(1, id_);
    return ids_to_load_;
}

engine::Node* LocViewPrefab::GetSceneObject() const {
    return scene_object_.Peek();
}

void LocViewPrefab::AddToParent(engine::Node* parent) {
    engine::Node* object = LocViewsPool::InstantiatePrefab(id_, parent);
    scene_object_ = object;
    if (!object) return;
    // The template's own order and look stand.
    object->SetLocalPosition(position_);
    object->SetName(id_);
    object->SetLayer(LocViewLayer(), true);
    object->SetActive(true);
}

void LocViewPrefab::RemoveFromParent() {
    engine::Node* object = scene_object_.Peek();
    if (!object) return;
    object->SetActive(false);
    // The pool key must be the id the object was instantiated with, so id_ has to stay unchanged
    // while the object is placed.
    LocViewsPool::AddPrefab(id_, object);
    scene_object_ = nullptr;
}

} // namespace peaks
