#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace peaks {

// A cost as settings write it: {"Type":"Coins","Count":900}, {"Type":"Cash","Name":"coins_pack_1"},
// {"Type":"Currency","Count":3,"Name":"Keys"}. An empty Type means no price.
struct PriceJson {
    std::string Type;
    int32_t Count = 0;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(PriceJson, (), (Type, Count, Name))

} // namespace peaks
