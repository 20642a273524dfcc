#pragma once

#include <functional>
#include <string>

#include "ui/popups/popup.h"

namespace peaks {

// The Buy / Cancel sheet of the sandbox store: it tells the player that nothing is charged and
// asks whether to go on. The store shows it through the presenter that Install hands it; the
// answer goes back once, after the sheet has gone. The back key, a tap beside it and Cancel all
// cancel.
class TestPurchaseSheet : public Popup {
public:
    static constexpr const char* TemplateName = "TestPurchaseSheet";
    static constexpr const char* TextTable = "test_purchase_texts";
    static constexpr const char* TitleText = "TestPurchase_Title";
    static constexpr const char* MessageText = "TestPurchase_Message";
    static constexpr const char* BuyText = "TestPurchase_Buy";
    static constexpr const char* CancelText = "TestPurchase_Cancel";

    using Answer = std::function<void(bool buy)>;

    // Makes the sandbox store show this sheet; Uninstall takes it back (the game's end).
    static void Install();
    static void Uninstall();

    static TestPurchaseSheet* Open(Answer answer);

    // For the drive tool and tests: the sheet's buttons.
    void Buy() { Choose(true); }
    void Cancel() { Choose(false); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void OnBlackScreenClick() override { Cancel(); }
    void OnBackClick() override { Cancel(); }
    void OnAppearComplete() override;
    void OnDisappearComplete() override;

private:
    void Choose(bool buy);
    // The purchase's input lock is set aside while the sheet asks, as a store's own sheet
    // stands outside the game, and taken back once the player has answered.
    void LiftPurchaseLock();
    void RestorePurchaseLock();
    void SetLabel(const char* path, const char* text_id);

    Answer answer_;
    bool chosen_ = false;
    bool buy_ = false;
    bool lock_lifted_ = false;
};

} // namespace peaks
