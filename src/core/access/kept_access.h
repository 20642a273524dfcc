#pragma once

#include <memory>

namespace peaks {

class Access;
struct AccessJson;

// A condition of settings built on its first test and kept, for entries that are asked again and
// again; an absent condition holds.
class KeptAccess {
public:
    KeptAccess();
    ~KeptAccess();
    KeptAccess(KeptAccess&&) noexcept;
    KeptAccess& operator=(KeptAccess&&) noexcept;

    // `json` is read on the first call only.
    bool IsEnabled(const AccessJson* json) const;

private:
    mutable std::unique_ptr<Access> condition_;
    mutable bool built_ = false;
};

} // namespace peaks
