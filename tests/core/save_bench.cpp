// What one save of a late-game state costs the frame: gathering every manager's state, writing
// it as JSON, packing it and replacing the file and its backup. The disk's sync is left out
// (it waits on the device, not on the game), and measured apart for comparison.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "core/game.h"
#include "core/server_time.h"
#include "core/state/game_state_saver.h"
#include "engine/base/json.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "events/adventures_manager.h"
#include "quests/chapters_manager.h"
#include "quests/quests_manager.h"
#include "scripted/tutorials_manager.h"

namespace {

namespace json = engine::json;

// Roughly the end of the story: every quest and chapter done, a long list of tutorials shown and
// the live events with their opponents.
json::object LateGameQuests() {
    json::object quests;
    for (int id = 1; id <= 400; ++id) {
        quests[std::to_string(id)] = json::object{{"start", 1700000000 + id * 600},
                                                  {"complete", 1700000300 + id * 600},
                                                  {"stage", id % 5},
                                                  {"progress", json::FromFloat(static_cast<float>(id) / 7.0f)}};
    }
    return quests;
}

json::object LateGameAdventures() {
    json::object adventures{{"LevelStarted", false}, {"LastActiveAdventure", "TournamentGoldCards"}};
    for (int run = 0; run < 12; ++run) {
        json::array opponents;
        for (int bot = 0; bot < 20; ++bot) {
            opponents.push_back(json::object{{"Name", "Квенла" + std::to_string(bot)},
                                             {"Avatar", "icon_avatar_" + std::to_string(bot % 11)},
                                             {"Score", bot * 37 + run}});
        }
        adventures["Adventure" + std::to_string(run)] =
            json::object{{"StartNumber", run}, {"StartTime", 1700000000 + run * 86400}, {"Bots", opponents}};
    }
    return adventures;
}

class LateGame {
public:
    explicit LateGame(bool sync) {
        dir_ = std::filesystem::temp_directory_path() / ("peaks-save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::Services::SetDevice(std::make_unique<engine::DeviceInfo>(dir_.string()));
        peaks::Game::SetDataPath(dir_.string());
        peaks::Game::Build();
        peaks::Game::ServerTime().Start(std::string());
        const auto quests = LateGameQuests();
        peaks::Game::Quests().ReadStates(&quests);
        json::object chapters;
        for (int id = 1; id <= 40; ++id)
            chapters[std::to_string(id)] = json::object{{"completed", true}, {"rewards", json::array{1, 2, 3}}};
        peaks::Game::Chapters().ReadStates(&chapters);
        json::array shown;
        for (int id = 1; id <= 300; ++id) shown.push_back(id);
        const json::object tutorials{{"showed_ids", shown}};
        peaks::Game::Tutorial().ReadStates(&tutorials);
        const auto adventures = LateGameAdventures();
        peaks::Game::Adventures().ReadStates(&adventures);
        peaks::Game::Saver().LocalStorage().Files().SetSync(sync);
        peaks::Game::Saver().SaveLocal(); // a file to back up from the first measured save on
    }
    ~LateGame() {
        peaks::Game::Teardown();
        engine::Services::ResetAll();
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

// A saving's whole work, the writer's thread's part included: without the wait, the frame's
// part alone would be measured, and most savings would give way to the next before they were
// written.
void SaveAndWait() {
    peaks::Game::Saver().SaveLocal();
    peaks::Game::Saver().Flush();
}

void BM_SaveLateGame(benchmark::State& state) {
    LateGame game(false);
    for (auto _ : state) SaveAndWait();
    state.counters["json_kb"] = static_cast<double>(peaks::Game::Saver().LocalState().GetHash().size()) / 1024.0;
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

void BM_SaveLateGameWithSync(benchmark::State& state) {
    LateGame game(true);
    for (auto _ : state) SaveAndWait();
}
BENCHMARK(BM_SaveLateGameWithSync)->Unit(benchmark::kMillisecond);

} // namespace
