#include "devtools/cheats/popups/quests_cheat_popup.h"
#include "devtools/cheats/popups/upgrades_cheat_popup.h"

namespace peaks {

// UNBUILT: the quests and upgrades cheat popups open nothing yet.
void QuestsCheatPopup::Open() {}
void UpgradesCheatPopup::Open() {}

} // namespace peaks
