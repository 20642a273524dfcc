#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "core/access/access.h"

namespace peaks {

// A condition on a measured number: holds when Min <= value <= Max, both ends included. A bound
// that settings leave out is the type's own limit, so a range with neither always holds.
class AccessMinMax : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    virtual int32_t GetCurrentValue() = 0;

    int32_t Min = std::numeric_limits<int32_t>::min();
    int32_t Max = std::numeric_limits<int32_t>::max();
};

// The same over 64 bits, for the kinds that measure seconds of the game clock.
class AccessMinMaxLong : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    virtual int64_t GetCurrentValue() = 0;

    int64_t Min = std::numeric_limits<int64_t>::min();
    int64_t Max = std::numeric_limits<int64_t>::max();
};

// Strict decimal reading of a parameter: std::invalid_argument for anything else, and
// std::out_of_range for a number that does not fit.
int32_t ParseAccessInt(const std::string& text);
int64_t ParseAccessLong(const std::string& text);

} // namespace peaks
