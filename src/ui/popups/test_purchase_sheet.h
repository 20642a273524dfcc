#pragma once

#include <functional>
#include <string>

#include "ui/popups/popup.h"

namespace peaks {

// The Buy / Cancel sheet of the sandbox store: it names what is being bought and for how much,
// tells the player that nothing is charged and asks whether to go on. The store shows it through the presenter that
// Install hands it; the answer goes back once, after the sheet has gone. The back key, a tap beside it and Cancel all
// cancel.
class TestPurchaseSheet : public Popup {
public:
    static constexpr const char* TemplateName = "TestPurchaseSheet";
    static constexpr const char* TextTable = "test_purchase_texts";
    static constexpr const char* TitleText = "TestPurchase_Title";
    static constexpr const char* MessageText = "TestPurchase_Message";
    static constexpr const char* BuyText = "TestPurchase_Buy";
    static constexpr const char* CancelText = "TestPurchase_Cancel";
    // "[product] for [price]"; each product's name is the text of this prefix and its store name.
    static constexpr const char* ProductText = "TestPurchase_Product";
    static constexpr const char* ProductNamePrefix = "TestPurchase_Product_";

    using Answer = std::function<void(bool buy)>;

    // Makes the sandbox store show this sheet; Uninstall takes it back (the game's end).
    static void Install();
    static void Uninstall();

    // Asks about the store's product `product_id` at `price_text` (empty when the store has no price).
    static TestPurchaseSheet* Open(std::string product_id, std::string price_text, Answer answer);
    // The line for a product of the store: its name and its price, or what of them is known. It
    // reads the sheet's texts, which are there once a sheet has been loaded.
    static std::string ProductLine(const std::string& product_id, const std::string& price_text);

    // For the drive tool and tests: the sheet's buttons.
    void Buy() { Choose(true); }
    void Cancel() { Choose(false); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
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
    std::string product_id_;
    std::string price_text_;
    bool chosen_ = false;
    bool buy_ = false;
    bool lock_lifted_ = false;
};

} // namespace peaks
