/*
 * Builds the card table's two panel lists and passes the level's events on to them. The lists own
 * the panels, while the public pointers only borrow them. OpenForLevel comes first for a level,
 * since it hands the game and the field to the panels; OnPreLevelLose and OnAdditionalCards then
 * open and close the second list.
 */
#include "ui/panels/level/solitaire_level_panels.h"

#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/level/solitaire_boosters_panel.h"
#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "ui/panels/level/solitaire_options_panel.h"
#include "ui/panels/level/solitaire_prelose_panels.h"
#include "ui/panels/panels_list.h"

namespace peaks {

SolitaireLevelPanels::SolitaireLevelPanels(bool cheater)
    : TablePanels(std::make_unique<PanelsList>("SolitairePanels", true)),
      PreLosePanels(std::make_unique<PanelsList>("SolitairePrelosePanels", true)) {
    Options = TablePanels->Add(std::make_unique<SolitaireOptionsPanel>(cheater));
    Boosters = TablePanels->Add(std::make_unique<SolitaireBoostersPanel>());
    Vault = TablePanels->Add(std::make_unique<SolitaireCurrencyVaultPanel>());
    Coins = TablePanels->Add(std::make_unique<CoinsPanel>(CoinsPanelPrefabName::TopLeftBig, true, true));
    // Set by hand because Auto resolves only to Left or Right.
    Coins->SetHidingAlign(PanelHidingAlign::Top);
    Exit = PreLosePanels->Add(std::make_unique<SolitaireExitPanel>());
    AdditionalCard = PreLosePanels->Add(std::make_unique<SolitaireAdditionalCardPanel>());
}

// Defined here because unique_ptr needs the full PanelsList to delete it, and the header only
// forward-declares it.
SolitaireLevelPanels::~SolitaireLevelPanels() = default;

std::vector<std::string> SolitaireLevelPanels::GetIdsToLoad() const {
    std::vector<std::string> ids = TablePanels->GetIdsToLoad();
    for (const std::string& id : PreLosePanels->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void SolitaireLevelPanels::OpenForLevel(SolitaireGame* game, Field* field, int level_number) {
    Boosters->Game = game;
    Boosters->SetLevelNumber(level_number);
    AdditionalCard->Game = game;
    Exit->SetField(field);
    // Has to precede the opening, so that the vault's next slide-in counts as this attempt's
    // start.
    Vault->BeginAttempt();
    TablePanels->OpenUnderPopups();
}

void SolitaireLevelPanels::OnPreLevelLose(Field* field, bool is_losing) {
    Exit->SetField(field);
    if (is_losing) {
        // A repeated losing call leaves the open list alone, though the exit panel has already
        // taken the new field.
        if (!PreLosePanels->Appeared()) PreLosePanels->OpenUnderPopups();
    } else {
        PreLosePanels->Close();
    }
}

void SolitaireLevelPanels::OnAdditionalCards() {
    PreLosePanels->Close();
}

} // namespace peaks
