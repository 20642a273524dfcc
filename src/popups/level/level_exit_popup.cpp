/*
 * Runs two confirmation popups for leaving a level, one showing the goals and one the losses, each
 * led by a mascot animation. Open or OpenDefault fills the fields and then starts loading; Appear
 * turns the fields into texts, colours and panels, and SetMouseListening connects the buttons.
 * Closing plays the mascot's leaving clip before the base popup disappears. Both popups use the
 * one set of challenge panels held by the game: GetIdsToLoad refills it, Appear may open it and
 * OnDisappearComplete closes it, so this order has to hold. CanExit carries the state between a
 * first and a second exit press.
 */
#include "popups/level/level_exit_popup.h"

#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/challenges_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/level_tasks_constructor.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/raccoon_bubble.h"
#include "ui/buttons/kiv_button.h"
#include "ui/elements/elements.h"
#include "ui/popups/popup_bg.h"
#include "ui/ui_names.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

namespace {

// Of the block of losses' height, what the popup keeps round its buttons when the block is hidden.
constexpr float kLossesRoomKept = 60;

// No life is at stake when the level was started during an infinite-lives window.
bool LifeAtStake() {
    return !Game::Lives().Infin.IsOccupying;
}

// Takes a null label and does nothing, so Appear can pass the result of Peek without a check of
// its own when the view lacks that label.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

// ---- exit popup ----

LevelExitPopup::LevelExitPopup()
    : RaccoonAnim(std::make_unique<peaks::RaccoonAnim>(RaccoonAnimSetType::Sad)),
      LevelTasks(std::make_unique<LevelTasksConstructor>()) {}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs their full definitions.
LevelExitPopup::~LevelExitPopup() = default;

// Stores both actions for the button handlers and starts the load. A null levels_manager falls
// back to the game's own manager, so the later steps can use LevelsManager without a check.
LevelExitPopup* LevelExitPopup::Open(int32_t level_number, const std::vector<std::unique_ptr<Task>>& tasks,
                                     Action on_continue, Action on_exit, peaks::LevelsManager* levels_manager) {
    auto* popup = CreateToOpen<LevelExitPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LevelTasks->SetTasks(tasks);
    popup->CanExit = true;
    popup->LevelNumber = level_number;
    popup->on_continue_ = std::move(on_continue);
    popup->on_exit_ = std::move(on_exit);
    popup->LevelsManager = levels_manager ? levels_manager : &Game::Levels();
    // Comes last, since Load reads LevelsManager and LevelNumber, and the goals must already be in
    // LevelTasks by then.
    popup->LoadAndShow();
    return popup;
}

RaccoonBubble* LevelExitPopup::Bubble() const {
    return bubble_.Peek();
}

// Loads in two stages: the goals' constructor goes first and calls BaseLoad when it is done, which
// then starts the ordinary popup load. The manager has to be handed over before the constructor's
// Load begins.
void LevelExitPopup::Load() {
    LevelTasks->SetLevelsManager(LevelsManager);
    LevelTasks->Load(LevelNumber, {this, &LevelExitPopup::BaseLoad});
}

std::vector<std::string> LevelExitPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : LevelTasks->GetIdsToLoad()) ids.push_back(id);
    ChallengesManager& challenges = Game::Challenges();
    // A const getter with a side effect: the shared panels are refilled for the lose mode before
    // they are asked for their ids, so the list matches the panels that Appear opens later.
    challenges.Panels.Refill(ChallengePanelMode::Lose);
    for (auto& id : challenges.Panels.GetIdsToLoad()) ids.push_back(id);
    for (auto& id : RaccoonAnim->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void LevelExitPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    // Without a view the references below keep what they had, which is why the other methods test
    // each Peek before using it.
    if (!view) return;
    level_popups::BindMascot(*RaccoonAnim, view);
    title_ = ComponentDeep<engine::Text>(view, "Title");
    exit_desc_ = ComponentDeep<engine::Text>(view, "Desc");
    btn_play_ = ComponentDeep<KivButton>(view, "BtnPlay");
    btn_lose_ = ComponentDeep<KivButton>(view, "BtnLose");
    if (auto* b = btn_lose_.Peek()) level_popups::UseFontIcons(ComponentAt<engine::Text>(b->GetNode(), "Image/Text"));
    bubble_ = ComponentDeep<RaccoonBubble>(view, "RaccoonBubble");
    LevelTasks->SetView(ComponentDeep<LevelTasksViews>(view, "LevelTasks"));
}

