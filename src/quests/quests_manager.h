#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/publisher.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "locations/location_id.h"
#include "quests/quest_settings.h"

namespace peaks {

// What a quest's scene is doing, for the map residents that step aside while it plays.
enum class QuestEffectState : int32_t { Start = 0, Complete = 1, StartInteractiveAct = 2, CompleteInteractiveAct = 3 };
using QuestEffectPublisher = Publisher<QuestEffectState>;
using QuestEffectSubscriber = Subscriber<QuestEffectState>;

// One quest's progress: offered at StartedTime, bought at CompletedTime (0: not yet), and the
// stage and details of its puzzle while that is under way.
struct QuestStates {
    int32_t Id = 0;
    int64_t StartedTime = 0;
    int64_t CompletedTime = 0;
    int32_t ItemStage = 0;
    engine::OrderedMap<std::string, std::string> ItemInfo;

    bool Started() const { return StartedTime > 0; }
    bool Completed() const { return CompletedTime > 0; }
    bool ItemInProgress() const { return ItemStage > 0; }
    void Start(int64_t time) { StartedTime = time; }
    void Complete(int64_t time) { CompletedTime = time; }
};

class QuestsManagerStates;

// Counters of one map, worked out again from the quest states whenever they are stale.
class QuestsLocationStates {
public:
    QuestsLocationStates(const QuestsManagerStates& states, peaks::LocationId id)
        : QuestsStates(&states), LocationId(id) {}

    int32_t NumStarted();
    int32_t NumCompleted();
    int32_t LastStartedQuest();
    int32_t LastStartedNotCompletedQuest();
    int32_t LastCompletedQuest();
    void Update();

    const QuestsManagerStates* QuestsStates;
    peaks::LocationId LocationId;
    bool Changed = true;
    int32_t NumStartedValue = 0;
    int32_t NumCompletedValue = 0;
    int32_t LastStartedQuestValue = 0;
    int32_t LastStartedQuestNotCompletedValue = 0;
    int32_t LastCompletedQuestValue = 0;
    int32_t QuestsVersion = 0;
};

class QuestsManagerLocationsStates {
public:
    explicit QuestsManagerLocationsStates(const QuestsManagerStates& states) : QuestsStates(&states) {}
    // Made on first use, stale, so that it counts then.
    QuestsLocationStates& Get(LocationId id);
    void MarkAllChanged();

    const QuestsManagerStates* QuestsStates;
    std::map<LocationId, QuestsLocationStates> Dict;
};

// Every quest that was ever offered, in the order it was first stored.
class QuestsManagerStates {
public:
    QuestsManagerStates() : LocationsStates(*this) {}
    QuestsManagerStates(const QuestsManagerStates&) = delete;
    QuestsManagerStates& operator=(const QuestsManagerStates&) = delete;

    const QuestStates* Find(int32_t id) const { return Items.Find(id); }
    QuestStates* Find(int32_t id) { return Items.Find(id); }
    bool Started(int32_t id) const;
    bool Completed(int32_t id) const;
    int64_t StartedTime(int32_t id) const;
    int64_t CompletedTime(int32_t id) const;
    // A quest that already has a state raises: callers start each quest once.
    void Start(int32_t id, int64_t time);
    // A quest bought without having been offered is started then, with an error logged.
    void Complete(int32_t id, int64_t time);
    void Remove(int32_t id);
    // A quest without a state raises.
    void SetInteractiveItemProgress(int32_t id, int32_t progress,
                                    const engine::OrderedMap<std::string, std::string>* info);
    QuestsLocationStates& GetLocation(LocationId id) { return LocationsStates.Get(id); }
    void Clear();

    engine::OrderedMap<int32_t, QuestStates> Items;
    QuestsManagerLocationsStates LocationsStates;
    // Whose quest lists the counters walk.
    const QuestsManagerSettings* Settings = nullptr;
};

// The player's way through the story maps' quests: which are offered, which bought, and the
// answers the map, the popups, the access conditions and the content preloader need. Nothing
// runs by itself; every change fires OnChangeListeners, on which the game is saved. Quest
// scenes tell the map residents what they do through QuestEffectPublisher.
class QuestsManager : public engine::Object {
public:
    QuestsManager();
    ~QuestsManager() override;

    // Offers the map's next quests whose conditions hold, in settings order, until NumEnabled
    // quests of the map have ever been offered.
    void StartNew(LocationId id);
    void StartNew(int32_t quest_id);
    void Complete(int32_t quest_id, int64_t time);
    // Offered a second before and bought at time; the ids must have no state yet.
    void Complete(const std::vector<int32_t>& quest_ids, int64_t time);
    void SetInteractiveItemProgress(int32_t quest_id, int32_t progress,
                                    const engine::OrderedMap<std::string, std::string>* info);
    void SaveQuestsVersion(LocationId id);
    void Clear();
    void Clear(LocationId id, const std::vector<int32_t>& quest_ids);
    void CheatSetCompleted(const std::vector<int32_t>& quest_ids);

    bool Completed(int32_t id) const;
    // Started and not completed.
    bool IsActive(int32_t id) const;
    int64_t GetStartedTime(int32_t id) const;
    // The map's quests that are offered and not bought, in settings order.
    std::vector<const QuestSettings*> GetStartedNotCompleted(LocationId id) const;
    int32_t GetNumCompletedQuest(LocationId id) const;
    // Of the current location; 0 where it has no quests.
    int32_t GetLastCompletedQuest() const;
    // The quest is the one of its map whose completion came last.
    bool QuestIsLastCompleted(int32_t id) const;
    // Where a map's camera looks at its active quest; the zero vector for a map without quests.
    glm::vec2 GetCameraPositionToActiveQuest(LocationId id) const;
    // Some quest can be paid for now and the current map may still offer one: the quests
    // button's mark.
    bool CanBuyQuest() const;
    // An unknown id raises.
    std::string GetResGroup(int32_t id) const;
    bool ResPreloaded(int32_t id) const;
    int64_t GetLastChangeTime(LocationId id) const;
    // Gems spent on bought quests.
    int32_t GetSpendedCoins() const;

    engine::json::object GetStates() const;
    void ReadStates(const engine::json::object* data);
    // The settings versions last recorded, by map; not part of the saved game.
    engine::json::object GetLocationsStates() const;
    void ReadLocationsStates(const engine::json::object* data);

    QuestsManagerSettings Settings;
    // Mutable: asking a question may recount a map's counters.
    mutable QuestsManagerStates States;
    std::map<LocationId, int64_t> LastChangeTimeDict;
    // Quests started or completed, puzzle progress stored.
    engine::Event<> OnChangeListeners;
    peaks::QuestEffectPublisher QuestEffectPublisher;
};

} // namespace peaks
