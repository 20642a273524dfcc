/*
 * Reads a template's records into a list of layouts by item count and looks a layout up in it.
 */
#include "core/items_wrapper.h"

#include "engine/assets/template.h"

namespace peaks {

namespace {
void ReadItemsWrapper(ItemsWrapper& wrapper, engine::TemplateFields& fields) {
    std::vector<ItemsPrefabByCount> prefabs;
    fields.Records("Prefabs", [&prefabs](engine::TemplateFields& record) {
        prefabs.push_back({record.Int("Count", 0), record.TemplateField("Prefab")});
    });
    wrapper.SetPrefabs(std::move(prefabs));
}
} // namespace

void ItemsWrapper::RegisterKind() {
    engine::ComponentKinds::Add<ItemsWrapper>(KindName, &ReadItemsWrapper);
}

std::shared_ptr<const engine::Template> ItemsWrapper::GetPrefab(int count) const {
    for (const auto& entry : prefabs_) {
        // Only an exact count matches: with entries for 2 and 4, asking for 3 gives null, not the
        // nearest layout.
        if (entry.Count == count) return entry.Prefab;
    }
    return nullptr;
}

} // namespace peaks
