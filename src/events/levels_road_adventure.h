#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/levels_manager.h"
#include "engine/base/ordered_map.h"
#include "events/adventure.h"
#include "events/adventure_settings.h"

namespace peaks {

class LevelsRoadLocation;
class Reward;

// The files of one road.
struct LevelsRoadAdventureSettingsFiles {
    std::string Name;
    std::string LevelsSettingsFile;
    std::string WorldSettingsFile;
};

class LevelsRoadAdventureSettings : public AdventureSettings {
public:
    std::vector<LevelsRoadAdventureSettingsFiles> SettingsFiles;
};

// The levels road: a separate road of levels, with its own levels settings, world map and level
// progress, played in its own location. Each run takes the next road of a fixed rotation and
// starts from zero; it ends when its time is up or every level of the road is done.
class LevelsRoadAdventure : public Adventure {
public:
    static constexpr const char* kId = "LevelsRoad";

    explicit LevelsRoadAdventure(std::shared_ptr<const LevelsRoadAdventureSettings> settings);
    // Default settings: no roads registered.
    LevelsRoadAdventure();
    ~LevelsRoadAdventure() override;

    int32_t NumLevelsCompleted() const { return LevelsManager->NumCompleted(); }
    bool CanBeFinished() const;
    int64_t RemainingTime() const { return EndTime() - Now(); }
    bool CanGotoLocation() const { return GetCanGotoLocation(); }

    // A level started from the road is being played and the road goes on after it.
    bool GetCanGotoLocation() const;
    std::string GetNextLevelsRoadInQueue() const;
    void UpdateSettingsFile();
    const Reward* GetCurrentReward() const;
    int32_t GetCurrentRewardId() const;
    const Reward* FindLevelReward(int32_t level_number) const;
    int32_t GetChestLevelNumberByName(const std::string& name) const;
    void OnPreLoadComplete();

    bool IsActive() const override;
    void OnStart() override;
    void Update() override;
    void OnSidebarClick() override;
    void OnIconAppear() override;
    void OnLevelWin(int32_t currency) override;
    std::string GetWinLevelStatSourceSuffix() const override;
    int32_t GetLevelsTotal() const override;
    bool IsLost() const override { return HasLost; }
    int32_t GetProgress() const override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object* state) override;

    std::string LevelsSettingsFile;
    std::string WorldSettingsFile;
    std::string LevelNamePrefix;
    bool HasLost = true;
    engine::Ref<LevelsRoadLocation> Location;
    // The road's own progress, separate from the main road's.
    const std::unique_ptr<peaks::LevelsManager> LevelsManager;
    engine::OrderedMap<std::string, LevelsRoadAdventureSettingsFiles> SettingsFiles;
    const std::vector<std::string> LevelsRoadQueue{"Indonesia", "Garden"};
    // The road of the current or last run; empty before the first.
    std::string LastActiveLevelsRoad;

private:
    void OnTutorialsComplete();
    bool waiting_tutorial_ = false;
};

BOOST_DESCRIBE_STRUCT(LevelsRoadAdventureSettingsFiles, (), (Name, LevelsSettingsFile, WorldSettingsFile))
BOOST_DESCRIBE_STRUCT(LevelsRoadAdventureSettings, (AdventureSettings), (SettingsFiles))

} // namespace peaks
