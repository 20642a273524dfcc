/*
 * Works out from the completed-level count whether a mini-game is due and which one. Init supplies
 * the interval, queue and start condition; LastPlayedAt is the only value saved and restored, and
 * UpdateLastPlayedLevel moves it forward and tells the listeners.
 */
#include "locations/mini_games_manager.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_read_json.h"
#include "core/access/access.h"
#include "core/access/access_progress_kinds.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "economy/levels_manager.h"

namespace peaks {

namespace {
constexpr const char* kLastPlayedAt = "last_played_at";
} // namespace

std::string MiniGameTypeName(MiniGameType type) {
    switch (type) {
        case MiniGameType::Memory: return "Memory";
        case MiniGameType::Guess: return "Guess";
        case MiniGameType::Shuffle: return "Shuffle";
        case MiniGameType::Streak: return "Streak";
        case MiniGameType::Swipe: return "Swipe";
        case MiniGameType::Unknown: break;
    }
    return "Unknown";
}

MiniGamesManager::MiniGamesManager() = default;
MiniGamesManager::~MiniGamesManager() = default;

void MiniGamesManager::Init() {
    if (auto found = Res::ScriptableObjects().Find<MiniGamesSettings>(SettingsFileName)) {
        Init(std::move(*found));
    } else {
        // With no condition the start level is 0 and IsMiniGameAvailable returns false at every
        // count.
        StartAccess.reset();
    }
}

void MiniGamesManager::Init(MiniGamesSettings settings) {
    Settings = std::move(settings);
    // The interval is used as a divisor below, so it must never be zero.
    Settings.Interval = std::max(Settings.Interval, 1);
    StartAccess = Access::TryCreate(&Settings.Access);
}

void MiniGamesManager::ReadStates(const engine::json::object* data) {
    if (!data) return;
    LastPlayedAt = static_cast<int32_t>(DictUtils::ReadLong(*data, kLastPlayedAt, 0));
}

engine::json::object MiniGamesManager::GetState() const {
    engine::json::object state;
    state[kLastPlayedAt] = LastPlayedAt;
    return state;
}

int32_t MiniGamesManager::GetMiniGamesStartLevel() const {
    if (!StartAccess) return 0;
    auto* levels = StartAccess->FindFirst<AccessLevelsCompleted>();
    return levels ? levels->Min : 0;
}

bool MiniGamesManager::IsMiniGameAvailable() const {
    const int32_t completed = Game::Levels().NumCompleted();
    const int32_t start = GetMiniGamesStartLevel();
    // The first game is due exactly at the start level, without asking whether the condition is
    // enabled.
    if (completed == start && completed > 0 && LastPlayedAt == 0) return true;
    // The last test prevents a second game at the same completed count.
    if (!StartAccess || !StartAccess->IsEnabled() || completed <= 0 || LastPlayedAt >= completed) return false;
    // With an interval of 5 and the last game at 10, 15 and 20 are due, but 17 leaves 2 and is
    // not.
    return (completed - LastPlayedAt) % Settings.Interval == 0;
}

MiniGameType MiniGamesManager::GetCurrentMiniGameType() const {
    // An empty queue is outside the settings' rules; no game is offered then.
    if (Settings.Queue.empty()) return MiniGameType::Unknown;
    if (LastPlayedAt == 0) return Settings.Queue.front();
    const int32_t step = (Game::Levels().NumCompleted() - GetMiniGamesStartLevel()) / Settings.Interval;
    const int32_t size = static_cast<int32_t>(Settings.Queue.size());
    // The queue repeats: start 10, interval 5 and 25 completed give step 3, which is index 0 in a
    // queue of three. The second modulo keeps the index from going negative below the start level:
    // step -1 gives 2.
    return Settings.Queue[static_cast<size_t>(((step % size) + size) % size)];
}

void MiniGamesManager::UpdateLastPlayedLevel() {
    LastPlayedAt = Game::Levels().NumCompleted();
    OnChangeListeners.Invoke();
}

} // namespace peaks
