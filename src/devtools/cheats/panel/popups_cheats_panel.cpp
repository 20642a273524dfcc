#include "devtools/cheats/panel/popups_cheats_panel.h"

namespace peaks {

std::vector<Option> PopupsCheatsPanel::Options() {
    return {};
}

} // namespace peaks
