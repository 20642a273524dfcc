#pragma once

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the fortune wheel's one-page explanation. Until it can be shown, opening it is only
// counted, and it counts as closed at once.
class FortuneWheelInfographicPopup {
public:
    static void Open(engine::Callback<void()> on_close = nullptr) {
        ++OpenCount();
        if (on_close) on_close();
    }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
