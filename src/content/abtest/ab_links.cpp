#include "content/abtest/ab_links.h"

#include "core/access/access.h"
#include "core/access/access_json.h"

namespace peaks::ab_links {

namespace {

std::function<bool(const AccessJson&)>& ConditionAnswer() {
    static std::function<bool(const AccessJson&)> answer;
    return answer;
}

// Holds a condition until the kinds exist; it answers as told, and "not available" otherwise,
// so that no campaign is registered on a condition nobody could evaluate.
class PendingAccess : public Access {
public:
    explicit PendingAccess(const AccessJson& json) : json_(json) {}
    bool IsEnabled() override { return ConditionAnswer() ? ConditionAnswer()(json_) : false; }

private:
    AccessJson json_;
};

} // namespace

// UNBUILT: Access::TryCreate(&json) once the condition kinds are built.
std::unique_ptr<Access> TryCreateAccess(const AccessJson& json) {
    if (json.Type.empty()) return nullptr;
    return std::make_unique<PendingAccess>(json);
}

void SetConditionAnswer(std::function<bool(const AccessJson&)> answer) {
    ConditionAnswer() = std::move(answer);
}

} // namespace peaks::ab_links
