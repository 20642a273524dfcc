#pragma once

#include <cstdint>
#include <string>

#include "core/access/access_min_max.h"

namespace peaks {

// Conditions on the live events: adventures, challenges and the fortune wheel.

class AccessAdventureActive : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    std::string Id;
};
class AccessAdventureNotActive : public AccessAdventureActive {
public:
    bool IsEnabled() override { return !AccessAdventureActive::IsEnabled(); }
};

// The season pass never counts as the last active adventure.
class AccessLastActiveAdventureActive : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    std::string Id;
};
class AccessNotLastActiveAdventureActive : public AccessLastActiveAdventureActive {
public:
    bool IsEnabled() override { return !AccessLastActiveAdventureActive::IsEnabled(); }
};

class AccessAdventurePlaceTaken : public AccessMinMax {
public:
    void Init(const AccessJson& data) override;
    int32_t GetCurrentValue() override;
    using AccessMinMax::IsEnabled;
    // Whether a given place is in the range, without looking at any adventure: the leaderboard's
    // way of finding each place's reward row.
    bool IsEnabled(int32_t place) const { return Min <= place && place <= Max; }
    std::string Id;
};

class AccessTimeSinceAdventureStart : public AccessMinMaxLong {
public:
    void Init(const AccessJson& data) override;
    int64_t GetCurrentValue() override;
    std::string Id;
};

// Measured from the finish time, which is 0 while the adventure runs or never ran.
class AccessTimeSinceAdventureEnd : public AccessMinMaxLong {
public:
    void Init(const AccessJson& data) override;
    int64_t GetCurrentValue() override;
    std::string Id;
};

class AccessAdventureEverStarted : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    std::string Id;
};
class AccessAdventureNotEverStarted : public AccessAdventureEverStarted {
public:
    bool IsEnabled() override { return !AccessAdventureEverStarted::IsEnabled(); }
};

class AccessAdventureNextInQueue : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    std::string Id;
};

// Some adventure other than the season pass runs now.
class AccessSomeAdventureIsActive : public Access {
public:
    bool IsEnabled() override;
};
class AccessAnyAdventureIsNotActive : public AccessSomeAdventureIsActive {
public:
    bool IsEnabled() override { return !AccessSomeAdventureIsActive::IsEnabled(); }
};

// Seconds since the challenge ended; the whole of Now for an unknown challenge.
class AccessTimeSinceChallengeEnd : public AccessMinMaxLong {
public:
    void Init(const AccessJson& data) override;
    int64_t GetCurrentValue() override;
    std::string Id;
};

class AccessFortuneWheelSpins : public AccessMinMax {
public:
    int32_t GetCurrentValue() override;
};

} // namespace peaks
