#pragma once

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the notice that a sale pack's purchase was cancelled. Until it can be shown it closes
// the moment it opens, passing the sale popup's callback on.
class PurchaseSaleCancelledPopup {
public:
    static void Open(engine::Callback<void()> on_close);
    static int OpenCount();
};

} // namespace peaks
