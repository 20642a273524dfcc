/*
 * Declares the option container that supplies the popup buttons, with the category names they are
 * grouped under.
 */
#pragma once

#include <vector>

#include "devtools/cheats/panel/debug_console.h"

namespace peaks {

// Buttons that open popups for inspection.
class PopupsCheatsPanel : public OptionsContainer {
public:
    static constexpr const char* Category = "Popups";
    static constexpr const char* AboutItemCategory = "AboutItemPopups";
    static constexpr const char* BuyItemCategory = "BuyItemPopups";

    // Builds a fresh list on every call.
    std::vector<Option> Options() override;
};

} // namespace peaks
