#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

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

} // namespace peaks
