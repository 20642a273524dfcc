#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "locations/location_id.h"

namespace peaks {

class KivTween;
class LevelTasksConstructor;
class LoadScreen;
class PlayerLoader;
class SettingsLoader;
class NextLocationLoader;
class ExtendedResourcesLoader;
class ExtendedResourcesUpdater;
class ProgressResourcesLoader;

// Runs the start-up behind the load screen: settings and texts, the server connections, the
// online services, the content manifest and the player's saving side by side, then the location
// to enter and, when the manifest came from the content server, the content it lacks. It keeps
// the load screen's bar moving (never backwards), lets it fill and announces completion once.
// Without a connection when content must be fetched, it waits on the lost-connection popup and
// tries that stage again.
//
// The whole start has one deadline: servers that are silent, slow or endless are cut off when it
// passes (engine::Http::SetCutOff), every request still waiting fails as it would offline, and
// the game goes on with the content on this machine. Each request keeps its own time-outs and
// retries until then. The time the save-choice popup waits on the player does not count.
class FirstLoader : public engine::Object {
public:
    static constexpr float kProgressPeriod = 0.2f;
    // Seconds of the start that the servers may take; the retries of what they failed and the
    // load screen's last fill come after it, and the player is on the map within 30 s.
    static constexpr double kStartDeadline = 16;

    FirstLoader();
    ~FirstLoader() override;

    void Start(LocationId next_location_id);
    LocationId NextLocationId() const { return next_location_id_; }
    float Progress() const { return progress_; }
    bool ProgressPaused() const { return progress_paused_; }
    void StartWatchProgress() { progress_paused_ = false; }
    void Complete();
    float CalcProgress() const;
    engine::Event<> OnCompleteListeners;

    PlayerLoader& GetPlayerLoader() { return *player_loader_; }
    SettingsLoader& GetSettingsLoader() { return *settings_loader_; }
    NextLocationLoader& GetNextLocationLoader() { return *next_location_loader_; }
    ExtendedResourcesLoader& GetExtendedResourcesLoader() { return *extended_resources_loader_; }
    ExtendedResourcesUpdater& GetExternalResourcesUpdater() { return *external_resources_updater_; }
    ProgressResourcesLoader& GetProgressResourcesLoader() { return *progress_resources_loader_; }
    // Builds level 1's tasks ahead of time for a player who has not won a level yet, so that the
    // first start popup finds the level and the field's pieces already loaded. It has no views.
    const LevelTasksConstructor& GetFirstLevelTasks() const { return *first_level_tasks_; }

private:
    engine::Routine Run();
    engine::Routine DownloadContent();
    void UpdateProgress();
    void InitOnlineServices();
    void OnOnlineServices() { online_services_done_ = true; }
    void OnPlayerLoaded();
    void OnFirstLevelTasksBuilt();
    void OnLoadScreenFull();
    // The lost-connection wait: the popup opens, the bar freezes, and the wait ends when the
    // player closes it.
    void OpenLostConnection();
    void OnLostConnectionClosed();
    bool LostConnectionClosed() const { return lost_connection_closed_; }
    bool OnlineServicesDone() const { return online_services_done_; }
    bool PlayerDone() const { return player_done_; }
    bool DownloadDone() const { return download_done_; }
    // Cuts the servers off once the start has taken kStartDeadline.
    void CheckDeadline();
    // Lets the servers answer again once the start is over.
    void EndCutOff();

    std::unique_ptr<PlayerLoader> player_loader_;
    std::unique_ptr<SettingsLoader> settings_loader_;
    std::unique_ptr<NextLocationLoader> next_location_loader_;
    std::unique_ptr<ExtendedResourcesLoader> extended_resources_loader_;
    std::unique_ptr<ExtendedResourcesUpdater> external_resources_updater_;
    std::unique_ptr<ProgressResourcesLoader> progress_resources_loader_;
    std::unique_ptr<LevelTasksConstructor> first_level_tasks_;
    engine::Ref<LoadScreen> load_screen_;
    KivTween* progress_updater_ = nullptr;
    float progress_ = 0;
    bool progress_paused_ = false;
    LocationId next_location_id_ = LocationId::None;
    bool online_services_done_ = false;
    bool player_done_ = false;
    bool download_done_ = false;
    bool lost_connection_closed_ = false;
    // Where the deadline counts from; moved on by the time the player spends over the save choice.
    double started_at_ = 0;
    double checked_at_ = 0;
    bool deadline_passed_ = false;
};

} // namespace peaks
