#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"

namespace peaks {

class Access;
struct AccessJson;

// What the A/B campaigns call in parts of the game that are not built yet: the resources manager
// (the settings come from the content server) and the access conditions. Each body is a stand-in;
// the calls stay where they belong.
namespace ab_links {

// Res::TextFiles(): the loaded text of a resource, null when it is not loaded.
const std::string* LoadedText(const std::string& id);
// Res::Assets(): whether the catalogue knows the id, and registering a server file.
bool KnowsResource(const std::string& id);
void AddServerRes(const std::string& id, const std::string& path);
// ResLoader::Create()->Add(id)->Load(on_complete): loads the id; on_complete comes once.
void LoadResource(const std::string& id, engine::Callback<void()> on_complete);
// Access::TryCreate(json): null for a record without a type.
std::unique_ptr<Access> TryCreateAccess(const AccessJson& json);

// For tests until the stand-ins go: the text a load delivers (none fails the load), and how a
// condition evaluates.
void SetServerText(const std::string& id, std::optional<std::string> text);
void SetConditionAnswer(std::function<bool(const AccessJson&)> answer);
void Reset();

} // namespace ab_links
} // namespace peaks
