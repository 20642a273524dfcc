#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/state/kept_state.h"
#include "engine/base/ordered_map.h"
#include "events/adventure.h"

namespace peaks {

enum class CurrencyType : int32_t;
struct CurrencySettings;

// UNBUILT: the adventures; their states pass through the saved game unchanged. Init listens for a level
// left unfinished by the previous run. No adventure is configured until their settings are read;
// tests register the ones they need in Adventures.
class AdventuresManager : public KeptState {
public:
    void Init();
    // Level reports to the active adventures. With none configured only the losses are counted.
    void OnLevelStart() {}
    void OnLevelWin(const engine::OrderedMap<CurrencyType, int32_t>& currencies) { (void)currencies; }
    void OnLevelLose() { ++levels_lost_; }
    int LevelsLost() const { return levels_lost_; }
    // The event currency that each adventure puts into a level at its start.
    engine::OrderedMap<CurrencyType, int32_t> GetCurrenciesAtStart() const { return {}; }
    // What a win's statistics source gets appended off the main road.
    std::string GetWinLevelStatSourceSuffix() const { return {}; }
    // One map-entry step: an adventure finished, showed or started; false when none did.
    bool TryUpdateAdventures() { return false; }
    void Refresh() {}

    bool HasAdventure(const std::string& id) const { return Adventures.Find(id) != nullptr; }
    // An unregistered id is an error.
    Adventure& GetAdventure(const std::string& id) const {
        const auto* found = Adventures.Find(id);
        if (!found || !*found) throw std::out_of_range("no adventure \"" + id + "\"");
        return **found;
    }
    // None when the adventure is of another kind.
    template <class T>
    T* GetAdventure(const std::string& id) const {
        return dynamic_cast<T*>(&GetAdventure(id));
    }
    bool IsActive(const std::string& id) const { return HasAdventure(id) && GetAdventure(id).IsActive(); }
    // The adventure after the last active one in the queue, wrapping; the queue's first when none
    // of the queue ran last.
    std::string GetNextAdventureInQueue() const {
        for (size_t at = 0; at < AdventuresQueue.size(); ++at) {
            if (AdventuresQueue[at] == LastActiveAdventure) return AdventuresQueue[(at + 1) % AdventuresQueue.size()];
        }
        return AdventuresQueue.front();
    }
    // Some active adventure wants the difficulty held back.
    bool WantsToStopProgress() const {
        for (const auto& [id, adventure] : Adventures) {
            if (adventure && adventure->IsActive() && adventure->WantsToStopProgress()) return true;
        }
        return false;
    }

    // In the settings' order.
    std::vector<Adventure*> GetAll() const {
        std::vector<Adventure*> all;
        for (const auto& [id, adventure] : Adventures)
            if (adventure) all.push_back(adventure.get());
        return all;
    }

    // UNBUILT: the event currency of the first active adventure; none until adventures carry one.
    const CurrencySettings* GetActiveCurrencySettings() const { return nullptr; }

    // By settings id, in the settings' order.
    engine::OrderedMap<std::string, std::unique_ptr<Adventure>> Adventures;
    // The adventures that take turns.
    const std::vector<std::string> AdventuresQueue{"Chests", "TournamentGoldCards", "LevelsRoad"};
    // The last adventure started other than the season pass; empty until one starts.
    std::string LastActiveAdventure;

private:
    int levels_lost_ = 0;
};

} // namespace peaks
