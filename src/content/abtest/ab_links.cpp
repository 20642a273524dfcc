/*
 * Passes the record's address to Access::TryCreate and hands the caller ownership of the result.
 */
#include "content/abtest/ab_links.h"

#include "core/access/access.h"
#include "core/access/access_json.h"

namespace peaks::ab_links {

std::unique_ptr<Access> TryCreateAccess(const AccessJson& json) {
    return Access::TryCreate(&json);
}

} // namespace peaks::ab_links
