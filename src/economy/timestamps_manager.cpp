/*
 * Keeps clock times by numeric id and converts them to and from the saved JSON object. Set, Remove
 * and Clear raise OnChangeListeners after the map has changed, so a listener reads the new state;
 * ReadStates refills the map without raising it.
 */
#include "economy/timestamps_manager.h"

#include <charconv>
#include <string>

#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"

namespace peaks {

int64_t TimestampsManager::Get(int32_t id) const {
    const int64_t* time = Timestamps.Find(id);
    return time ? *time : -1;
}

void TimestampsManager::Set(int32_t id) {
    Set(id, Game::ServerTime().Now());
}

void TimestampsManager::Set(int32_t id, int64_t time) {
    Timestamps.Set(id, time);
    OnChangeListeners.Invoke();
}

void TimestampsManager::Remove(int32_t id) {
    if (Timestamps.Erase(id)) OnChangeListeners.Invoke();
}

void TimestampsManager::Clear() {
    Timestamps.Clear();
    OnChangeListeners.Invoke();
}

engine::json::object TimestampsManager::GetStates() const {
    engine::json::object states;
    for (const auto& [id, time] : Timestamps) states[std::to_string(id)] = time;
    return states;
}

void TimestampsManager::ReadStates(const engine::json::object* data) {
    Timestamps.Clear();
    if (!data) return;
    for (const auto& member : *data) {
        const auto key = member.key();
        int32_t id = 0;
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // Both tests are needed: from_chars reports an empty key or one beyond int32 as an error,
        // but reads "12a" as 12 and merely leaves end at the "a".
        if (error != std::errc() || end != key.data() + key.size()) {
            throw FormatError("timestamps: the id \"" + std::string(key) + "\" is not a number");
        }
        if (!member.value().is_number()) {
            throw FormatError("timestamps: the time of " + std::string(key) + " is not a number");
        }
        Timestamps.Set(id, member.value().to_number<int64_t>());
    }
}

} // namespace peaks
