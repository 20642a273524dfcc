/*
 * Offers another try at a lost level and carries the answer back through one of two callbacks.
 * Open stores the goals, callbacks and levels manager before loading starts; CreateGameObject
 * finds the parts, Appear fills them, and Disappear waits for the mascot's last clip before the
 * base popup goes. Play and close each move their own callback out and hand it to Hide. The popup
 * also listens to the server time and to the list of open popups, with a flag for each so that a
 * handler is added once and can be removed from several places.
 */
#include "popups/level/level_lose_popup.h"

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/challenges_manager.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/level_start_popup.h"
#include "popups/level/level_tasks_constructor.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/raccoon_bubble.h"
#include "popups/shop/buy_lives_popup.h"
#include "ui/buttons/kiv_button.h"
#include "ui/elements/elements.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/level/btn_prestart_booster.h"
#include "ui/panels/panels_list.h"
#include "ui/popups/popup_bg.h"
#include "ui/popups/popups_manager.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

namespace {

// The mascot draws over its popup alone, and under any popup opened above it.
constexpr int kMascotOrderAlone = 1;
constexpr int kMascotOrderCovered = 0;

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

LevelLosePopup::LevelLosePopup()
    : RaccoonAnim(std::make_unique<peaks::RaccoonAnim>(RaccoonAnimSetType::Sad)),
      LevelTasks(std::make_unique<LevelTasksConstructor>()),
      Panels(std::make_unique<PanelsList>(PanelsName, false)) {
    // Added at construction so that GetIdsToLoad, which asks Panels for its ids, already counts
    // the lives panel.
    Panels->Add(std::make_unique<LivesPanel>());
}

LevelLosePopup::~LevelLosePopup() {
    // Both subscriptions hold a pointer to this popup, so they have to end before it does, even if
    // it is destroyed without having been hidden. The managers are reached only while the game is
    // built.
    StopClock();
    if (popups_listening_ && Game::Built())
        Game::Popups().OnChangeListeners.Remove(this, &LevelLosePopup::OnPopupsChange);
}

LevelLosePopup* LevelLosePopup::Open(const std::vector<std::unique_ptr<Task>>& tasks, Action on_continue,
                                     Action on_lose, peaks::LevelsManager* levels_manager) {
    auto* popup = CreateToOpen<LevelLosePopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LevelTasks->SetTasks(tasks);
    popup->on_continue_callback_ = std::move(on_continue);
    popup->on_lose_callback_ = std::move(on_lose);
    popup->LevelsManager = levels_manager ? levels_manager : &Game::Levels();
    // Everything above has to be set by now: GetIdsToLoad reads the goals, and Appear uses
    // LevelsManager without a null check.
    popup->LoadAndShow();
    return popup;
}

RaccoonBubble* LevelLosePopup::Bubble() const {
    return bubble_.Peek();
}

void LevelLosePopup::Load() {
    if (Game::Sounds().EnabledPreloading()) {
        // The lose sound and the purchase sound first: a replay often starts with a purchase.
        Game::Sounds().Preload(Sound);
        Game::Sounds().Preload(BuyItemSound);
    }
    Popup::Load();
}

std::vector<std::string> LevelLosePopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : LevelTasks->GetIdsToLoad()) ids.push_back(id);
    for (auto& id : Panels->GetIdsToLoad()) ids.push_back(id);
    ChallengesManager& challenges = Game::Challenges();
    // The refill must come before the ids are read below, or they would belong to whatever set the
    // panels held before. The start popup refills these same shared panels with its own mode.
    challenges.Panels.Refill(ChallengePanelMode::Lose);
    for (auto& id : challenges.Panels.GetIdsToLoad()) ids.push_back(id);
    for (auto& id : RaccoonAnim->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void LevelLosePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    level_popups::BindMascot(*RaccoonAnim, view);
    title_ = ComponentDeep<engine::Text>(view, "Title");
    prestart_boosters_title_ = ComponentDeep<engine::Text>(view, "PrestartBoostersTitle");
    btn_play_ = ComponentDeep<KivButton>(view, "BtnOk");
    btn_lose_ = ComponentDeep<KivButton>(view, "BtnClose");
    btn_help_ = ComponentDeep<KivButton>(view, "BtnHelpSmall");
    bubble_ = ComponentDeep<RaccoonBubble>(view, "RaccoonBubble");
    LevelTasks->SetView(ComponentDeep<LevelTasksViews>(view, "LevelTasks"));
    // These pointers are looked up once per view; Appear, OnPlayClick and Disappear all walk this
    // list.
    BtnsPrestartBooster = level_popups::FindBoosterButtons(view);
}

