/*
 * Drives the start of the game from the load screen to the first location as one coroutine, Run,
 * which waits for each stage in turn. Callbacks report back by setting flags such as player_done_
 * and download_done_, and Run waits on these with engine::Until. Meanwhile a tween calls
 * UpdateProgress every kProgressPeriod seconds, which checks the deadline and moves the bar.
 * DownloadContent is a second routine that retries fetching behind the lost-connection popup. The
 * HTTP cut-off that the deadline turns on is a static switch outside this object, so both the end
 * of Run and the destructor lift it.
 */
#include "core/startup/first_loader.h"

#include "content/server/game_server_connection.h"
#include "content/server/service_config.h"
#include "content/statistics/kiv_statistics.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/startup/extended_resources.h"
#include "core/startup/startup_loaders.h"
#include "core/state/game_state_saver.h"
#include "economy/game_factors_manager.h"
#include "economy/levels_manager.h"
#include "economy/sales_manager.h"
#include "economy/timestamps_manager.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/system/frame_time.h"
#include "events/adventures_manager.h"
#include "events/battlepass_manager.h"
#include "events/challenges_manager.h"
#include "locations/load_screen.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "popups/level/level_tasks_constructor.h"
#include "popups/shop/choose_saving_popup.h"
#include "popups/shop/lost_connection_popup.h"
#include "tween/kiv_tween.h"
#include "ui/popups/popups_manager.h"

