#pragma once

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "locations/location.h"

namespace engine {
class Node;
}

namespace peaks {

// UNBUILT: the locations and the switches between them, until they land: switching is
// immediate and only records where the game is.
class LocationsManager : public engine::Object {
public:
    void Init(engine::Node* transform) { transform_ = transform; }
    engine::Node* Transform() const { return transform_; }
    Location* FindOrCreate(LocationId id);
    bool Created(LocationId id) const;
    void Goto(LocationId id);
    void Goto(Location* location);
    void StartFromCreatedLoadScreen(Location* location);
    void UpdateMap(LocationId id);
    Location* Current() const { return current_; }
    LocationId GetCurrentLocationId() const { return current_ ? current_->Id() : LocationId::None; }
    LocationId MapId() const { return map_; }

private:
    engine::Node* transform_ = nullptr;
    std::vector<std::unique_ptr<Location>> locations_;
    Location* current_ = nullptr;
    LocationId map_ = LocationId::None;
};

} // namespace peaks
