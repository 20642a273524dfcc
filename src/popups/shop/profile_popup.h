#pragma once

namespace peaks {

// UNBUILT: the profile popup (name and avatar). Until it can be shown, opening it is only counted.
class ProfilePopup {
public:
    static void Open() { ++OpenCount(); }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
