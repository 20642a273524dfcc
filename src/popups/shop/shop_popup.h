#pragma once

#include "engine/base/event.h"

namespace peaks {

// UNBUILT: the shop popup. Until it can be shown it is never open, and the panels that make
// way for it never hear from it.
class ShopPopup {
public:
    static bool Opened() { return false; }
    // Until it can be shown, opening it is only counted.
    static void Open() { ++OpenCount(); }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
    static engine::Event<>& OnChangeListeners() {
        static engine::Event<> event;
        return event;
    }
};

} // namespace peaks
