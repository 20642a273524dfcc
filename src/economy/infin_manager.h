#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

// An unlimited-use window until a clock time: behind infinite lives and infinite prestart
// boosters. Like the counters it can hide seconds granted by a reward that is still flying; once
// they are shown, the time spent flying is added to the visible end, so the countdown starts at
// the full granted length. Only the end and the timer flag are stored.
class InfinManager : public engine::Object {
public:
    int64_t EndTime = 0;
    int64_t HiddenSecs = 0;
    int64_t HiddenStart = 0;
    int64_t HiddenEnd = 0;
    bool ShowTimer = true;
    bool IsOccupying = false;

    int64_t VisibleEnd() const { return EndTime - HiddenSecs + (HiddenEnd - HiddenStart); }
    bool IsActiveAt(int64_t time) const { return time < EndTime; }
    bool IsActiveVisible() const;
    int64_t CalcLeftVisible() const;

    void Add(int64_t secs);
    void SetEndTime(int64_t value);
    // Raises "Infin secs already hidden!" while earlier seconds are still hidden.
    void AddHidden(int64_t secs);
    void RemoveHidden(int64_t secs);
    // A negative value raises "Cant SetHiddenSecs(n)".
    void SetHidden(int64_t secs);
    void SetOccupy() { IsOccupying = IsActiveVisible(); }
    void SetTimerVisible(bool value);

    void Clear();
    void ReadStates(const engine::json::object* data);
    engine::json::object GetStates() const;

    engine::Event<> OnChangeListeners;
};

} // namespace peaks
