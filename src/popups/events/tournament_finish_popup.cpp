/*
 * Shows the chest won in a tournament, grants the reward in it and reports back once the popup is
 * closed. Open fills in the size, the reward and the callback before loading; Appear then grants
 * the reward, shows the chest picked by RewardSize and starts its opening. Taps are held back from
 * that point until the chest reports the reward laid out, through locked_for_reward_, reward_lock_
 * and the disabled full-screen clicker. A tap on the clicker folds the reward away, while the
 * start button, the black screen and the back button close the popup.
 */
#include "popups/events/tournament_finish_popup.h"

#include "core/game.h"
#include "core/localization.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/tournament_gold_cards_adventure.h"
#include "popups/events/chest_icon.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {
constexpr const char* kAppearChest = "AppearChest";
constexpr const char* kLang = "Lang";
constexpr const char* kRewardItemTemplate = "RewardPopupItem";
// The chests' drop and opening, played by the animator of each chest's template.
constexpr const char* kChestAnimator = "tournament_finish_chest_anim";
// The title's and the button's entry, played by the animator of "PopUp/main".
constexpr const char* kMainAnimator = "tournament_finish_main_anim";
// RewardSize is cast to an index into the icons made from these paths, so the order here must
// match the enum's values: value 1 selects PopUp/MediumChestIcon.
constexpr const char* kChestPaths[] = {"PopUp/SmallChestIcon", "PopUp/MediumChestIcon", "PopUp/LargeChestIcon"};
} // namespace

// Defined here rather than in the header, where ChestIcon is only declared and the unique_ptr
// array could not destroy its elements.
TournamentGoldCardsFinishPopup::TournamentGoldCardsFinishPopup() = default;
TournamentGoldCardsFinishPopup::~TournamentGoldCardsFinishPopup() = default;

TournamentGoldCardsFinishPopup* TournamentGoldCardsFinishPopup::Open(AdventureRewardSize size,
                                                                     std::shared_ptr<const peaks::Reward> reward,
                                                                     Done on_close) {
    auto* popup = CreateToOpen<TournamentGoldCardsFinishPopup>(PopupName);
    popup->RewardSize = size;
    popup->Reward = std::move(reward);
    popup->OnClose = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> TournamentGoldCardsFinishPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.push_back(kRewardItemTemplate);
    ids.push_back(kChestAnimator);
    ids.push_back(kMainAnimator);
    return ids;
}

void TournamentGoldCardsFinishPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    animator_ = ComponentAt<engine::Animator>(view, "PopUp/main");
    // The Cyrillic segment is part of the node path and must match the template letter for letter.
    btn_start_ = ComponentAt<KivButton>(view, "PopUp/main/кнопка/BtnStart");
    full_screen_clicker_ = ComponentAt<InteractiveObject>(view, "FullScreenClickHandler");
    for (size_t i = 0; i < chest_icons_.size(); ++i) {
        engine::Node* chest = view->Find(kChestPaths[i]);
        // A template without this chest leaves a null entry, which is why later uses test the
        // pointer first.
        chest_icons_[i] = chest ? std::make_unique<ChestIcon>(chest) : nullptr;
    }
}

// The flag remembers whether the listener is attached, so repeated calls with the same value
// neither add it twice nor remove it twice.
void TournamentGoldCardsFinishPopup::ListenFullScreen(bool on) {
    InteractiveObject* clicker = full_screen_clicker_.Peek();
    if (!clicker || on == full_screen_listened_) return;
    system_popups::Listen(&clicker->OnClickListeners, on, this, &TournamentGoldCardsFinishPopup::OnFullScreenClick);
    full_screen_listened_ = on;
}

