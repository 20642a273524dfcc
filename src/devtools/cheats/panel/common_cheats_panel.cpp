#include "devtools/cheats/panel/common_cheats_panel.h"

namespace peaks {

std::vector<Option> CommonCheatsPanel::Options() {
    return {};
}

} // namespace peaks
