#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "locations/location_id.h"

namespace peaks {

class Act;

// What the story maps' quest, chapter and upgrade files share: a point, the map's name, the
// reading of a whole file and the building of the acts they embed.
namespace quests_files {

struct VectorJson {
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(VectorJson, (), (x, y))

// The exact name of a location ("Au18") or its number; anything else raises.
LocationId ParseLocName(std::string_view name);

// Reads a whole settings text; a file that does not read raises, naming the fault.
template <class T>
T ReadFile(std::string_view text, const char* what) {
    T record{};
    engine::json::Reader reader(what);
    if (!engine::json::ReadText(text, record, reader)) throw std::runtime_error(reader.ErrorText());
    return record;
}

// An act built from its record; null for a missing record or one without a type. An unknown
// kind raises.
std::shared_ptr<Act> MakeAct(const engine::json::value& record, const std::string& where);

} // namespace quests_files
} // namespace peaks
