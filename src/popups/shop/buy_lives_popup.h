#pragma once

namespace peaks {

// UNBUILT: the offer of lives for coins or gems. Until it can be shown, each opening is counted
// and nothing is bought.
struct BuyLivesPopup {
    static void Open() { ++OpenCount(); }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
