/*
 * Plain records for a map's characters file, nested from the list down to characters and their
 * views, animations, behaviours and spawn points. Each BOOST_DESCRIBE_STRUCT line names a record's
 * fields for code that walks them by name, and the defaults stand for values nobody sets.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "scripted/acts/act_json.h"
#include "worldmap/location/map_point_json.h"

namespace peaks {

// A map position with depth: {"x": 1, "y": 2, "z": 0}, world units.
struct MapPoint3Json {
    float x = 0;
    float y = 0;
    float z = 0;
};
// A new field must be added to this list as well: a field left out still compiles but is invisible
// to code that goes by the description. The line has to stay in the struct's own namespace.
BOOST_DESCRIBE_STRUCT(MapPoint3Json, (), (x, y, z))

// The records of a map's characters file: who lives on the map, as which views, where they
// appear and what they do while nobody scripts them.

struct LocCharacterViewJson {
    std::string Id;
    AccessJson Access;
    std::vector<std::string> ViewsToHide;
};
BOOST_DESCRIBE_STRUCT(LocCharacterViewJson, (), (Id, Access, ViewsToHide))

struct LocCharacterAnimJson {
    std::string AnimState;
    // The default is the neutral factor 1, unlike the zero defaults of the other numbers.
    float Speed = 1;
};
BOOST_DESCRIBE_STRUCT(LocCharacterAnimJson, (), (AnimState, Speed))

struct LocCharacterBehaviourChildrenJson {
    std::string Name;
    AccessJson Access;
    ActJson Act;
};
BOOST_DESCRIBE_STRUCT(LocCharacterBehaviourChildrenJson, (), (Name, Access, Act))

struct LocCharacterBehaviourJson {
    std::string Behaviour;
    float MinDistancePerSecond = 0;
    float MaxDistancePerSecond = 0;
    float MinDelay = 0;
    float MaxDelay = 0;
    float Scale = 0;
    MapPointJson Offset;
    std::vector<LocCharacterBehaviourChildrenJson> Children;
};
BOOST_DESCRIBE_STRUCT(LocCharacterBehaviourJson, (),
                      (Behaviour, MinDistancePerSecond, MaxDistancePerSecond, MinDelay, MaxDelay, Scale, Offset,
                       Children))

struct LocCharacterSpawnPointJson {
    MapPoint3Json Position;
    float Angle = 0;
    std::string Wander;
};
BOOST_DESCRIBE_STRUCT(LocCharacterSpawnPointJson, (), (Position, Angle, Wander))

struct LocCharacterSpawnJson {
    AccessJson Access;
    std::vector<LocCharacterSpawnPointJson> Points;
};
BOOST_DESCRIBE_STRUCT(LocCharacterSpawnJson, (), (Access, Points))

struct LocCharacterJson {
    std::string Id;
    // "Character3D" makes a character with a model; any other text, even an empty one, makes a
    // simple one.
    std::string Type;
    AccessJson Access;
    std::vector<LocCharacterViewJson> Views;
    // Time between two attempts of a simple character to change its view; zero or less means it
    // never tries.
    float TryToChangeInterval = 0;
    // Off-screen time that must be exceeded before a change, counted in whole intervals.
    float HiddenDurationToChange = 0;
    std::vector<LocCharacterAnimJson> Animations;
    std::vector<LocCharacterBehaviourJson> Behaviours;
    std::vector<LocCharacterSpawnJson> Spawn;
};
BOOST_DESCRIBE_STRUCT(LocCharacterJson, (),
                      (Id, Type, Access, Views, TryToChangeInterval, HiddenDurationToChange, Animations, Behaviours,
                       Spawn))

struct LocCharactersDictJson {
    // The characters are created and later visited in this order.
    std::vector<LocCharacterJson> List;
};
BOOST_DESCRIBE_STRUCT(LocCharactersDictJson, (), (List))

} // namespace peaks
