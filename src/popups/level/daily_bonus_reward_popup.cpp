#include "popups/level/daily_bonus_reward_popup.h"

#include "content/resources/res.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/reward_icons.h"
#include "ui/labels.h"
#include "ui/popups/black_screen.h"

namespace peaks {

RewardDailyBonusPopup::RewardDailyBonusPopup() : icons_(std::make_unique<RewardIcons>()) {}

RewardDailyBonusPopup::~RewardDailyBonusPopup() = default;

RewardDailyBonusPopup* RewardDailyBonusPopup::Create(const peaks::Reward* reward) {
    auto* popup = CreateToOpen<RewardDailyBonusPopup>(PopupName);
    popup->Reward = reward;
    popup->UseReverseScaling = false;
    popup->RewardTaken = false;
    popup->TextsFileName = TextsFile;
    popup->SoundAppear = Sound;
    popup->SoundDisappear.clear();
    return popup;
}

void RewardDailyBonusPopup::Open() {
    LoadAndShow();
}

std::vector<std::string> RewardDailyBonusPopup::BaseIdsToLoad() const {
    return Popup::GetIdsToLoad();
}

std::vector<std::string> RewardDailyBonusPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = BaseIdsToLoad();
    ids.push_back(RewardIcon::PrefabName);
    if (Reward) {
        for (const auto& item : Reward->GetItems())
            if (item->HasIconTexture()) {
                // Kinds drawn without a picture answer an empty id, which is nothing to load.
                if (std::string id = item->GetIconTexture(); !id.empty()) ids.push_back(std::move(id));
            }
    }
    if (Game::Sounds().EnabledPreloading()) {
        ids.push_back(RewardIcons::SoundFly);
        ids.push_back(ClickSound);
        ids.push_back(WindowSound);
        ids.push_back(SoundAppear);
    }
    return ids;
}

// What the owner preloaded is there already: the popup comes up in this very frame. Opened
// before the owner's preloading is done, it loads its whole list itself, so that the icons
// never come up without their template and pictures.
void RewardDailyBonusPopup::Load() {
    if (Res::Loaded(GetIdsToLoad(), false)) {
        OnLoadComplete();
        return;
    }
    Popup::Load();
}

void RewardDailyBonusPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* root = GameObject();
    title_ = root ? FindLabel(root->FindDeep("Title")) : nullptr;
    tap_to_take_ = root ? FindLabel(root->FindDeep("TapToTake")) : nullptr;
}

void RewardDailyBonusPopup::Appear() {
    if (engine::Text* title = title_.Peek()) title->SetText(Game::Texts().Get(TitleTextId));
    if (engine::Text* tap = tap_to_take_.Peek()) tap->SetText(Game::Texts().Get(TapToTakeTextId));
    Game::Sounds().Play(SoundAppear);
    if (Reward) icons_->Appear(*Reward, UseReverseScaling);
    Popup::Appear();
}

void RewardDailyBonusPopup::AcceptAndClose() {
    OnAcceptListeners.Invoke();
    if (RewardTaken) {
        if (Reward) Reward->HideValue();
    } else {
        icons_->TakeHiddenReward();
    }
    icons_->OnCompleteListeners.Add(this, &RewardDailyBonusPopup::OnIconsComplete);
    Hide({this, &RewardDailyBonusPopup::FlyIcons});
}

void RewardDailyBonusPopup::FlyIcons() {
    icons_->Fly();
}

// The dimmed screen stays a little while the icons set off, then clears on its own; the popup
// lets go of it so that its own close does not take it away at once.
void RewardDailyBonusPopup::Disappear() {
    if (BlackScreen* black = GetBlackScreen()) {
        Popup::SetBlackScreen(nullptr);
        black->Hide(BlackScreenHideDuration, BlackScreenHideDelay, {black, &BlackScreen::Kill});
    }
    Popup::Disappear();
}

void RewardDailyBonusPopup::OnIconsComplete() {
    icons_->OnCompleteListeners.Remove(this, &RewardDailyBonusPopup::OnIconsComplete);
    OnCompleteListeners.Invoke();
}

engine::Text* RewardDailyBonusPopup::Title() const {
    return title_.Peek();
}
engine::Text* RewardDailyBonusPopup::TapToTake() const {
    return tap_to_take_.Peek();
}

} // namespace peaks
