#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace peaks {

// One manifest entry as written. A manifest is one such object; absent keys read as empty.
struct ResPivotJson {
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(ResPivotJson, (), (x, y))

struct ResAssetJson {
    std::string Id;
    std::vector<ResAssetJson> Children;
    std::vector<std::string> Tags;
    std::string Path;
    std::string Version;
    std::string Group;
    std::vector<std::string> Dependencies;
    std::string Size;
    ResPivotJson Pivot;
};
BOOST_DESCRIBE_STRUCT(ResAssetJson, (), (Id, Children, Tags, Path, Version, Group, Dependencies, Size, Pivot))

} // namespace peaks
