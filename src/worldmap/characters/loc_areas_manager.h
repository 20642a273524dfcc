#pragma once

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

#include "worldmap/location/map_point_json.h"

namespace peaks {

class MapWorld;

struct LocAreaJson {
    std::string Id;
    std::vector<MapPointJson> Points;
};

struct LocAreasDictJson {
    std::vector<LocAreaJson> List;
};

// A named polygon of the map, in map units: characters are sent to a random point inside one,
// and conditions ask whether a character stands inside one.
class LocArea {
public:
    static constexpr int RectRandomAttempts = 10;
    static constexpr float MinDistance = 0.01f;

    void Init(const LocAreaJson& json);
    // Even-odd crossing test with both ends of every edge included; fewer than 3 corners contain
    // nothing.
    bool InsideArea(glm::vec2 point) const;
    // Draws from the game's random source.
    glm::vec2 GetRandomPointInsideArea() const;

    std::string Id;
    std::vector<glm::vec2> Points;

private:
    bool TryPair(size_t first, size_t second, glm::vec2& found) const;
    bool FindPointBetweenPoints(glm::vec2 from, glm::vec2 toward, glm::vec2& found) const;
};

// The areas of one map, read once from the world's areas file.
class LocAreasManager {
public:
    // A repeated id throws std::runtime_error: the file is broken.
    void Init(const MapWorld& world);
    void Init(const LocAreasDictJson& json);
    const LocArea* Find(const std::string& area_id) const;
    bool InsideAnyArea(const std::vector<std::string>& area_ids, glm::vec2 point) const;
    // Whether the point lies in some area of the map.
    bool InsideAnyArea(glm::vec2 point) const;
    size_t Count() const { return areas_.size(); }
    const std::map<std::string, LocArea>& All() const { return areas_; }

private:
    std::map<std::string, LocArea> areas_;
};

} // namespace peaks
