#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "ui/panels/panel.h"

namespace peaks {

class BoosterSettings;
class BtnAdditionalCards;
class Field;
class KivButton;
class SolitaireGame;

// The give-up button shown while the draw pile is empty and the task is not done.
class SolitaireExitPanel : public Panel {
public:
    SolitaireExitPanel();

    peaks::Field* Field = nullptr;
    KivButton* BtnExit = nullptr;
    // Ends the level as lost: what the pre-lose popup's exit does; the owner sets it.
    engine::Callback<void()> OnExitLevel;

    void SetField(peaks::Field* field) { Field = field; }
    std::vector<std::string> GetIdsToLoad() const override;
    void Clear();
    // What the exit button leads to once the sale that reacts to the exit has had its turn.
    void ShowPreLosePopup();

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool value) override;
    void Disappear(float duration) override;

private:
    void OnExitClick();
};

// The offer of fresh cards for the empty draw pile, with the additional-cards booster button.
class SolitaireAdditionalCardPanel : public Panel {
public:
    static constexpr int32_t BoosterTutorial = 21044;
    // Said in the empty pile's place on the table and over the button.
    static constexpr const char* PileEmptyText = "PileEmpty";
    static constexpr const char* OfferText = "TmpOffer";
    static constexpr const char* PileEmptyTextId = "Booster_AdditionalCard_PileEmpty";
    static constexpr const char* OfferTextId = "Booster_AdditionalCard_Offer";

    SolitaireAdditionalCardPanel();

    bool HasAppeared = false;
    BtnAdditionalCards* BtnBooster = nullptr;
    SolitaireGame* Game = nullptr;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void OnDisappearComplete() override;

private:
    void OnClick(const BoosterSettings* settings, int32_t modified_price);
    bool TutorialShown() const;
    void ShowCaptions(bool shown);
    bool subscribed_ = false;
};

} // namespace peaks