void LevelExitPopup::Appear() {
    if (auto* bubble = Bubble()) bubble->ShowLoseBubble();
    // The number shown is the one after the last completed level, not LevelNumber, which serves
    // the loading of the goals. With 41 levels completed the header is drawn for level 42, with
    // that level's difficulty.
    const int32_t n = LevelsManager->NumCompleted() + 1;
    const LevelHard hard = LevelsManager->GetLevelHard(n);
    if (auto* bg = GetPopupBg()) bg->Redraw(TitleText, n, hard, exit_desc_.Peek(), false, nullptr);
    LevelTasks->Redraw();
    TextsManager& texts = Game::Texts();
    SetText(title_.Peek(), texts.Get(TitleText));
    SetText(exit_desc_.Peek(), texts.Get(ExitDescText));
    level_popups::StylePlayButton(btn_play_.Peek(), texts.Get(BtnPlayText), GetBtnOkMaterial(hard),
                                  GetBtnOkTextMaterial(hard));
    if (auto* button = btn_lose_.Peek())
        button->SetText(level_popups::LifeCaption(texts.Get(BtnLoseText), LifeAtStake()));
    RaccoonAnim->PlayAnim(RaccoonAnimType::Appear, {this, &LevelExitPopup::OnAppearClipEnd});
    ChallengesManager& challenges = Game::Challenges();
    challenges.Panels.Open();
    challenges.Panels.UpdatePanels(GameObject());
    // Decides how many exit presses are needed. If NeedReplaceLevelTasks answers true, CanExit
    // becomes false and the first press only switches the panels; if it answers false, CanExit
    // stays true and the first press leaves. The value set in Open is overwritten here.
    CanExit = !challenges.NeedReplaceLevelTasks(ChallengePanelMode::Lose);
    challenges.Panels.TryShowAndHidePanels(CanExit);
    // OnExitClick switches this node off on a first press, so each appearance turns it on again.
    if (auto* desc = exit_desc_.Peek()) desc->GetNode()->SetActive(true);
    Popup::Appear();
}

void LevelExitPopup::OnAppearClipEnd() {
    RaccoonAnim->PlayAnimLoop(RaccoonAnimType::Idle);
}

// The comparison keeps subscribing and unsubscribing in pairs: a repeated call with the same value
// would otherwise pass the same handlers to ListenButtons twice. It has to come before the base
// call, which takes the new value.
void LevelExitPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    level_popups::ListenButtons(
        this, value,
        {{btn_play_.Peek(), &LevelExitPopup::OnContinueClick}, {btn_lose_.Peek(), &LevelExitPopup::OnExitClick}});
}

// Also reached by a tap on the dimmed screen and by the back key. The action is moved out and the
// member emptied, so a second press has no action left to hand to Hide.
void LevelExitPopup::OnContinueClick() {
    Action action = std::move(on_continue_);
    on_continue_ = nullptr;
    Hide(std::move(action));
}

void LevelExitPopup::OnExitClick() {
    if (!CanExit) {
        // The first press shows what giving up would cost the challenge.
        if (auto* desc = exit_desc_.Peek()) desc->GetNode()->SetActive(false);
        CanExit = true;
        Game::Challenges().Panels.TryShowAndHidePanels(true);
        return;
    }
    // This popup leaves first and closes after: the opener takes the field down under it.
    Action action = std::move(on_exit_);
    // Emptied before the call, so a press that comes while the opener is at work finds nothing to
    // run. The running action lives in a local, out of reach of Clear.
    on_exit_ = nullptr;
    if (action) action();
    Hide();
}

// Holds back the base popup's own disappearing until the mascot's clip has ended; OnMascotGone
// then carries on with it.
void LevelExitPopup::Disappear() {
    RaccoonAnim->PlayAnim(RaccoonAnimType::Disappear, {this, &LevelExitPopup::OnMascotGone});
}

