#pragma once

// UNBUILT: the neighbours that the start-up, the saved game and the registry call but whose
// own code is being written beside this. Each class or function here stands for the real one at
// the path named beside it and keeps only what is called from the core, with neutral bodies.
// When the real one lands on main, its include replaces the block here.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

class ServerTime;

// UNBUILT: the stored form of the card-game statistics (SolitaireStatistics,
// src/content/statistics/solitaire_statistics.h), which the cheater checker keeps as its
// snapshot of the running level; only that part is here until the statistics have it.
class SolitaireStatisticsSnapshot : public engine::Object {
public:
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    bool LastGameNotFinished() const { return EndTime < StartTime; }
    void SaveState(const SolitaireStatisticsSnapshot& data);
    engine::json::object& GetState() { return state_; }
    void SetState(const engine::json::object* state);
    void SetEndTime(int64_t time);
    // Raised with the instance that changed.
    static engine::Event<SolitaireStatisticsSnapshot*>& OnChangeListeners();

private:
    engine::json::object state_;
};

// UNBUILT: the cloud-save commands (GameServerDevice and GameServerUserSaves of
// src/content/server/game_server_commands.h), the statistics gateway connection and the engine
// maker's online services. Whether the game server is there at all is the real connection's
// GameServerConnection::IsAvailable.
namespace server_standin {
struct Reply {
    bool ok = false;
    std::string error;
};
// KivStatistics.InitServerConnection.
void InitStatisticsConnection();
// The online services with the environment name "production"; done comes once.
void InitOnlineServices(engine::Callback<void()> done);

// The cloud save commands. Each answers once, through on_reply or on_error.
using ErrorCallback = engine::Callback<void(std::string)>;
void GetDeviceSaves(const std::string& device_id, engine::Callback<void(std::vector<std::string>)> on_reply,
                    ErrorCallback on_error);
void LoadSave(const std::string& save_id, engine::Callback<void(std::string)> on_reply, ErrorCallback on_error);
void CreateSave(const std::string& save_id, const std::string& state, int64_t version,
                engine::Callback<void()> on_reply, ErrorCallback on_error);
void CreateDeviceSave(const std::string& device_id, const std::string& save_id, const std::string& build_version,
                      engine::Callback<void()> on_reply, ErrorCallback on_error);
void RemoveDeviceSave(const std::string& device_id);

// Tests put a loopback stand-in of the server here; without one every command fails.
struct CloudFake {
    virtual ~CloudFake() = default;
    virtual std::vector<std::string> DeviceSaves(const std::string& device_id) = 0;
    virtual std::string Save(const std::string& save_id) = 0;
    virtual void Store(const std::string& save_id, const std::string& state, int64_t version) = 0;
    virtual void Link(const std::string& device_id, const std::string& save_id) = 0;
    virtual void Remove(const std::string& device_id) = 0;
};
void SetCloud(CloudFake* cloud);
} // namespace server_standin

// UNBUILT: the resources manager (src/content/resources/res.h, res_loader.h). Until it lands,
// text resources are read straight from the content sources: "<root>/<feature>/settings/<id>.json"
// and "<root>/<feature>/texts/<id>.json", the latter in the game's language.
namespace res_standin {
using Reader = std::function<void(const std::string&)>;
void SetContentRoot(std::string root);
void SetEnglish(bool english);
// Loads the packaged manifest; done comes once, ok false when it is not there.
void LoadCommon(engine::Callback<void(bool)> done);
// Reads each id with its reader (none: only makes sure it exists); true when all were found.
bool LoadTexts(const std::vector<std::pair<std::string, Reader>>& files, const std::vector<std::string>& plain);
void SetPause(bool paused);

// The extended manifest, from the content server or the packaged copy; done comes once.
void LoadExtendedManifest(bool from_server, engine::Callback<void(bool)> done);
void ClearExtendedManifest();
// The extended assets whose cached bundles the manifest has replaced, and the assets a themed
// location needs for the player's chapters and quests that are not cached yet.
std::vector<std::string> OutdatedExtendedAssets();
std::vector<std::string> MissingLocationAssets(int32_t location_id);
// Downloads the assets; progress from 0 to 1, then done(ok) once.
void Download(const std::vector<std::string>& ids, engine::Callback<void(float)> progress,
              engine::Callback<void(bool)> done);

// Tests put a content server here.
struct ContentFake {
    virtual ~ContentFake() = default;
    virtual bool ManifestFromServer() = 0;
    virtual std::vector<std::string> Outdated() = 0;
    virtual std::vector<std::string> Missing(int32_t location_id) = 0;
    // False: the download fails this time.
    virtual bool Download(const std::vector<std::string>& ids) = 0;
};
void SetContent(ContentFake* content);
} // namespace res_standin

// UNBUILT: the maps, the intro cartoon, the card table, the levels road and the mini-games
// register their own location kinds; until they do, start-up enters a blank screen for each.
void RegisterStandInLocations();

} // namespace peaks
