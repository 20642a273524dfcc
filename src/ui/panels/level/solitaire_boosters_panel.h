#pragma once

#include <cstdint>
#include <memory>

#include "ui/panels/panel.h"

namespace peaks {

class BoosterSettings;
class Price;
class BtnJoker;
class BtnUndo;
class SolitaireGame;

// Tells statistics that a booster of an in-level button was used, with the price just paid.
void ReportBoosterUse(const BoosterSettings* settings, int32_t paid);
// The price just paid for a booster: its buying price's kind with the amount paid (repeated
// purchases on a level cost more than the settings' price); none when nothing was paid.
std::unique_ptr<Price> PaidPrice(const BoosterSettings* settings, int32_t paid);

// The panel at the bottom edge of the table with the undo and joker buttons. A button's request
// becomes the card game's ActivateUndo or ActivateJoker; the card game locks, unlocks and
// highlights the buttons through its interface bridge, which ends here.
class SolitaireBoostersPanel : public Panel {
public:
    static constexpr const char* PrefabId = "BoostersPanel";

    SolitaireBoostersPanel();

    int32_t LevelNumber = 1;
    BtnUndo* Undo = nullptr;
    BtnJoker* Joker = nullptr;
    // The card game the requests go to; the owner sets it for each level.
    SolitaireGame* Game = nullptr;

    void SetLevelNumber(int32_t level_number) { LevelNumber = level_number; }
    void LockUndoBtn();
    void UnlockUndoBtn();
    void HighlightUndoBtn(bool is_highlighted);
    void LockJokerBtn();
    void UnlockJokerBtn();
    void HighlightJokerBtn(bool is_highlighted);
    void Clear();

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void SetMouseListening(bool value) override;
    void Disappear(float duration) override;
    void OnDisappearComplete() override;

private:
    void OnJokerClick(const BoosterSettings* settings, int32_t modified_price);
    void OnUndoClick(const BoosterSettings* settings, int32_t modified_price);
};

} // namespace peaks
