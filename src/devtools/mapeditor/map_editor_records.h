/*
 * Defines the plain records and enums passed between the designers' tools and the map views, most
 * of them with Boost.Describe so that generic code can walk their members by name. Each element
 * record is paired with a wrapper holding a list of them.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

#include "tween/animation/anims_logic.h"

namespace peaks {

// The plain records that the designers' tools exchange with the map scenes; their files name
// the fields as these do.

struct MapEditorData {
    std::string Id;
    std::string Type;
    double X = 0, Y = 0, Width = 0, Height = 0, OffsetX = 0, OffsetY = 0;
    std::string AnimClipName;
    std::string Parent;
    bool Flip = false;
};
// Reflection sees only the members listed here, under their exact identifiers. A new field must be
// added to the list as well, and renaming one changes the name that reflection reports.
BOOST_DESCRIBE_STRUCT(MapEditorData, (), (Id, Type, X, Y, Width, Height, OffsetX, OffsetY, AnimClipName, Parent, Flip))

struct MapEditorDictData {
    std::vector<MapEditorData> List;
};
BOOST_DESCRIBE_STRUCT(MapEditorDictData, (), (List))

struct AnimEditorData {
    // This record and its wrapper have no description here, unlike the others, so code that relies
    // on described members cannot walk them.
    AnimsLogicJson AnimsLogic;
    std::string BundleId;
    std::vector<std::string> Ids;
};

struct AnimEditorDictData {
    std::vector<AnimEditorData> Anims;
};

struct LevelEditorData {
    std::string Id;
    std::string Type;
    double X = 0, Y = 0;
};
BOOST_DESCRIBE_STRUCT(LevelEditorData, (), (Id, Type, X, Y))

struct LevelEditorDictData {
    std::vector<LevelEditorData> List;
};
BOOST_DESCRIBE_STRUCT(LevelEditorDictData, (), (List))

struct FirstPartLevelsData {
    int Number = 0, LevelId = 0, FirstBackgrondId = 0, FirstAnimId = 0, FirstLevelId = 0;
};
BOOST_DESCRIBE_STRUCT(FirstPartLevelsData, (), (Number, LevelId, FirstBackgrondId, FirstAnimId, FirstLevelId))

struct FirstPartLevelsDictData {
    std::vector<FirstPartLevelsData> List;
};
BOOST_DESCRIBE_STRUCT(FirstPartLevelsDictData, (), (List))

struct TablesData {
    std::string Id, Type;
    // Whole pixels with Y growing downwards; TableViewEditor divides by 100 and negates Y, so a Y
    // of 250 becomes -2.5.
    int X = 0, Y = 0, Width = 0, Height = 0;
    std::string Parent, Text, Resource, Ground, MapType;
};
BOOST_DESCRIBE_STRUCT(TablesData, (), (Id, Type, X, Y, Width, Height, Parent, Text, Resource, Ground, MapType))

struct TablesDictData {
    std::vector<TablesData> List;
};
BOOST_DESCRIBE_STRUCT(TablesDictData, (), (List))

enum class LevelMarkerIconTypeEditor { Hand = 0, Arrow = 1, Star = 2, Other = 3 };
BOOST_DESCRIBE_ENUM(LevelMarkerIconTypeEditor, Hand, Arrow, Star, Other)
enum class LevelMarkerTypeEditor {
    LevelMarker = 0,
    LevelMarkerBonus = 1,
    LevelMarkerChest = 2,
    LevelMarkerSpecial = 3
};
BOOST_DESCRIBE_ENUM(LevelMarkerTypeEditor, LevelMarker, LevelMarkerBonus, LevelMarkerChest, LevelMarkerSpecial)
enum class LocNewLevelsTableGroundType { None = 0, Grass = 1, Snow = 2, Water = 3 };
// NewLevelTableViewEditor::SetData parses a record's Ground text into this enum, so renaming a
// value changes which text matches.
BOOST_DESCRIBE_ENUM(LocNewLevelsTableGroundType, None, Grass, Snow, Water)

} // namespace peaks
