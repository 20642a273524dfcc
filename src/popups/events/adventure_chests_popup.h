#pragma once

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the chests adventure's window with its three chests. Until it is in, opening it is
// only counted.
class AdventureChestsPopup {
public:
    static void Open(engine::Callback<void()> on_close) {
        (void)on_close;
        ++OpenCount();
    }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
