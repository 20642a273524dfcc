#pragma once

#include <cstdint>

#include "economy/timestamp_id.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

// Clock times of one-off moments of the player by numeric id: the intro shown, a booster's
// explanation last shown, the current level's start. Saved as an object whose member names are
// the ids in decimal.
class TimestampsManager : public engine::Object {
public:
    bool Has(int32_t id) const { return Timestamps.Contains(id); }
    bool Has(TimestampId id) const { return Has(static_cast<int32_t>(id)); }
    // -1 when absent.
    int64_t Get(int32_t id) const;
    int64_t Get(TimestampId id) const { return Get(static_cast<int32_t>(id)); }
    void Set(int32_t id);
    void Set(TimestampId id) { Set(static_cast<int32_t>(id)); }
    void Set(int32_t id, int64_t time);
    void Set(TimestampId id, int64_t time) { Set(static_cast<int32_t>(id), time); }
    void Remove(int32_t id);
    void Remove(TimestampId id) { Remove(static_cast<int32_t>(id)); }
    void Clear();

    engine::json::object GetStates() const;
    // Empties, then reads every key as a decimal id; a key or value that is not a number raises.
    void ReadStates(const engine::json::object* data);

    engine::OrderedMap<int32_t, int64_t> Timestamps;
    engine::Event<> OnChangeListeners;
};

} // namespace peaks
