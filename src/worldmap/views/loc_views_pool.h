#pragma once

#include <string>

#include "core/objects_pool.h"
#include "engine/base/object.h"
#include "worldmap/views/loc_view_type.h"

namespace engine {
class Node;
}

namespace peaks {

// The scene objects of hidden views, kept deactivated under the map's root so that scrolling
// neither makes nor destroys objects. One set of pools serves every map; the world clears them
// when its map leaves the screen, and its root takes the objects with it.
class LocViewsPool {
public:
    // An object of that kind from the pool, else a new one from the kind's template, moved under
    // parent (the map's root); null when the template is not loaded. Pooled objects come back
    // as they were handed in: deactivated, with whatever the view left on them.
    static engine::Node* Instantiate(LocViewType type, engine::Node* parent);
    static void Add(LocViewType type, engine::Node* object);
    static engine::Node* InstantiateSpine(const std::string& id, engine::Node* parent);
    static void AddSpine(const std::string& id, engine::Node* object);
    static engine::Node* InstantiatePrefab(const std::string& id, engine::Node* parent);
    static void AddPrefab(const std::string& id, engine::Node* object);
    static engine::Node* InstantiateCloud(engine::Node* parent);
    static void AddCloud(engine::Node* object);
    // Also forgets the clips and skeletons read for the views.
    static void Clear();
    // The template of a kind; kinds without one throw.
    static std::string GetPrefabName(LocViewType type);
    // How many objects wait in the pools (tests and the benchmark look).
    static size_t PooledCount();
};

} // namespace peaks
