#include <gtest/gtest.h>

#include "worldmap/camera/mobile_zoom.h"

namespace {

using peaks::MobileZoom;

// Each reading after the first gives 100 over the change of distance: spreading fingers a little
// is a large positive step, pinching them a negative one.
TEST(MobileZoomTest, StepIsHundredOverTheChangeOfDistance) {
    MobileZoom zoom;
    struct Reading {
        glm::vec2 second;
        float step;
    } readings[] = {
        {{10, 0}, 0.0f},   // first reading: nothing to compare with
        {{30, 0}, 5.0f},   // 100 / (30 - 10)
        {{30, 0}, 0.0f},   // fingers kept their distance
        {{0, 20}, -10.0f}, // 100 / (20 - 30): pinching zooms out
    };
    for (const auto& reading : readings) {
        EXPECT_FLOAT_EQ(zoom.GetScrollDelta({0, 0}, reading.second), reading.step);
    }
    EXPECT_FLOAT_EQ(zoom.PrevDistance, 20.0f);
    // After a lift the next pinch starts afresh.
    zoom.Clear();
    EXPECT_FLOAT_EQ(zoom.GetScrollDelta({0, 0}, {50, 0}), 0.0f);
    EXPECT_EQ(MobileZoom::GetMiddleValue({0, 0}, {50, 10}), glm::vec2(25, 5));
}

} // namespace
