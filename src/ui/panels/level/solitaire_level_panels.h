#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace peaks {

class CoinsPanel;
class Field;
class PanelsList;
class SolitaireAdditionalCardPanel;
class SolitaireBoostersPanel;
class SolitaireCurrencyVaultPanel;
class SolitaireExitPanel;
class SolitaireOptionsPanel;
class SolitaireGame;

// The card table's two panel lists as the card-game location keeps them: the table panels
// (options, boosters, the vault and the coins) opened under the popups once the field is built, and the pre-lose panels
// (exit and additional cards) opened while the draw pile is empty and the task is not done. The card game's interface
// bridge reaches the buttons through it.
class SolitaireLevelPanels : public engine::Object {
public:
    explicit SolitaireLevelPanels(bool cheater = false);
    ~SolitaireLevelPanels() override;

    std::unique_ptr<PanelsList> TablePanels;
    std::unique_ptr<PanelsList> PreLosePanels;
    SolitaireOptionsPanel* Options = nullptr;
    SolitaireBoostersPanel* Boosters = nullptr;
    SolitaireCurrencyVaultPanel* Vault = nullptr;
    CoinsPanel* Coins = nullptr;
    SolitaireExitPanel* Exit = nullptr;
    SolitaireAdditionalCardPanel* AdditionalCard = nullptr;

    std::vector<std::string> GetIdsToLoad() const;
    // A level was built: the table panels show, bound to its game and field.
    void OpenForLevel(SolitaireGame* game, Field* field, int level_number);
    // The draw pile ran out with the task open (is_losing), or was refilled.
    void OnPreLevelLose(Field* field, bool is_losing);
    void OnAdditionalCards();
};

} // namespace peaks
