#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "events/adventure.h"

namespace peaks {

enum class CurrencyType : int32_t;
struct CurrencySettings;

// The registry of adventures. It makes the adventures of the run from the settings asset, keeps
// their stored states under "adventures", finishes, stops and starts them one step at a time on
// map entry, hands every level's start, win and loss to the active ones, gathers the event
// currencies they put into a level, and announces each change of what it stores.
class AdventuresManager : public engine::Object {
public:
    static constexpr const char* kSettingsAsset = "AdventuresListsContainer";

    AdventuresManager();
    ~AdventuresManager() override;

    // Start-up: the stored tree first, then Init builds the adventures and applies it.
    void ReadStates(const engine::json::object* data);
    void Init();
    engine::json::object GetStates() const;

    // One map-entry step: a finish popup opened, the season pass finished or an adventure
    // started; false when none of these happened (the last call stops what has ended).
    bool TryUpdateAdventures();
    bool TryFinishAdventures();
    void TryStopAdventures();
    // Update of every active adventure, on every map entry.
    void Refresh();

    void StartAdventure(const std::string& id);
    void StopAdventure(const std::string& id);

    // Level reports from the card table.
    void OnLevelStart();
    // The event currencies to put into the level about to start, by adventure, active or not.
    engine::OrderedMap<CurrencyType, int32_t> GetCurrenciesAtStart();
    int32_t GetCurrencyCountAtStart(CurrencyType type) const;
    void OnLevelWin(const engine::OrderedMap<CurrencyType, int32_t>& currencies);
    void OnLevelLose();
    // What a win's statistics source gets appended off the main road.
    std::string GetWinLevelStatSourceSuffix() const;

    bool HasAdventure(const std::string& id) const { return Adventures.Find(id) != nullptr; }
    // An unregistered id is an error.
    Adventure& GetAdventure(const std::string& id) const {
        const auto* found = Adventures.Find(id);
        if (!found || !*found) throw std::out_of_range("no adventure \"" + id + "\"");
        return **found;
    }
    // Of kind T; an adventure of another kind is an error.
    template <class T>
    T* GetAdventure(const std::string& id) const {
        Adventure& adventure = GetAdventure(id);
        T* kind = dynamic_cast<T*>(&adventure);
        if (!kind) throw std::logic_error("adventure \"" + id + "\" is of another kind");
        return kind;
    }
    bool IsActive(const std::string& id) const;
    // In the settings' order.
    std::vector<Adventure*> GetAll() const;
    int64_t GetRemainingTime(const Adventure& adventure) const;
    // The event currency of the first active adventure that has one; none otherwise.
    const CurrencySettings* GetActiveCurrencySettings() const;
    // Some active adventure wants the difficulty held back.
    bool WantsToStopProgress() const;
    // The adventure after the last active one in the queue, wrapping; the queue's first when none
    // of the queue ran last.
    std::string GetNextAdventureInQueue() const;
    void OnChange();

    // By settings id, in the settings' order.
    engine::OrderedMap<std::string, std::unique_ptr<Adventure>> Adventures;
    // The stored states read at start-up, by adventure id.
    engine::OrderedMap<std::string, engine::json::object> AdventureStates;
    // The adventures that take turns.
    const std::vector<std::string> AdventuresQueue{"Chests", "TournamentGoldCards", "LevelsRoad"};
    // A level runs; stored, so that a level left open by the last run counts as lost.
    bool LevelStarted = false;
    // The last adventure started other than the season pass; empty until one starts.
    std::string LastActiveAdventure;
    engine::OrderedMap<CurrencyType, int32_t> CurrenciesAtStart;
    engine::Event<> OnChangeListeners;
};

} // namespace peaks
