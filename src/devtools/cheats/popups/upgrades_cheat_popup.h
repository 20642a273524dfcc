#pragma once

namespace peaks {

// Lists every upgrade of the current story map with a button per stage; Apply sets the stages.
class UpgradesCheatPopup {
public:
    static constexpr const char* kName = "UpgradesCheatPopup";
    static void Open();
};

} // namespace peaks
