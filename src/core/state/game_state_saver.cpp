#include "core/state/game_state_saver.h"

#include <algorithm>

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

GameStateSaver::GameStateSaver()
    : writer_(std::make_unique<SaveWriter>(local_storage_)), watcher_(std::make_unique<GameStateWatcher>()) {}
GameStateSaver::~GameStateSaver() = default;

bool GameStateSaver::Reconciled() {
    return engine::Services::Store().GetInt(kReconciledKey, 0) != 0;
}

void GameStateSaver::Load(LoadCallback callback, bool restored) {
    // A saving still on its way to the file is read with it.
    Flush();
    on_load_complete_ = std::move(callback);
    restored_ = restored;
    reconciled_now_ = false;
    ReadLocal();
    if (server_storage_.IsAvailableSync()) {
        server_storage_.GetDeviceSaves(DeviceId(), {this, &GameStateSaver::OnDeviceSaves},
                                       {this, &GameStateSaver::OnLoadError});
        return;
    }
    CompleteLoad();
}

bool GameStateSaver::ReadWhole(GameState& state, const std::string& text, bool try_managers, std::string_view what) {
    if (text.empty()) {
        state.Read(std::string_view());
        return false;
    }
    if (!state.Read(text)) {
        engine::log::Error("The {} is damaged: it is not a JSON object", what);
        return false;
    }
    if (try_managers) applied_ = nullptr;
    if (!state.PartsAreWhole() || (try_managers && !state.TryOnGameManagers())) {
        engine::log::Error("The {} is damaged: some of its parts are not what they should be", what);
        state.Read(std::string_view());
        return false;
    }
    if (try_managers) applied_ = &state;
    return true;
}

void GameStateSaver::ReadLocal() {
    // The game never writes a saving without parts: a file that holds none (an empty object, or
    // one with only an id, version and time) is damaged, not a new player's, and its backup
    // answers it.
    const auto read = [this](const std::string& text, std::string_view what) {
        if (!ReadWhole(local_state_, text, true, what)) return false;
        if (local_state_.HoldsParts()) return true;
        engine::log::Error("The {} is damaged: it holds no saving", what);
        applied_ = nullptr;
        local_state_.Read(std::string_view());
        return false;
    };
    bool whole = read(local_storage_.Load(), "save file");
    if (!whole && !restored_) {
        // Answered by the backup before anything is weighed against the cloud: the backup is the
        // player's progress, and the cloud may be older, empty or gone.
        const std::string backup = local_storage_.LoadBackup();
        if (!backup.empty()) whole = read(backup, "backup of the save file");
        if (whole) {
            engine::log::Warn("The save file is missing or damaged; its backup is read in its place");
            if (!local_storage_.RestoreLocalBackup()) {
                engine::log::Warn("The backup cannot be copied over the save file; it is read where it is");
            }
        }
    }
    local_state_is_empty_or_damaged_ = !whole;
    // A game that starts from nothing is a new player's, whatever the reason.
    is_new_user_ = local_state_.States.empty();
}

GameStateSaver::Weight GameStateSaver::Weigh(const GameState& local, const GameState& server) {
    const int64_t lv = local.Version, lt = local.Time;
    const int64_t sv = server.Version, st = server.Time;
    if (sv == lv && st == lt) return Weight::Same;
    if (sv < lv && st <= lt) return Weight::LocalAhead;
    if (sv > lv && st > lt) return Weight::ServerAhead;
    return Weight::OutOfSync;
}

void GameStateSaver::FetchOwnOrLink(const std::vector<std::string>& ids, engine::Callback<void(std::string)> on_state,
                                    engine::Callback<void()> on_linked, GameStateServerStorage::OnError on_fetch_error,
                                    GameStateServerStorage::OnError on_link_error) {
    // Only this device's own saving is taken: another listed there, first or not, is someone
    // else's progress.
    if (std::find(ids.begin(), ids.end(), local_state_.Id()) != ids.end()) {
        server_storage_.LoadState(local_state_.Id(), std::move(on_state), std::move(on_fetch_error));
        return;
    }
    server_storage_.CreateDeviceSave(DeviceId(), local_state_.Id(), std::move(on_linked), std::move(on_link_error));
}

