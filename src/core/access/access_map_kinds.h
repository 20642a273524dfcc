#pragma once

#include <string>

#include "core/access/access_min_max.h"

namespace peaks {

// Conditions on the characters of the world map.

class AccessCharacterInsideArea : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    std::string CharacterId;
    std::string AreaId;
};

// The character's turn in whole degrees (truncated), 0 without a rotate behaviour.
class AccessCharacterAngle : public AccessMinMax {
public:
    void Init(const AccessJson& data) override;
    int32_t GetCurrentValue() override;
    std::string CharacterId;
};

} // namespace peaks
