#pragma once

#include <boost/json/fwd.hpp>

#include <optional>
#include <string>

namespace engine {
class TemplateFields;
} // namespace engine

namespace peaks {

// A settings text of the loaded content named by a template's component (an animator's
// controller, a particle system's settings), parsed; none, with the failure on the field, when
// it is not loaded or not JSON.
std::optional<boost::json::value> TemplateSettingsJson(engine::TemplateFields& fields, const std::string& id);

// Registers the interface's components with the template reader, so templates can carry
// buttons, toggles, effects and goal rows with their tuning. Called once at start-up, before
// any interface template is instantiated.
void RegisterUiComponentKinds();

} // namespace peaks
