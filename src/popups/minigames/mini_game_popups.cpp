/*
 * Runs the two popups around a mini-game: one shows its rules and waits for a tap, the other
 * presents the coins won and flies them into the counter. Each Open stores the popup's data before
 * LoadAndShow, and the overrides then load, build, show and close the view. Closing takes time:
 * Disappear only starts it, and a tween or the coin flight later leads to
 * Popup::OnDisappearComplete. The win popup also keeps the won coins hidden from the counter from
 * Appear until they land or the popup is cleared.
 */
#include "popups/minigames/mini_game_popups.h"

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/minigames/mini_game.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/level_win_popup.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/reward_widgets.h"
#include "popups/minigames/mini_game_win_reward_icon.h"
#include "popups/shop/system_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/effects/code_effects.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
constexpr float kBlackScreenHide = 0.1f;
constexpr float kTitleHideDuration = 0.15f;
constexpr float kEndWait = 0.1f;
} // namespace

// ---- start ----

MiniGameStartPopup::MiniGameStartPopup() : tap_to_start_(std::make_unique<LevelWinPopupTapToContinue>()) {
    SoundAppear.clear();
}

MiniGameStartPopup::~MiniGameStartPopup() {
    // The tween's end callback points at this popup, so it must not outlive it.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

MiniGameStartPopup* MiniGameStartPopup::Open(MiniGame* mini_game, Action on_complete) {
    auto* popup = CreateToOpen<MiniGameStartPopup>(PopupName);
    popup->SetTextFile(MiniGame::TextsFile);
    // Has to be set before LoadAndShow, because GetIdsToLoad asks the mini-game for its picture
    // names. The pointer is borrowed and is held until Clear; null is accepted and leaves the view
    // without the game's pictures and texts.
    popup->mini_game_ = mini_game;
    popup->on_complete_ = std::move(on_complete);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> MiniGameStartPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    if (mini_game_) {
        // The same two names are looked up again in Appear, so a picture added there must be
        // listed here as well.
        ids.push_back(mini_game_->RaccoonImageName());
        ids.push_back(mini_game_->DescImageName());
    }
    return ids;
}

void MiniGameStartPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    canvas_group_ = view->GetComponent<engine::CanvasGroup>();
    raccoon_image_ = level_popups::ComponentAt<engine::Image>(view, "RaccoonImage");
    desc_image_ = level_popups::ComponentAt<engine::Image>(view, "DescImage");
    title_text_ = level_popups::ComponentAt<engine::Text>(view, "TitleText");
    desc_text_ = level_popups::ComponentAt<engine::Text>(view, "DescText");
    tap_to_start_->Init(level_popups::ComponentAt<engine::Text>(view, "TapToStart"),
                        peaks::Game::Texts().Get(TapToStartTextId));
    // The page is optional: without an InteractiveObject on the root, taps arrive through the
    // black screen alone.
    page_ = view->GetComponent<InteractiveObject>();
}

// A tap on the page starts the game as a tap beside it does: the line under it says "Tap to start".
void MiniGameStartPopup::SetMouseListening(bool value) {
    // The listener is added or removed only when the state really changes, so calling this twice
    // with true doesn't register the click twice. The old state has to be read before the base
    // call below is given the new one.
    InteractiveObject* page = value != MouseListening() ? page_.Peek() : nullptr;
    if (page) system_popups::Listen(&page->OnClickListeners, value, this, &MiniGameStartPopup::OnBlackScreenClick);
    Popup::SetMouseListening(value);
}

void MiniGameStartPopup::Appear() {
    // There is no opening animation: the view is put at full alpha and size, and OnAppearComplete
    // is called straight away. The alpha needs setting because Disappear fades this same group to
    // 0.
    if (auto* group = canvas_group_.Peek()) group->SetAlpha(1);
    GameObject()->SetLocalScale({1, 1, 1});
    peaks::Game::Sounds().Play(PopupsSettings::AppearSound);
    OnAppearComplete();
    tap_to_start_->Appear();
    if (!mini_game_) return;
    if (auto* image = raccoon_image_.Peek()) image->SetSprite(ui_res::FindSprite(mini_game_->RaccoonImageName()));
    if (auto* image = desc_image_.Peek()) image->SetSprite(ui_res::FindSprite(mini_game_->DescImageName()));
    if (auto* text = title_text_.Peek()) text->SetText(peaks::Game::Texts().Get(mini_game_->TitleText()));
    if (auto* text = desc_text_.Peek()) text->SetText(peaks::Game::Texts().Get(mini_game_->DescText()));
}