void TournamentGoldCardsFinishPopup::Appear() {
    if (InteractiveObject* clicker = full_screen_clicker_.Peek()) {
        clicker->SetDisabled(true);
        clicker->GetNode()->SetActive(true);
    }
    ListenFullScreen(true);
    // The grant happens on appearance, not on closing, so it does not depend on how the player
    // leaves the popup.
    if (Reward) Reward->TakeWithStatisticsTrack(TournamentGoldCardsAdventure::kFinishStatSource);
    for (size_t i = 0; i < chest_icons_.size(); ++i) {
        if (chest_icons_[i]) chest_icons_[i]->Show(static_cast<int>(i) == static_cast<int>(RewardSize));
    }
    // Set before the chest is started, because the callback from ShowReward clears it again.
    locked_for_reward_ = true;
    if (ChestIcon* chest = chest_icons_[static_cast<size_t>(RewardSize)].get()) {
        chest->AppearFromTop();
        chest->Open();
        if (Reward) {
            chest->ShowReward(*Reward, {this, &TournamentGoldCardsFinishPopup::EnableFullScreenListeners}, true);
        } else {
            EnableFullScreenListeners();
        }
    } else {
        // With no chest or no reward there is no callback to wait for, so input is released at
        // once.
        EnableFullScreenListeners();
    }
    if (auto* button = btn_start_.Peek()) button->SetText(Game::Texts().Get("TournamentGoldCardsFinishPopup_Btn_Text"));
    if (auto* title = ComponentAt<engine::Text>(GameObject(), "PopUp/main/Title"))
        title->SetText(Game::Texts().Get("TournamentGoldCardsFinishPopup_Title"));
    // The animator starts over each time the pooled view is shown again, so its entry is asked
    // for at every appearance, not only when the view is made.
    if (auto* animator = animator_.Peek()) {
        animator->SetInteger(kLang, static_cast<int>(Game::Localization().GetLanguage()));
        animator->SetTrigger(kAppearChest);
    }
    Popup::Appear();
}

// If the reward is already laid out by now, the flag is down and the lock is not taken;
// EnableFullScreenListeners has run and would not come again to release it.
void TournamentGoldCardsFinishPopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    // Nothing is tapped until the reward has been laid out.
    if (locked_for_reward_) reward_lock_.Lock();
}

void TournamentGoldCardsFinishPopup::EnableFullScreenListeners() {
    reward_lock_.Unlock();
    locked_for_reward_ = false;
    if (InteractiveObject* clicker = full_screen_clicker_.Peek()) clicker->SetDisabled(false);
}

// Hides the reward without closing the popup, then detaches and deactivates the clicker until the
// next Appear switches it on again.
void TournamentGoldCardsFinishPopup::OnFullScreenClick() {
    for (auto& chest : chest_icons_) {
        if (chest) chest->HideReward();
    }
    ListenFullScreen(false);
    if (InteractiveObject* clicker = full_screen_clicker_.Peek()) clicker->GetNode()->SetActive(false);
}

void TournamentGoldCardsFinishPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* button = btn_start_.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this,
                              &TournamentGoldCardsFinishPopup::OnBlackScreenClick);
}

void TournamentGoldCardsFinishPopup::OnBlackScreenClick() {
    // Moved out and nulled before hiding, so a second click cannot run the callback again.
    Done done = std::move(OnClose);
    OnClose = nullptr;
    Hide(std::move(done));
}

void TournamentGoldCardsFinishPopup::OnDisappearComplete() {
    Popup::OnDisappearComplete();
    for (auto& chest : chest_icons_) {
        if (chest) chest->Clear();
    }
}

void TournamentGoldCardsFinishPopup::Clear() {
    // Comes before the base Clear, since ListenFullScreen needs the clicker and returns early,
    // with its flag still set, if it is gone.
    ListenFullScreen(false);
    Popup::Clear();
    OnClose = nullptr;
    // Covers a popup cleared before its reward was laid out, which would otherwise keep the mouse
    // locked.
    reward_lock_.Unlock();
    locked_for_reward_ = false;
}

} // namespace peaks