void GameStateSaver::OnDeviceSaves(std::vector<std::string> ids) {
    FetchOwnOrLink(ids, {this, &GameStateSaver::OnServerState}, {this, &GameStateSaver::OnLinked},
                   {this, &GameStateSaver::OnLoadError}, {this, &GameStateSaver::OnLinkFailed});
}

void GameStateSaver::OnLinked() {
    SaveToServer();
}

void GameStateSaver::OnLinkFailed(std::string error) {
    engine::log::Warn("Cant link the saving to this device: {}", error);
    CompareFailed();
    CompleteLoad();
}

void GameStateSaver::OnServerState(std::string state_hash) {
    // An empty or unreadable cloud state is no saving (the empty one is what a first start
    // uploads): it is answered as if the cloud held nothing, by this device's saving.
    if (!ReadWhole(server_state_, state_hash, true, "cloud saving") || !server_state_.HoldsParts()) {
        SaveToServer();
        return;
    }
    is_new_user_ = false;
    if (local_state_is_empty_or_damaged_) {
        ApplyServerState();
        return;
    }
    switch (Weigh(local_state_, server_state_)) {
        case Weight::Same:
            reconciled_now_ = true;
            CompleteLoad();
            return;
        case Weight::LocalAhead: SaveToServer(); return;
        case Weight::ServerAhead: ApplyServerState(); return;
        case Weight::OutOfSync: break;
    }
    Game::Statistics().TrackOutOfSyncSavings();
    engine::log::Error("OutOfSyncSavings! Local (ver:{}; time:{}), Server (ver:{}; time:{})", local_state_.Version,
                       ServerTime::UnixToLocalStr(local_state_.Time), server_state_.Version,
                       ServerTime::UnixToLocalStr(server_state_.Time));
    OpenChoosingPopup(false);
}

void GameStateSaver::ApplyServerState() {
    reconciled_now_ = true;
    const bool held = applied_ == &server_state_;
    local_state_.SetStates(&server_state_.States);
    applied_ = held ? &local_state_ : nullptr;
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
    CompareFailed();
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
    // The backup has been tried already: what was read locally is what there is.
    engine::log::Warn("Cant reach the cloud save: {}", error);
    CompareFailed();
    CompleteLoad();
}

void GameStateSaver::CompleteLoad() {
    auto callback = std::move(on_load_complete_);
    on_load_complete_ = nullptr;
    if (reconciled_now_) engine::Services::Store().SetInt(kReconciledKey, 1);
    if (applied_ == &local_state_) {
        local_state_.CheckSyncTime();
    } else {
        local_state_.ApplyToGameManagers();
    }
    applied_ = nullptr;
    callback(is_new_user_);
}

void GameStateSaver::Save() {
    WriteNewSaving();
    if (!server_storage_.IsAvailableSync()) return;
    if (Reconciled()) {
        // Sent from Update once the file has it; a newer saving takes its place meanwhile.
        cloud_copy_ = local_state_;
    } else {
        Reconcile();
    }
}

void GameStateSaver::Reconcile() {
    // The start-up's own comparison is still on its way, or one of these is.
    if (reconciling_ || on_load_complete_ || compare_left_for_start_) return;
    // A clock set back while waiting (the time server answering at a resume) must not stretch the
    // wait beyond its longest.
    const int64_t wait = next_compare_at_ - Game::ServerTime().Now();
    if (wait > 0 && wait <= kCompareRetryMaxSeconds) return;
    reconciling_ = true;
    server_storage_.GetDeviceSaves(DeviceId(), {this, &GameStateSaver::OnRunDeviceSaves},
                                   {this, &GameStateSaver::OnRunFailed});
}

void GameStateSaver::OnRunDeviceSaves(std::vector<std::string> ids) {
    FetchOwnOrLink(ids, {this, &GameStateSaver::OnRunServerState}, {this, &GameStateSaver::RunUpload},
                   {this, &GameStateSaver::OnRunFailed}, {this, &GameStateSaver::OnRunFailed});
}