void LevelExitPopup::OnMascotGone() {
    Popup::Disappear();
}

void LevelExitPopup::OnDisappearComplete() {
    Game::Challenges().Panels.Close();
    Popup::OnDisappearComplete();
}

// Drops both actions as well, so that nothing they hold on to is kept by a popup that has been
// cleared.
void LevelExitPopup::Clear() {
    Popup::Clear();
    on_continue_ = nullptr;
    on_exit_ = nullptr;
    LevelTasks->Clear();
}

// ---- pre-lose popup ----

LevelPreLosePopup::LevelPreLosePopup() : RaccoonAnim(std::make_unique<peaks::RaccoonAnim>(RaccoonAnimSetType::Sad)) {}

// The clock's listener points at this object, so it has to be removed before the object goes.
LevelPreLosePopup::~LevelPreLosePopup() {
    StopClock();
}

// Fills the full variant. The level number and difficulty come from the manager, and the block of
// losses with its description is shown only when that manager is on the main road; the bubble and
// the challenge panels are on in either case.
LevelPreLosePopup* LevelPreLosePopup::Open(int32_t coins, const engine::OrderedMap<CurrencyType, int32_t>& currencies,
                                           bool lottery_ticket_spawned, Action on_continue, Action on_exit,
                                           peaks::LevelsManager* levels_manager) {
    auto* popup = CreateToOpen<LevelPreLosePopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->CoinsCount = coins;
    popup->on_continue_callback_ = std::move(on_continue);
    popup->on_exit_callback_ = std::move(on_exit);
    popup->Currencies = currencies;
    popup->LotteryTicketSpawned = lottery_ticket_spawned;
    popup->CanExit = true;
    peaks::LevelsManager& manager = levels_manager ? *levels_manager : Game::Levels();
    popup->LevelNumber = manager.NumCompleted() + 1;
    popup->LevelDifficulty = manager.GetLevelHard(popup->LevelNumber);
    popup->ShowCoinsSub = manager.IsMainRoad();
    popup->ShowDesc = manager.IsMainRoad();
    popup->ShowBubble = true;
    popup->ShowChallengePanels = true;
    popup->LoadAndShow();
    return popup;
}

// Fills the plain variant, setting every field that Open sets so that the two stay in step. With
// ShowChallengePanels off, Appear leaves CanExit true and a single exit press is enough. A new
// field given a value in Open needs one here too.
LevelPreLosePopup* LevelPreLosePopup::OpenDefault(Action on_continue, Action on_exit) {
    auto* popup = CreateToOpen<LevelPreLosePopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->CoinsCount = 0;
    popup->on_continue_callback_ = std::move(on_continue);
    popup->on_exit_callback_ = std::move(on_exit);
    popup->Currencies = {};
    popup->LotteryTicketSpawned = false;
    popup->CanExit = true;
    popup->LevelNumber = 0;
    popup->LevelDifficulty = LevelHard::Normal;
    popup->ShowCoinsSub = false;
    popup->ShowDesc = false;
    popup->ShowBubble = false;
    popup->ShowChallengePanels = false;
    popup->LoadAndShow();
    return popup;
}

// Builds the line as icon and count pairs in the map's own order. One currency with a count of 3,
// 120 coins and a ticket give: currency icon, 3, coin icon, 120, ticket icon. The coins are
// written even when they are 0, and the ticket follows them with no space and no count.
std::string LevelPreLosePopup::FormatLosses(int32_t coins, const engine::OrderedMap<CurrencyType, int32_t>& currencies,
                                            bool lottery_ticket_spawned) {
    std::string text;
    for (const auto& [type, count] : currencies)
        text += CurrencyHelper::GetFontIcon(type) + " " + std::to_string(count) + " ";
    text += std::string(FontIcon::CoinsLevelWinPopup) + " " + std::to_string(coins);
    if (lottery_ticket_spawned) text += CurrencyHelper::GetFontIcon(CurrencyType::LotteryTicket);
    return text;
}

RaccoonBubble* LevelPreLosePopup::Bubble() const {
    return bubble_.Peek();
}

