/*
 * Turns the text of a world settings file into the objects the map reads its settings from. The
 * JSON reader fills plain records first, through the member lists given to Boost.Describe, and
 * each section's Init then copies its own record. The zoom section is the one that converts on the
 * way, from factors to camera sizes.
 */
#include "worldmap/location/world_settings.h"

#include <stdexcept>

#include "engine/base/json_reader.h"

namespace peaks {

// A field added to a record has to be listed here too, since Boost.Describe reports only the
// listed members.
BOOST_DESCRIBE_STRUCT(WorldFilesSettingsJson, (), (Acts, Anims, Views, ViewsModify, Speeches, Characters, Areas))
BOOST_DESCRIBE_STRUCT(WorldZoomSettingsJson, (),
                      (DefaultCameraSize, MaxZoomCamera, MinZoomCamera, MouseSpeed, TouchSpeed, TouchSensitive, IsFree,
                       IsActive))
BOOST_DESCRIBE_STRUCT(WorldFieldSizeSettingsJson, (), (X, Y, Width, Height, CameraZ))
BOOST_DESCRIBE_STRUCT(WorldCameraSettingsJson, (), (Size, Width, Height))
BOOST_DESCRIBE_STRUCT(WorldSettingsJson, (), (Files, Zoom, FieldSize, Camera, PreloadGroup))

void WorldFilesSettings::Init(const WorldFilesSettingsJson& json) {
    Acts = json.Acts;
    Anims = json.Anims;
    Areas = json.Areas;
    Views = json.Views;
    ViewsModify = json.ViewsModify;
    Speeches = json.Speeches;
    Characters = json.Characters;
}

std::vector<std::string> WorldFilesSettings::GetFiles() const {
    std::vector<std::string> files = Acts;
    // Ids go in without a test for empty, so a world with two act files yields eight entries.
    for (const std::string* id : {&Anims, &Areas, &Views, &ViewsModify, &Speeches, &Characters}) files.push_back(*id);
    return files;
}

void WorldZoomSettings::Init(const WorldZoomSettingsJson& json) {
    // Set first, because both divisions below read it.
    DefaultCameraSize = json.DefaultCameraSize;
    // The file speaks of zoom factors; the map works with the camera sizes they give. Both
    // factors have to be above 0.
    MaxZoomCamera = DefaultCameraSize / json.MaxZoomCamera;
    // With a default size of 10, a factor of 0.5 gives 20, so the minimum zoom is the larger
    // camera size.
    MinZoomCamera = DefaultCameraSize / json.MinZoomCamera;
    MouseSpeed = json.MouseSpeed;
    TouchSpeed = json.TouchSpeed;
    TouchSensitive = json.TouchSensitive;
    IsFree = json.IsFree;
    IsActive = json.IsActive;
}

void WorldFieldSizeSettings::Init(const WorldFieldSizeSettingsJson& json) {
    X = json.X;
    Y = json.Y;
    Width = json.Width;
    Height = json.Height;
    CameraZ = json.CameraZ;
}

WorldSettings::WorldSettings() = default;
WorldSettings::~WorldSettings() = default;

std::unique_ptr<WorldSettings> WorldSettings::FromJson(const std::string& text) {
    auto settings = std::make_unique<WorldSettings>();
    settings->Init(text);
    return settings;
}

void WorldSettings::Init(const std::string& text) {
    engine::json::Reader reader("world settings");
    WorldSettingsJson json;
    // Nothing has been assigned yet at this point, so a throw leaves the earlier settings as they
    // were.
    if (!engine::json::ReadText(text, json, reader)) throw std::runtime_error(reader.ErrorText());
    FilesSettings.Init(json.Files);
    ZoomSettings.Init(json.Zoom);
    FieldSizeSettings.Init(json.FieldSize);
    PreloadGroup = json.PreloadGroup;
}

} // namespace peaks
