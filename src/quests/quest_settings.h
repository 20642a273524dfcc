#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "locations/location_id.h"

namespace peaks {

class Access;
class Act;
class Price;
class Reward;

// A price that applies while its condition holds.
struct QuestPriceSettings {
    std::unique_ptr<peaks::Price> Price;
    std::unique_ptr<peaks::Access> Access;
};

// One quest of a story map as its settings file describes it: what it costs and grants, when it
// is offered, where the camera and its icon go, and the scenes played when it is bought. The
// acts are built once and reused by every run of the quest's scene.
class QuestSettings {
public:
    QuestSettings();
    ~QuestSettings();
    QuestSettings(const QuestSettings&) = delete;
    QuestSettings& operator=(const QuestSettings&) = delete;

    int32_t Id = 0;
    std::string Name;
    std::string Icon;
    std::string IconAdd;
    glm::vec2 CameraPosition{0};
    glm::vec2 IconPosition{0};
    std::string ResPreloadGroup;
    float CameraZoom = 0;
    std::unique_ptr<peaks::Reward> Reward;
    // Null: offered as soon as there is room.
    std::unique_ptr<peaks::Access> Access;
    std::shared_ptr<Act> ActBeforeInteractiveItem;
    std::shared_ptr<Act> ActBeforeReward;
    std::shared_ptr<Act> ActAfterReward;
    std::optional<std::string> InteractiveItemId;
    std::vector<QuestPriceSettings> PriceList;
    peaks::Price* SelectedPrice = nullptr;

    // The plain price, or the first of the price list whose condition holds; once one is chosen
    // it stays for the run. Null while none applies: such a quest cannot be paid for now.
    peaks::Price* GetPrice();
    const peaks::Price* GetPrice() const { return const_cast<QuestSettings*>(this)->GetPrice(); }
    // "Quest 1801 (Pier)", for messages.
    std::string ToString() const;
    // The file's plain price, used when there is no price list.
    void SetPlainPrice(std::unique_ptr<peaks::Price> price);

private:
    // The plain "Price" of the file, owned here; SelectedPrice points into it or the list.
    std::unique_ptr<peaks::Price> price_;
};

struct QuestBackupSettings {
    int32_t QuestId = 0;
    std::vector<int32_t> Parents;
};

struct QuestsBackupSettings {
    int32_t Version = 0;
    engine::OrderedMap<int32_t, QuestBackupSettings> Quests;
};

struct QuestsIdsMigrationSettings {
    int32_t FromId = 0;
    int32_t ToId = 0;
};

struct QuestsMigrationSettings {
    QuestsMigrationSettings();
    ~QuestsMigrationSettings();
    QuestsMigrationSettings(QuestsMigrationSettings&&) noexcept;
    QuestsMigrationSettings& operator=(QuestsMigrationSettings&&) noexcept;

    int32_t FromVersion = 0;
    int32_t ToVersion = 0;
    std::vector<QuestsIdsMigrationSettings> QuestIds;
    std::unique_ptr<peaks::Access> Access;
    bool IsEnabled() const;
};

// One story map's quests in offering order, and how many of them may ever be started.
struct QuestsLocationSettings {
    peaks::LocationId LocationId = peaks::LocationId::None;
    std::vector<QuestSettings*> Quests;
    int32_t Version = 0;
    int32_t FirstQuestId = 0;
    int32_t NumEnabled = 0;
    glm::vec3 DefaultCameraPosition{0};
    std::vector<QuestsMigrationSettings> Migrations;
    std::vector<QuestsBackupSettings> Backups;

    bool HasQuest(int32_t id) const;
};

// The quests of every story map read so far. Each map hands over its file the first time it
// loads in a run; ids are unique over all maps, and nothing is ever unloaded.
class QuestsManagerSettings {
public:
    QuestsManagerSettings();
    ~QuestsManagerSettings();

    // Adds the file's map, replacing an earlier reading of the same map. A repeated quest id, an
    // unknown map name or an act of an unknown kind raises.
    void Read(std::string_view text);

    // Null for an unknown id.
    QuestSettings* Find(int32_t id) const;
    const QuestsLocationSettings* FindLocation(LocationId id) const;
    // The first map, in reading order, that lists the quest.
    const QuestsLocationSettings* FindLocationByQuest(int32_t id) const;
    // The map's quests in file order; empty for a map without settings.
    const std::vector<QuestSettings*>& GetLocQuests(LocationId id) const;
    // Every quest of every map in reading order.
    std::vector<QuestSettings*> GetAllQuests() const;

    // The first quest of the file read last.
    int32_t FirstQuestId = 0;
    engine::OrderedMap<int32_t, std::unique_ptr<QuestSettings>> Items;
    engine::OrderedMap<peaks::LocationId, std::unique_ptr<QuestsLocationSettings>> LocSettingsDict;
};

} // namespace peaks
