#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

class Access;
class AdventureIcon;
class AdventureSettings;
struct CurrencySettings;

// A timed event of the map: it starts when its condition holds, runs for a fixed number of
// seconds of game time, shows a sidebar icon with a countdown, may put its own currency into the
// levels played, and hears of levels won and lost. The registry (AdventuresManager) makes, starts
// and stops adventures; each kind overrides what it needs of the operations below. Times are
// whole seconds of the game clock; a run is active from its start up to, not including, its end.
class Adventure : public engine::Object {
public:
    explicit Adventure(const AdventureSettings& settings);
    // An adventure of that id with default settings: a plain timer of no length.
    explicit Adventure(std::string id);
    ~Adventure() override;

    virtual bool IsActive() const;
    virtual void OnStop() {}
    virtual engine::json::object GetState() const;
    // Null (nothing stored) leaves everything as it is.
    virtual void SetState(const engine::json::object* state);
    virtual void OnSidebarClick() {}
    virtual bool GetAttentionStatus() const { return false; }
    virtual void OnStart() {}
    virtual void OnIconAppear() {}
    // `currency`: how much of this adventure's own currency the level won.
    virtual void OnLevelWin(int32_t currency) { (void)currency; }
    virtual void OnLevelLose() {}
    // The player's place; 0 for adventures without ranking.
    virtual int32_t GetPlace() const { return 0; }
    // Runs on every map entry while active.
    virtual void Update() {}
    virtual bool CanShowIcon() const { return IsActive(); }
    virtual std::string GetWinLevelStatSourceSuffix() const { return {}; }
    virtual int32_t GetLevelsTotal() const { return -1; }
    virtual bool IsLost() const { return false; }
    virtual int32_t GetProgress() const { return -1; }
    // The adventure asks the game factors to stop raising the difficulty.
    virtual bool WantsToStopProgress() const { return false; }
    virtual int32_t GetCurrencyCountAtStart() const { return 0; }

    // Only the registry starts an adventure.
    void Start();
    bool CanBeStarted() const;
    // Records the finish (once per run) and always runs OnStop.
    void Stop();
    int64_t GetRemainingTime() const;
    int64_t GetRemainingTime(int64_t now) const { return StartTime + Duration - now; }
    void SetIcon(peaks::AdventureIcon* icon);

    bool Started() const { return StartTime > 0; }
    bool Finished() const { return FinishTime > 0; }
    int64_t EndTime() const { return StartTime + Duration; }
    const peaks::CurrencySettings& CurrencySettings() const { return *currency_settings_; }

    // The game clock.
    static int64_t Now();

    const std::string Id;
    std::string Title;
    std::string IconName;
    // None when the settings give no condition: such an adventure never starts by itself.
    std::unique_ptr<peaks::Access> StartAccess;
    // Starts over the player's life.
    int64_t StartNumber = 0;
    // The last start; 0 when never started.
    int64_t StartTime = 0;
    // When the last run was stopped; 0 while it runs or never ran.
    int64_t FinishTime = 0;
    // Seconds a run lasts.
    int64_t Duration = 0;
    // The sidebar's icon while it has one.
    engine::Ref<peaks::AdventureIcon> AdventureIcon;

private:
    std::unique_ptr<peaks::CurrencySettings> currency_settings_;
};

// Makes the kind of adventure that the settings' Id names; any other Id gives a plain timer.
class AdventuresFactory {
public:
    static std::unique_ptr<Adventure> Create(const std::shared_ptr<AdventureSettings>& settings);
};

} // namespace peaks
