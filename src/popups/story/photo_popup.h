#pragma once

#include <cstdint>

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the photo popup of the story. Until it is in, nothing is shown and it counts as
// closed by the player at once.
class PhotoPopup {
public:
    static void Open(int32_t index, engine::Callback<void()> on_complete) {
        (void)index;
        ++OpenCount();
        if (on_complete) on_complete();
    }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
