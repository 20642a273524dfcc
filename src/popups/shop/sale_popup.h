#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class Reward;
class SaleOptionSettings;
class SaleSettings;

// The base of the sale popups. It waits for the store as the shop does, counts down to the
// sale's end while on screen and closes when the sale runs out, and turns a pack's purchase
// result into the next popup: the sale's reward popup on success, the cancelled notice on
// failure. What a sale sells (its settings and the option shown) is set by each kind's Open.
class SalePopup : public Popup {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* TextsCommon = "sales_popups_texts";
    static constexpr const char* ItemPrefab = "SalePopupPackItem";

    SalePopup();
    ~SalePopup() override;

    // The pack purchase's result, handed on by the packs.
    virtual void OnBuyPackComplete(bool success, std::shared_ptr<Reward> reward);
    void UpdateTimer();
    // A pack asked the store for a purchase that has not answered yet; until then the sale's
    // end does not close the popup, so the purchase result finds it still open.
    void SetPurchasePending(bool pending) { purchase_pending_ = pending; }
    void MarkPurchasePending() { purchase_pending_ = true; }
    // Hides with the opener's callback, as the black screen does.
    void CloseByButton() { Hide(OnClose); }
    bool PurchasePending() const { return purchase_pending_; }

    KivButton* BtnClose() const { return btn_close_.Peek(); }
    engine::Text* Timer() const { return timer_.Peek(); }

    const SaleSettings* Settings = nullptr;
    Action OnClose;
    const SaleOptionSettings* Option = nullptr;

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void Show() override;
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override { Hide(OnClose); }
    void OnBackClick() override { Hide(OnClose); }
    void Disappear() override;
    void Clear() override;

    void Close() { Hide(OnClose); }
    void SetBtnClose(KivButton* button);

private:
    void OnStoreInitialized(bool success);
    void OnLoadError();
    void StopStoreWait();
    void StopTimer();

    engine::Ref<KivButton> btn_close_;
    engine::Ref<engine::Text> timer_;
    bool waiting_store_ = false;
    bool following_clock_ = false;
    bool purchase_pending_ = false;
};

} // namespace peaks
