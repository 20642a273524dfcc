#include "ui/panels/level/solitaire_prelose_panels.h"

#include <any>

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_game.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "economy/currency_type.h"
#include "economy/sale.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "popups/level/level_exit_popup.h"
#include "scripted/tutorials_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/labels.h"
#include "ui/panels/level/btn_booster.h"
#include "ui/panels/level/solitaire_boosters_panel.h"

namespace peaks {

namespace {
// The panel's tutorial ends with the panel.
void FinishTutorialIfRunning(int32_t tutorial) {
    if (Game::Built() && Game::Tutorial().Current() == tutorial && Game::Tutorial().Active())
        Game::Tutorial().FinishCurrentTutorial();
}

// Without the game's managers (the table shown alone) no tutorial is due.
bool IsTutorialShown(int32_t tutorial) {
    return !Game::Built() || Game::Tutorial().IsShowed(tutorial);
}

// The one card left on the table's board still fits the current card.
bool LastCardStillFits() {
    const SolitaireLocation& table = Game::Locations().Solitaire();
    return table.IsLastCardOnField() && table.IsMatchCard();
}
} // namespace

// ---- exit ----

SolitaireExitPanel::SolitaireExitPanel() : Panel("ExitPanel") {}

std::vector<std::string> SolitaireExitPanel::GetIdsToLoad() const {
    return Panel::GetIdsToLoad();
}

void SolitaireExitPanel::CreateGameObject() {
    Panel::CreateGameObject();
    if (engine::Node* node = GameObject() ? GameObject()->Find("BtnExit") : nullptr) {
        BtnExit = node->GetComponent<KivButton>();
        if (BtnExit && !BtnExit->Inited()) BtnExit->Init();
    }
    // The button gives the level up, and says so.
    if (GameObject() && Game::Built())
        SetLabel(FindLabel(GameObject()->Find("BtnExit/Image/Text")), Game::Texts().Get("ExitPanel_GiveUp"));
}

void SolitaireExitPanel::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Panel::SetMouseListening(value);
    if (!BtnExit) return;
    if (value) {
        BtnExit->OnClickListeners.Add(this, &SolitaireExitPanel::OnExitClick);
    } else {
        BtnExit->OnClickListeners.Remove(this, &SolitaireExitPanel::OnExitClick);
    }
}

void SolitaireExitPanel::Disappear(float duration) {
    Panel::Disappear(duration);
    Clear();
}

void SolitaireExitPanel::Clear() {
    if (BtnExit) BtnExit->OnClickListeners.Remove(this, &SolitaireExitPanel::OnExitClick);
}

void SolitaireExitPanel::OnExitClick() {
    if (!Game::Built()) {
        OnExitLevel();
        return;
    }
    // The pre-lose popup opens through the sale that reacts to the exit: it shows its offer first,
    // or goes on at once when it is not running. Without such a sale (the sales' settings did not
    // load) the player still gets out.
    Game::Sales().StartByTrigger(SaleTriggerType::OnLevelExit);
    if (!Game::Sales().DoTriggersActions(SaleTriggerType::OnLevelExit,
                                         {std::any(Sale::Action{this, &SolitaireExitPanel::ShowPreLosePopup})})) {
        ShowPreLosePopup();
    }
}

void SolitaireExitPanel::ShowPreLosePopup() {
    static const engine::OrderedMap<CurrencyType, int32_t> kNone;
    const bool has_vault = Field && Field->Vault;
    LevelPreLosePopup::Open(has_vault ? Field->Vault->CoinsCount() : 0,
                            has_vault ? Field->Vault->CurrenciesCounts() : kNone,
                            Field && Field->Lottery && Field->Lottery->SpawnTicket, nullptr,
                            {this, [this]() { OnExitLevel(); }}, Game::Locations().Solitaire().LevelsManager);
}

// ---- additional cards ----

