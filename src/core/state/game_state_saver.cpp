#include "core/state/game_state_saver.h"

#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "engine/base/log.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "popups/shop/choose_saving_popup.h"
#include "popups/shop/lost_connection_popup.h"

namespace peaks {
namespace {
std::string DeviceId() {
    return engine::Services::Device().UniqueId();
}
} // namespace

GameStateSaver::GameStateSaver() : watcher_(std::make_unique<GameStateWatcher>()) {}
GameStateSaver::~GameStateSaver() = default;

bool GameStateSaver::Reconciled() {
    return engine::Services::Store().GetInt(kReconciledKey, 0) != 0;
}

void GameStateSaver::Load(LoadCallback callback, bool restored) {
    on_load_complete_ = std::move(callback);
    restored_ = restored;
    reconciled_now_ = false;
    const std::string text = local_storage_.Load();
    const bool ok = local_state_.Read(text);
    local_text_empty_ = text.empty();
    is_new_user_ = text.empty();
    local_state_is_empty_or_damaged_ = text.empty() || !ok;

    if (server_storage_.IsAvailableSync()) {
        server_storage_.GetDeviceSaves(DeviceId(), {this, &GameStateSaver::OnDeviceSaves},
                                       {this, &GameStateSaver::OnLoadError});
        return;
    }
    if (local_state_is_empty_or_damaged_ && !restored_ && local_storage_.RestoreLocalBackup()) {
        Load(std::move(on_load_complete_), true);
        return;
    }
    CompleteLoad();
}

void GameStateSaver::OnDeviceSaves(std::vector<std::string> ids) {
    if (!ids.empty()) {
        is_new_user_ = false;
        const std::string& first = ids.front();
        if (local_state_is_empty_or_damaged_ || first == local_state_.Id()) {
            server_storage_.LoadState(first, {this, &GameStateSaver::OnServerState},
                                      {this, &GameStateSaver::OnLoadError});
            return;
        }
    } else if (local_state_is_empty_or_damaged_ && !restored_ && local_storage_.RestoreLocalBackup()) {
        // A damaged file with nothing in the cloud: the backup is the player's progress, and
        // linking first would upload an empty game over it.
        Load(std::move(on_load_complete_), true);
        return;
    }
    server_storage_.CreateDeviceSave(DeviceId(), local_state_.Id(), {this, &GameStateSaver::OnLinked},
                                     {this, &GameStateSaver::OnLinkFailed});
}

void GameStateSaver::OnLinked() {
    SaveToServer();
}

void GameStateSaver::OnLinkFailed(std::string error) {
    engine::log::Warn("Cant link the saving to this device: {}", error);
    CompleteLoad();
}

void GameStateSaver::OnServerState(std::string state_hash) {
    server_state_.Read(state_hash);
    // The empty saving that a first start uploads is no progress: whoever quit during that
    // first loading is still new and still gets the new player's gift.
    if (local_text_empty_ && server_state_.States.empty()) is_new_user_ = true;
    if (local_state_is_empty_or_damaged_) {
        reconciled_now_ = true;
        ApplyServerState();
        return;
    }
    const int64_t lv = local_state_.Version, lt = local_state_.Time;
    const int64_t sv = server_state_.Version, st = server_state_.Time;
    if (sv == lv && st == lt) {
        reconciled_now_ = true;
        CompleteLoad();
    } else if (sv < lv && st <= lt) {
        SaveToServer();
    } else if (sv > lv && st > lt) {
        reconciled_now_ = true;
        ApplyServerState();
    } else {
        Game::Statistics().TrackOutOfSyncSavings();
        engine::log::Error("OutOfSyncSavings! Local (ver:{}; time:{}), Server (ver:{}; time:{})", lv,
                           ServerTime::UnixToLocalStr(lt), sv, ServerTime::UnixToLocalStr(st));
        OpenChoosingPopup(false);
    }
}

void GameStateSaver::ApplyServerState() {
    reconciled_now_ = true;
    local_state_.SetStates(&server_state_.States);
    CompleteLoad();
}

void GameStateSaver::ApplyLocalState() {
    SaveToServer();
}

void GameStateSaver::SaveToServer() {
    server_storage_.Save(local_state_, {this, &GameStateSaver::OnUploaded}, {this, &GameStateSaver::OnUploadFailed});
}

void GameStateSaver::OnUploaded() {
    reconciled_now_ = true;
    CompleteLoad();
}

void GameStateSaver::OnUploadFailed(std::string error) {
    engine::log::Warn("Cant upload the saving: {}", error);
    CompleteLoad();
}

void GameStateSaver::OpenChoosingPopup(bool debug) {
    ChooseSavingData local{ChooseSavingType::Local, &local_state_, {this, &GameStateSaver::ApplyLocalState}, {}};
    ChooseSavingData server{ChooseSavingType::Server, &server_state_, {this, &GameStateSaver::ApplyServerState}, {}};
    if (debug) {
        const int64_t lv = local_state_.Version, lt = local_state_.Time;
        const int64_t sv = server_state_.Version, st = server_state_.Time;
        if (lv == sv && lt == st) {
            local.DebugMessage = server.DebugMessage = "actual";
        } else if (sv < lv && st < lt) {
            local.DebugMessage = "actual";
            server.DebugMessage = "old";
        } else if ((sv > lv && st > lt) || local_state_is_empty_or_damaged_) {
            local.DebugMessage = "old";
            server.DebugMessage = "actual";
        } else {
            local.DebugMessage = server.DebugMessage = "out of sync";
        }
    }
    ChooseSavingPopup::Open(std::move(local), std::move(server));
}

void GameStateSaver::OnLoadError(std::string error) {
    engine::log::Warn("Cant reach the cloud save: {}", error);
    if (local_state_is_empty_or_damaged_ && !restored_ && local_storage_.RestoreLocalBackup()) {
        Load(std::move(on_load_complete_), true);
        return;
    }
    CompleteLoad();
}

void GameStateSaver::CompleteLoad() {
    auto callback = std::move(on_load_complete_);
    on_load_complete_ = nullptr;
    if (reconciled_now_) engine::Services::Store().SetInt(kReconciledKey, 1);
    local_state_.ApplyToGameManagers();
    callback(is_new_user_);
}

void GameStateSaver::Save() {
    local_state_.PrepareNewSaving();
    if (local_storage_.Save(local_state_)) OnSavedLocally.Invoke();
    if (server_storage_.IsAvailableSync() && Reconciled()) {
        server_storage_.Save(local_state_, {this, &GameStateSaver::OnCloudCopied},
                             {this, &GameStateSaver::OnCloudCopyFailed});
    }
}

void GameStateSaver::OnCloudCopied() {
    cloud_failures_ = 0;
}

void GameStateSaver::OnCloudCopyFailed(std::string error) {
    engine::log::Warn("Cant upload the saving: {}", error);
    // One failure is a bad moment of the network; a run of them is the player's to know, once.
    if (++cloud_failures_ == kCloudFailuresToTell) LostConnectionPopup::Open(nullptr, nullptr, nullptr);
}

void GameStateSaver::SaveLocal() {
    local_state_.PrepareNewSaving();
    if (local_storage_.Save(local_state_)) OnSavedLocally.Invoke();
}

void GameStateSaver::StartWatch() {
    watcher_->Start({this, &GameStateSaver::SaveLocal});
}

void GameStateSaver::ClearUser() {
    is_clearing_ = true;
    watcher_->Stop();
    local_storage_.Clear();
    // The next start begins a new game, which must not reach the cloud before it reconciles.
    engine::Services::Store().DeleteKey(kReconciledKey);
    if (server_storage_.IsAvailableSync()) server_storage_.RemoveDeviceSave(DeviceId());
}

} // namespace peaks