void MiniGameStartPopup::OnBlackScreenClick() {
    // Serves the page's click listener as well as the black screen, so both kinds of tap close the
    // popup with the same callback.
    Hide(on_complete_);
}

void MiniGameStartPopup::OnBackClick() {
    Hide(on_complete_);
}

void MiniGameStartPopup::Disappear() {
    if (!SoundDisappear.empty()) peaks::Game::Sounds().Play(SoundDisappear);
    // The pulse repeats without end, so it has to be stopped explicitly.
    tap_to_start_->Stop();
    if (auto* shade = GetBlackScreen()) shade->Hide(FadeDuration);
    tween_ = KivTween::Reset(tween_, {this, &MiniGameStartPopup::OnDisappearComplete});
    if (auto* group = canvas_group_.Peek()) {
        tween_->AlphaTo(group, 0, FadeDuration)->SetEase(EaseType::SineIn);
    } else {
        // Without a canvas group there is nothing to fade, but the tween still needs a step of the
        // same 0.1 s to reach OnDisappearComplete.
        tween_->Wait(FadeDuration);
    }
}

void MiniGameStartPopup::OnDisappearComplete() {
    // Runs as the tween's own end callback. The tween is dropped before the base call, so whatever
    // that sets off finds no stale pointer.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    Popup::OnDisappearComplete();
}

void MiniGameStartPopup::Clear() {
    Popup::Clear();
    // Lets go of the borrowed mini-game and of anything the callback holds on to.
    on_complete_ = nullptr;
    mini_game_ = nullptr;
}

// ---- win ----

MiniGameWinPopup::MiniGameWinPopup()
    : raccoon_(std::make_unique<RaccoonAnim>(RaccoonAnimSetType::Happy)),
      reward_icon_(std::make_unique<MiniGameWinRewardPopupIcon>()),
      panels_(std::make_unique<PanelsList>(LevelWinPopup::PanelsName, false)),
      tap_to_continue_(std::make_unique<LevelWinPopupTapToContinue>()),
      typewriter_(std::make_unique<TypewriterEffect>()) {
    // The list takes ownership of the panel; CoinsPanel is a plain pointer into it and is valid
    // only as long as panels_ is.
    CoinsPanel = panels_->Add(std::make_unique<peaks::CoinsPanel>(LevelWinPopup::CoinsPanelPrefab, false, true));
    SoundAppear.clear();
}

MiniGameWinPopup::~MiniGameWinPopup() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

MiniGameWinPopup* MiniGameWinPopup::Open(std::shared_ptr<peaks::Reward> reward, Action callback) {
    auto* popup = CreateToOpen<MiniGameWinPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->callback_ = std::move(callback);
    // May be null: Appear then shows no coins and leaves the counter panel closed.
    popup->Reward = std::move(reward);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> MiniGameWinPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : panels_->GetIdsToLoad()) ids.push_back(id);
    ids.push_back(LootFlyEffect::CoinPrefabName);
    for (auto& id : raccoon_->GetIdsToLoad()) ids.push_back(id);
    // Needed before the view is built, since the icon's Init, called from CreateGameObject,
    // already looks this sprite up.
    ids.push_back(MiniGameWinRewardPopupIcon::VaultSprite);
    ids.push_back(Sound);
    return ids;
}

void MiniGameWinPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = level_popups::ComponentAt<engine::Text>(view, "Title");
    level_popups::BindMascot(*raccoon_, view);
    tap_to_continue_->Init(level_popups::ComponentAt<engine::Text>(view, "TapToContinue"),
                           peaks::Game::Texts().Get(TapToContinueTextId));
    reward_icon_->Init(view);
}

