#pragma once

#include <memory>
#include <string_view>

#include "worldmap/views/loc_view_type.h"

namespace peaks {

class LocView;

// Makes the view object for a kind named in the views file.
struct LocViewsFactory {
    // The name is matched in any letter case; a name that is no kind throws.
    static std::unique_ptr<LocView> Create(std::string_view type_name);
    // Kinds the map draws nothing for (None, Background, values outside the list) log an error and
    // give an empty view.
    static std::unique_ptr<LocView> CreateNew(LocViewType type);
};

} // namespace peaks
