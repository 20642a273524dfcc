#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Canvas;
class Node;
} // namespace engine

namespace peaks {

class MapIcon;
class QuestIconsCollection;
class QuestMapIcon;
class QuestSettings;
class StartAdventureIconsCollection;
class ThemedLocation;

// Where the quest icons stand: the places of the map's views of the quest-icon kind, by view id.
class MapIconsViewDataCollection {
public:
    void FillData(ThemedLocation& location);
    glm::vec2 TryGetOrDefault(const std::string& view_id, glm::vec2 fallback) const;
    engine::OrderedMap<std::string, glm::vec2> IconsPlacesData;
};

// The icons of one map location. It makes and frees icons whenever quests, popups or downloaded
// content change, keeps every icon the same size on screen while the camera zooms, and shows them
// only while nothing covers the map: no popup, no dialogue, no quest effect, and neither a script
// nor a quest buy effect holding them hidden. The canvas is made once and moves between maps.
class MapIconsManager : public engine::Object {
public:
    static constexpr float CameraToScale = 3.25f;
    static constexpr const char* CanvasPrefabName = "MapIconsCanvas";

    explicit MapIconsManager(ThemedLocation& owner);
    ~MapIconsManager() override;

    std::vector<std::string> GetIdsToLoad() const { return {CanvasPrefabName}; }
    void AddToScene(engine::Node* parent);
    void Start();
    void Stop();
    void UpdateIcons();
    bool CanShowIcons() const;
    std::vector<MapIcon*> GetAllIcons() const;
    // The icon of that very quest settings object, or none.
    QuestMapIcon* GetQuestIcon(const QuestSettings& quest) const;
    float GetIconsScale() const;
    void OnMapZoomed();
    void SetLockByAct(bool value) { IconsLocByAct = value; }
    void SetLockByBuyQuestEffect(bool value) { IconsLocByBuyQuestEffect = value; }

    ThemedLocation* Location() const { return location_; }
    engine::Node* IconsCanvas() const { return icons_canvas_.Peek(); }
    MapIconsViewDataCollection& ViewDataCollection() { return view_data_collection_; }
    StartAdventureIconsCollection& StartAdventureIcons() { return *start_adventure_icons_collection_; }
    QuestIconsCollection& QuestIcons() { return *quest_icons_collection_; }
    bool IsStarted() const { return is_started_; }
    bool IsListening() const { return is_listening_; }
    // The canvas shared by every map location; forgotten when its scene goes.
    static engine::Node* CurrentIconsCanvas();

    bool IconsLocByBuyQuestEffect = false;
    bool IconsLocByAct = false;

private:
    void SetListeners(bool value);

    ThemedLocation& owner_;
    ThemedLocation* location_ = nullptr;
    engine::Ref<engine::Node> icons_canvas_;
    MapIconsViewDataCollection view_data_collection_;
    std::unique_ptr<QuestIconsCollection> quest_icons_collection_;
    std::unique_ptr<StartAdventureIconsCollection> start_adventure_icons_collection_;
    bool is_started_ = false;
    bool is_listening_ = false;
};

} // namespace peaks
