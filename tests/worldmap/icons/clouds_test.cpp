/*
 * Checks the layout of the cloud grid laid over a map's field, and the fading of a cloud that has
 * no scene object.
 */
#include <gtest/gtest.h>

#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/icons/loc_clouds.h"
#include "worldmap/views/loc_views_render.h"
#include "worldmap/views/views_fixture.h"

namespace test {
namespace {

using CloudsTest = ViewsTest;

TEST_F(CloudsTest, GridCoversTheFieldFromItsBottomToTheFirstRowAboveItsTop) {
    peaks::LocViewsRenderWithCamera render;
    peaks::LocWorldCamera camera;
    const peaks::LocRect field(0, 0, 20, 9); // left 0, right 20, bottom -9, top 0
    render.Blocks.Init(field);
    peaks::LocClouds clouds;
    clouds.Init(field, render, camera);
    // Five rows at y -9, -6, -3, 0 and 3 by five columns starting near x -1, 4, 9, 14 and 19.
    ASSERT_EQ(clouds.Clouds().size(), 25u);
    for (size_t k = 0; k < 25; ++k) {
        const peaks::LocViewCloud& cloud = *clouds.Clouds()[k];
        // Clouds run along a row first, from the bottom up: k = 7 is row 1, column 2, so y is -6
        // and x about 9.
        const float row = -9 + 3.0f * static_cast<float>(k / 5);
        const float column = -1 + 5.0f * static_cast<float>(k % 5);
        EXPECT_FLOAT_EQ(cloud.Position().y, row);
        // The column may be off by up to 0.1 either way; the row is exact.
        EXPECT_NEAR(cloud.Position().x, column, 0.1f + 1e-5f);
        EXPECT_EQ(cloud.SortingOrder(), -static_cast<int>(k));
        EXPECT_FLOAT_EQ(cloud.FullArea.Width(), 6.64f);
    }
}

TEST_F(CloudsTest, ASecondFadeOfACloudWithoutObjectIsHarmless) {
    // The log-once memory is shared by the class, so it is cleared of what earlier clouds left.
    peaks::LocViewCloud::ResetLoggedOnce();
    peaks::LocViewCloud cloud;
    cloud.Init({0, 0}, peaks::LocRect(0, 0, 6.64f, 4.35f), 0);
    cloud.Disappear();
    cloud.Disappear();
    EXPECT_FALSE(cloud.IsDisappearing);
    EXPECT_FALSE(cloud.Visible);
}

} // namespace
} // namespace test
