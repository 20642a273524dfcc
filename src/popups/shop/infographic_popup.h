#pragma once

namespace peaks {

// UNBUILT: the popup of what gems are for. Until it can be shown, opening it is only counted.
class InfographicPopup {
public:
    static void Open() { ++OpenCount(); }
    // UNBUILT: nothing is shown, so it counts as closed by the player at once.
    template <class Action>
    static void Open(Action on_close) {
        ++OpenCount();
        if (on_close) on_close();
    }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
