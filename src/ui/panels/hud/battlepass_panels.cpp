/*
 * Backs four season pass panels built on Panel: each finds its widgets in CreateGameObject and
 * turns a tap into a location change or a popup. The missions and ticket panels also subscribe to
 * the battle pass's OnChangeListeners while they are up, and read their state afresh from
 * Game::Battlepass() on a change. A listening_ flag records that subscription, or in the progress
 * panel the click hook, so that it is neither added twice nor removed when absent. Widgets are
 * held in Refs and read through Peek at the moment of use.
 */
#include "ui/panels/hud/battlepass_panels.h"

#include <algorithm>

#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/texts_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/battlepass_manager.h"
#include "locations/locations_manager.h"
#include "popups/battlepass/battlepass_popups.h"
#include "popups/events/daily_missions_popup.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/listen_click.h"
#include "ui/buttons/standard_buttons.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
// Tries the exact path first and searches the whole tree only when that fails, so a button moved
// inside the prefab is still found. The button is initialised here if it was not yet, so callers
// get it ready for use. A null root, a missing node or a missing component gives null.
template <class T>
T* ButtonAt(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    if (!node && root) node = root->FindDeep(path);
    T* button = node ? node->GetComponent<T>() : nullptr;
    if (button && !button->Inited()) button->Init();
    return button;
}

// Unlike ButtonAt, this has no deep search: a widget that is not at the exact path comes back as
// null.
template <class T>
T* At(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

} // namespace

// ---- close ----

BattlepassClosePanel::BattlepassClosePanel() : Panel(BattlepassClosePanelName) {}
BattlepassClosePanel::~BattlepassClosePanel() = default;

void BattlepassClosePanel::CreateGameObject() {
    Panel::CreateGameObject();
    BtnBattlepassClose = ButtonAt<peaks::BtnBattlepassClose>(GameObject(), BtnBattlepassCloseName);
}

void BattlepassClosePanel::SetMouseListening(bool on) {
    // The comparison with the old state comes before the base call. A repeated call with the same
    // value stops here and never reaches ListenClick.
    if (on == MouseListening()) return;
    Panel::SetMouseListening(on);
    ListenClick(BtnBattlepassClose.Peek(), on, this, &BattlepassClosePanel::OnClick);
}

void BattlepassClosePanel::OnClick() {
    Game::Locations().Goto(Game::Player().GetLastLocation());
}

// ---- missions ----

BattlepassMissionsPanel::BattlepassMissionsPanel() : Panel(BattlepassMissionsPanelName) {}

BattlepassMissionsPanel::~BattlepassMissionsPanel() {
    // Covers a panel destroyed without a Disappear before it. The manager is asked for only while
    // the game is built, since this may run during shutdown.
    if (listening_ && Game::Built())
        Game::Battlepass().OnChangeListeners.Remove(this, &BattlepassMissionsPanel::OnDailyMissionStatusChanged);
}

void BattlepassMissionsPanel::CreateGameObject() {
    Panel::CreateGameObject();
    BtnBattlepassMissions = ButtonAt<peaks::BtnBattlepassMissions>(GameObject(), BtnBattlepassMissionsName);
}

void BattlepassMissionsPanel::Appear(float duration) {
    engine::Node* view = GameObject();
    // With no missions to show, the view is switched off and the base Appear is skipped, so no
    // subscription is made on this path either.
    if (!Game::Battlepass().CanShowMissions()) {
        if (view) view->SetActive(false);
        return;
    }
    if (view) view->SetActive(true);
    // A second Appear without a Disappear in between must not subscribe again.
    if (!listening_) {
        Game::Battlepass().OnChangeListeners.Add(this, &BattlepassMissionsPanel::OnDailyMissionStatusChanged);
        listening_ = true;
    }
    // Changes that came before the subscription were missed, so the mark is set once by hand.
    OnDailyMissionStatusChanged();
    Panel::Appear(duration);
}

void BattlepassMissionsPanel::OnDailyMissionStatusChanged() {
    if (auto* button = BtnBattlepassMissions.Peek()) button->SetMarkVisible(Game::Battlepass().HaveSmthToShow());
}

void BattlepassMissionsPanel::OnAppearComplete() {
    Panel::OnAppearComplete();
    TutorialsManager& tutorials = Game::Tutorial();
    // The missions tutorial follows the reward tutorial, and it waits for a later appearance if
    // another tutorial is running now.
    if (tutorials.IsShowed(TutorialId::BattlepassReward) && !tutorials.Active())
        Game::Battlepass().ShowTutorialMissions();
}

void BattlepassMissionsPanel::Disappear(float duration) {
    if (listening_) {
        Game::Battlepass().OnChangeListeners.Remove(this, &BattlepassMissionsPanel::OnDailyMissionStatusChanged);
        listening_ = false;
    }
    Panel::Disappear(duration);
}

