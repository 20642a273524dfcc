#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "economy/levels_settings.h"
#include "economy/reward_json.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Access;
class Reward;
class SolitaireLevelData;

// Counters of one level: starts since it was last won, and loss seeds already dealt.
struct LevelStates {
    int32_t Attempts = 0;
    int32_t SeedsUsed = 0;
};

// The saved progress of a road.
class LevelsStates {
public:
    int32_t NumCompleted = 0;
    int32_t MaxLevel = 0;
    int32_t CompletionRewardTaken = 0;
    int32_t RotatedLevel = 0;
    engine::OrderedMap<int32_t, LevelStates> Items;

    void Clear();
    // Clears, then reads what is there. A non-numeric item key raises FormatError.
    void ReadStates(const engine::json::object* data);
    engine::json::object GetStates() const;
};

// The player's progress along one road of levels: the main road (Game::Levels()) or a levels-road
// adventure's own. Once every level of the main road is won, play rotates through a tail of its
// levels; the rotation reads the main road's manager also for another road's states.
class LevelsManager : public engine::Object {
public:
    LevelsManager();
    ~LevelsManager() override;

    bool IsMainRoad() const { return Settings.IsMainRoad; }

    int32_t NumCompleted() const { return States.NumCompleted; }
    int32_t MaxLevel() const { return States.MaxLevel; }
    int32_t CompletionRewardTaken() const { return States.CompletionRewardTaken; }
    int32_t RotatedLevel();
    int32_t GetCurrLevelNumber() const { return States.NumCompleted + 1; }
    int32_t GetLevelToPlay();
    bool IsLevelWon(int32_t n) const { return States.NumCompleted >= n; }
    void IncNumComplete();
    void CheatSetNumCompleted(int32_t n);
    void UpdateCompletionRewardTaken();
    void CheatSetCompletionRewardTaken(int32_t value);

    int32_t GetAttempts(int32_t n) const;
    int32_t GetCurrentLevelAttempts();
    void IncAttempts(int32_t n);
    void ResetAttempts(int32_t n);
    int32_t GetSeedsUsed(int32_t n) const;
    void IncSeedsUsed(int32_t n);
    void Lose(int32_t n);
    int32_t GetNumLosingThisSession(int32_t n) const;

    const peaks::Reward* FindReward(int32_t n) const;
    LevelHard GetLevelHard(int32_t n);
    std::string GetLevelFileName(int32_t n) const;
    std::string GetLevelFileNameWithoutSuffix(int32_t n) const;
    // Null, and logged, when the level's file is not loaded or cannot be read.
    const SolitaireLevelData* GetLevelData(int32_t n);
    bool NextLevelInLevelsSettings() const;
    std::string GetNextLevelMarker() const;
    const LevelSettings* GetCurrentLevel() const;
    int32_t GetCurrentLevelIndex() const;

    void Clear() { States.Clear(); }
    // Forgets the settings and the levels read with them, before another road's are read in.
    void ClearSettings();
    void ReadStates(const engine::json::object* data) { States.ReadStates(data); }
    engine::json::object GetStates() const { return States.GetStates(); }

    LevelsSettings Settings;
    LevelsStates States;
    std::map<int32_t, int32_t> LosingThisSession;
    engine::Event<> OnChangeListeners;

private:
    int32_t NormalizedRotatedLevel();
    void RotationStep();
    std::map<int32_t, std::shared_ptr<SolitaireLevelData>> level_data_;
};

struct CompletionBonusJson {
    AccessJson Access;
    RewardJson Reward;
};
BOOST_DESCRIBE_STRUCT(CompletionBonusJson, (), (Access, Reward))

// A one-off reward for reaching a completed count of the main road, offered on the play button.
class CompletionBonus {
public:
    // Raises when the condition holds no levels-completed condition.
    explicit CompletionBonus(const CompletionBonusJson& json);
    ~CompletionBonus();
    bool IsActive() const;
    bool CanTake() const;
    void Take();

    std::unique_ptr<peaks::Access> Access;
    std::unique_ptr<peaks::Reward> Reward;
    int32_t RewardLevel = 0;
};

class CompletionBonusesSettings {
public:
    void Add(std::unique_ptr<CompletionBonus> bonus) { Bonuses.push_back(std::move(bonus)); }
    CompletionBonus* GetCurrentBonus() const;
    std::vector<std::unique_ptr<CompletionBonus>> Bonuses;
};

} // namespace peaks
