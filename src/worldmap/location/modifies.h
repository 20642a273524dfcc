#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "worldmap/location/map_point_json.h"

namespace peaks {

class ActQueue;
class MapWorld;
struct ActJson;

enum class ModifyType : int32_t { Appear = 0, Disappear = 1 };

// One entry of a world's modifies file, as it stands in the JSON.
struct ModifyJson {
    std::string Type;
    std::string View;
    MapPointJson CameraOffset;
    float CameraZoom = 0;
    float AnimSpeed = 1;
    std::vector<std::string> From;
    std::vector<std::string> By;
    std::vector<std::string> To;
};

struct ModifyDictJson {
    std::vector<ModifyJson> List;
};

// How one view comes or goes when story progress redraws the map: the camera flies there, and
// the old state either cross-fades into the new one or hands over to a transition animation.
class Modify {
public:
    // Throws std::invalid_argument for a type that is no ModifyType name.
    void Init(const ModifyJson& json);
    bool CanBeStarted(const std::vector<std::string>& previous, const std::vector<std::string>& next) const;
    void PrepareRendering(MapWorld& world) const;
    void MultiplyAnimSpeed(float k) { AnimSpeed *= k; }

    ModifyType Type = ModifyType::Appear;
    std::string View;
    glm::vec2 CameraOffset{0};
    float CameraZoom = 0;
    std::vector<std::string> From;
    std::vector<std::string> By;
    std::vector<std::string> To;
    float AnimSpeed = 1;
};

// Turns a modify entry into the act script that plays it.
class ActModifyDataConverter {
public:
    static ActJson Convert(const Modify& modify, const MapWorld& world);
};

// A world's view modifies: every entry of its file, the ones a redraw selects, and the one act
// queue that plays them one after the other.
class Modifies {
public:
    using Action = engine::Callback<void()>;

    Modifies();
    ~Modifies();

    void Init(const MapWorld& world);
    void Prepare(const std::vector<std::string>& previous, const std::vector<std::string>& next);
    bool CanBeStarted() const { return !Queue.empty(); }
    void Start(MapWorld& world, Action on_complete);
    // Stops the queue without its completion and forgets the selection.
    void Stop();
    bool Playing() const;

    std::vector<Modify> Children;
    std::vector<Modify> Queue;
    // Made once and refilled for every redraw.
    std::shared_ptr<ActQueue> Act;
};

} // namespace peaks
