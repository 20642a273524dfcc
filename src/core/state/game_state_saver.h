#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/game_state.h"
#include "core/state/game_state_local_storage.h"
#include "core/state/game_state_server_storage.h"
#include "core/state/game_state_watcher.h"
#include "core/state/save_writer.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

// Reads the player's saving at start-up, reconciles it with the cloud save, hands it to the
// managers, writes it whenever something changes and uploads it at fixed moments (pause, level
// start and end, a few start-up moments).
//
// A damaged save file is answered by its backup before anything is weighed against the cloud,
// and only this device's own cloud saving is ever taken.
//
// A start that could not compare its saving with the server's (offline, a failed query, no
// server) uploads nothing until the two have been compared: a reinstalled game starting from
// nothing must not overwrite the player's cloud save. When the server becomes reachable later in
// the run, the next upload compares them first; a cloud saving ahead of the one played is left
// for the next start to weigh. That the two have been compared is remembered in the settings
// store, outside the saving. A comparison that fails (the server down, an upload refused) is
// tried again no sooner than a minute later, then two, four and so on up to a quarter of an
// hour, whatever the number of savings in between.
//
// The save file is written on a thread of its own (SaveWriter): a saving is gathered from the
// managers at once, on the game's thread, and reaches the disk a moment later. That it has is
// told on the game's thread, in the frame's update (OnSavedLocally). A pause waits for it, so a
// saving the game made before it closes or stops is on disk when it does. The cloud copy of a
// saving leaves once the file holds it (or has refused it): the cloud is never ahead of the disk.
class GameStateSaver : public engine::Object {
public:
    using LoadCallback = engine::Callback<void(bool)>;
    static constexpr const char* kReconciledKey = "cloud_save_reconciled";
    // Cloud copies that fail one after another before the player is shown the lost connection.
    static constexpr int kCloudFailuresToTell = 3;
    // Seconds of the game clock before a failed comparison is tried again, and the most it waits.
    static constexpr int64_t kCompareRetrySeconds = 60;
    static constexpr int64_t kCompareRetryMaxSeconds = 15 * 60;

    GameStateSaver();
    ~GameStateSaver() override;

    // Calls back once with whether this is a new player.
    void Load(LoadCallback callback, bool restored = false);
    void Save();
    void SaveLocal();
    void MarkToSave() { watcher_->MarkToSave(); }
    void StartWatch();
    void StopWatch() { watcher_->Stop(); }
    // Once a frame: tells what reached the save file since the last frame.
    void Update();
    // Blocks until every saving made so far is on disk (or refused by it), then tells it.
    void Flush();
    void ClearUser();
    void ApplyServerState();
    void ApplyLocalState();
    void OpenChoosingPopup(bool debug);

    GameState& LocalState() { return local_state_; }
    GameState& ServerState() { return server_state_; }
    // The file storage, once no saving is being written to it.
    GameStateLocalStorage& LocalStorage();
    GameStateServerStorage& ServerStorage() { return server_storage_; }
    GameStateWatcher& Watcher() { return *watcher_; }
    bool IsNewUser() const { return is_new_user_; }
    bool LocalStateIsEmptyOrDamaged() const { return local_state_is_empty_or_damaged_; }
    bool IsClearing() const { return is_clearing_; }
    // Some start has compared this device's saving with the cloud's.
    static bool Reconciled();

    // Raised on the game's thread once a saving has reached the save file, with its version:
    // what the managers held when a saving of that version was gathered is on disk.
    engine::Event<int64_t> OnSavedLocally;

private:
    enum class Weight { Same, LocalAhead, ServerAhead, OutOfSync };
    static Weight Weigh(const GameState& local, const GameState& server);
    // The save file, or its backup when the file is not a whole saving.
    void ReadLocal();
    // A saving's text into the state; false, logged, when it is not a whole saving (then the
    // state is empty). With `try_managers` each manager must read its part too, and the managers
    // then hold the saving (or, when it was not whole, a part of it).
    bool ReadWhole(GameState& state, const std::string& text, bool try_managers, std::string_view what);
    void FetchOwnOrLink(const std::vector<std::string>& ids, engine::Callback<void(std::string)> on_state,
                        engine::Callback<void()> on_linked, GameStateServerStorage::OnError on_fetch_error,
                        GameStateServerStorage::OnError on_link_error);
    void OnDeviceSaves(std::vector<std::string> ids);
    void OnServerState(std::string state_hash);
    void OnLinked();
    void OnLinkFailed(std::string error);
    void SaveToServer();
    void OnUploaded();
    void OnUploadFailed(std::string error);
    void OnCloudCopied();
    void OnCloudCopyFailed(std::string error);
    void OnLoadError(std::string error);
    void CompleteLoad();
    // Gathers a new saving and hands it to the writer.
    void WriteNewSaving();

    // Comparing with the cloud during a run, for a game whose starts could not.
    void Reconcile();
    void OnRunDeviceSaves(std::vector<std::string> ids);
    void OnRunServerState(std::string state_hash);
    void RunUpload();
    // Sends the copies waiting for the file once it holds their savings.
    void SendWrittenCopies();
    void OnRunUploaded();
    void OnRunUploadFailed(std::string error);
    void OnRunFailed(std::string error);
    // A comparison ended without one; the next waits.
    void CompareFailed();

    GameState local_state_;
    GameState server_state_;
    GameStateServerStorage server_storage_;
    GameStateLocalStorage local_storage_;
    // After the storage, which it writes to until it is gone.
    std::unique_ptr<SaveWriter> writer_;
    std::unique_ptr<GameStateWatcher> watcher_;
    bool is_new_user_ = false;
    bool local_state_is_empty_or_damaged_ = false;
    bool restored_ = false;
    bool reconciled_now_ = false;
    bool reconciling_ = false;
    // What the managers hold: a saving is handed to them once, on its way in, whenever that can
    // be (reading is not always something a manager can do twice).
    const GameState* applied_ = nullptr;
    LoadCallback on_load_complete_;
    bool is_clearing_ = false;
    int cloud_failures_ = 0;
    int compare_failures_ = 0;
    int64_t next_compare_at_ = 0;
    // The cloud holds a saving the one played is not ahead of: the next start weighs them.
    bool compare_left_for_start_ = false;
    // A saving to copy to the cloud once its writing has ended, and the run's comparison's
    // upload, which waits for the file in the same way.
    std::optional<GameState> cloud_copy_;
    std::optional<GameState> run_upload_;
    // The newest version whose writing has ended, on disk or refused by it.
    int64_t written_version_ = 0;
};

} // namespace peaks
