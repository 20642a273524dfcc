#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace peaks {

class LocTouch;
class LocView;

// Every view of one map by id, in file order, made once when the world reads its views file and
// kept for the life of the location. The added set holds the views read since it was last
// cleared, so the world can hand just those to the render.
class LocViewsDict {
public:
    LocViewsDict();
    ~LocViewsDict();

    // Reads the views file (a loaded text resource). Sorting orders count up from the start
    // value in file order. A record of an unknown kind or with an id already read stops the
    // reading there with an error; what came before stays.
    void AddViews(const std::string& file_name, LocTouch* loc_touch, int start_sorting_order);
    // Gives the animated views their clip trees from the animations file; an empty name does
    // nothing.
    void InitAnims(const std::string& file_name);

    LocView* Find(const std::string& id) const;
    LocView* FindAdded(const std::string& id) const;
    // The view of an id that must exist; an unknown id throws.
    LocView& GetView(const std::string& id) const;
    std::vector<LocView*> List() const;
    std::vector<LocView*> AddedList() const;
    void ClearAddedViews() { added_views_.Clear(); }
    size_t Count() const { return views_.Size(); }
    void RecalcAreas();

private:
    // A view cannot place itself relative to a chain of parents that leads back to it.
    void RejectParentCycles() const;

    std::vector<std::unique_ptr<LocView>> owned_;
    engine::OrderedMap<std::string, LocView*> views_;
    engine::OrderedMap<std::string, LocView*> added_views_;
};

} // namespace peaks