void GameStateSaver::OnRunServerState(std::string state_hash) {
    // The managers are playing: the cloud saving is only looked at, never handed to them.
    GameState cloud;
    if (!ReadWhole(cloud, state_hash, false, "cloud saving") || !cloud.HoldsParts()) {
        RunUpload();
        return;
    }
    switch (Weigh(local_state_, cloud)) {
        case Weight::Same:
            engine::Services::Store().SetInt(kReconciledKey, 1);
            reconciling_ = false;
            return;
        case Weight::LocalAhead: RunUpload(); return;
        case Weight::ServerAhead:
        case Weight::OutOfSync: break;
    }
    // Taking it now would pull the game from under the player; the next start weighs the two
    // as a start does, with the choice where they disagree.
    engine::log::Warn(
        "The cloud holds a saving of this device that the one played is not ahead of; the next "
        "start weighs the two");
    reconciling_ = false;
    compare_left_for_start_ = true;
}

void GameStateSaver::RunUpload() {
    // The saving that asked for the comparison may still be on its way to the file.
    run_upload_ = local_state_;
    SendWrittenCopies();
}

void GameStateSaver::OnRunUploaded() {
    engine::Services::Store().SetInt(kReconciledKey, 1);
    reconciling_ = false;
    OnCloudCopied();
}

void GameStateSaver::OnRunUploadFailed(std::string error) {
    reconciling_ = false;
    CompareFailed();
    OnCloudCopyFailed(std::move(error));
}

void GameStateSaver::OnRunFailed(std::string error) {
    engine::log::Warn("Cant compare the saving with the cloud save: {}", error);
    reconciling_ = false;
    CompareFailed();
}

void GameStateSaver::CompareFailed() {
    const int64_t wait = std::min(kCompareRetrySeconds << std::min(compare_failures_, 10), kCompareRetryMaxSeconds);
    next_compare_at_ = Game::ServerTime().Now() + wait;
    ++compare_failures_;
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
    WriteNewSaving();
}

void GameStateSaver::WriteNewSaving() {
    local_state_.PrepareNewSaving();
    // The writer takes a copy: the managers go on changing the game's own.
    writer_->Post(local_state_.Version, local_state_.States);
}

void GameStateSaver::Update() {
    const auto outcome = writer_->TakeWritten();
    if (outcome.saved) OnSavedLocally.Invoke(*outcome.saved);
    if (outcome.done) written_version_ = std::max(written_version_, *outcome.done);
    SendWrittenCopies();
}

void GameStateSaver::SendWrittenCopies() {
    if (cloud_copy_ && written_version_ >= cloud_copy_->Version) {
        const GameState copy = std::move(*cloud_copy_);
        cloud_copy_.reset();
        server_storage_.Save(copy, {this, &GameStateSaver::OnCloudCopied}, {this, &GameStateSaver::OnCloudCopyFailed});
    }
    if (run_upload_ && written_version_ >= run_upload_->Version) {
        const GameState copy = std::move(*run_upload_);
        run_upload_.reset();
        server_storage_.Save(copy, {this, &GameStateSaver::OnRunUploaded}, {this, &GameStateSaver::OnRunUploadFailed});
    }
}

void GameStateSaver::Flush() {
    writer_->Wait();
    Update();
}

GameStateLocalStorage& GameStateSaver::LocalStorage() {
    writer_->Wait();
    return local_storage_;
}

void GameStateSaver::StartWatch() {
    watcher_->Start({this, &GameStateSaver::SaveLocal});
}

void GameStateSaver::ClearUser() {
    is_clearing_ = true;
    watcher_->Stop();
    // A saving on its way to the file would bring it back, and its cloud copy the cloud's.
    writer_->Drop();
    cloud_copy_.reset();
    run_upload_.reset();
    local_storage_.Clear();
    // The next start begins a new game, which must not reach the cloud before it reconciles.
    engine::Services::Store().DeleteKey(kReconciledKey);
    if (server_storage_.IsAvailableSync()) server_storage_.RemoveDeviceSave(DeviceId());
}

} // namespace peaks
