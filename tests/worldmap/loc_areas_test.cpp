/*
 * Checks area polygons: whether a point lies inside, where random points land, and how a manager
 * finds areas by id. Each area is built from literal corner lists and then only queried. The
 * random test replaces the random source shared through the services, so it hands the previous one
 * back at its end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "worldmap/characters/loc_areas_manager.h"

namespace {

using peaks::LocArea;

LocArea Area(std::vector<peaks::MapPointJson> points) {
    LocArea area;
    area.Init({"area", std::move(points)});
    return area;
}

TEST(LocAreaTest, TellsInsideFromOutsideWithEdgesAndCornersIncluded) {
    const LocArea triangle = Area({{0, 0}, {2, 0}, {0, 2}});
    const LocArea square = Area({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const LocArea line = Area({{0, 0}, {4, 4}});
    struct Case {
        const LocArea* area;
        glm::vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {&triangle, {0.5f, 0.5f}, true},
        {&triangle, {1.5f, 1.5f}, false},
        {&square, {2, 2}, true},
        {&square, {5, 2}, false},
        {&square, {2, 4.5f}, false},
        {&line, {2, 2}, false},
        // At the height of a corner both edges that meet there are tested: the point is still
        // counted once.
        {&triangle, {0.5f, 0.0f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.area->InsideArea(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(LocAreaTest, RandomPointsLieInsideOrFallBackOnACorner) {
    // A fixed seed makes the 200 draws below the same on each run.
    auto previous = engine::Services::SetRandom(std::make_unique<engine::SeededRandom>(7));
    // A thin L, whose bounding box is mostly outside: the corner pairs have to find the points.
    const LocArea ell = Area({{0, 0}, {10, 0}, {10, 0.3f}, {0.3f, 0.3f}, {0.3f, 10}, {0, 10}});
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 point = ell.GetRandomPointInsideArea();
        EXPECT_TRUE(ell.InsideArea(point)) << point.x << ", " << point.y;
    }
    // Two corners enclose nothing, so a draw must return exactly one of them.
    const LocArea two = Area({{1, 1}, {3, 5}});
    for (int i = 0; i < 20; ++i) {
        const glm::vec2 point = two.GetRandomPointInsideArea();
        EXPECT_TRUE(point == glm::vec2(1, 1) || point == glm::vec2(3, 5));
    }
    // A single corner is not enough even for the fallback: the answer is the origin, not (4, 4).
    EXPECT_EQ(Area({{4, 4}}).GetRandomPointInsideArea(), glm::vec2(0, 0));
    engine::Services::SetRandom(std::move(previous));
}

TEST(LocAreasManagerTest, FindsAreasByIdAndRefusesAnIdTwice) {
    peaks::LocAreasManager areas;
    areas.Init(
        peaks::LocAreasDictJson{{{"beach", {{0, 0}, {4, 0}, {4, 4}}}, {"hill", {{10, 10}, {12, 10}, {12, 12}}}}});
    EXPECT_TRUE(areas.Find("beach"));
    EXPECT_FALSE(areas.Find("cave"));
    // The unknown "cave" is passed over without ending the search. The point is in "hill", whose
    // slanted edge is y = x, since 10.5 is below 11.5.
    EXPECT_TRUE(areas.InsideAnyArea({"cave", "hill"}, {11.5f, 10.5f}));
    EXPECT_FALSE(areas.InsideAnyArea({"cave", "beach"}, {11.5f, 10.5f}));
    EXPECT_THROW(areas.Init(peaks::LocAreasDictJson{{{"a", {}}, {"a", {}}}}), std::runtime_error);
}

} // namespace
