#pragma once

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the lost-connection popup. Until it can be shown it closes itself after a pause as if
// the player had tapped it, so a loading that waits on it tries again.
class LostConnectionPopup {
public:
    static constexpr float kStandInCloseSeconds = 2.0f;
    static void Open(engine::Callback<void()> on_close);
    static int OpenCount();
};

} // namespace peaks
