/*
 * Checks how the world settings are read from JSON: the zoom factors become camera sizes, the file
 * names come out as one list in a fixed order, and text that cannot be read throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "worldmap/location/world_settings.h"

namespace {

using peaks::WorldSettings;

TEST(WorldSettingsTest, TurnsZoomFactorsIntoCameraSizesAndListsTheFiles) {
    auto settings = WorldSettings::FromJson(R"({
        "Files": {"Acts": ["a1", "a2"], "Anims": "an", "Views": "v", "ViewsModify": "vm", "Speeches": "s",
                  "Characters": "c", "Areas": "ar"},
        "Zoom": {"DefaultCameraSize": 10, "MaxZoomCamera": 2, "MinZoomCamera": 0.5, "TouchSpeed": 0.3,
                 "TouchSensitive": 0.01, "IsActive": true},
        "FieldSize": {"X": -20, "Y": 8, "Width": 60, "Height": 16, "CameraZ": -10},
        "Camera": {"Size": 99, "Width": 99, "Height": 99},
        "PreloadGroup": "group"})");
    // The default size 10 is divided by the factor: 10 / 2 = 5 and 10 / 0.5 = 20, so the greatest
    // zoom has the smaller size. The 99 in the "Camera" block plays no part in this.
    EXPECT_FLOAT_EQ(settings->ZoomSettings.MaxZoomCamera, 5) << "a factor of 2 halves the default size";
    EXPECT_FLOAT_EQ(settings->ZoomSettings.MinZoomCamera, 20);
    EXPECT_FLOAT_EQ(settings->ZoomSettings.TouchSpeed, 0.3f);
    EXPECT_TRUE(settings->ZoomSettings.IsActive);
    EXPECT_FLOAT_EQ(settings->FieldSizeSettings.X, -20);
    EXPECT_FLOAT_EQ(settings->FieldSizeSettings.CameraZ, -10);
    EXPECT_EQ(settings->PreloadGroup, "group");
    // The order is the getter's own, not that of the JSON: "ar" is written last in the text but
    // comes right after "an".
    EXPECT_EQ(settings->FilesSettings.GetFiles(),
              (std::vector<std::string>{"a1", "a2", "an", "ar", "v", "vm", "s", "c"}));
}

TEST(WorldSettingsTest, AFileWithoutFilesNamesNoneAndBrokenTextIsRefused) {
    auto settings =
        WorldSettings::FromJson(R"({"Zoom": {"DefaultCameraSize": 5.4, "MaxZoomCamera": 1, "MinZoomCamera": 1}})");
    EXPECT_TRUE(settings->FilesSettings.Acts.empty());
    // The six single names are still listed, as empty strings, while the empty list of acts adds
    // none. A caller therefore has to expect empty names.
    EXPECT_EQ(settings->FilesSettings.GetFiles(), (std::vector<std::string>(6)));
    EXPECT_THROW(WorldSettings::FromJson("{\"Zoom\": "), std::runtime_error);
    // This text is well-formed JSON, so here it is the wrong type of a value that must throw,
    // where the case above is cut short.
    EXPECT_THROW(WorldSettings::FromJson(R"({"Zoom": {"DefaultCameraSize": "big"}})"), std::runtime_error);
}

} // namespace
