#include "economy/timestamps_manager.h"

#include <charconv>
#include <string>

namespace peaks {

int64_t TimestampsManager::Get(TimestampId id) const {
    const int64_t* time = times_.Find(static_cast<int32_t>(id));
    return time ? *time : 0;
}

void TimestampsManager::Set(TimestampId id, int64_t time) {
    times_.Set(static_cast<int32_t>(id), time);
    OnChangeListeners.Invoke();
}

engine::json::object TimestampsManager::GetStates() const {
    engine::json::object states;
    for (const auto& [id, time] : times_) states[std::to_string(id)] = time;
    return states;
}

void TimestampsManager::ReadStates(const engine::json::object* states) {
    times_.Clear();
    if (!states) return;
    for (const auto& member : *states) {
        int32_t id = 0;
        const auto key = member.key();
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error != std::errc() || end != key.data() + key.size() || !member.value().is_int64()) continue;
        times_.Set(id, member.value().as_int64());
    }
}

} // namespace peaks