KivButton* LevelPreLosePopup::BtnExit() const {
    return btn_exit_.Peek();
}

std::vector<std::string> LevelPreLosePopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ChallengesManager& challenges = Game::Challenges();
    challenges.Panels.Refill(ChallengePanelMode::Lose);
    for (auto& id : challenges.Panels.GetIdsToLoad()) ids.push_back(id);
    for (auto& id : RaccoonAnim->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void LevelPreLosePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    level_popups::BindMascot(*RaccoonAnim, view);
    title_text_ = ComponentAt<engine::Text>(view, "PopupBg/Bg/Head/Title");
    coins_sub_ = view->FindDeep("CoinsSub");
    engine::Node* sub = coins_sub_.Peek();
    // The description sits inside the block of losses, so it disappears with the block whatever
    // ShowDesc says.
    desc_ = sub ? sub->Find("Desc") : nullptr;
    desc_text_ = ComponentAt<engine::Text>(sub, "Desc");
    coins_text_ = ComponentAt<engine::Text>(sub, "Vault/Count");
    substrate_ = sub ? sub->GetComponent<engine::Image>() : nullptr;
    substrate_image_ = ComponentAt<engine::Image>(sub, "Arrow");
    btn_continue_ = ComponentDeep<KivButton>(view, "BtnContinue");
    btn_exit_ = ComponentDeep<KivButton>(view, "BtnExit");
    if (auto* b = btn_exit_.Peek()) level_popups::UseFontIcons(ComponentAt<engine::Text>(b->GetNode(), "Image/Text"));
    // FormatLosses writes icons as characters of the text, so this label needs the icon font as
    // well as the exit button's caption.
    level_popups::UseFontIcons(coins_text_.Peek());
    bubble_ = ComponentDeep<RaccoonBubble>(view, "RaccoonBubble");
}

void LevelPreLosePopup::Appear() {
    if (auto* bubble = Bubble()) {
        if (ShowBubble) {
            bubble->ShowLoseBubble();
        } else {
            bubble->Hide();
        }
    }
    if (auto* bg = GetPopupBg())
        bg->Redraw(TitleTextId, LevelNumber, LevelDifficulty, desc_text_.Peek(), false, nullptr);
    PopupBg::Colorize(substrate_.Peek(), LevelDifficulty);
    PopupBg::Colorize(substrate_image_.Peek(), LevelDifficulty);
    if (auto* sub = coins_sub_.Peek()) sub->SetActive(ShowCoinsSub);
    if (auto* desc = desc_.Peek()) desc->SetActive(ShowDesc);
    FitToLosses();
    SetText(coins_text_.Peek(), FormatLosses(CoinsCount, Currencies, LotteryTicketSpawned));
    TextsManager& texts = Game::Texts();
    SetText(title_text_.Peek(), texts.Get(TitleTextId));
    SetText(desc_text_.Peek(), texts.Get(DescriptionText));
    level_popups::StylePlayButton(btn_continue_.Peek(), texts.Get(ContinueText), GetBtnOkMaterial(LevelDifficulty),
                                  GetBtnOkTextMaterial(LevelDifficulty));
    // The clock reports only changes, so the first caption has to be set by hand.
    UpdateExitCaption();
    // The flag keeps the listener single if Appear runs again before StopClock.
    if (!clock_listening_) {
        clock_listening_ = true;
        Game::ServerTime().OnChangeListeners.Add(this, &LevelPreLosePopup::UpdateExitCaption);
    }
    RaccoonAnim->PlayAnim(RaccoonAnimType::Appear, {this, &LevelPreLosePopup::OnAppearClipEnd});
    if (ShowChallengePanels) {
        ChallengesManager& challenges = Game::Challenges();
        challenges.Panels.Open();
        challenges.Panels.UpdatePanels(GameObject());
        CanExit = !challenges.NeedReplaceLevelTasks(ChallengePanelMode::Lose);
        challenges.Panels.TryShowAndHidePanels(CanExit);
    }
    Popup::Appear();
}

