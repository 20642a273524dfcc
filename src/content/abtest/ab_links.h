#pragma once

#include <memory>

namespace peaks {

class Access;
struct AccessJson;

// The A/B campaigns' call into the access conditions, kept apart so that the campaigns' header
// needs none of the condition kinds.
namespace ab_links {

// Access::TryCreate(&json): null for a record without a type.
std::unique_ptr<Access> TryCreateAccess(const AccessJson& json);

} // namespace ab_links
} // namespace peaks
