#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/object.h"

namespace peaks {

enum class ChallengeType : int32_t { None = 0, Pumpkin = 1, Lottery = 2, Hat = 3, FortuneWheel = 4 };

// The name of a challenge kind, which is also the id of its one challenge.
const char* ChallengeTypeName(ChallengeType type);

// UNBUILT: one challenge of the live events, as far as its neighbours read it. Until the
// challenges are in, none is configured; one made by hand keeps the times and counts set on it.
class Challenge : public engine::Object {
public:
    struct ChallengeSettings {
        // Seconds a run lasts; 0 = it never ends by time.
        int32_t Duration = 0;
    };
    struct ChallengeState {
        int64_t StartTime = 0;
        int64_t FinishTime = 0;
        int32_t StartedLevel = 0;
        int32_t StartNumber = 0;
    };

    explicit Challenge(ChallengeType type) : Type(type), Id(ChallengeTypeName(type)) {}

    virtual bool IsActive() const { return false; }
    virtual int32_t CalcLevelsCompleted() const { return 0; }
    virtual int32_t GetEventProgress() const { return -1; }
    virtual int32_t GetLevelsTotal() const { return -1; }

    int32_t StartNumber() const { return State.StartNumber; }
    // The largest time for a challenge without duration; else its finish, or its start plus the
    // duration while it is not finished.
    int64_t EndTime() const {
        if (Settings.Duration == 0) return std::numeric_limits<int64_t>::max();
        return State.FinishTime > 0 ? State.FinishTime : State.StartTime + Settings.Duration;
    }

    const ChallengeType Type;
    const std::string Id;
    ChallengeSettings Settings;
    ChallengeState State;
};

inline const char* ChallengeTypeName(ChallengeType type) {
    switch (type) {
        case ChallengeType::Pumpkin: return "Pumpkin";
        case ChallengeType::Lottery: return "Lottery";
        case ChallengeType::Hat: return "Hat";
        case ChallengeType::FortuneWheel: return "FortuneWheel";
        case ChallengeType::None: break;
    }
    return "None";
}

} // namespace peaks