void BattlepassMissionsPanel::SetMouseListening(bool on) {
    if (on == MouseListening()) return;
    Panel::SetMouseListening(on);
    ListenClick(BtnBattlepassMissions.Peek(), on, this, &BattlepassMissionsPanel::OnBtnClick);
}

void BattlepassMissionsPanel::OpenPopup() {
    OnPopupOpenListeners.Invoke();
    // The missions count as shown before the popup opens. The closing event comes later, from the
    // popup's callback through OnPopupClosed.
    Game::Battlepass().MakeMissionsShown();
    DailyMissionsPopup::Open({this, &BattlepassMissionsPanel::OnPopupClosed});
}

// ---- progress ----

BattlepassProgressPanel::BattlepassProgressPanel() : Panel(BattlepassProgressPanelName) {}
BattlepassProgressPanel::~BattlepassProgressPanel() = default;

void BattlepassProgressPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* view = GameObject();
    Text = At<engine::Text>(view, TextStatusName);
    Level = At<engine::Text>(view, LevelName);
    ProgressBarStatus = At<engine::Image>(view, ProgressStatusName);
    Button = ButtonAt<KivButton>(view, BtnName);
    if (view) ui_res::ReplaceImages(view);
    // Clears whatever the prefab displays: level 0, no text, an empty bar. It has to follow the
    // lookups above, because SetProgress writes through those Refs.
    SetProgress(0, 0, std::string(), 0);
}

void BattlepassProgressPanel::SetProgress(float progress, int index, const std::string& text, float duration) {
    (void)duration;
    if (auto* label = Text.Peek()) label->SetText(text);
    if (auto* level = Level.Peek()) level->SetText(std::to_string(index));
    // The fill stays within 0 to 1: a progress of 1.3 fills the bar completely and -0.2 leaves it
    // empty. The level and text are written as given.
    if (auto* bar = ProgressBarStatus.Peek()) bar->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void BattlepassProgressPanel::OnAppearComplete() {
    Panel::OnAppearComplete();
    // This panel hooks its click here and not in SetMouseListening, so a tap does nothing until
    // the appearance is over.
    if (!listening_) ListenClick(Button.Peek(), true, this, &BattlepassProgressPanel::ProgressClicked);
    listening_ = true;
}

void BattlepassProgressPanel::Disappear(float duration) {
    Panel::Disappear(duration);
    if (listening_) ListenClick(Button.Peek(), false, this, &BattlepassProgressPanel::ProgressClicked);
    listening_ = false;
}

void BattlepassProgressPanel::ProgressClicked() {
    BattlepassInfographicPopup::Open(nullptr);
}

// ---- golden ticket ----

BattlepassTicketPanel::BattlepassTicketPanel() : Panel(BattlepassTicketPanelName) {}

BattlepassTicketPanel::~BattlepassTicketPanel() {
    if (listening_ && Game::Built())
        Game::Battlepass().OnChangeListeners.Remove(this, &BattlepassTicketPanel::BattlepassChanged);
}

void BattlepassTicketPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* view = GameObject();
    BtnBattlepassTicket = ButtonAt<peaks::BtnBattlepassTicket>(view, BtnBattlepassTicketName);
    if (auto* button = BtnBattlepassTicket.Peek()) {
        // The caption is fetched once, when the view is made. A button without a text inside
        // simply keeps its look.
        if (auto* label = button->GetNode()->GetComponentInChildren<engine::Text>(true))
            label->SetText(Game::Texts().Get(BuyText));
    }
}

void BattlepassTicketPanel::Appear(float duration) {
    // Once the ticket is bought the panel hides with zero duration and returns before subscribing,
    // as it has no further change to wait for.
    if (Game::Battlepass().IsTicketBought()) {
        Hide(0);
        return;
    }
    Panel::Appear(duration);
    if (!listening_) Game::Battlepass().OnChangeListeners.Add(this, &BattlepassTicketPanel::BattlepassChanged);
    listening_ = true;
}

void BattlepassTicketPanel::BattlepassChanged() {
    // Reacts to a purchase made while the panel is up. Other battle pass changes, and those that
    // arrive when it is not showed, are ignored.
    if (Showed() && Game::Battlepass().IsTicketBought()) Hide(0);
}

void BattlepassTicketPanel::Disappear(float duration) {
    Panel::Disappear(duration);
    if (listening_) Game::Battlepass().OnChangeListeners.Remove(this, &BattlepassTicketPanel::BattlepassChanged);
    listening_ = false;
}

void BattlepassTicketPanel::SetMouseListening(bool on) {
    if (on == MouseListening()) return;
    Panel::SetMouseListening(on);
    ListenClick(BtnBattlepassTicket.Peek(), on, this, &BattlepassTicketPanel::OnClick);
}

void BattlepassTicketPanel::OnClick() {
    BattlepassTicketPopup::Open();
}

} // namespace peaks
