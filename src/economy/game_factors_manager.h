#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/level_hard.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class GameFactor;
struct GameFactorsList;
struct GameFactorsSettings;

// Tunes the difficulty of the next deal from the player's recent history. Before a deal every
// factor may activate and the first active one in the settings' order names the deal's outcome;
// with none active the deal follows the level's own difficulty. After each result the factors
// count it and those whose goal is reached stand down. The settings come from the asset
// "GameFactorsSettingsList" (the first entry whose condition holds); the card-game table asks
// and reports, the map-entry distributor refreshes, statistics read who decided. Stored under
// "game_factors"; the game-state watcher follows its change event.
class GameFactorsManager : public engine::Object {
public:
    static constexpr const char* kSettingsAsset = "GameFactorsSettingsList";

    GameFactorsManager();
    ~GameFactorsManager() override;

    void Init();
    void Refresh(bool is_init);
    void ReadStates(const engine::json::object* states);
    engine::json::object GetStates() const;
    LevelSeedCategory ChooseSeedCategory();
    void OnLevelWin();
    void OnPseudoWin();
    void OnLevelLose();
    float GetWinLuck() const;
    float GetWinStreaksDifficulty() const;
    void ResetLastActivatedFactor() { LastActivatedFactor = nullptr; }
    std::string GetDebugState() const;
    void WriteLog() const;

    std::vector<std::string> Log;
    std::shared_ptr<const GameFactorsList> SettingsList;
    std::shared_ptr<const GameFactorsSettings> Settings;
    std::vector<std::unique_ptr<GameFactor>> Factors;
    engine::OrderedMap<std::string, engine::json::object> FactorsStates;
    const GameFactor* LastActivatedFactor = nullptr;
    engine::Event<> OnChangeListeners;

private:
    enum class Result { Win, PseudoWin, Lose };
    void OnResult(Result result);
    // A settings asset read once per run, so that the same name gives the same object.
    std::shared_ptr<const GameFactorsSettings> LoadSettings(const std::string& name);

    engine::OrderedMap<std::string, std::shared_ptr<const GameFactorsSettings>> loaded_;
};

} // namespace peaks