namespace peaks {
namespace {
constexpr float kSettingsShare = 0.2f;
constexpr float kNextLocationShare = 0.75f;
constexpr float kContentDoneProgress = 0.95f;

// The choice between the device's saving and the cloud's waits on the player, not on a server.
bool PlayerIsChoosingASaving() {
    for (const Popup* popup : Game::Popups().Opened()) {
        if (dynamic_cast<const ChooseSavingPopup*>(popup)) return true;
    }
    return false;
}
} // namespace

FirstLoader::FirstLoader()
    : player_loader_(std::make_unique<PlayerLoader>()),
      settings_loader_(std::make_unique<SettingsLoader>()),
      next_location_loader_(std::make_unique<NextLocationLoader>()),
      extended_resources_loader_(std::make_unique<ExtendedResourcesLoader>()),
      external_resources_updater_(std::make_unique<ExtendedResourcesUpdater>()),
      progress_resources_loader_(std::make_unique<ProgressResourcesLoader>()),
      first_level_tasks_(std::make_unique<LevelTasksConstructor>()) {}

FirstLoader::~FirstLoader() {
    // The tween calls back into this object, so it must not outlive it.
    if (progress_updater_) progress_updater_->Kill();
    EndCutOff();
}

void FirstLoader::Start(LocationId next_location_id) {
    next_location_id_ = next_location_id;
    engine::Routines::Start(this, Run());
}

engine::Routine FirstLoader::Run() {
    auto& locations = Game::Locations();
    auto* screen = static_cast<LoadScreen*>(locations.FindOrCreate(LocationId::LoadScreen));
    load_screen_ = screen;
    screen->CheckCreated();
    if (screen->Created()) {
        locations.StartFromCreatedLoadScreen(screen);
    } else {
        locations.Goto(screen);
    }
    progress_updater_ = KivTween::Create();
    progress_updater_->DoEvery({this, &FirstLoader::UpdateProgress}, kProgressPeriod);
    started_at_ = checked_at_ = engine::FrameTime::RealSince();
    deadline_passed_ = false;

    settings_loader_->Start(nullptr);
    co_await settings_loader_->Await();

    // An empty address means playing without the game server.
    ServerConnectionConfig config;
    config.ServerUrl = ServiceConfig::Current().GameServerUrl;
    GameServerConnection::Init(config);
    if (config.ServerUrl.empty()) GameServerConnection::Disable();
    KivStatistics::InitServerConnection();

    // Cleared before the work starts, because InitOnlineServices sets its flag within the call;
    // clearing it later would leave Run waiting forever.
    online_services_done_ = false;
    player_done_ = false;
    InitOnlineServices();
    extended_resources_loader_->Start(nullptr);
    player_loader_->Start({this, &FirstLoader::OnPlayerLoaded});
    // The three jobs are already running, so these waits do not add their times together: Run goes
    // on when the slowest is done.
    co_await engine::Until({this, &FirstLoader::OnlineServicesDone});
    co_await extended_resources_loader_->Await();
    if (extended_resources_loader_->Error()) {
        engine::log::Error("Не удалось загрузить ресурсы с сервера. Нужен интернет.");
    }
    co_await engine::Until({this, &FirstLoader::PlayerDone});
    // Not waited for: it loads beside the location to enter.
    if (Game::Levels().NumCompleted() == 0) first_level_tasks_->Load(1, {this, &FirstLoader::OnFirstLevelTasksBuilt});

    // None leaves the choice to the player's state, which is why it comes after PlayerDone. A
    // player with no intro timestamp and no level won goes to the cartoon; one with 3 levels won
    // and no last location goes to Au18.
    if (next_location_id_ == LocationId::None) {
        const bool seen_story = Game::Timestamps().Has(TimestampId::IntroCartoon) || Game::Levels().NumCompleted() > 0;
        if (seen_story) {
            next_location_id_ = Game::Player().GetLastLocation();
            if (next_location_id_ == LocationId::None) next_location_id_ = LocationId::Au18;
        } else {
            next_location_id_ = LocationId::IntroCartoon;
        }
    }
    locations.UpdateMap(next_location_id_ == LocationId::Au19 ? LocationId::Au19 : LocationId::Au18);
    next_location_loader_->Init(next_location_id_);
    next_location_loader_->Start(nullptr);
    co_await next_location_loader_->Await();

    // Both scans need the manifest in the catalogue, and the second also reads the player's
    // chapters and quests, so they cannot run earlier.
    external_resources_updater_->Init();
    progress_resources_loader_->Init();
    // Past the deadline the start goes on with what this machine holds, as an offline one does.
    if (extended_resources_loader_->ServerVersion() && !deadline_passed_ &&
        external_resources_updater_->ResCount() + progress_resources_loader_->ResCount() > 0) {
        if (auto* shown = load_screen_.Peek()) shown->EnableLoadText();
        download_done_ = false;
        engine::Routines::Start(this, DownloadContent());
        co_await engine::Until({this, &FirstLoader::DownloadDone});
    }

    // Stopped before EndCutOff: a later tick could still pass the deadline and turn the cut-off on
    // after it.
    progress_updater_->Kill();
    progress_updater_ = nullptr;
    EndCutOff();
    progress_ = 1;
    if (auto* shown = load_screen_.Peek()) {
        // Added before the bar is sent to 1, so that a fill ending at once is not missed.
        shown->OnCompleteListeners.Add(this, &FirstLoader::OnLoadScreenFull);
        shown->GotoProgress(1);
    } else {
        Complete();
    }
}

// A download that fails once the deadline has passed is not waited for again: the start goes on
// with what has arrived.
engine::Routine FirstLoader::DownloadContent() {
    auto& content = *progress_resources_loader_;
    while (!ProgressResourcesLoader::IsInternetReachable() || content.Error()) {
        OpenLostConnection();
        co_await engine::Until({this, &FirstLoader::LostConnectionClosed});
        // The loop's condition includes the error, so without this an old error would keep
        // reopening the popup.
        content.ClearError();
    }
    for (;;) {
        content.Start(nullptr);
        co_await content.Await();
        if (!content.Error() || deadline_passed_) break;
        OpenLostConnection();
        co_await engine::Until({this, &FirstLoader::LostConnectionClosed});
    }
    auto& updater = *external_resources_updater_;
    // Start clears the cached bundles before it fetches their replacements, so with the servers
    // already cut off here the old versions are left in place instead.
    if (updater.ResCount() > 0 && !deadline_passed_) {
        while (!ExtendedResourcesUpdater::IsInternetReachable()) {
            OpenLostConnection();
            co_await engine::Until({this, &FirstLoader::LostConnectionClosed});
        }
        for (;;) {
            updater.Start(nullptr);
            co_await updater.Await();
            if (!updater.Error() || deadline_passed_) break;
            OpenLostConnection();
            co_await engine::Until({this, &FirstLoader::LostConnectionClosed});
        }
    }
    download_done_ = true;
}

// The start time is moved rather than the limit: with a start at 100 and the save choice open from
// 105 to 112, started_at_ ends near 107, and the deadline falls at about 123 instead of 116.
void FirstLoader::CheckDeadline() {
    const double now = engine::FrameTime::RealSince();
    // The time the player takes over the save choice is not the servers': the saving chosen
    // still goes up to the cloud when it is made after the deadline would have passed.
    if (!deadline_passed_ && PlayerIsChoosingASaving()) started_at_ += now - checked_at_;
    // Updated on every call, also with no popup open; otherwise the first tick of the choice would
    // add all the time since the start.
    checked_at_ = now;
    if (deadline_passed_ || now - started_at_ < kStartDeadline) return;
    deadline_passed_ = true;
    engine::log::Warn("The servers have not answered in {} s: the start goes on with the content on this machine",
                      kStartDeadline);
    engine::Http::SetCutOff(true);
}

void FirstLoader::EndCutOff() {
    if (deadline_passed_) engine::Http::SetCutOff(false);
}

// The engine maker's online services, with the environment "production". A desktop build has
// none to reach, so their start-up is done at once; the loader still waits for it in its place.
void FirstLoader::InitOnlineServices() {
    constexpr const char* kEnvironment = "production";
    engine::log::Info("Online services: environment {}", kEnvironment);
    OnOnlineServices();
}

void FirstLoader::OnPlayerLoaded() {
    // The managers that need the player's state read it as soon as it is in.
    Game::Adventures().Init();
    Game::Sales().Init();
    Game::Challenges().Init();
    Game::Battlepass().Init();
    Game::GameFactors().Init();
    // Only now do the sales, game factors and live events hold their states; the saving asked
    // for when the A/B groups arrived would have stored them empty before.
    if (player_loader_->SaveAfterInit()) Game::Saver().Save();
    // Set last, so that Run does not go on to the location before the managers have their state.
    player_done_ = true;
}

void FirstLoader::OnFirstLevelTasksBuilt() {
    engine::log::Info("Built level {}'s tasks ahead of its table: {}", first_level_tasks_->LevelNumber,
                      first_level_tasks_->Tasks.size());
}

void FirstLoader::OpenLostConnection() {
    progress_paused_ = true;
    // Without this reset, the flag left from an earlier popup would end the next wait at once.
    lost_connection_closed_ = false;
    LostConnectionPopup::Open(nullptr, nullptr, {this, &FirstLoader::OnLostConnectionClosed});
}

void FirstLoader::OnLostConnectionClosed() {
    lost_connection_closed_ = true;
    progress_paused_ = false;
}

void FirstLoader::UpdateProgress() {
    // Checked before the pause test, so the deadline keeps running while the bar is frozen.
    CheckDeadline();
    if (progress_paused_) return;
    const float progress = CalcProgress();
    if (progress <= progress_) return;
    progress_ = progress;
    if (auto* shown = load_screen_.Peek()) shown->GotoProgress(progress);
}

// Each stage reports a position counted from zero, not an addition to the last one. With the bar
// at 0.2 after the settings, the location stage at 0.2 gives 0.15, which UpdateProgress ignores,
// and at 0.4 gives 0.3, which moves the bar.
float FirstLoader::CalcProgress() const {
    if (!settings_loader_->Completed()) return kSettingsShare * settings_loader_->CalcProgress();
    if (!next_location_loader_->Completed()) return kNextLocationShare * next_location_loader_->CalcProgress();
    if (progress_resources_loader_->Completed() && external_resources_updater_->Completed())
        return kContentDoneProgress;
    const float content_count = static_cast<float>(progress_resources_loader_->ResCount());
    const float update_count = static_cast<float>(external_resources_updater_->ResCount());
    const float total = content_count + update_count;
    if (total <= 0) return 0;
    float progress = 0;
    // Weighted by the number of assets: with 6 to fetch and 2 to update, half the content alone
    // gives 0.5 * 6 / 8 = 0.375.
    if (content_count > 0) progress += progress_resources_loader_->CalcProgress() * content_count / total;
    if (update_count > 0) progress += external_resources_updater_->CalcProgress() * update_count / total;
    return progress;
}

void FirstLoader::OnLoadScreenFull() {
    // Removed on the first call, so that a later fill does not announce completion again; the
    // reference is dropped before the listeners run.
    if (auto* shown = load_screen_.Peek()) shown->OnCompleteListeners.Remove(this, &FirstLoader::OnLoadScreenFull);
    load_screen_ = nullptr;
    Complete();
}

void FirstLoader::Complete() {
    if (!OnCompleteListeners.Empty()) OnCompleteListeners.Invoke();
}

} // namespace peaks
