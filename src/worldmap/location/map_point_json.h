#pragma once

#include <boost/describe/class.hpp>

namespace peaks {

// A point of the map's JSON files: {"x": 1, "y": 2}, world units.
struct MapPointJson {
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(MapPointJson, (), (x, y))

} // namespace peaks
