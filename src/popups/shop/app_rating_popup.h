#pragma once

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the rate-the-app popup. Until it can be shown it closes itself after a pause as if the
// player had chosen "later", so whatever waits on it goes on.
class AppRatingPopup {
public:
    static constexpr float kStandInCloseSeconds = 2.0f;
    static void Open(engine::Callback<void()> on_close);
    static int OpenCount();
};

} // namespace peaks
