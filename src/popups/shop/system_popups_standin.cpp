// UNBUILT: stand-ins of the system popups until they can be shown.
#include "popups/shop/app_rating_popup.h"
#include "popups/shop/choose_saving_popup.h"
#include "popups/shop/download_content_popup.h"
#include "popups/shop/profile_popup.h"
#include "popups/shop/shop_popup.h"
#include "tween/kiv_tween.h"

namespace peaks {
namespace {
int app_rating_opened = 0;
KivTween* app_rating_timer = nullptr;
std::optional<ChooseSavingData> waiting_local;
std::optional<ChooseSavingData> waiting_server;
} // namespace

bool ShopPopup::opened_ = false;

ShopPopup* ShopPopup::Open() {
    ++OpenCount();
    return nullptr;
}

int& ShopPopup::OpenCount() {
    static int count = 0;
    return count;
}

void ShopPopup::SetOpened(bool value) {
    opened_ = value;
    OnChangeListeners()();
}

engine::Event<>& ShopPopup::OnChangeListeners() {
    static engine::Event<> event;
    return event;
}

ProfilePopup* ProfilePopup::Open() {
    ++OpenCount();
    return nullptr;
}

int& ProfilePopup::OpenCount() {
    static int count = 0;
    return count;
}

DownloadContentPopup* DownloadContentPopup::Open(const std::string&, Done on_download_complete) {
    on_download_complete();
    return nullptr;
}

AppRatingPopup* AppRatingPopup::Open(Done on_close) {
    ++app_rating_opened;
    app_rating_timer = KivTween::Reset(app_rating_timer, nullptr);
    app_rating_timer->DoAfter(std::move(on_close), kStandInCloseSeconds);
    return nullptr;
}

int AppRatingPopup::OpenCount() {
    return app_rating_opened;
}

ChooseSavingPopup* ChooseSavingPopup::Open(ChooseSavingData local, ChooseSavingData server) {
    waiting_local = std::move(local);
    waiting_server = std::move(server);
    return nullptr;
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

} // namespace peaks
