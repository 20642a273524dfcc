// UNBUILT: stand-ins of the system popups until they can be shown.
#include "popups/shop/app_rating_popup.h"
#include "popups/shop/choose_saving_popup.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/purchase_shop_item_successful_popup.h"
#include "tween/kiv_tween.h"

namespace peaks {
namespace {
int lost_connection_opened = 0;
KivTween* close_timer = nullptr;
int app_rating_opened = 0;
KivTween* app_rating_timer = nullptr;
std::optional<ChooseSavingData> waiting_local;
std::optional<ChooseSavingData> waiting_server;
int purchase_success_opened = 0;
} // namespace

void LostConnectionPopup::Open(engine::Callback<void()> on_close) {
    ++lost_connection_opened;
    close_timer = KivTween::Reset(close_timer, nullptr);
    close_timer->DoAfter(std::move(on_close), kStandInCloseSeconds);
}

int LostConnectionPopup::OpenCount() {
    return lost_connection_opened;
}

void AppRatingPopup::Open(engine::Callback<void()> on_close) {
    ++app_rating_opened;
    app_rating_timer = KivTween::Reset(app_rating_timer, nullptr);
    app_rating_timer->DoAfter(std::move(on_close), kStandInCloseSeconds);
}

int AppRatingPopup::OpenCount() {
    return app_rating_opened;
}

void ChooseSavingPopup::Open(ChooseSavingData local, ChooseSavingData server) {
    waiting_local = std::move(local);
    waiting_server = std::move(server);
}

bool ChooseSavingPopup::IsOpen() {
    return waiting_local.has_value();
}

void ChooseSavingPopup::Choose(ChooseSavingType type) {
    if (!waiting_local) return;
    auto chosen = type == ChooseSavingType::Local ? std::move(*waiting_local) : std::move(*waiting_server);
    waiting_local.reset();
    waiting_server.reset();
    chosen.OnChoose();
}

void PurchaseShopItemSuccessfulPopup::Open(const ShopSlotSettings&, engine::Callback<void()> callback) {
    ++purchase_success_opened;
    if (callback) callback();
}

int PurchaseShopItemSuccessfulPopup::OpenCount() {
    return purchase_success_opened;
}

} // namespace peaks
