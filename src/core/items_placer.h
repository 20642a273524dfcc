#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "ui/items/item_views.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

// Sits on the root of a layout that ItemsWrapper hands out for one item count, and knows that
// layout's slots in order: a reward popup or a sale pack lays its items out by giving them to
// PlaceItems, which puts one item view on each slot. A layout is drawn for exactly its number of
// items, so a count that does not match is a mistake of the caller, not something to stretch.
// In a template: "ItemsPlacer": {"Views": ["Item1", "Row/Item2", ...]}, paths below the root.
class ItemsPlacer : public engine::Component {
public:
    static constexpr const char* KindName = "ItemsPlacer";
    static constexpr const char* CountsNotExact = "counts not exact";
    // Lets templates name this component.
    static void RegisterKind();

    // The slots in layout order. Paths from the template are looked up the first time they are
    // asked for, once the layout's children exist; a path that finds nothing is logged and left
    // out, so the layout no longer fits any count and placing on it fails.
    const std::vector<engine::Ref<engine::Node>>& Views();
    void SetViews(const std::vector<engine::Node*>& views);
    void SetViewPaths(std::vector<std::string> paths);

    // One view of the given kind per item, slot i showing item i, in slot order. Throws
    // std::invalid_argument "counts not exact", before making any view, when the numbers of
    // slots and items differ, and "Unknown item view type" for a kind without views.
    std::vector<std::unique_ptr<ItemView>> PlaceItems(std::span<const RewardItem* const> items, ItemViewType type);
    // The same for a reward's own list of owned or shared items.
    template <class Items>
    requires(!std::convertible_to<const Items&, std::span<const RewardItem* const>>)
        std::vector<std::unique_ptr<ItemView>> PlaceItems(const Items& items, ItemViewType type) {
        std::vector<const RewardItem*> pointers;
        pointers.reserve(std::size(items));
        for (const auto& item : items) pointers.push_back(&*item);
        return PlaceItems(std::span<const RewardItem* const>(pointers), type);
    }

    // The item view of a kind over one slot, not yet filled.
    static std::unique_ptr<ItemView> CreateItemView(engine::Node* view, ItemViewType type);

private:
    void ResolveViews();

    std::vector<std::string> view_paths_;
    std::vector<engine::Ref<engine::Node>> views_;
    bool resolved_ = true;
};

} // namespace peaks
