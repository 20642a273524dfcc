#pragma once

namespace peaks {

// UNBUILT: the popup of the lives to buy, with the coins counter. Until it can be shown, opening it is only counted.
class BuyLivesPopup {
public:
    static void Open() { ++OpenCount(); }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
