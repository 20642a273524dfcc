#include "popups/battlepass/battlepass_popups.h"

#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/statistics/statistics_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/buying_settings.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "events/battlepass_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/reward_widgets.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/system_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/effects/code_effects.h"
#include "ui/labels.h"
#include "ui/placement.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/popup_bg.h"

namespace peaks {

using level_popups::ComponentAt;

// ---- golden ticket ----

BattlepassTicketPopup::~BattlepassTicketPopup() {
    StopStoreWait();
}

bool& BattlepassTicketPopup::CanBuy() {
    static bool can = false;
    return can;
}

BattlepassTicketPopup* BattlepassTicketPopup::Open() {
    auto* popup = CreateToOpen<BattlepassTicketPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void BattlepassTicketPopup::Load() {
    PurchasesManager& purchases = Game::Purchases();
    if (purchases.ReadyToExecute()) {
        CanBuy() = true;
        Popup::Load();
        return;
    }
    if (!engine::Services::Network().InternetReachable() || purchases.Initialized()) {
        OnLoadError();
        return;
    }
    if (!waiting_store_) {
        waiting_store_ = true;
        purchases.OnInitializedListeners.Add(this, &BattlepassTicketPopup::OnStoreInitialized);
    }
    purchases.Init();
}

void BattlepassTicketPopup::OnStoreInitialized(bool success) {
    StopStoreWait();
    if (GetStage() != Stage::Loading) return; // closed meanwhile
    if (success) {
        Load();
    } else {
        OnLoadError();
    }
}

void BattlepassTicketPopup::StopStoreWait() {
    if (!waiting_store_ || !Game::Built()) return;
    waiting_store_ = false;
    Game::Purchases().OnInitializedListeners.Remove(this, &BattlepassTicketPopup::OnStoreInitialized);
}

// The store cannot sell now: the lost-connection notice takes this popup's place under its black
// screen and loading icon.
void BattlepassTicketPopup::OnLoadError() {
    ReplaceWithLostConnection(*this, nullptr);
}

std::vector<std::string> BattlepassTicketPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.push_back(PopupName);
    ids.push_back(TextsFile);
    ids.push_back("fortune_wheel_spin_btn");
    return ids;
}

void BattlepassTicketPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_buy_ = ComponentAt<KivButton>(view, "BtnBuy");
    for (const auto& [path, id] : Texts) {
        if (auto* text = ComponentAt<engine::Text>(view, path)) text->SetText(Game::Texts().Get(id));
    }
    if (auto* buy = btn_buy_.Peek()) {
        const BuyingSettings buying = Game::Battlepass().Settings.GetBuyingSettings();
        if (buying.Price) buy->SetText(buying.Price->GetBtnText());
    }
}

void BattlepassTicketPopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    Game::Statistics().TrackBattlepassSale("Open");
}

void BattlepassTicketPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* close = btn_close_.Peek())
        system_popups::Listen(&close->OnClickListeners, value, this, &BattlepassTicketPopup::OnBlackScreenClick);
    if (auto* buy = btn_buy_.Peek())
        system_popups::Listen(&buy->OnClickListeners, value, this, &BattlepassTicketPopup::OnBuyClick);
}

void BattlepassTicketPopup::OnBuyClick() {
    if (!CanBuy()) return;
    Game::Battlepass().TryBuyTicket();
    Hide();
}

// ---- information ----

BattlepassInfographicPopup::~BattlepassInfographicPopup() = default;

BattlepassInfographicPopup* BattlepassInfographicPopup::Open(Done on_complete) {
    auto* popup = CreateToOpen<BattlepassInfographicPopup>(PopupName);
    popup->SetTextFile(BattlepassTicketPopup::TextsFile);
    popup->LoadAndShow();
    popup->OnComplete = std::move(on_complete);
    return popup;
}

void BattlepassInfographicPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    for (size_t i = 0; i < texts_.size(); ++i)
        texts_[i] = ComponentAt<engine::Text>(view, "text_" + std::to_string(i + 1));
}

void BattlepassInfographicPopup::Appear() {
    if (PopupBg* bg = GetPopupBg(); bg && bg->Title()) bg->Title()->SetText(Game::Texts().Get(TitleText));
    for (size_t i = 0; i < texts_.size(); ++i) {
        if (auto* text = texts_[i].Peek())
            text->SetText(Game::Texts().Get("Battlepass_InfographicPopup_Text_" + std::to_string(i + 1)));
    }
    Popup::Appear();
}

void BattlepassInfographicPopup::OnBlackScreenClick() {
    Done done = std::move(OnComplete);
    OnComplete = nullptr;
    Hide(std::move(done));
}

// ---- the ticket's reward ----

