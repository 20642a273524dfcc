#pragma once

#include <cstdint>
#include <string>

#include "core/access/access_min_max.h"

namespace peaks {

// Conditions on the sales.

class AccessSalePacksBought : public AccessMinMax {
public:
    void Init(const AccessJson& data) override;
    int32_t GetCurrentValue() override;
    std::string Id;
};

class AccessSaleFinished : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    std::string Id;
};

class AccessSaleNextInQueue : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    std::string Id;
};

class AccessSaleActiveInThisSession : public Access {
public:
    bool IsEnabled() override;
};
class AccessSaleNotActiveInThisSession : public AccessSaleActiveInThisSession {
public:
    bool IsEnabled() override { return !AccessSaleActiveInThisSession::IsEnabled(); }
};

// Holds once strictly more than Value seconds have passed since the latest marked sale started.
class AccessTimeSinceStartLastQSale : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int64_t Value = 0;
};

} // namespace peaks
