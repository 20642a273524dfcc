/*
 * Runs the table's options button and the board that it opens. A click on the button goes to Open,
 * which slides the button away and opens a separate list holding the board; the board's buttons
 * and its dark layer only raise events, which SolitaireOptionsPanel answers with Close. Quitting
 * takes the same way and is then passed on to the owner. Clicks are subscribed in
 * SetMouseListening, which Panel calls with true after the slide-in and with false before the
 * slide-out, so a moving panel takes none.
 */
#include "ui/panels/level/solitaire_options_panel.h"

#include "cardgame/logic/solitaire_game_data.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/currency_type.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/standard_buttons.h"
#include "ui/panels/panels_list.h"
#include "ui/popups/black_screen.h"

namespace peaks {

namespace {
// Yields null when the root, the node or the component is absent, so callers test each button
// before use. Init runs here only if the component has not had it yet.
template <class T>
T* ButtonAt(engine::Node* root, const char* name) {
    engine::Node* node = root ? root->Find(name) : nullptr;
    T* button = node ? node->GetComponent<T>() : nullptr;
    if (button && !button->Inited()) button->Init();
    return button;
}
} // namespace

// ---- opened ----

Match3OptionsPanelOpened::Match3OptionsPanelOpened() : Panel("Match3OptionsPanelOpened") {
    SetHidingAlign(PanelHidingAlign::Bottom);
}

void Match3OptionsPanelOpened::CreateGameObject() {
    Panel::CreateGameObject();
    BtnQuit = ButtonAt<KivButton>(GameObject(), "BtnQuit");
    Sound = ButtonAt<BtnSound>(GameObject(), "BtnSound");
    Music = ButtonAt<BtnMusic>(GameObject(), "BtnMusic");
    BtnOptions = ButtonAt<KivButton>(GameObject(), "BtnOptions");
    // The buttons are looked up even without the game's managers; only the captions need
    // Game::Texts().
    if (!GameObject() || !Game::Built()) return;
    // The board's captions: what it is, what each switch does, and the leaving button's word.
    static constexpr std::pair<const char*, const char*> kCaptions[] = {
        {"Title", "SolitaireOptions_Title"},
        {"SoundLabel", "SolitaireOptions_Sound"},
        {"MusicLabel", "SolitaireOptions_Music"},
        {"BtnQuit/Image/Text", "SolitaireOptions_Quit"},
    };
    // A path that the template lacks, or a node without a Text, is skipped, and the remaining
    // captions are still set.
    for (const auto& [path, id] : kCaptions) {
        engine::Node* node = GameObject()->Find(path);
        if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(Game::Texts().Get(id));
    }
}

void Match3OptionsPanelOpened::Appear(float duration) {
    if (Sound) Sound->SetAutoRedrawing(true);
    if (Music) Music->SetAutoRedrawing(true);
    // A new layer is made for each appearance. It has to exist before the slide ends, because
    // SetMouseListening(true) then subscribes to its clicks.
    black_screen_ = BlackScreen::Create();
    if (black_screen_) {
        engine::Node* list = GameObject() ? GameObject()->Parent() : nullptr;
        // Moved beside the list first, since the sibling index taken below counts among the list's
        // own siblings.
        if (list && list->Parent()) black_screen_->SetParent(list->Parent());
        black_screen_->Show(duration, DarkAlpha);
        // Under the opened panel and over everything before it.
        if (list) black_screen_->SetSiblingIndex(list->SiblingIndex());
    }
    Panel::Appear(duration);
}

void Match3OptionsPanelOpened::Disappear(float duration) {
    // The layer is told to hide before the base call: with a duration of 0 Panel::Disappear goes
    // straight to OnDisappearComplete, which kills the layer and clears the pointer.
    if (black_screen_) black_screen_->Hide(duration);
    if (Sound) Sound->SetAutoRedrawing(false);
    if (Music) Music->SetAutoRedrawing(false);
    Panel::Disappear(duration);
}

void Match3OptionsPanelOpened::OnDisappearComplete() {
    // Panel::Hide switches listening off before the slide, so no listener of this panel is left on
    // the layer when it goes.
    if (black_screen_) black_screen_->Kill();
    black_screen_ = nullptr;
    Panel::OnDisappearComplete();
}

void Match3OptionsPanelOpened::SetMouseListening(bool value) {
    // Without this check a repeated true would add each listener again, and one click would be
    // reported twice.
    if (value == MouseListening()) return;
    Panel::SetMouseListening(value);
    if (Sound) Sound->SetMouseListening(value);
    if (Music) Music->SetMouseListening(value);
    if (value) {
        if (black_screen_) black_screen_->OnClickListeners.Add(this, &Match3OptionsPanelOpened::OnBlackScreenClick);
        if (BtnOptions) BtnOptions->OnClickListeners.Add(this, &Match3OptionsPanelOpened::OnBtnOptionsClick);
        if (BtnQuit) BtnQuit->OnClickListeners.Add(this, &Match3OptionsPanelOpened::OnBtnQuitClick);
    } else {
        if (black_screen_) black_screen_->OnClickListeners.Remove(this, &Match3OptionsPanelOpened::OnBlackScreenClick);
        if (BtnOptions) BtnOptions->OnClickListeners.Remove(this, &Match3OptionsPanelOpened::OnBtnOptionsClick);
        if (BtnQuit) BtnQuit->OnClickListeners.Remove(this, &Match3OptionsPanelOpened::OnBtnQuitClick);
    }
}

// ---- the button ----

SolitaireOptionsPanel::SolitaireOptionsPanel(bool cheater)
    : Panel(cheater ? "Match3OptionsPanelWithCheats" : "Match3OptionsPanel"),
      PanelsOpened(std::make_unique<PanelsList>("Match3OptionsPanelsOpened", false)) {
    SetHidingAlign(PanelHidingAlign::Bottom);
    // The list owns the board; PanelOpened is borrowed and valid only as long as PanelsOpened.
    PanelOpened = PanelsOpened->Add(std::make_unique<Match3OptionsPanelOpened>());
    PanelOpened->OnExitClickListeners.Add(this, &SolitaireOptionsPanel::OnExitClick);
    PanelOpened->OnCloseClickListeners.Add(this, &SolitaireOptionsPanel::OnCloseClick);
}

SolitaireOptionsPanel::~SolitaireOptionsPanel() = default;

std::vector<std::string> SolitaireOptionsPanel::GetIdsToLoad() const {
    std::vector<std::string> ids = Panel::GetIdsToLoad();
    // The board sits in a list of its own, so its ids join here to be loaded along with the
    // button's.
    for (const std::string& id : PanelOpened->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

KivButton* SolitaireOptionsPanel::FindBroButton(const char* name, const char* text) {
    // Null when the chosen template has no such button. The captions are literal and bypass
    // Game::Texts().
    KivButton* button = ButtonAt<KivButton>(GameObject(), name);
    if (button) button->SetText(text);
    return button;
}

void SolitaireOptionsPanel::CreateGameObject() {
    Panel::CreateGameObject();
    BtnOptions = ButtonAt<KivButton>(GameObject(), "BtnOptions");
    BtnWin = FindBroButton("BtnWin", "win");
    BtnWinByStep = FindBroButton("BtnWinByStep", "win by step");
    BtnLoseNoSteps = FindBroButton("BtnLoseNoSteps", "no steps");
    BtnLoseNoAvailableTurns = FindBroButton("BtnLoseNoAvailableTurns", "no swaps");
}

void SolitaireOptionsPanel::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Panel::SetMouseListening(value);
    if (value) {
        if (BtnOptions) BtnOptions->OnClickListeners.Add(this, &SolitaireOptionsPanel::OnBtnOptionsClick);
        if (BtnWin) BtnWin->OnClickListeners.Add(this, &SolitaireOptionsPanel::OnWinClick);
        if (BtnLoseNoSteps) BtnLoseNoSteps->OnClickListeners.Add(this, &SolitaireOptionsPanel::OnLoseNoStepsClick);
    } else {
        if (BtnOptions) BtnOptions->OnClickListeners.Remove(this, &SolitaireOptionsPanel::OnBtnOptionsClick);
        if (BtnWin) BtnWin->OnClickListeners.Remove(this, &SolitaireOptionsPanel::OnWinClick);
        if (BtnLoseNoSteps) BtnLoseNoSteps->OnClickListeners.Remove(this, &SolitaireOptionsPanel::OnLoseNoStepsClick);
    }
}

void SolitaireOptionsPanel::Open() {
    // opened_ tells the two states apart: a second Open, or a Close with the board already closed,
    // does nothing.
    if (opened_) return;
    opened_ = true;
    PanelsOpened->Open();
    // Hide stops this button's clicks at once, before the 0.15 s slide.
    Hide(HideDuration);
}

void SolitaireOptionsPanel::Close() {
    if (!opened_) return;
    opened_ = false;
    PanelsOpened->Close();
    Show(ShowDuration);
}

void SolitaireOptionsPanel::OnWinClick() {
    if (!Game::Built()) return;
    SolitaireLocation& table = Game::Locations().Solitaire();
    const SolitaireGameData* data = table.GetCurrentGameData();
    if (!data) return;
    SolitaireLocation::Currencies currencies;
    // For example, an active currency other than FortuneTickets together with an active fortune
    // wheel gives two entries of 1; with neither, the set stays empty.
    if (table.ActiveCurrencyId() != CurrencyType::None) currencies.Set(table.ActiveCurrencyId(), 1);
    if (table.IsFortuneWheelActive()) currencies.Set(CurrencyType::FortuneTickets, 1);
    // A copy: the win replaces the table's data while it runs.
    const SolitaireGameData game_data = *data;
    table.OnLevelWin(game_data, false, 1, currencies);
}

void SolitaireOptionsPanel::OnLoseNoStepsClick() {
    if (!Game::Built()) return;
    SolitaireLocation& table = Game::Locations().Solitaire();
    const SolitaireGameData* data = table.GetCurrentGameData();
    // The loss is reported with the level's tasks, so without them the click does nothing.
    if (!data || !data->Tasks) return;
    table.OnLevelLose(*data->Tasks);
}

void SolitaireOptionsPanel::OnExitClick() {
    // Closed before the owner hears of it, so opened_ is already false when the listeners run.
    Close();
    OnExitClickListeners.Invoke();
}

} // namespace peaks
