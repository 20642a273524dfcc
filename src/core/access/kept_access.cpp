/*
 * Builds a condition when it is first tested, then answers from the kept object.
 */
#include "core/access/kept_access.h"

#include "core/access/access.h"

namespace peaks {

KeptAccess::KeptAccess() = default;
KeptAccess::~KeptAccess() = default;
KeptAccess::KeptAccess(KeptAccess&&) noexcept = default;
KeptAccess& KeptAccess::operator=(KeptAccess&&) noexcept = default;

bool KeptAccess::IsEnabled(const AccessJson* json) const {
    if (!built_) {
        condition_ = Access::TryCreate(json);
        // A separate flag, since a null condition is also a finished result.
        built_ = true;
    }
    return !condition_ || condition_->IsEnabled();
}

} // namespace peaks