void MiniGameWinPopup::Appear() {
    GameObject()->SetLocalScale({1, 1, 1});
    if (auto* title = title_.Peek()) {
        // The closing tween shrinks the title to 0, so its size is restored before it is typed
        // out.
        title->GetNode()->SetLocalScale({1, 1, 1});
        typewriter_->Play(title, peaks::Game::Texts().Get(TitleTextId));
    }
    // The idle loop begins once the appear animation reports its end.
    raccoon_->PlayAnim(RaccoonAnimType::Appear, {this, &MiniGameWinPopup::PlayRaccoonIdleAnim});
    tap_to_continue_->Appear();
    hidden_coins_ = 0;
    if (Reward) {
        // Only the first coin item counts. A reward without one gives 0, which keeps the icon
        // hidden though the panel still opens.
        auto* item = Reward->FindFirst<RewardCoins>();
        const int32_t coins = item ? item->Count : 0;
        // Granted already; the counter shows them once they land.
        peaks::Game::Coins().AddHidden(coins);
        // Remembered so that the coins are revealed exactly once. With 50 coins won, the 50 stay
        // hidden until RevealHidden sets this back to 0.
        hidden_coins_ = coins;
        reward_icon_->Appear(coins);
        panels_->Open();
    } else {
        reward_icon_->Appear(0);
    }
    peaks::Game::Sounds().Play(Sound);
    tween_ = KivTween::Reset(tween_, {this, &MiniGameWinPopup::OnAppearComplete});
    // The popup counts as open after 0.2 s, well before the icon's burst is over at about 1.45 s,
    // so closing can begin in the middle of the burst.
    tween_->Wait(ListenAfter);
}

void MiniGameWinPopup::PlayRaccoonIdleAnim() {
    raccoon_->PlayAnimLoop(RaccoonAnimType::Idle);
}

void MiniGameWinPopup::Disappear() {
    // Closing goes on in callbacks: the first coin to land calls OnCoinsHit, the end of the flight
    // calls OnCoinsFlown, and that leads to OnAnimDisappearComplete.
    typewriter_->Finish();
    raccoon_->PlayAnim(RaccoonAnimType::Disappear, nullptr);
    tap_to_continue_->Disappear();
    peaks::Game::Sounds().Play(RewardSound);
    pulse_ = CoinsPanel && CoinsPanel->PanelTransform()
                 ? std::make_unique<PulseEffect>(CoinsPanel->PanelTransform()->GetNode())
                 : nullptr;
    // A popup closed within its first 0.2 s still has OnAppearComplete pending here; the kill
    // keeps it from coming during the close.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    reward_icon_->SpawnAndFlyCoinsToPanel(CoinsPanel ? CoinsPanel->GetIconPosition() : glm::vec3(0.0f),
                                          {this, &MiniGameWinPopup::OnCoinsHit},
                                          {this, &MiniGameWinPopup::OnCoinsFlown});
}

void MiniGameWinPopup::OnCoinsHit() {
    if (pulse_) pulse_->Play();
    pulse_.reset();
    RevealHidden();
}

void MiniGameWinPopup::OnCoinsFlown() {
    // The icon's fade of 0.36 s and the rest of the closing start together; neither waits for the
    // other.
    reward_icon_->Disappear(RewardFadeDuration);
    OnAnimDisappearComplete();
}

void MiniGameWinPopup::OnAnimDisappearComplete() {
    panels_->Close();
    raccoon_->StopAnim();
    tap_to_continue_->Stop();
    if (auto* shade = GetBlackScreen()) shade->Hide(kBlackScreenHide);
    // When the closing steps end, the icon is put away at once, however far its own fade has got,
    // and only then is the popup reported as gone.
    tween_ = KivTween::Reset(tween_, {this, [this] {
                                          if (tween_) tween_->Kill();
                                          tween_ = nullptr;
                                          reward_icon_->DisappearFast();
                                          Popup::OnDisappearComplete();
                                      }});
    if (auto* title = title_.Peek()) tween_->ScaleTo(title->GetNode(), 0.0f, kTitleHideDuration);
    // If the title is missing, this wait is the one step that carries the tween to its end
    // callback.
    tween_->Wait(kEndWait);
}

void MiniGameWinPopup::RevealHidden() {
    // Called when the coins land and again from Clear. The count is zeroed after the first call,
    // so the second one removes nothing.
    if (hidden_coins_ > 0) peaks::Game::Coins().RemoveHidden();
    hidden_coins_ = 0;
}

void MiniGameWinPopup::Clear() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    typewriter_->Finish();
    // A popup cut short must not leave the counter low.
    RevealHidden();
    Popup::Clear();
    callback_ = nullptr;
    Reward.reset();
    pulse_.reset();
}

} // namespace peaks
