#pragma once

namespace peaks {

// Registers the component kinds of the in-level panels' templates: the booster buttons.
void RegisterLevelPanelKinds();

} // namespace peaks
