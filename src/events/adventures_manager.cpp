/*
 * Builds the run's adventures from the first enabled list of the settings, then drives them from
 * two sides. Map entry goes through TryUpdateAdventures, which does at most one visible thing per
 * call: it finishes what has ended before it starts anything new. Level reports set or clear
 * LevelStarted, and wins and losses are passed on to the active adventures. ReadStates has to run
 * before Init, because Init hands each new adventure its stored state from AdventureStates.
 * Changes to the stored data are announced through OnChangeListeners.
 */
#include "events/adventures_manager.h"

#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "engine/base/log.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "events/adventure_settings.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/distributor.h"
#include "popups/events/event_finish_popups.h"
#include "popups/events/tournament_leaderboard_popup.h"

namespace peaks {

AdventuresManager::AdventuresManager() = default;
AdventuresManager::~AdventuresManager() = default;

// The two plain values and the adventures' states share one object. The loop tells them apart by
// type: whatever is itself an object is kept as the state of the adventure with that key. A
// missing or wrongly typed plain value reads as false or as an empty string.
void AdventuresManager::ReadStates(const engine::json::object* data) {
    if (!data) return;
    const auto* started = data->if_contains("LevelStarted");
    LevelStarted = started && started->is_bool() && started->get_bool();
    const auto* last = data->if_contains("LastActiveAdventure");
    LastActiveAdventure = last && last->is_string() ? std::string(last->get_string()) : std::string();
    for (const auto& [key, value] : *data) {
        if (value.is_object()) AdventureStates.Set(std::string(key), value.get_object());
    }
}

// Takes the first list whose condition holds and ignores the rest. Without the asset or an enabled
// list it returns early, so the registry stays empty and no listener is added.
void AdventuresManager::Init() {
    auto container = Res::ScriptableObjects().Find<AdventuresListsContainer>(kSettingsAsset);
    if (!container) return;
    const AdventuresList* chosen = nullptr;
    for (const auto& entry : container->List) {
        if (entry.IsEnabled()) {
            chosen = &entry.List;
            break;
        }
    }
    if (!chosen) return;
    for (const auto& settings : chosen->List) {
        if (!settings) continue;
        std::unique_ptr<Adventure> adventure = AdventuresFactory::Create(settings);
        // The state goes in before the adventure is registered, so lookups through the registry
        // see it restored. An id with nothing stored keeps the fresh adventure.
        if (const auto* state = AdventureStates.Find(settings->Id)) adventure->SetState(state);
        Adventures.Set(settings->Id, std::move(adventure));
    }
    // A level reported by the cheater checker counts as lost for the adventures.
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &AdventuresManager::OnLevelLose);
}

engine::json::object AdventuresManager::GetStates() const {
    engine::json::object data;
    for (const auto& [id, adventure] : Adventures) {
        if (adventure) data[id] = adventure->GetState();
    }
    // These keys lie beside the adventure ids, so no adventure may use either of them as its Id.
    data["LevelStarted"] = LevelStarted;
    data["LastActiveAdventure"] = LastActiveAdventure;
    return data;
}

// Returns right after the first start, so two adventures that are both due start in two calls, the
// earlier one in the settings first.
bool AdventuresManager::TryUpdateAdventures() {
    if (TryFinishAdventures()) return true;
    for (const auto& [id, adventure] : Adventures) {
        if (adventure && adventure->CanBeStarted()) {
            StartAdventure(id);
            return true;
        }
    }
    return false;
}

bool AdventuresManager::TryFinishAdventures() {
    CurrenciesManager& currencies = Game::Currencies();
    // Keys left over while the chests adventure is not running mean that its finish is still due.
    // IsActive is also false for an unregistered id, so this works for a list without that
    // adventure.
    if (!IsActive(AdventureIds::Chests) && currencies.GetCount(CurrencyType::Keys) > 0) {
        AdventureChestsFinishPopup::Open(nullptr);
        return true;
    }
    // The tournament and the season pass are looked at only when this run's list has them.
    if (HasAdventure(AdventureIds::TournamentGoldCards)) {
        auto* tournament = GetAdventure<TournamentGoldCardsAdventure>(AdventureIds::TournamentGoldCards);
        // While the icon is still visible or the network is out of reach, the leaderboard waits
        // and the later checks go on.
        if (!tournament->IsActive() && currencies.GetCount(CurrencyType::GoldCards) > 0 && !tournament->IsIconVisible &&
            engine::Services::Network().InternetReachable()) {
            TournamentGoldCardsLeaderboardPopup::Open(*tournament);
            return true;
        }
    }
    if (HasAdventure(AdventureIds::Battlepass)) {
        auto* pass = GetAdventure<BattlepassAdventure>(AdventureIds::Battlepass);
        // StartTime of 0 means that no season ever ran, so there is nothing to finish. Finish
        // clears CanBeFinished and sets RewardsClaimed, which keeps this branch from being taken
        // again for the same season.
        if (!pass->IsActive() && pass->StartTime >= 1 && (pass->CanBeFinished || !Game::Battlepass().RewardsClaimed)) {
            pass->Finish();
            return true;
        }
    }
    TryStopAdventures();
    return false;
}