// Shrinks or restores the frame when the block of losses is hidden or shown. closed_up_ remembers
// which state the layout is in, so a repeated call with the same ShowCoinsSub changes nothing and
// the sizes do not drift.
void LevelPreLosePopup::FitToLosses() {
    engine::Node* sub = coins_sub_.Peek();
    auto* frame = GameObject() ? GameObject()->GetComponent<engine::RectTransform>() : nullptr;
    auto* block = sub ? sub->GetComponent<engine::RectTransform>() : nullptr;
    if (!frame || !block || closed_up_ == !ShowCoinsSub) return;
    closed_up_ = !ShowCoinsSub;
    // The block's room goes; the buttons move up into the middle.
    const float height = (block->SizeDelta().y - kLossesRoomKept) * (closed_up_ ? -1.0f : 1.0f);
    // With a block 260 high and 60 kept, hiding it gives a height of -200: the frame loses 200 and
    // each button moves up by 100. Showing it again gives +200 and undoes both steps exactly.
    frame->SetSizeDelta(frame->SizeDelta() + glm::vec2(0, height));
    for (KivButton* button : {btn_continue_.Peek(), btn_exit_.Peek()}) {
        auto* rect = button ? button->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
        if (rect) rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0, height / 2));
    }
}

// Runs on each clock change while the popup listens, so the caption follows an infinite-lives
// window that starts or ends meanwhile. The life is named only when one is at stake and the bubble
// is shown; the plain variant therefore gets the other text even when a life is at stake.
void LevelPreLosePopup::UpdateExitCaption() {
    auto* button = btn_exit_.Peek();
    if (!button) return;
    TextsManager& texts = Game::Texts();
    if (LifeAtStake() && ShowBubble) {
        button->SetText(level_popups::LifeCaption(texts.Get(ExitText), true));
    } else {
        button->SetText(texts.Get(ExitInfinText));
    }
}

// Called from Disappear, Clear and the destructor; the flag turns the later calls into no-ops. The
// game is asked for its clock only while it is built, since the destructor may run outside that
// time.
void LevelPreLosePopup::StopClock() {
    if (!clock_listening_) return;
    clock_listening_ = false;
    if (Game::Built()) Game::ServerTime().OnChangeListeners.Remove(this, &LevelPreLosePopup::UpdateExitCaption);
}

void LevelPreLosePopup::OnAppearClipEnd() {
    RaccoonAnim->PlayAnimLoop(RaccoonAnimType::Idle);
}

void LevelPreLosePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    level_popups::ListenButtons(this, value,
                                {{btn_continue_.Peek(), &LevelPreLosePopup::OnContinueClick},
                                 {btn_exit_.Peek(), &LevelPreLosePopup::OnExitClick}});
}

void LevelPreLosePopup::OnContinueClick() {
    Action action = std::move(on_continue_callback_);
    on_continue_callback_ = nullptr;
    Hide(std::move(action));
}

void LevelPreLosePopup::OnExitClick() {
    if (!CanExit) {
        // Hides the losses to leave the challenge panels on view. The frame keeps its size here,
        // because FitToLosses runs only from Appear.
        if (auto* sub = coins_sub_.Peek()) sub->SetActive(false);
        CanExit = true;
        Game::Challenges().Panels.TryShowAndHidePanels(true);
        return;
    }
    Action action = std::move(on_exit_callback_);
    on_exit_callback_ = nullptr;
    // Unlike the exit popup, which calls its action before hiding, this one hands the action to
    // Hide.
    Hide(std::move(action));
}

void LevelPreLosePopup::Disappear() {
    // Stops the caption updates before the leaving clip starts, so the button's text no longer
    // changes while the popup goes.
    StopClock();
    RaccoonAnim->PlayAnim(RaccoonAnimType::Disappear, {this, &LevelPreLosePopup::OnMascotGone});
}

void LevelPreLosePopup::OnMascotGone() {
    Popup::Disappear();
}

void LevelPreLosePopup::OnDisappearComplete() {
    Game::Challenges().Panels.Close();
    Popup::OnDisappearComplete();
}

void LevelPreLosePopup::Clear() {
    StopClock();
    Popup::Clear();
    on_continue_callback_ = nullptr;
    on_exit_callback_ = nullptr;
}

} // namespace peaks
