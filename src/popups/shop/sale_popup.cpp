#include "popups/shop/sale_popup.h"

#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "engine/scene/node.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/reward_popup.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/purchase_popups.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

SalePopup::SalePopup() = default;

SalePopup::~SalePopup() {
    if (!Game::Built()) return;
    StopStoreWait();
    StopTimer();
}

void SalePopup::Load() {
    PurchasesManager& purchases = Game::Purchases();
    if (purchases.ReadyToExecute()) {
        Popup::Load();
        return;
    }
    if (engine::Services::Network().InternetReachable() && !purchases.Initialized()) {
        if (!waiting_store_) {
            waiting_store_ = true;
            purchases.OnInitializedListeners.Add(this, &SalePopup::OnStoreInitialized);
        }
        purchases.Init();
        return;
    }
    OnLoadError();
}

void SalePopup::OnStoreInitialized(bool success) {
    StopStoreWait();
    if (GetStage() != Stage::Loading) return; // closed meanwhile
    if (success) {
        Load();
    } else {
        OnLoadError();
    }
}

void SalePopup::StopStoreWait() {
    if (!waiting_store_) return;
    waiting_store_ = false;
    Game::Purchases().OnInitializedListeners.Remove(this, &SalePopup::OnStoreInitialized);
}

// The store cannot sell now: the lost-connection notice takes this popup's place under its
// black screen and loading icon, and the opener hears of the close when that notice closes.
void SalePopup::OnLoadError() {
    Action on_close = std::move(OnClose);
    OnClose = nullptr;
    ReplaceWithLostConnection(*this, std::move(on_close));
}

std::vector<std::string> SalePopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    if (Settings && !Settings->UI.Popup.Texture.empty()) ids.push_back(Settings->UI.Popup.Texture);
    if (Option) {
        for (const auto& pack : Option->Packs) {
            const Reward* reward = pack.GetBuyingSettings().Reward.get();
            if (!reward) continue;
            for (const auto& item : reward->GetItems()) ids.push_back(item->GetSaleIconId());
        }
    }
    ids.push_back(TextsCommon);
    ids.push_back(ItemPrefab);
    return ids;
}

// Every sale popup also reads the texts all sales share.
void SalePopup::Show() {
    if (Res::TextFiles().Has(TextsCommon)) {
        try {
            Game::Texts().Read(*Res::TextFiles().Find(TextsCommon));
        } catch (const DuplicateTextId&) {
            // Read by an earlier sale popup.
        }
    }
    const bool had_view = GameObject() != nullptr;
    Action on_close = OnClose;
    Popup::Show();
    // Without its template the popup has already left; the opener still goes on (the lifebuoy's
    // opener is the way to the pre-lose popup).
    if (!had_view && !GameObject()) {
        OnClose = nullptr;
        on_close();
    }
}

void SalePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    timer_ = level_popups::ComponentAt<engine::Text>(view, "Timer/Text");
}

void SalePopup::SetBtnClose(KivButton* button) {
    btn_close_ = button;
}

void SalePopup::Appear() {
    if (!following_clock_) {
        following_clock_ = true;
        Game::ServerTime().OnChangeListeners.Add(this, &SalePopup::UpdateTimer);
    }
    Popup::Appear();
}

void SalePopup::UpdateTimer() {
    engine::Text* label = timer_.Peek();
    if (!label || !Settings) return;
    const int64_t left = Game::Sales().GetRemainingTime(Settings->Id);
    if (left < 0) {
        // A store purchase under way keeps the popup: its result closes it.
        if (purchase_pending_) return;
        StopTimer();
        Hide(OnClose);
        return;
    }
    label->SetText(ServerTime::SecsToText(left));
}

void SalePopup::StopTimer() {
    if (!following_clock_) return;
    following_clock_ = false;
    Game::ServerTime().OnChangeListeners.Remove(this, &SalePopup::UpdateTimer);
}

void SalePopup::Disappear() {
    StopTimer();
    Popup::Disappear();
}

void SalePopup::OnBuyPackComplete(bool success, std::shared_ptr<Reward> reward) {
    purchase_pending_ = false;
    // The next popup carries the opener's callback; this one leaves without it.
    Action on_close = std::move(OnClose);
    OnClose = nullptr;
    if (success) {
        RewardPopup::OpenSale(std::move(reward), std::move(on_close));
    } else {
        PurchaseSaleCancelledPopup::Open(std::move(on_close));
    }
    Hide();
}

void SalePopup::Clear() {
    StopStoreWait();
    StopTimer();
    Settings = nullptr;
    OnClose = nullptr;
    purchase_pending_ = false;
    Popup::Clear();
}

} // namespace peaks