SolitaireAdditionalCardPanel::SolitaireAdditionalCardPanel() : Panel("AdditionalCardPanel") {
    SetHidingAlign(PanelHidingAlign::Bottom);
}

void SolitaireAdditionalCardPanel::CreateGameObject() {
    Panel::CreateGameObject();
    if (!GameObject()) return;
    // The button stands beside the draw pile. A canvas narrower than the table's 1920 units (a
    // portrait screen) shows the table that much smaller, so the button moves in with the pile
    // rather than onto the options button in the corner.
    constexpr float kTableCanvasWidth = 1920.0f;
    if (auto* canvas = engine::Canvas::RootOf(*GameObject())) {
        const float width = canvas->Size().x;
        if (width > 0.0f && width < kTableCanvasWidth) {
            ShowedPosition.x *= width / kTableCanvasWidth;
            HiddenPosition = CalcHiddenPosition();
        }
    }
    BtnBooster = GameObject()->GetComponent<BtnAdditionalCards>();
    if (BtnBooster) {
        BtnBooster->Booster = BoosterId::AdditionalCard;
        if (!BtnBooster->Inited()) BtnBooster->Init();
    }
}

bool SolitaireAdditionalCardPanel::TutorialShown() const {
    return IsTutorialShown(BoosterTutorial);
}

void SolitaireAdditionalCardPanel::Appear(float duration) {
    // Before the tutorial has been seen, a last card that still fits is the player's to find.
    if (!TutorialShown() && LastCardStillFits()) {
        Hide(0);
        return;
    }
    if (HasAppeared) return;
    HasAppeared = true;
    Panel::Appear(duration);
    if (!BtnBooster) return;
    BtnBooster->StartListeningBooster(1);
    ShowCaptions(true);
    if (!subscribed_) {
        BtnBooster->OnClickToTakeListeners.Add(this, &SolitaireAdditionalCardPanel::OnClick);
        subscribed_ = true;
    }
    // The tutorial says the button deals more cards: it waits until the button can.
    if (!TutorialShown() && BtnBooster->Accessible()) Game::Tutorial().Show(BoosterTutorial);
    BtnBooster->Highlight(true);
}

void SolitaireAdditionalCardPanel::ShowCaptions(bool shown) {
    if (!Game::Built()) return;
    // The table says in the empty pile's place why nothing turns.
    engine::Node* table = Game ? Game->GetNode() : nullptr;
    if (engine::Node* empty = table ? table->FindDeep(PileEmptyText) : nullptr) {
        if (auto* text = empty->GetComponent<engine::WorldText>(); text && shown)
            text->SetText(Game::Texts().Get(PileEmptyTextId));
        empty->SetActive(shown);
    }
    if (!shown || !BtnBooster || !GameObject()) return;
    // Over the button, what it gives, or, while the booster is still closed, the level that opens it.
    std::string offer = Game::Texts().Get(OfferTextId);
    if (!BtnBooster->Accessible() && BtnBooster->Settings) offer = BtnBooster->Settings->GetLockedTooltipText();
    engine::Node* node = GameObject()->FindDeep(OfferText);
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(offer);
}

void SolitaireAdditionalCardPanel::OnClick(const BoosterSettings* settings, int32_t modified_price) {
    if (!Game) return;
    Game->ActivateAdditionalCards({this, [settings, modified_price]() { ReportBoosterUse(settings, modified_price); }});
}

void SolitaireAdditionalCardPanel::OnDisappearComplete() {
    Panel::OnDisappearComplete();
    if (BtnBooster) {
        BtnBooster->StopListeningBooster();
        BtnBooster->ClearHighlightEffect();
        if (subscribed_) BtnBooster->OnClickToTakeListeners.Remove(this, &SolitaireAdditionalCardPanel::OnClick);
    }
    subscribed_ = false;
    HasAppeared = false;
    ShowCaptions(false);
    FinishTutorialIfRunning(BoosterTutorial);
}

} // namespace peaks