void LevelLosePopup::Appear() {
    LevelTasks->Redraw();
    // The level to retry is the first one not yet completed: with 41 completed, n is 42, and both
    // the title and the difficulty follow from it.
    const int32_t n = LevelsManager->NumCompleted() + 1;
    const LevelHard hard = LevelsManager->GetLevelHard(n);
    if (auto* bg = GetPopupBg()) bg->Redraw(TitleText, n, hard, prestart_boosters_title_.Peek(), false, nullptr);
    TextsManager& texts = Game::Texts();
    // The title is the ribbon's own label: it keeps the number that the background wrote.
    SetText(title_.Peek(), ReplaceAll(texts.Get(TitleText), "[number]", std::to_string(n)));
    SetText(prestart_boosters_title_.Peek(), texts.Get(PrestartBoostersText));
    level_popups::StylePlayButton(btn_play_.Peek(), texts.Get(BtnOkText), GetBtnOkMaterial(hard),
                                  GetBtnOkTextMaterial(hard));
    if (auto* help = btn_help_.Peek()) {
        help->SetMaterial(GetBtnOkMaterial(hard));
        help->SetTextMaterial(GetBtnOkTextMaterial(hard));
    }
    // The appear clip plays once, and its end calls OnAppearClipEnd, which starts the idle loop.
    RaccoonAnim->PlayAnim(RaccoonAnimType::Appear, {this, &LevelLosePopup::OnAppearClipEnd});
    Panels->OpenWithAutoHideByShop();
    Game::Sounds().Play(Sound);
    // Free boosters follow the main road's next level. A levels road's replay spends the boosters
    // by the road's own level, as its start popup offers them: a booster free on the main road's
    // next level would be taken along free here and then found missing when the table uses it.
    const int32_t main_next = Game::Levels().NumCompleted() + 1;
    // Off the main road this relies on the table's data still holding the lost level, the number
    // that the start popup's GotoSolitaire writes with SetLevel.
    const int32_t free_level = LevelsManager->IsMainRoad() ? main_next : Game::Locations().Solitaire().Data.LevelNumber;
    for (BtnPrestartBooster* button : BtnsPrestartBooster)
        button->StartListeningBooster(free_level, LevelsManager->IsMainRoad());
    level_popups::StyleBoosterButtons(BtnsPrestartBooster, GetBtnOkMaterial(hard), GetBtnOkTextMaterial(hard));
    // Called by hand once, so the bubble is filled in at once and does not wait for the next
    // change of the server time.
    OnClock();
    if (!clock_listening_) {
        clock_listening_ = true;
        Game::ServerTime().OnChangeListeners.Add(this, &LevelLosePopup::OnClock);
    }
    Game::Challenges().Panels.Open();
    Game::PrestartBoosters().ResetBoughtOnPrestartStates();
    Popup::Appear();
}

void LevelLosePopup::OnClock() {
    if (auto* bubble = Bubble()) bubble->ShowLoseHeartBubble();
}

void LevelLosePopup::StopClock() {
    // Disappear, Clear and the destructor all come through here; the flag turns every call after
    // the first into a no-op.
    if (!clock_listening_) return;
    clock_listening_ = false;
    if (Game::Built()) Game::ServerTime().OnChangeListeners.Remove(this, &LevelLosePopup::OnClock);
}

void LevelLosePopup::OnAppearClipEnd() {
    RaccoonAnim->PlayAnimLoop(RaccoonAnimType::Idle);
}

void LevelLosePopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    Game::PrestartBoosters().TryShowReminder(*LevelsManager);
}

void LevelLosePopup::OnPopupsChange() {
    // This popup is itself among the opened ones, so a count of 1 means it is alone and gives
    // order 1, while a second popup makes the count 2 and the order 0.
    RaccoonAnim->SetSortingOrder(Game::Popups().CountOpened() < 2 ? kMascotOrderAlone : kMascotOrderCovered);
}

void LevelLosePopup::SetMouseListening(bool value) {
    // Without this return, a repeated true would add the click handlers a second time and one
    // press would act twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    level_popups::ListenButtons(this, value,
                                {{btn_play_.Peek(), &LevelLosePopup::OnPlayClick},
                                 {btn_lose_.Peek(), &LevelLosePopup::OnLoseClick},
                                 {btn_help_.Peek(), &LevelLosePopup::OnHelpClick}});
    if (value && !popups_listening_) {
        popups_listening_ = true;
        Game::Popups().OnChangeListeners.Add(this, &LevelLosePopup::OnPopupsChange);
        // The set of open popups may have changed while nobody listened, so the mascot's order is
        // worked out at once.
        OnPopupsChange();
    } else if (!value && popups_listening_) {
        popups_listening_ = false;
        Game::Popups().OnChangeListeners.Remove(this, &LevelLosePopup::OnPopupsChange);
    }
}

void LevelLosePopup::OnPlayClick() {
    // With no life to play on, the method leaves before touching the boosters or the callback, so
    // both are still there for the second attempt. That attempt comes back through
    // ReplayIfStillOpen into this same method, checks the lives again, and does nothing if the
    // popup is no longer open.
    if (!Game::Lives().CanPlay()) {
        // Bought, the lives replay the level at once, as this button asked.
        BuyLivesPopup::Open({this, &LevelLosePopup::ReplayIfStillOpen});
        return;
    }
    Game::Lives().Occupy();
    std::vector<PrestartBoosterId> ids;
    engine::OrderedMap<PrestartBoosterId, int64_t> infins;
    level_popups::CollectPrestartBoosters(BtnsPrestartBooster, ids, infins);
    // The table receives the boosters before the continue callback is handed on, so whatever that
    // callback starts finds them in place.
    Game::Locations().Solitaire().ActivatePrestartBooster(ids, infins);
    // Moved to a local and cleared first: the action then belongs to Hide, and the reset in Clear
    // cannot drop it.
    Action action = std::move(on_continue_callback_);
    on_continue_callback_ = nullptr;
    Hide(std::move(action));
}

// Closing takes no life and passes no boosters on. The back button ends up here too, while a click
// on the dark background does nothing.
void LevelLosePopup::OnLoseClick() {
    Action action = std::move(on_lose_callback_);
    on_lose_callback_ = nullptr;
    Hide(std::move(action));
}

void LevelLosePopup::OnHelpClick() {
    PrestartBoostersHelpPopup::Open();
}

void LevelLosePopup::Disappear() {
    StopClock();
    Game::Challenges().Panels.Close();
    Panels->Close();
    for (BtnPrestartBooster* button : BtnsPrestartBooster) button->StopListeningBooster();
    // Popup::Disappear is not called here but in OnMascotGone, at the end of this clip. The popup
    // finishes hiding only if that callback arrives, so the clip must not be replaced without
    // keeping it.
    RaccoonAnim->PlayAnim(RaccoonAnimType::Disappear, {this, &LevelLosePopup::OnMascotGone});
}

void LevelLosePopup::OnMascotGone() {
    Popup::Disappear();
}

void LevelLosePopup::Clear() {
    // Repeated here for a popup that is cleared without having gone through Disappear.
    StopClock();
    Popup::Clear();
    LevelTasks->Clear();
    // Dropping the callbacks releases whatever they hold; the one the player did not choose is
    // still set at this point.
    on_continue_callback_ = nullptr;
    on_lose_callback_ = nullptr;
}

} // namespace peaks
