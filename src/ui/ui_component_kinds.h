#pragma once

namespace peaks {

// Registers the interface's components with the template reader, so templates can carry
// buttons, toggles, effects and goal rows with their tuning. Called once at start-up, before
// any interface template is instantiated.
void RegisterUiComponentKinds();

} // namespace peaks
