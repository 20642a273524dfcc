#pragma once

namespace peaks {

// The component kinds that the level popups' templates name: the mascot's bubble, the prestart
// booster toggles and the row layout of the goals. Registering twice does nothing.
void RegisterLevelPopupKinds();

} // namespace peaks
