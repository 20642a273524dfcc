#pragma once

namespace peaks {

// UNBUILT: the popup of what gems are for. Until it can be shown, opening it is only counted.
class InfographicPopup {
public:
    static void Open() { ++OpenCount(); }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
