#pragma once

#include <functional>
#include <memory>

namespace peaks {

class Access;
struct AccessJson;

// The A/B campaigns' call into the access conditions, whose kinds are not built yet. The body is
// a stand-in; the call stays where it belongs.
namespace ab_links {

// Access::TryCreate(&json): null for a record without a type.
std::unique_ptr<Access> TryCreateAccess(const AccessJson& json);

// For tests until the stand-in goes: how a condition evaluates.
void SetConditionAnswer(std::function<bool(const AccessJson&)> answer);

} // namespace ab_links
} // namespace peaks
