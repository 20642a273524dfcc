#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class LevelsManager;
class LevelsRoadAdventure;
class MapLevelMarkerView;
class MapWorld;

// Binds the level markers of a map that shows a road of levels: numbers each marker from the
// digits of its view id ("level12" is level 12), shows which levels are passed, which is next and
// which are still ahead, puts the camera on the next one and offers a clicked level. The states are
// set when the map is added to the scene; a level is played elsewhere, so they need no updates
// while the map stays shown.
class MapLevels : public engine::Object {
public:
    static constexpr const char* MarkerIdFormat = "level{}";

    MapLevels();
    ~MapLevels() override;

    void Init(MapWorld& world);
    void InitMarkers(const std::vector<MapLevelMarkerView*>& markers);
    void StartListenUser();
    void StopListenUser();
    void UpdateLevelMarkers();
    void SetMarkersNumbers();
    void SetMarkerNumber(MapLevelMarkerView& marker);
    void SetMarker(MapLevelMarkerView& marker) { SetState(marker); }

    virtual void SetCameraPositionToMarker(int level_number);
    virtual void OnMarkerClick(MapLevelMarkerView* marker);
    virtual void SetState(MapLevelMarkerView& marker);
    // A locked level does not react.
    void OnMarkerDisabledClick(MapLevelMarkerView*) {}

    MapWorld* World() const { return world_; }
    const engine::OrderedMap<std::string, MapLevelMarkerView*>& Markers() const { return markers_; }
    bool Listening() const { return listening_; }

protected:
    MapWorld* world_ = nullptr;
    engine::OrderedMap<std::string, MapLevelMarkerView*> markers_;
    bool listening_ = false;
};

// The levels road's own list: its levels belong to the road adventure, passed levels vanish from
// the road, and the camera is left where the road location puts it.
class LevelsRoadMapLevels : public MapLevels {
public:
    void SetCameraPositionToMarker(int) override {}
    void OnMarkerClick(MapLevelMarkerView* marker) override;
    void SetState(MapLevelMarkerView& marker) override;

    LevelsRoadAdventure* Adventure() const;
    peaks::LevelsManager* LevelsManager() const;
};

} // namespace peaks
