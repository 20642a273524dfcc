// What panning over a story map costs a frame: the update and the draw list on the CPU, and the
// draw calls. Prints the figures as the drive tool's bench does; the draw calls are checked in
// every build, the time only means something in an optimised one (PEAKS_MAP_BENCH_STRICT=1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "engine/input/input.h"
#include "map_fixture.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"

namespace {

using peaks::LocationId;

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

using MapPanningCost = test::MapTest;

TEST_F(MapPanningCost, PanningTheWholeWidthStaysCheap) {
    for (LocationId id : {LocationId::Au18, LocationId::Au19}) {
        peaks::StoryLocation* map = Enter(id);
        ASSERT_TRUE(map);
        // As a player hears it: the ambient loops start and stop as their views pass the edges.
        peaks::Game::Sounds().SetEnabled(true);
        peaks::MapWorld& world = map->World();
        world.SetCameraPosition({world.FieldRect().Min.x, 0});
        Run(0.5f, true);
        std::vector<double> cpu;
        size_t draw_calls = 0;
        // A finger sweeping right to left and back, 8 pixels a frame, across the whole map.
        const glm::vec2 middle = Screen() * 0.5f;
        for (int sweep = 0; sweep < 2; ++sweep) {
            const float direction = sweep % 2 ? 1.0f : -1.0f;
            glm::vec2 at = middle - glm::vec2(direction * 400, 0);
            engine::Input::Push(engine::InputEvent::Move(at));
            engine::Input::Push(engine::InputEvent::Down(at));
            Frame(true);
            for (int i = 0; i < 100; ++i) {
                at.x += direction * 8;
                engine::Input::Push(engine::InputEvent::Move(at));
                Frame(true);
                cpu.push_back(app_.LastFrameCost().cpu_ms);
                draw_calls = std::max(draw_calls, app_.DrawCalls());
            }
            engine::Input::Push(engine::InputEvent::Up(at));
            for (int i = 0; i < 40; ++i) {
                Frame(true);
                cpu.push_back(app_.LastFrameCost().cpu_ms);
                draw_calls = std::max(draw_calls, app_.DrawCalls());
            }
        }
        const double p50 = Percentile(cpu, 0.5);
        const double p99 = Percentile(cpu, 0.99);
        std::printf("{\"map\":\"%s\",\"cpu_ms_p50\":%.3f,\"cpu_ms_p99\":%.3f,\"draw_calls\":%zu}\n",
                    map->Traits().Prefix, p50, p99, draw_calls);
        EXPECT_LE(draw_calls, 60u);
        if (std::getenv("PEAKS_MAP_BENCH_STRICT")) {
            EXPECT_LE(p99, 2.0);
        }
    }
}

} // namespace
