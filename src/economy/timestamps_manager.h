#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

enum class TimestampId : int32_t {
    IntroCartoon = 2,
    SetProfileId = 12,
    RegistrationMyTracker = 14,
    StartLevelTime = 15
};

// Clock times of one-off moments by id, saved as an object whose member names are the ids in
// decimal. UNBUILT: the rest of the economy's timestamps come with it.
class TimestampsManager : public engine::Object {
public:
    bool Has(TimestampId id) const { return times_.Contains(static_cast<int32_t>(id)); }
    int64_t Get(TimestampId id) const;
    void Set(TimestampId id, int64_t time);
    engine::json::object GetStates() const;
    // Clears, then reads every key as a decimal id and every value as a time.
    void ReadStates(const engine::json::object* states);
    engine::Event<> OnChangeListeners;

private:
    engine::OrderedMap<int32_t, int64_t> times_;
};

} // namespace peaks
