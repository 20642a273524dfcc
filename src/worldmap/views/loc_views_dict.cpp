/*
 * Builds a map's views from the loaded views text, owns them, indexes them by id and later hands
 * the animated ones their clip logic. AddViews files the records in order, then checks the parent
 * chains and recalculates the areas of the whole set. InitAnims looks views up by id, so it
 * reaches only those added before it. The two maps hold plain pointers into the owning vector, so
 * clearing the added set destroys no view.
 */
#include "worldmap/views/loc_views_dict.h"

#include <stdexcept>
#include <unordered_set>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/base/log.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_anim.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_views_factory.h"

namespace peaks {

LocViewsDict::LocViewsDict() = default;
// Defined here, where LocView is a complete type, because destroying owned_ deletes the views.
LocViewsDict::~LocViewsDict() = default;

void LocViewsDict::AddViews(const std::string& file_name, LocTouch* loc_touch, int start_sorting_order) {
    const std::string* text = Res::TextFiles().Find(file_name);
    if (!text) return;
    LocViewJsonList list;
    if (!ReadLocViewJsonList(file_name, *text, list)) return;
    int order = start_sorting_order;
    for (const auto& record : list.List) {
        // views_ keeps its entries between calls, so an id read from an earlier file counts as a
        // duplicate too.
        if (views_.Find(record.Id))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + record.Id);
        auto view = LocViewsFactory::Create(record.Type);
        view->Init(record, loc_touch, order++);
        // Taken before the move, which leaves the unique_ptr empty.
        LocView* raw = view.get();
        owned_.push_back(std::move(view));
        views_.Set(raw->Id(), raw);
        added_views_.Set(raw->Id(), raw);
    }
    // Waits until the list is read, since a parent may stand after its child, and runs before the
    // areas are worked out relative to parents.
    RejectParentCycles();
    RecalcAreas();
}

void LocViewsDict::RejectParentCycles() const {
    for (const auto& [id, view] : views_) {
        // With a under b and b under a, the walk from a holds {a}, adds b, then fails to insert a
        // again and throws. An empty parent id, or one that names no view, ends the chain.
        std::unordered_set<std::string> seen{id};
        const LocView* at = view;
        while (!at->ParentId().empty()) {
            LocView* parent = Find(at->ParentId());
            if (!parent) break;
            if (!seen.insert(parent->Id()).second) {
                throw std::invalid_argument("LocViewsDict: view " + id + " is its own parent through " + parent->Id());
            }
            at = parent;
        }
    }
}

void LocViewsDict::InitAnims(const std::string& file_name) {
    if (file_name.empty()) return;
    const std::string* text = Res::TextFiles().Find(file_name);
    if (!text) return;
    LocViewAnimJsonList list;
    if (!ReadLocViewAnimJsonList(file_name, *text, list)) return;
    for (const auto& record : list.Anims) {
        for (const auto& id : record.Ids) {
            // An id that names no view, or a view that is not a LocViewAnim, gives null here and
            // is skipped.
            if (auto* anim = dynamic_cast<LocViewAnim*>(Find(id))) anim->InitAnimation(record.AnimsLogic);
        }
    }
}

LocView* LocViewsDict::Find(const std::string& id) const {
    auto* found = views_.Find(id);
    return found ? *found : nullptr;
}

LocView* LocViewsDict::FindAdded(const std::string& id) const {
    auto* found = added_views_.Find(id);
    return found ? *found : nullptr;
}

LocView& LocViewsDict::GetView(const std::string& id) const {
    if (LocView* view = Find(id)) return *view;
    throw std::out_of_range("The given key '" + id + "' was not present in the dictionary.");
}

std::vector<LocView*> LocViewsDict::List() const {
    std::vector<LocView*> out;
    out.reserve(views_.Size());
    for (const auto& [id, view] : views_) out.push_back(view);
    return out;
}

std::vector<LocView*> LocViewsDict::AddedList() const {
    std::vector<LocView*> out;
    out.reserve(added_views_.Size());
    for (const auto& [id, view] : added_views_) out.push_back(view);
    return out;
}

void LocViewsDict::RecalcAreas() {
    for (const auto& [id, view] : views_) view->RecalcArea(*this);
}

} // namespace peaks
