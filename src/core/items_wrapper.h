#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Template;
} // namespace engine

namespace peaks {

// One layout of a reward or a sale pack: the template made for exactly this many items.
struct ItemsPrefabByCount {
    int32_t Count = 0;
    std::shared_ptr<const engine::Template> Prefab;
};

// Sits on a popup's items area and knows one template per item count, so a popup showing n
// items makes the layout drawn for n instead of squeezing them into a generic one. In a
// template: "ItemsWrapper": {"Prefabs": [{"Count": 2, "Prefab": {"$template": "id"}}, ...]}.
class ItemsWrapper : public engine::Component {
public:
    static constexpr const char* KindName = "ItemsWrapper";
    // Lets templates name this component.
    static void RegisterKind();

    // The template of the first entry made for this count; null when none is.
    std::shared_ptr<const engine::Template> GetPrefab(int count) const;

    const std::vector<ItemsPrefabByCount>& Prefabs() const { return prefabs_; }
    void SetPrefabs(std::vector<ItemsPrefabByCount> prefabs) { prefabs_ = std::move(prefabs); }

private:
    std::vector<ItemsPrefabByCount> prefabs_;
};

} // namespace peaks