// Calls Stop on each inactive adventure, also on those stopped before or never started. As Stop
// always runs OnStop, an override of OnStop must bear being called again and again.
void AdventuresManager::TryStopAdventures() {
    for (Adventure* adventure : GetAll()) {
        if (!adventure->IsActive()) adventure->Stop();
    }
    OnChangeListeners.Invoke();
}

void AdventuresManager::Refresh() {
    for (Adventure* adventure : GetAll()) {
        if (adventure->IsActive()) adventure->Update();
    }
}

void AdventuresManager::StartAdventure(const std::string& id) {
    if (!HasAdventure(id)) {
        engine::log::Warn("Cannot start adventure \"{}\"", id);
        return;
    }
    Adventure& adventure = GetAdventure(id);
    adventure.Start();
    // The season pass is not in AdventuresQueue. Recording it here would lose the place in the
    // rotation, and GetNextAdventureInQueue would fall back to the first entry.
    if (id != AdventureIds::Battlepass) LastActiveAdventure = id;
    OnChangeListeners.Invoke();
    Game::Distributor().Start();
    Game::Statistics().TrackAdventureStart(adventure, adventure.StartNumber);
}

void AdventuresManager::StopAdventure(const std::string& id) {
    if (!HasAdventure(id)) {
        engine::log::Warn("Cannot stop adventure \"{}\"", id);
        return;
    }
    GetAdventure(id).Stop();
    Game::Distributor().Start();
    OnChangeListeners.Invoke();
}

void AdventuresManager::OnLevelStart() {
    LevelStarted = true;
    OnChangeListeners.Invoke();
}

// Rebuilds CurrenciesAtStart and returns a copy. The member stays for GetCurrencyCountAtStart,
// which answers from the last call made here and gives 0 for a currency that had no positive
// count.
engine::OrderedMap<CurrencyType, int32_t> AdventuresManager::GetCurrenciesAtStart() {
    CurrenciesAtStart = {};
    for (Adventure* adventure : GetAll()) {
        const int32_t count = adventure->GetCurrencyCountAtStart();
        if (count > 0) CurrenciesAtStart.Set(adventure->CurrencySettings().Id, count);
    }
    return CurrenciesAtStart;
}

int32_t AdventuresManager::GetCurrencyCountAtStart(CurrencyType type) const {
    const int32_t* count = CurrenciesAtStart.Find(type);
    return count ? *count : 0;
}

// Each active adventure hears of the win, with 0 when the level brought none of its currency.
void AdventuresManager::OnLevelWin(const engine::OrderedMap<CurrencyType, int32_t>& currencies) {
    LevelStarted = false;
    for (Adventure* adventure : GetAll()) {
        if (!adventure->IsActive()) continue;
        const int32_t* won = currencies.Find(adventure->CurrencySettings().Id);
        adventure->OnLevelWin(won ? *won : 0);
    }
    OnChangeListeners.Invoke();
}

void AdventuresManager::OnLevelLose() {
    LevelStarted = false;
    for (Adventure* adventure : GetAll()) {
        if (adventure->IsActive()) adventure->OnLevelLose();
    }
    OnChangeListeners.Invoke();
}

std::string AdventuresManager::GetWinLevelStatSourceSuffix() const {
    std::string suffix;
    for (Adventure* adventure : GetAll()) {
        if (adventure->IsActive()) suffix += adventure->GetWinLevelStatSourceSuffix();
    }
    return suffix;
}

bool AdventuresManager::IsActive(const std::string& id) const {
    const auto* found = Adventures.Find(id);
    return found && *found && (*found)->IsActive();
}

// The pointers are borrowed from Adventures and hold only as long as their entries do.
std::vector<Adventure*> AdventuresManager::GetAll() const {
    std::vector<Adventure*> all;
    for (const auto& [id, adventure] : Adventures)
        if (adventure) all.push_back(adventure.get());
    return all;
}

int64_t AdventuresManager::GetRemainingTime(const Adventure& adventure) const {
    return adventure.GetRemainingTime();
}

const CurrencySettings* AdventuresManager::GetActiveCurrencySettings() const {
    // An adventure without a currency of its own (the levels road) leaves the table to the next.
    for (Adventure* adventure : GetAll()) {
        if (adventure->IsActive() && adventure->CurrencySettings().Id != CurrencyType::None)
            return &adventure->CurrencySettings();
    }
    return nullptr;
}

bool AdventuresManager::WantsToStopProgress() const {
    for (Adventure* adventure : GetAll()) {
        if (adventure->IsActive() && adventure->WantsToStopProgress()) return true;
    }
    return false;
}

// With "LevelsRoad" last, at is 2 and (2 + 1) % 3 gives 0, so "Chests" follows. An empty
// LastActiveAdventure matches nothing and also gives "Chests".
std::string AdventuresManager::GetNextAdventureInQueue() const {
    for (size_t at = 0; at < AdventuresQueue.size(); ++at) {
        if (AdventuresQueue[at] == LastActiveAdventure) return AdventuresQueue[(at + 1) % AdventuresQueue.size()];
    }
    return AdventuresQueue.front();
}

void AdventuresManager::OnChange() {
    OnChangeListeners.Invoke();
}

} // namespace peaks
