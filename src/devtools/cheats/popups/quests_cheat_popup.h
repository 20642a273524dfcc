#pragma once

namespace peaks {

// Lists every quest of the current story map and lets a developer mark which are completed;
// Apply rebuilds the map's progress from the marks.
class QuestsCheatPopup {
public:
    static constexpr const char* kName = "QuestsCheatPopup";
    static void Open();
};

} // namespace peaks
