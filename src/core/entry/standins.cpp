#include "core/entry/standins.h"

#include "core/dict_utils.h"

namespace peaks {

// The times and the stored dictionary always agree: the dictionary is what the saving keeps,
// the times are what the next start examines.
void SolitaireStatisticsSnapshot::SaveState(const SolitaireStatisticsSnapshot& data) {
    StartTime = data.StartTime;
    EndTime = data.EndTime;
    state_["StartTime"] = StartTime;
    state_["EndTime"] = EndTime;
}
void SolitaireStatisticsSnapshot::SetState(const engine::json::object* state) {
    state_ = state ? *state : engine::json::object{};
    StartTime = DictUtils::ReadLong(state_, "StartTime", 0);
    EndTime = DictUtils::ReadLong(state_, "EndTime", 0);
}
void SolitaireStatisticsSnapshot::SetEndTime(int64_t time) {
    EndTime = time;
    state_["EndTime"] = time;
}
engine::Event<SolitaireStatisticsSnapshot*>& SolitaireStatisticsSnapshot::OnChangeListeners() {
    static engine::Event<SolitaireStatisticsSnapshot*> event;
    return event;
}

} // namespace peaks
