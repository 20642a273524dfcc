#include "content/abtest/ab_links.h"

#include <map>
#include <optional>
#include <set>

#include "core/access/access.h"
#include "core/access/access_json.h"
#include "engine/base/log.h"

namespace peaks::ab_links {

namespace {

struct Resources {
    std::set<std::string> known;
    std::map<std::string, std::string> loaded;
    std::map<std::string, std::optional<std::string>> server;
};

Resources& State() {
    static Resources resources;
    return resources;
}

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

// UNBUILT: Res::TextFiles().Find(id).
const std::string* LoadedText(const std::string& id) {
    auto found = State().loaded.find(id);
    return found == State().loaded.end() ? nullptr : &found->second;
}

// UNBUILT: Res::Assets().Find(id) != nullptr.
bool KnowsResource(const std::string& id) {
    return State().known.count(id) != 0;
}

// UNBUILT: Res::Assets().AddServerRes(id, path).
void AddServerRes(const std::string& id, const std::string& path) {
    (void)path;
    State().known.insert(id);
}

// UNBUILT: a ResLoader from the pool, Add(id), Load(on_complete), killed by the caller's
// completion.
void LoadResource(const std::string& id, engine::Callback<void()> on_complete) {
    auto found = State().server.find(id);
    if (found != State().server.end() && found->second) State().loaded[id] = *found->second;
    on_complete();
}

// UNBUILT: Access::TryCreate(&json).
std::unique_ptr<Access> TryCreateAccess(const AccessJson& json) {
    if (json.Type.empty()) return nullptr;
    return std::make_unique<PendingAccess>(json);
}

void SetServerText(const std::string& id, std::optional<std::string> text) {
    State().server[id] = std::move(text);
}

void SetConditionAnswer(std::function<bool(const AccessJson&)> answer) {
    ConditionAnswer() = std::move(answer);
}

void Reset() {
    State() = {};
    ConditionAnswer() = nullptr;
}

} // namespace peaks::ab_links
