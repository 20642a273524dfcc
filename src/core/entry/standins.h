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

} // namespace peaks
