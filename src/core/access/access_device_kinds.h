#pragma once

#include <cstdint>

#include "core/access/access_enums.h"
#include "core/access/access_min_max.h"

namespace peaks {

// Conditions on where the game runs and on this run of it: locations, platform, version and
// play session.

class AccessIsCompletionBonusLevel : public Access {
public:
    bool IsEnabled() override { return false; }
};
class AccessIsNotCompletionBonusLevel : public AccessIsCompletionBonusLevel {
public:
    bool IsEnabled() override { return !AccessIsCompletionBonusLevel::IsEnabled(); }
};

class AccessLocationEnterCounts : public AccessMinMax {
public:
    void Init(const AccessJson& data) override;
    int32_t GetCurrentValue() override;
    LocationId Id = LocationId::None;
};

// The location is named by number in Id or, failing that, by member name in Value (any case);
// a name that reads as neither is logged and matches the None location.
class AccessCurrentLocation : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    peaks::LocationId LocationId = peaks::LocationId::None;
};

// The game's build reports itself as the phone platform it was made for.
class AccessAndroid : public Access {
public:
    bool IsEnabled() override { return true; }
};

class AccessAndroidApiLevel : public AccessMinMax {
public:
    int32_t GetCurrentValue() override;
};

class AccessAppVersionCode : public AccessMinMax {
public:
    int32_t GetCurrentValue() override;
};

// Only inside an engine editor, which this build never is.
class AccessEngineEditor : public Access {
public:
    bool IsEnabled() override { return false; }
};

class AccessSessionLevelPlayed : public Access {
public:
    bool IsEnabled() override;
};

class AccessSessionNum : public AccessMinMax {
public:
    int32_t GetCurrentValue() override;
};

} // namespace peaks
