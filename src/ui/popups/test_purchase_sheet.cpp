/*
 * Puts a Buy / Cancel popup between the sandbox store and the purchase it is running. Install
 * registers a presenter that calls Open for a request; Open fills the sheet's fields and starts
 * loading, Appear writes the product line, Choose records the answer and hides the sheet, and
 * OnDisappearComplete hands the answer over. The purchase's input lock runs alongside: the code
 * that releases it remembers having done so and locks it again before the store hears the answer.
 */
#include "ui/popups/test_purchase_sheet.h"

#include <utility>

#include "content/purchases/purchases_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/services/store.h"
#include "engine/text/text.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

void TestPurchaseSheet::Install() {
    engine::SandboxStore::SetSheetPresenter(
        [](const engine::StoreProduct& product, std::function<void(engine::SandboxStore::Answer)> answer) {
            // A purchase of the game holds the input while it runs, and the sheet is how it goes
            // on: its buttons take taps until the player has answered, then the lock is back.
            const bool held = Game::Purchases().MouseLocker.Locked();
            // A lock is released only if it was held, and `held` travels into the callback, so a
            // request that came in without the lock does not end with one.
            if (held) Game::Purchases().MouseLocker.Unlock();
            // The price as the shop shows it on its buy buttons.
            Open(product.id, Game::Purchases().GetPriceText(product.id), [held, answer = std::move(answer)](bool buy) {
                // The lock goes back first, so whatever runs inside `answer` finds the input held
                // as it was before the sheet.
                if (held) Game::Purchases().MouseLocker.Lock();
                answer(buy ? engine::SandboxStore::Answer::Buy : engine::SandboxStore::Answer::Cancel);
            });
        });
}

void TestPurchaseSheet::Uninstall() {
    engine::SandboxStore::SetSheetPresenter(nullptr);
}

std::string TestPurchaseSheet::ProductLine(const std::string& product_id, const std::string& price_text) {
    TextsManager& texts = Game::Texts();
    const std::string name_id = ProductNamePrefix + product_id;
    const std::string name = texts.Has(name_id) ? texts.Get(name_id) : std::string();
    // With a part missing the sentence pattern is skipped: the known part is returned alone, and
    // with neither the result is empty, which Appear takes as the sign to hide the row.
    if (name.empty() || price_text.empty()) return name.empty() ? price_text : name;
    std::string line = texts.Get(ProductText);
    for (const auto& [key, value] : {std::pair<std::string_view, const std::string&>{"[product]", name},
                                     std::pair<std::string_view, const std::string&>{"[price]", price_text}}) {
        // With name "Coins" and price "$0.99", "[product] for [price]" turns into "Coins for
        // [price]" and then "Coins for $0.99". A translation that leaves a key out simply lacks
        // that part.
        if (const size_t at = line.find(key); at != std::string::npos) line.replace(at, key.size(), value);
    }
    return line;
}

TestPurchaseSheet* TestPurchaseSheet::Open(std::string product_id, std::string price_text, Answer answer) {
    auto* sheet = CreateToOpen<TestPurchaseSheet>(TemplateName);
    sheet->SetTextFile(TextTable);
    sheet->product_id_ = std::move(product_id);
    sheet->price_text_ = std::move(price_text);
    sheet->answer_ = std::move(answer);
    // A reused sheet still carries its last choice. Without this reset Choose would return at once
    // and the buttons would do nothing.
    sheet->chosen_ = false;
    sheet->buy_ = false;
    sheet->LoadAndShow();
    return sheet;
}

std::vector<std::string> TestPurchaseSheet::GetIdsToLoad() const {
    return Popup::GetIdsToLoad();
}

void TestPurchaseSheet::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    SetLabel("PopupBg/Bg/Head/Title", TitleText);
    SetLabel("Body/Message", MessageText);
    const std::pair<const char*, const char*> buttons[] = {{"Body/Buy", BuyText}, {"Body/Cancel", CancelText}};
    for (const auto& [path, text] : buttons) {
        engine::Node* node = view->Find(path);
        auto* button = node ? node->GetComponent<KivButton>() : nullptr;
        if (!button) continue;
        button->SetText(Game::Texts().Get(text));
        // The string_view compares characters; two plain char pointers would be compared by
        // address.
        if (std::string_view(text) == BuyText) {
            button->OnClickListeners.Add(this, &TestPurchaseSheet::Buy);
        } else {
            button->OnClickListeners.Add(this, &TestPurchaseSheet::Cancel);
        }
    }
}

void TestPurchaseSheet::Appear() {
    // The pooled view keeps its fixed labels; the product changes with every purchase.
    engine::Node* node = GameObject() ? GameObject()->Find("Body/Product") : nullptr;
    if (node) {
        const std::string line = ProductLine(product_id_, price_text_);
        node->SetActive(!line.empty());
        if (auto* text = node->GetComponent<engine::Text>()) text->SetText(line);
    }
    Popup::Appear();
}

void TestPurchaseSheet::SetLabel(const char* path, const char* text_id) {
    engine::Node* node = GameObject() ? GameObject()->Find(path) : nullptr;
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(Game::Texts().Get(text_id));
}

void TestPurchaseSheet::Choose(bool buy) {
    // The first choice stands: another tap or the back key while the sheet is leaving changes
    // nothing.
    if (chosen_) return;
    chosen_ = true;
    buy_ = buy;
    RestorePurchaseLock();
    Hide();
}

void TestPurchaseSheet::OnAppearComplete() {
    Popup::OnAppearComplete();
    LiftPurchaseLock();
}

void TestPurchaseSheet::LiftPurchaseLock() {
    if (!Game::Built()) return;
    MouseLocker& lock = Game::Purchases().MouseLocker;
    // With nothing held, lock_lifted_ stays false and RestorePurchaseLock will not lock an input
    // that was free.
    if (!lock.Locked()) return;
    lock.Unlock();
    lock_lifted_ = true;
}

void TestPurchaseSheet::RestorePurchaseLock() {
    if (!lock_lifted_) return;
    // Cleared before locking, so the calls from Choose and from OnDisappearComplete together give
    // the lock back once.
    lock_lifted_ = false;
    if (Game::Built()) Game::Purchases().MouseLocker.Lock();
}

void TestPurchaseSheet::OnDisappearComplete() {
    // The answer goes out once the sheet is back in its pool, so whatever the purchase opens next
    // finds the popups settled. A sheet that never showed (its template missing) cancels.
    Answer answer = std::move(answer_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    // This happens before the callback runs, which may open a sheet and set answer_ anew.
    answer_ = nullptr;
    const bool buy = chosen_ && buy_;
    RestorePurchaseLock();
    Popup::OnDisappearComplete();
    if (answer) answer(buy);
}

} // namespace peaks
