/*
 * Keeps the scene objects of hidden views for reuse in one static set of stacks: by view kind, by
 * spine id, by prefab id, and one without a key for clouds. A request takes the newest object
 * still alive and moves it under the parent, and builds from a template only when the stack yields
 * none. The stacks share one count, raised at each add and lowered at each take.
 */
#include "worldmap/views/loc_views_pool.h"

#include <stdexcept>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/scene/node.h"
#include "worldmap/characters/map_character_component_kinds.h"
#include "worldmap/views/loc_view_anim.h"
#include "worldmap/views/map_view_component_kinds.h"

namespace peaks {
namespace {

using NodeRef = engine::Ref<engine::Node>;

struct Pools {
    ObjectsPool<LocViewType, NodeRef> by_kind;
    ObjectsPool<std::string, NodeRef> spine;
    ObjectsPool<std::string, NodeRef> prefab;
    std::vector<NodeRef> clouds;
    // References in all four stacks, including those whose object has died since; these are
    // counted off only when a take meets them.
    size_t count = 0;
};

Pools& All() {
    static Pools pools;
    return pools;
}

// The newest object of a stack that is still alive; pooled objects die with the map's root.
template <class K>
engine::Node* TakeAlive(ObjectsPool<K, NodeRef>& pool, const K& key) {
    while (pool.Has(key)) {
        NodeRef ref = pool.Take(key);
        // Dead references are counted off too. With A alive below a dead B the count is 2; one
        // call drops B, returns A and leaves 0.
        --All().count;
        if (ref) return ref.Peek();
    }
    return nullptr;
}

engine::Node* Place(engine::Node* object, engine::Node* parent) {
    // A null parent leaves a pooled object where it is, and an object already under the parent is
    // not moved again.
    if (object && parent && object->Parent() != parent) object->SetParent(parent, false);
    return object;
}

engine::Node* Make(const std::string& template_id, engine::Node* parent) {
    // Every pooled object lives under the map's root, which owns it.
    if (!parent) return nullptr;
    RegisterMapViewComponentKinds();
    auto made = Res::Prefabs().Instantiate(template_id);
    if (!made) return nullptr;
    return parent->AddChild(std::move(made));
}

} // namespace

engine::Node* LocViewsPool::Instantiate(LocViewType type, engine::Node* parent) {
    // The template name is asked for only when the pool gives nothing, so a kind without a
    // template throws here unless an object of that kind was added before.
    if (auto* pooled = TakeAlive(All().by_kind, type)) return Place(pooled, parent);
    return Make(GetPrefabName(type), parent);
}

// The object is stored as it is, so the caller deactivates it first. It must be added once per
// hiding: a second entry would give the same node to two views.
void LocViewsPool::Add(LocViewType type, engine::Node* object) {
    if (!object) return;
    All().by_kind.Push(type, NodeRef(object));
    ++All().count;
}

engine::Node* LocViewsPool::InstantiateSpine(const std::string& id, engine::Node* parent) {
    if (auto* pooled = TakeAlive(All().spine, id)) return Place(pooled, parent);
    return Make(id, parent);
}

void LocViewsPool::AddSpine(const std::string& id, engine::Node* object) {
    if (!object) return;
    All().spine.Push(id, NodeRef(object));
    ++All().count;
}

engine::Node* LocViewsPool::InstantiatePrefab(const std::string& id, engine::Node* parent) {
    if (auto* pooled = TakeAlive(All().prefab, id)) return Place(pooled, parent);
    return Make(id, parent);
}

void LocViewsPool::AddPrefab(const std::string& id, engine::Node* object) {
    if (!object) return;
    All().prefab.Push(id, NodeRef(object));
    ++All().count;
}

engine::Node* LocViewsPool::InstantiateCloud(engine::Node* parent) {
    auto& clouds = All().clouds;
    while (!clouds.empty()) {
        // Copied before pop_back destroys the slot.
        NodeRef ref = clouds.back();
        clouds.pop_back();
        --All().count;
        if (ref) return Place(ref.Peek(), parent);
    }
    return Make("LocViewCloud", parent);
}

void LocViewsPool::AddCloud(engine::Node* object) {
    if (!object) return;
    All().clouds.emplace_back(object);
    ++All().count;
}

void LocViewsPool::Clear() {
    auto& pools = All();
    // Only the references go; the nodes stay with the map's root. The count is reset by hand
    // because it lives outside the stacks.
    pools.by_kind.Clear();
    pools.spine.Clear();
    pools.prefab.Clear();
    pools.clouds.clear();
    pools.count = 0;
    // The map is off the screen: the clips and skeletons read for its views let their pictures go.
    ClearSwfClips();
    ClearMapSkeletons();
    ClearMapCharacterControllers();
}

size_t LocViewsPool::PooledCount() {
    return All().count;
}

std::string LocViewsPool::GetPrefabName(LocViewType type) {
    switch (type) {
        case LocViewType::Texture: return "SpriteRenderer";
        case LocViewType::Background: return "SpriteRendererMobile";
        // These kinds share a template but not a stack: a hidden AnimInfin object is never reused
        // for an AnimStatic view.
        case LocViewType::AnimInfin:
        case LocViewType::AnimModify:
        case LocViewType::AnimStatic:
        case LocViewType::AnimSometimes: return "LocViewAnim";
        case LocViewType::LevelMarker: return "MapLevelMarkerView";
        case LocViewType::Speech: return "LocViewSpeech";
        case LocViewType::EmojiSpeech: return "LocViewEmojiSpeech";
        default: break;
    }
    throw std::invalid_argument("Unknown PrefabName for LocViewType " + LocViewTypeName(type));
}

} // namespace peaks
