#pragma once

#include <memory>
#include <string>
#include <vector>

namespace peaks {

// The records of a world settings file, as they stand in the JSON. Absent keys leave numbers at 0,
// booleans false and strings and lists empty.
struct WorldFilesSettingsJson {
    std::vector<std::string> Acts;
    std::string Anims;
    std::string Views;
    std::string ViewsModify;
    std::string Speeches;
    std::string Characters;
    std::string Areas;
};

struct WorldZoomSettingsJson {
    float DefaultCameraSize = 0;
    float MaxZoomCamera = 0;
    float MinZoomCamera = 0;
    float MouseSpeed = 0;
    float TouchSpeed = 0;
    float TouchSensitive = 0;
    bool IsFree = false;
    bool IsActive = false;
};

struct WorldFieldSizeSettingsJson {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    float CameraZ = 0;
};

// Read and kept with the file, but nothing on the map uses it.
struct WorldCameraSettingsJson {
    float Size = 0;
    float Width = 0;
    float Height = 0;
};

struct WorldSettingsJson {
    WorldFilesSettingsJson Files;
    WorldZoomSettingsJson Zoom;
    WorldFieldSizeSettingsJson FieldSize;
    WorldCameraSettingsJson Camera;
    std::string PreloadGroup;
};

// The ids of a world's other data files. An empty id means the world has none of that kind.
class WorldFilesSettings {
public:
    void Init(const WorldFilesSettingsJson& json);
    // Every id: the act files, then anims, areas, views, modifies, speeches and characters,
    // empty ones included.
    std::vector<std::string> GetFiles() const;

    std::vector<std::string> Acts;
    std::string Anims;
    std::string Areas;
    std::string Views;
    std::string ViewsModify;
    std::string Speeches;
    std::string Characters;
};

// The file gives zoom factors; these hold the camera sizes they make (a factor of 2 halves the
// default size). MaxZoomCamera is therefore the smallest size, the most zoomed in.
class WorldZoomSettings {
public:
    void Init(const WorldZoomSettingsJson& json);

    float DefaultCameraSize = 0;
    float MaxZoomCamera = 0;
    float MinZoomCamera = 0;
    float MouseSpeed = 0;
    float TouchSpeed = 0;
    float TouchSensitive = 0;
    bool IsFree = false;
    bool IsActive = false;
};

// The world's field in world units: left and top edge, size, and the depth of the map camera.
class WorldFieldSizeSettings {
public:
    void Init(const WorldFieldSizeSettingsJson& json);

    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    float CameraZ = 0;
};

// One map's world settings file ("au18_world_settings" and so on): which files make up the world,
// how far the camera zooms, and how big the field is. The map world parses it once and keeps it
// for the run; its parts read what they need from here.
class WorldSettings {
public:
    WorldSettings();
    ~WorldSettings();

    // Malformed text throws std::runtime_error naming what failed.
    static std::unique_ptr<WorldSettings> FromJson(const std::string& text);
    void Init(const std::string& text);

    WorldFilesSettings FilesSettings;
    WorldZoomSettings ZoomSettings;
    WorldFieldSizeSettings FieldSizeSettings;
    std::string PreloadGroup;
};

} // namespace peaks
