#pragma once

namespace peaks {

// UNBUILT: the popup of the sound, music and language switches. Until it can be shown, opening it is only counted.
class OptionsPopup {
public:
    static void Open() { ++OpenCount(); }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
