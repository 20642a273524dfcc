#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"

namespace peaks {

// The query part of an address, as the game-server connection adds its parameters.
struct QueryUtils {
    // "key=value" pairs in the map's order, joined by "&", both sides escaped as RFC 3986 data.
    static std::string MakeQueryString(const engine::OrderedMap<std::string, std::string>& url_params);
    // Keeps the unreserved characters and writes every other byte as %XX.
    static std::string EscapeDataString(std::string_view text);
};

} // namespace peaks
