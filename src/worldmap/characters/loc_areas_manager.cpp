/*
 * Loads the map's named polygons and answers two questions about them: whether a point lies
 * inside, and where a random point inside might be. The manager fills a map keyed by area id, and
 * its queries hand the geometry to LocArea. The random search goes from cheap to thorough, with
 * InsideArea judging each candidate until a plain corner is the last resort.
 */
#include "worldmap/characters/loc_areas_manager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "engine/base/json_reader.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/world_settings.h"

namespace peaks {

// Boost.Describe sees just the members listed here, so a new field has to be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(LocAreaJson, (), (Id, Points))
BOOST_DESCRIBE_STRUCT(LocAreasDictJson, (), (List))

namespace {

// A multiple of 0.01 in [0, 1].
float R01() {
    return static_cast<float>(engine::Services::Random().Range(0, 101)) / 100.0f;
}

// The result is used as an index, so count must be above 0.
size_t Draw(size_t count) {
    return static_cast<size_t>(engine::Services::Random().Range(0, static_cast<int32_t>(count)));
}

// A cheap distance that never needs a square root.
float ApproximateDistance(glm::vec2 a, glm::vec2 b) {
    const float dx = std::abs(a.x - b.x);
    const float dy = std::abs(a.y - b.y);
    return 0.961f * std::max(dx, dy) + 0.398f * std::min(dx, dy);
}

} // namespace

void LocArea::Init(const LocAreaJson& json) {
    Id = json.Id;
    Points.clear();
    for (const MapPointJson& point : json.Points) Points.emplace_back(point.x, point.y);
}

bool LocArea::InsideArea(glm::vec2 p) const {
    const size_t n = Points.size();
    if (n < 3) return false;
    bool inside = false;
    // Starting from the last corner closes the polygon without repeating a point in the data.
    glm::vec2 a = Points[n - 1];
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 c = Points[i];
        if (a.y > c.y && c.y <= p.y && p.y <= a.y) {
            // Asks whether the point lies to the right of the edge, multiplied out so that nothing
            // is divided. For an edge from (4, 4) to (4, 0) and the point (5, 2), 4 * 1 > 0 * 2
            // flips the result. The rising branch has a negative factor, hence its reversed sign;
            // a level edge matches neither branch.
            if ((a.y - c.y) * (p.x - c.x) > (a.x - c.x) * (p.y - c.y)) inside = !inside;
        } else if (a.y < c.y && a.y <= p.y && p.y <= c.y) {
            if ((a.y - c.y) * (p.x - c.x) < (a.x - c.x) * (p.y - c.y)) inside = !inside;
        }
        a = c;
    }
    return inside;
}

bool LocArea::FindPointBetweenPoints(glm::vec2 from, glm::vec2 toward, glm::vec2& found) const {
    // Halving toward the marked end; each step halves the distance, so this ends.
    while (true) {
        const glm::vec2 middle = (from + toward) * 0.5f;
        if (InsideArea(middle)) {
            found = middle;
            return true;
        }
        // From 1 unit away along an axis, the seventh middle is 1/128 away, about 0.0075 by this
        // measure, and the search gives up there.
        if (!(ApproximateDistance(toward, middle) > MinDistance)) return false;
        from = middle;
    }
}

// Tries a point in the box spanned by the two corners, then one on the line between them, and at
// last searches from that line point toward both corners, in random order. The result is written
// to found just on success.
bool LocArea::TryPair(size_t first, size_t second, glm::vec2& found) const {
    const glm::vec2 f = Points[first];
    const glm::vec2 g = Points[second];
    const float u = R01();
    const float v = R01();
    const glm::vec2 in_box{f.x + (g.x - f.x) * u, f.y + (g.y - f.y) * v};
    if (InsideArea(in_box)) {
        found = in_box;
        return true;
    }
    const glm::vec2 q = f + (g - f) * u;
    if (InsideArea(q)) {
        found = q;
        return true;
    }
    if (R01() > 0.5f) return FindPointBetweenPoints(q, g, found) || FindPointBetweenPoints(q, f, found);
    return FindPointBetweenPoints(q, f, found) || FindPointBetweenPoints(q, g, found);
}

glm::vec2 LocArea::GetRandomPointInsideArea() const {
    const size_t n = Points.size();
    if (n < 2) return {0, 0};
    glm::vec2 low = Points[0];
    glm::vec2 high = Points[0];
    for (const glm::vec2& point : Points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Sampling the bounding box is enough for areas that fill much of it; thin or slanted ones may
    // miss every attempt and go on to the corner pairs.
    for (int attempt = 0; attempt < RectRandomAttempts; ++attempt) {
        const float u = R01();
        const float v = R01();
        const glm::vec2 point{low.x + (high.x - low.x) * u, low.y + (high.y - low.y) * v};
        if (InsideArea(point)) return point;
    }
    size_t f = Draw(n);
    for (size_t round = 0; round < n; ++round, f = (f + 1) % n) {
        // Holding f from the start keeps a corner from being paired with itself. Since g steps
        // round the ring, the inner loop meets each other corner once and then ends.
        std::set<size_t> tried{f};
        size_t g = Draw(n);
        const size_t gap = g > f ? g - f : f - g;
        if (g == f || (n > 2 && gap <= 1)) g = (g + 1) % n;
        while (tried.size() < n) {
            if (!tried.count(g)) {
                tried.insert(g);
                glm::vec2 found;
                if (TryPair(f, g, found)) return found;
            }
            g = (g + 1) % n;
        }
    }
    // Reached when no pair gave a point, as with two corners, where InsideArea is false
    // everywhere.
    return Points[Draw(n)];
}

void LocAreasManager::Init(const MapWorld& world) {
    // Cleared first, so a world without settings or an areas file ends up with no areas rather
    // than the previous map's.
    areas_.clear();
    const WorldSettings* settings = world.Settings();
    if (!settings || settings->FilesSettings.Areas.empty()) return;
    const std::optional<LocAreasDictJson> json =
        Res::TextFiles().ReadJson<LocAreasDictJson>(settings->FilesSettings.Areas);
    if (json) Init(*json);
}

void LocAreasManager::Init(const LocAreasDictJson& json) {
    areas_.clear();
    for (const LocAreaJson& record : json.List) {
        LocArea area;
        area.Init(record);
        // The message takes the id from the record because area may already have been moved from.
        if (!areas_.emplace(record.Id, std::move(area)).second)
            throw std::runtime_error("The map area " + record.Id + " is defined twice");
    }
}

// The pointer refers into the map and lasts until the next Init clears it; an unknown id gives
// null.
const LocArea* LocAreasManager::Find(const std::string& area_id) const {
    auto found = areas_.find(area_id);
    return found == areas_.end() ? nullptr : &found->second;
}

bool LocAreasManager::InsideAnyArea(const std::vector<std::string>& area_ids, glm::vec2 point) const {
    // Unknown ids are passed over, and an empty list contains no point.
    for (const std::string& id : area_ids)
        if (const LocArea* area = Find(id); area && area->InsideArea(point)) return true;
    return false;
}

bool LocAreasManager::InsideAnyArea(glm::vec2 point) const {
    for (const auto& [id, area] : areas_)
        if (area.InsideArea(point)) return true;
    return false;
}

} // namespace peaks
