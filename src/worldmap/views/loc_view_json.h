#pragma once

#include <string>
#include <vector>

#include "tween/animation/anims_logic.h"

namespace peaks {

struct LocVec2Json {
    float x = 0;
    float y = 0;
};

// One record of a map's views file. Absent keys read as zero, false or empty.
struct LocViewJson {
    std::string Id;
    std::string Type;
    float X = 0;
    float Y = 0;
    float Z = 0;
    std::string Parent;
    bool Flip = false;
    float Width = 0;
    float Height = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    float ClickX = 0;
    float ClickY = 0;
    float ClickWidth = 0;
    float ClickHeight = 0;
    float DelayMin = 0;
    float DelayMax = 0;
    bool Pers = false;
    std::string PrefabId;
    double BaseOffsetX = 0;
    double BaseOffsetY = 0;
    std::string AnimClipName;
    std::string Text;
    std::string Resource;
    bool Left = false;
    LocVec2Json LeftOffset;
};

struct LocViewJsonList {
    std::vector<LocViewJson> List;
};

// One record of the animations file: the clip tree that the listed views play.
struct LocViewAnimJson {
    std::string BundleId;
    std::vector<std::string> Ids;
    AnimsLogicJson AnimsLogic;
};

struct LocViewAnimJsonList {
    std::vector<LocViewAnimJson> Anims;
};

// Readers of the two files; false, with the reasons logged under the resource id, when broken.
bool ReadLocViewJsonList(const std::string& resource_id, const std::string& text, LocViewJsonList& out);
bool ReadLocViewAnimJsonList(const std::string& resource_id, const std::string& text, LocViewAnimJsonList& out);

} // namespace peaks
