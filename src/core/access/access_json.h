#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace peaks {

// An access condition as settings write it. Every member but Children is text, numbers too; an
// empty text stands for an absent one.
struct AccessJson {
    std::string Type;
    std::vector<AccessJson> Children;
    std::string Min;
    std::string Max;
    std::string Id;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(AccessJson, (), (Type, Children, Min, Max, Id, Value))

} // namespace peaks
