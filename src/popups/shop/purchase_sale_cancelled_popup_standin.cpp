// UNBUILT: the cancelled-purchase notice of a sale pack.
#include "popups/shop/purchase_sale_cancelled_popup.h"

namespace peaks {

namespace {
int open_count = 0;
} // namespace

void PurchaseSaleCancelledPopup::Open(engine::Callback<void()> on_close) {
    ++open_count;
    on_close();
}

int PurchaseSaleCancelledPopup::OpenCount() {
    return open_count;
}

} // namespace peaks
