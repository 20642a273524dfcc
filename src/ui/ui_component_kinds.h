#pragma once

#include <boost/json/fwd.hpp>

#include <optional>
#include <string>
#include <utility>

#include "engine/assets/template.h"
#include "engine/base/json_reader.h"

namespace peaks {

// A settings text of the loaded content named by a template's component (an animator's
// controller, a particle system's settings), parsed; none, with the failure on the field, when
// it is not loaded or not JSON.
std::optional<boost::json::value> TemplateSettingsJson(engine::TemplateFields& fields, const std::string& id);
// The same settings read by `read(value, reader)`; empty, with the reader's errors on the field,
// when they do not read.
template <class Read>
auto ReadTemplateSettings(engine::TemplateFields& fields, const char* field, const std::string& id, Read&& read)
    -> decltype(read(std::declval<const boost::json::value&>(), std::declval<engine::json::Reader&>())) {
    auto value = TemplateSettingsJson(fields, id);
    if (!value) return {};
    engine::json::Reader reader(id);
    auto settings = read(*value, reader);
    if (!settings) fields.Fail(field, reader.ErrorText());
    return settings;
}

// Registers the interface's components with the template reader, so templates can carry
// buttons, toggles, effects and goal rows with their tuning. Called once at start-up, before
// any interface template is instantiated.
void RegisterUiComponentKinds();

} // namespace peaks
