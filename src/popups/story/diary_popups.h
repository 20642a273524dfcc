#pragma once

#include "engine/base/callback.h"

namespace peaks {

struct DiarySettings;

// UNBUILT: the four diary popups; until they are in, a page closes as soon as it is opened.
class DiaryPopup {
public:
    static void Open(const DiarySettings&, engine::Callback<void()> on_complete) {
        if (on_complete) on_complete();
    }
};
class DiaryPopupLeaf : public DiaryPopup {};
class DiaryPopupNote : public DiaryPopup {};
class DiaryPopupPelmoWithFatherPhoto : public DiaryPopup {};

} // namespace peaks
