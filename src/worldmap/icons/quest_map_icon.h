#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/ordered_map.h"
#include "worldmap/icons/map_icon.h"

namespace peaks {

class KivButton;
class MapIconsViewDataCollection;
class QuestSettings;
class ThemedLocation;

// The map icon of a quest that is on offer: the quest's own picture at its place on the map,
// looking disabled while the player cannot pay for it and with a gems marker while they can. A
// tap flies the camera to it, at the quest's zoom, and opens the popup that sells the quest.
class QuestMapIcon : public MapIcon {
public:
    static constexpr const char* QuestIconPrefab = "QuestIconPrefab";
    static constexpr int PoolInitialCapacity = 16;
    static constexpr float CameraFlightDuration = 0.2f;
    static constexpr const char* MouseLockerName = "QuestMapIcon";

    QuestMapIcon(const peaks::QuestSettings& quest, ThemedLocation& location, engine::Node* parent,
                 glm::vec2 icon_position);
    ~QuestMapIcon() override;

    void Kill() override;
    std::vector<std::string> GetIdsToLoad() const override;
    bool CanVisible() const override;
    void Appear() override;
    void UpdateState() override;
    void SetListeners(bool value) override;

    bool ResPreloaded() const;
    void OnQuestClick();
    void OpenPopup();
    glm::vec3 GetIconPosition() const;

    const peaks::QuestSettings& QuestSettings() const { return quest_; }
    ThemedLocation& Location() const { return location_; }
    KivButton* Button() const { return button_.Peek(); }
    engine::Node* IconGems() const { return icon_gems_.Peek(); }
    const MouseLocker& Mouse() const { return mouse_; }
    // The deactivated icon objects kept for the next quests, shared by every map.
    static size_t PooledCount();

protected:
    void BuildGameObject() override;
    engine::Node* GetNewGameObject() override;
    float CameraZ() const override;

private:
    void OnGemsChange() { UpdateState(); }

    const peaks::QuestSettings& quest_;
    ThemedLocation& location_;
    engine::Ref<KivButton> button_;
    engine::Ref<engine::Node> icon_gems_;
    MouseLocker mouse_{MouseLockerName};
};

// One icon per quest of the map that is started and not completed. The map icons manager asks it
// to follow the quests whenever they, the popups or the downloaded content change.
class QuestIconsCollection {
public:
    QuestIconsCollection();
    ~QuestIconsCollection();
    void CreateOrFreeIcons(ThemedLocation& location, engine::Node* canvas,
                           const MapIconsViewDataCollection& view_data_collection);
    std::vector<MapIcon*> GetAll() const;
    QuestMapIcon* Find(int32_t quest_id) const;

private:
    engine::OrderedMap<int32_t, std::unique_ptr<QuestMapIcon>> current_icons_dict_;
};

} // namespace peaks
