/*
 * Turns a template's list of slot paths into nodes and puts one item view on each. Reading the
 * template stores only the paths; the first call that needs the slots looks them up below the
 * component's own node and keeps the result. Slots can also be given directly as nodes, and
 * whichever source was set last replaces the other.
 */
#include "core/items_placer.h"

#include <boost/json.hpp>

#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {

void ReadItemsPlacer(ItemsPlacer& placer, engine::TemplateFields& fields) {
    const boost::json::value* raw = fields.Raw("Views");
    if (!raw) return;
    std::vector<std::string> paths;
    if (raw->is_array()) {
        for (const auto& path : raw->as_array()) {
            if (!path.is_string()) {
                // Emptying the list makes the size test below fail, so one bad entry rejects the
                // whole field: ["A", 5] leaves 0 paths against 2 entries and reaches Fail. An
                // empty array passes as 0 against 0.
                paths.clear();
                break;
            }
            paths.emplace_back(path.as_string());
        }
        if (paths.size() == raw->as_array().size()) {
            placer.SetViewPaths(std::move(paths));
            return;
        }
    }
    fields.Fail("Views", "a list of paths below the layout's root");
}

} // namespace

void ItemsPlacer::RegisterKind() {
    engine::ComponentKinds::Add<ItemsPlacer>(KindName, &ReadItemsPlacer);
}

void ItemsPlacer::SetViews(const std::vector<engine::Node*>& views) {
    view_paths_.clear();
    views_.assign(views.begin(), views.end());
    resolved_ = true;
}

void ItemsPlacer::SetViewPaths(std::vector<std::string> paths) {
    view_paths_ = std::move(paths);
    views_.clear();
    resolved_ = false;
}

const std::vector<engine::Ref<engine::Node>>& ItemsPlacer::Views() {
    if (!resolved_) ResolveViews();
    return views_;
}

void ItemsPlacer::ResolveViews() {
    // Set before the search, so paths that find nothing are logged once and not searched for again
    // on later calls.
    resolved_ = true;
    engine::Node* root = GetNode();
    for (const auto& path : view_paths_) {
        if (engine::Node* slot = root ? root->Find(path) : nullptr) {
            views_.emplace_back(slot);
        } else {
            engine::log::Error("ItemsPlacer of {}: no slot {}", root ? root->Name() : std::string("nothing"), path);
        }
    }
}

std::vector<std::unique_ptr<ItemView>> ItemsPlacer::PlaceItems(std::span<const RewardItem* const> items,
                                                               ItemViewType type) {
    const auto& views = Views();
    // Checked before the loop, which indexes the slots by item position.
    if (views.size() != items.size()) throw std::invalid_argument(CountsNotExact);
    std::vector<std::unique_ptr<ItemView>> placed;
    placed.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        placed.push_back(CreateItemView(views[i].Peek(), type));
        placed.back()->Init(items[i]);
    }
    return placed;
}

std::unique_ptr<ItemView> ItemsPlacer::CreateItemView(engine::Node* view, ItemViewType type) {
    return peaks::CreateItemView(view, type);
}

} // namespace peaks
