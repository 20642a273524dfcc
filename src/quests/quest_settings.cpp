/*
 * Turns the JSON text of a location's quests into settings objects and answers lookups over them.
 * Read parses the text into the plain Json structs, MakeQuest builds a QuestSettings from each
 * entry, and the results go into two tables: Items owns the quests by id across all locations, and
 * LocSettingsDict owns the settings of each location. A location lists its quests as bare pointers
 * to the objects Items owns, so a quest has to stay in Items for as long as its location is used.
 */
#include "quests/quest_settings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/access/access.h"
#include "core/access/access_json.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "quests/settings_reading.h"
#include "scripted/acts/act.h"

namespace peaks {

namespace {

using quests_files::VectorJson;

// One priced offer with the condition under which it applies; GetPrice walks these in file order.
struct QuestPriceSettingsJson {
    PriceJson Price;
    AccessJson Access;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(QuestPriceSettingsJson, (), (Price, Access))

struct QuestSettingsJson {
    int32_t Id = 0;
    std::string Name;
    std::string Icon;
    std::string IconAdd;
    // Used only when PriceList is empty.
    PriceJson Price;
    // Optional, so a quest without a reward can be told apart from one with an empty reward.
    std::optional<RewardJson> Reward;
    AccessJson Access;
    VectorJson CameraPosition;
    float CameraZoom = 0;
    // The acts stay as raw JSON at this stage, and quests_files::MakeAct builds each of them in
    // MakeQuest.
    engine::json::value ActBeforeInteractiveItem;
    engine::json::value ActBeforeReward;
    engine::json::value ActAfterReward;
    VectorJson IconPosition;
    std::optional<std::string> InteractiveItemId;
    std::vector<QuestPriceSettingsJson> PriceList;
    std::string ResPreloadGroup;
};
BOOST_DESCRIBE_STRUCT(QuestSettingsJson, (),
                      (Id, Name, Icon, IconAdd, Price, Reward, Access, CameraPosition, CameraZoom,
                       ActBeforeInteractiveItem, ActBeforeReward, ActAfterReward, IconPosition, InteractiveItemId,
                       PriceList, ResPreloadGroup))

struct QuestBackupJson {
    int32_t QuestId = 0;
    std::vector<int32_t> Parents;
};
BOOST_DESCRIBE_STRUCT(QuestBackupJson, (), (QuestId, Parents))

struct QuestsBackupSettingsJson {
    int32_t Version = 0;
    std::vector<QuestBackupJson> Quests;
};
BOOST_DESCRIBE_STRUCT(QuestsBackupSettingsJson, (), (Version, Quests))

struct QuestsIdsMigrationJson {
    int32_t FromId = 0;
    int32_t ToId = 0;
};
BOOST_DESCRIBE_STRUCT(QuestsIdsMigrationJson, (), (FromId, ToId))

struct QuestsMigrationSettingsJson {
    int32_t FromVersion = 0;
    int32_t ToVersion = 0;
    // Becomes the condition that QuestsMigrationSettings::IsEnabled checks.
    AccessJson Access;
    std::vector<QuestsIdsMigrationJson> QuestIds;
};
BOOST_DESCRIBE_STRUCT(QuestsMigrationSettingsJson, (), (FromVersion, ToVersion, Access, QuestIds))

struct QuestsManagerSettingsJson {
    std::string LocName;
    int32_t Version = 0;
    int32_t NumEnabled = 0;
    VectorJson DefaultCameraPosition;
    std::vector<QuestSettingsJson> List;
    std::vector<QuestsBackupSettingsJson> Backups;
    std::vector<QuestsMigrationSettingsJson> Migrations;
};
BOOST_DESCRIBE_STRUCT(QuestsManagerSettingsJson, (),
                      (LocName, Version, NumEnabled, DefaultCameraPosition, List, Backups, Migrations))

std::unique_ptr<QuestSettings> MakeQuest(const QuestSettingsJson& json) {
    auto quest = std::make_unique<QuestSettings>();
    quest->Id = json.Id;
    quest->Name = json.Name;
    quest->Icon = json.Icon;
    quest->IconAdd = json.IconAdd;
    quest->CameraPosition = {json.CameraPosition.x, json.CameraPosition.y};
    quest->IconPosition = {json.IconPosition.x, json.IconPosition.y};
    quest->ResPreloadGroup = json.ResPreloadGroup;
    quest->CameraZoom = json.CameraZoom;
    if (json.Reward) quest->Reward = Reward::TryCreate(&*json.Reward);
    quest->Access = Access::TryCreate(&json.Access);
    // Passed along with each act to say which quest it belongs to, such as "quest 12" for Id 12.
    const std::string where = fmt::format("quest {}", json.Id);
    quest->ActBeforeInteractiveItem = quests_files::MakeAct(json.ActBeforeInteractiveItem, where);
    quest->ActBeforeReward = quests_files::MakeAct(json.ActBeforeReward, where);
    quest->ActAfterReward = quests_files::MakeAct(json.ActAfterReward, where);
    quest->InteractiveItemId = json.InteractiveItemId;
    // File order is kept, since GetPrice takes the first entry that applies.
    for (const QuestPriceSettingsJson& entry : json.PriceList) {
        QuestPriceSettings price;
        price.Price = Price::TryCreate(&entry.Price);
        price.Access = Access::TryCreate(&entry.Access);
        quest->PriceList.push_back(std::move(price));
    }
    // A filled list wins over the plain price: with both in the file, Price is ignored.
    if (quest->PriceList.empty()) quest->SetPlainPrice(Price::TryCreate(&json.Price));
    return quest;
}

const std::vector<QuestSettings*>& NoQuests() {
    // Static, so GetLocQuests can return a reference that outlives the call.
    static const std::vector<QuestSettings*> none;
    return none;
}

} // namespace

QuestSettings::QuestSettings() = default;
QuestSettings::~QuestSettings() = default;

void QuestSettings::SetPlainPrice(std::unique_ptr<peaks::Price> price) {
    // price_ owns the object and SelectedPrice only points at it. Both change together, or
    // SelectedPrice would still point at the price just freed.
    price_ = std::move(price);
    SelectedPrice = price_.get();
}

// The first entry with no Access or an enabled one wins and is remembered. With prices of 100
// (disabled), 80 and 50 (both enabled) the result is 80, and it stays 80 even if the first entry
// is enabled later. A null result is not remembered, so the next call searches again.
peaks::Price* QuestSettings::GetPrice() {
    if (SelectedPrice) return SelectedPrice;
    for (QuestPriceSettings& entry : PriceList) {
        if (entry.Access && !entry.Access->IsEnabled()) continue;
        SelectedPrice = entry.Price.get();
        return SelectedPrice;
    }
    return nullptr;
}

std::string QuestSettings::ToString() const {
    return fmt::format("Quest {} ({})", Id, Name);
}

QuestsMigrationSettings::QuestsMigrationSettings() = default;
QuestsMigrationSettings::~QuestsMigrationSettings() = default;
// The moves are noexcept, so a std::vector of migrations can move its elements when it grows.
QuestsMigrationSettings::QuestsMigrationSettings(QuestsMigrationSettings&&) noexcept = default;
QuestsMigrationSettings& QuestsMigrationSettings::operator=(QuestsMigrationSettings&&) noexcept = default;

bool QuestsMigrationSettings::IsEnabled() const {
    // A migration without a condition counts as enabled.
    return !Access || Access->IsEnabled();
}

bool QuestsLocationSettings::HasQuest(int32_t id) const {
    for (const QuestSettings* quest : Quests)
        if (quest->Id == id) return true;
    return false;
}

QuestsManagerSettings::QuestsManagerSettings() = default;
QuestsManagerSettings::~QuestsManagerSettings() = default;

void QuestsManagerSettings::Read(std::string_view text) {
    const auto json = quests_files::ReadFile<QuestsManagerSettingsJson>(text, "quests settings");
    // Each file with quests overwrites this value, so it follows the last one read. The location
    // keeps its own first id, or 0 for an empty list.
    if (!json.List.empty()) FirstQuestId = json.List.front().Id;
    auto location = std::make_unique<QuestsLocationSettings>();
    location->Version = json.Version;
    location->NumEnabled = json.NumEnabled;
    location->FirstQuestId = json.List.empty() ? 0 : json.List.front().Id;
    location->DefaultCameraPosition = {json.DefaultCameraPosition.x, json.DefaultCameraPosition.y, 0};
    for (const QuestSettingsJson& quest_json : json.List) {
        // Ids have to be unique over all locations, not only in this file, because Items is
        // shared: if quest 7 was already read for another map, a second quest 7 here throws.
        if (Items.Contains(quest_json.Id))
            throw std::runtime_error(
                fmt::format("An item with the same key has already been added. Key: {}", quest_json.Id));
        auto quest = MakeQuest(quest_json);
        // Taken before the move below empties the local pointer. The quest object itself stays in
        // place, so the bare pointer remains valid.
        location->Quests.push_back(quest.get());
        Items.Set(quest_json.Id, std::move(quest));
    }
    for (const QuestsBackupSettingsJson& backup_json : json.Backups) {
        QuestsBackupSettings backup;
        backup.Version = backup_json.Version;
        for (const QuestBackupJson& quest : backup_json.Quests) {
            // The same quest may appear in the backups of several versions, but only once in each.
            if (backup.Quests.Contains(quest.QuestId))
                throw std::runtime_error(
                    fmt::format("Quest {} is twice in the backup of version {}", quest.QuestId, backup_json.Version));
            backup.Quests.Set(quest.QuestId, QuestBackupSettings{quest.QuestId, quest.Parents});
        }
        location->Backups.push_back(std::move(backup));
    }
    for (const QuestsMigrationSettingsJson& migration_json : json.Migrations) {
        QuestsMigrationSettings migration;
        migration.FromVersion = migration_json.FromVersion;
        migration.ToVersion = migration_json.ToVersion;
        migration.Access = Access::TryCreate(&migration_json.Access);
        for (const QuestsIdsMigrationJson& ids : migration_json.QuestIds)
            migration.QuestIds.push_back({ids.FromId, ids.ToId});
        location->Migrations.push_back(std::move(migration));
    }
    location->LocationId = quests_files::ParseLocName(json.LocName);
    // Copied out before the call, because the order in which arguments are evaluated is not fixed
    // and location may already have been moved from.
    const peaks::LocationId id = location->LocationId;
    LocSettingsDict.Set(id, std::move(location));
}

QuestSettings* QuestsManagerSettings::Find(int32_t id) const {
    // The table yields a pointer to the owning pointer, or null for an unknown id; callers get the
    // bare quest and do not own it.
    const auto* quest = Items.Find(id);
    return quest ? quest->get() : nullptr;
}

const QuestsLocationSettings* QuestsManagerSettings::FindLocation(LocationId id) const {
    const auto* location = LocSettingsDict.Find(id);
    return location ? location->get() : nullptr;
}

const QuestsLocationSettings* QuestsManagerSettings::FindLocationByQuest(int32_t id) const {
    // Searches the locations in turn; as quest ids are unique across them, the first match is the
    // only one.
    for (const auto& [location_id, location] : LocSettingsDict)
        if (location->HasQuest(id)) return location.get();
    return nullptr;
}

const std::vector<QuestSettings*>& QuestsManagerSettings::GetLocQuests(LocationId id) const {
    const QuestsLocationSettings* location = FindLocation(id);
    // Both branches are const lvalues of the same type, so nothing is copied and the returned
    // reference is bound to a stored list.
    return location ? location->Quests : NoQuests();
}

std::vector<QuestSettings*> QuestsManagerSettings::GetAllQuests() const {
    // A new vector on each call: reordering it leaves the locations' lists alone, but the quests
    // it points at are shared.
    std::vector<QuestSettings*> all;
    for (const auto& [location_id, location] : LocSettingsDict)
        all.insert(all.end(), location->Quests.begin(), location->Quests.end());
    return all;
}

} // namespace peaks
