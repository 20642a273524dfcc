#pragma once

#include "core/game.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/shop_popup.h"
#include "ui/popups/popups_manager.h"

namespace test {

// Whether the last popup opened is the shop, or the notice that took its place for want of a
// store.
inline bool ShopOnTop() {
    peaks::Popup* top = peaks::Game::Popups().Top();
    return dynamic_cast<peaks::ShopPopup*>(top) || dynamic_cast<peaks::LostConnectionPopup*>(top);
}

} // namespace test
