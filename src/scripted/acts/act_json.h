#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "economy/reward_json.h"

namespace peaks {

// A point or offset of an act record: {"x": 1, "y": 2, "z": 0}.
struct ActVectorJson {
    float x = 0;
    float y = 0;
    float z = 0;
    bool IsZero2() const { return x == 0 && y == 0; }
    bool IsZero3() const { return x == 0 && y == 0 && z == 0; }
};
BOOST_DESCRIBE_STRUCT(ActVectorJson, (), (x, y, z))

// One act as scripts, quests, chapters, character behaviours and view modifies write it. Which
// keys a kind reads, and how it reads Id and Value, is the kind's own business.
struct ActJson {
    std::string Type;
    AccessJson Access;
    std::vector<ActJson> Children;
    std::string Id;
    std::string Value;
    ActVectorJson Coords;
    float Duration = 0;
    float TimeScale = 1;
    std::string View;
    std::vector<std::string> Views;
    ActVectorJson Position;
    ActVectorJson Offset;
    ActVectorJson CameraOffset;
    float CameraZoom = 0;
    std::optional<RewardJson> Reward;
    int32_t Mass = 0;
    bool Fast = false;
};
BOOST_DESCRIBE_STRUCT(ActJson, (),
                      (Type, Access, Children, Id, Value, Coords, Duration, TimeScale, View, Views, Position, Offset,
                       CameraOffset, CameraZoom, Reward, Mass, Fast))

// One named script of an act file.
struct ActsDictionaryItemJson {
    std::string Name;
    float TimeScale = 1;
    ActJson Act;
};
BOOST_DESCRIBE_STRUCT(ActsDictionaryItemJson, (), (Name, TimeScale, Act))

// The root of an act file: its scripts and a time factor for all of them.
struct ActsDictionaryJson {
    float TimeScale = 1;
    std::vector<ActsDictionaryItemJson> List;
};
BOOST_DESCRIBE_STRUCT(ActsDictionaryJson, (), (TimeScale, List))

} // namespace peaks