RewardBattlepassPopup::RewardBattlepassPopup() : typewriter_(std::make_unique<TypewriterEffect>()) {}
RewardBattlepassPopup::~RewardBattlepassPopup() {
    if (tween_) tween_->Kill();
}

RewardBattlepassPopup* RewardBattlepassPopup::Open(std::shared_ptr<const peaks::Reward> reward, Done on_close) {
    auto* popup = CreateToOpen<RewardBattlepassPopup>(Prefab);
    popup->SetTextFile(BattlepassTicketPopup::TextsFile);
    popup->Reward = std::move(reward);
    popup->OnCloseCallback = std::move(on_close);
    popup->TitleTextId = TitleId;
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> RewardBattlepassPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.push_back(RewardPopupItem::PrefabName);
    ids.push_back(Sound);
    ids.push_back(TapTextsFile);
    // The items' icons come with the popup, so that none shows up empty.
    if (Reward) {
        for (const auto& item : Reward->GetItems()) {
            if (!item->HasIconTexture()) continue;
            if (std::string id = item->GetIconTexture(); !id.empty()) ids.push_back(std::move(id));
        }
    }
    return ids;
}

void RewardBattlepassPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    items_container_ = root->Find("RightContainer/RewardItemsContainer");
    if (engine::Node* title = root->Find("RightContainer/TitleText")) {
        title_ = FindLabel(title);
        title_start_ = PlaceOf(title);
    }
    subtitle_ = FindLabel(root->Find("RightContainer/SubtitleText"));
    // The tap line is the reward popups' own.
    if (const auto* table = Res::TextFiles().Find(TapTextsFile)) {
        try {
            Game::Texts().Read(*table);
        } catch (const DuplicateTextId&) {
        }
    }
    tap_to_continue_ = std::make_unique<LevelWinPopupTapToContinue>();
    tap_to_continue_->Init(FindLabel(root->Find("TapToContinue")), Game::Texts().Get(TapToContinueId));
}

void RewardBattlepassPopup::Appear() {
    items_.clear();
    if (engine::Node* container = items_container_.Peek(); container && Reward) {
        for (const auto& item : Reward->GetItems()) {
            auto view = RewardPopupItem::Create(item.get(), container);
            if (!view) continue;
            // The ticket itself stands in the middle of its view at its own size.
            if (item->Type == RewardType::Battlepass && view->Icon()) {
                view->Icon()->GetNode()->SetLocalPosition({0, 0, 0});
                view->Icon()->SetNativeSize();
            }
            items_.push_back(std::move(view));
        }
    }
    if (engine::Text* title = title_.Peek()) {
        SetPlace(title->GetNode(), title_start_);
        typewriter_->Play(title, Game::Texts().Get(TitleTextId), TitleCharsPerSecond);
    }
    Game::Sounds().Play(Sound);
    if (engine::Text* subtitle = subtitle_.Peek()) subtitle->SetText(Game::Texts().Get(SubtitleId));
    if (tap_to_continue_) tap_to_continue_->Appear();

    tween_ = KivTween::Reset(tween_, {this, &RewardBattlepassPopup::OnAppearComplete});
    if (engine::Text* subtitle = subtitle_.Peek()) {
        subtitle->SetAlpha(0.0f);
        tween_->AlphaTo(subtitle, 1.0f, SubtitleFadeDuration);
    }
    tween_->Wait(ItemsWait);
    for (size_t k = 0; k < items_.size(); ++k)
        tween_->DoAfter({items_[k].get(), &RewardPopupItem::PlayAppearEffect}, ItemStep * static_cast<float>(k + 1));
}

void RewardBattlepassPopup::OnBlackScreenClick() {
    Done callback = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Hide(std::move(callback));
}

void RewardBattlepassPopup::Disappear() {
    if (tap_to_continue_) tap_to_continue_->Disappear();
    if (BlackScreen* black = GetBlackScreen()) black->Hide(DisappearAnimDuration);
    tween_ = KivTween::Reset(tween_, nullptr);
    if (engine::Text* subtitle = subtitle_.Peek()) tween_->AlphaTo(subtitle, 0.0f, SubtitleFadeDuration);
    const size_t n = items_.size();
    for (size_t k = 0; k < n; ++k)
        tween_->DoAfter({items_[k].get(), &RewardPopupItem::PlayTakeEffect}, ItemStep * static_cast<float>(k + 1));
    tween_->DoAfter({this, &RewardBattlepassPopup::OnDisappearComplete}, ItemStep * static_cast<float>(n) + 0.7f);
}

void RewardBattlepassPopup::Clear() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    typewriter_->Finish();
    if (tap_to_continue_) tap_to_continue_->Stop();
    Popup::Clear();
    for (auto& item : items_) {
        if (engine::Node* node = item->GameObject()) node->Destroy();
    }
    items_.clear();
    OnCloseCallback = nullptr;
}

} // namespace peaks
