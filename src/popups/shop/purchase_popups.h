#pragma once

#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peaks {

class CoinsSettings;
class KivButton;
class Reward;
class ShopSlotSettings;

// The short notice after a real-money purchase: a title, a line, the icon of what was bought
// with an optional "+count", and OK. It only shows: the opener grants before it opens.
class PurchaseBasePopup : public Popup {
public:
    static constexpr const char* BuySound = "buy_item_sound";

    void Init(std::string icon, std::string icon_text, Done on_close);
    virtual void OnBtnOkClick();
    // Every way out runs the opener's callback once, even a notice that could not show.
    void Hide(Done callback = nullptr) override;

    std::string ItemIconTexture;
    std::string ItemCountText;
    Done OnCloseCallback;

protected:
    // The kind's three text ids: title, description and OK caption.
    virtual const char* TitleId() const = 0;
    virtual const char* DescId() const = 0;
    virtual const char* BtnOkId() const = 0;

    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { OnBtnOkClick(); }
    void OnBackClick() override { OnBtnOkClick(); }
    void Clear() override;

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<KivButton> btn_ok_;
    engine::Ref<engine::Image> item_icon_;
    engine::Ref<engine::Image> item_glow_;
    engine::Ref<engine::Text> item_count_;
};

// The two success notices share a template and a pool name; each plays the buying sound.
class PurchaseSuccessfulPopupBase : public PurchaseBasePopup {
public:
    static constexpr const char* PopupName = "PurchaseSuccessfulPopup";
    static constexpr const char* TextsFile = "purchase_successful_popup_texts";
    void OnBtnOkClick() override;

protected:
    void Load() override;
    const char* TitleId() const override { return "PurchaseSuccessfulPopup_Title"; }
    const char* DescId() const override { return "PurchaseSuccessfulPopup_Desc"; }
    const char* BtnOkId() const override { return "PurchaseSuccessfulPopup_BtnOk"; }
};

class PurchaseCancelledPopupBase : public PurchaseBasePopup {
public:
    static constexpr const char* TextsFile = "purchase_cancelled_popup_texts";

protected:
    const char* TitleId() const override { return "PurchaseCancelledPopup_Title"; }
    const char* DescId() const override { return "PurchaseCancelledPopup_Desc"; }
    const char* BtnOkId() const override { return "PurchaseCancelledPopup_BtnOk"; }
};

// After a shop slot was bought, and for a stored unfinished purchase of one.
class PurchaseShopItemSuccessfulPopup : public PurchaseSuccessfulPopupBase {
public:
    static PurchaseShopItemSuccessfulPopup* Open(const ShopSlotSettings& slot, Done callback);
    // "+N" of the coins when the reward is coins only, else empty.
    static std::string GetItemText(const Reward& reward);
};

// After a shop slot's purchase failed.
class PurchaseShopCancelledPopup : public PurchaseCancelledPopupBase {
public:
    static constexpr const char* PopupName = "PurchaseShopCancelledPopup";
    static PurchaseShopCancelledPopup* Open(const ShopSlotSettings& slot);
    // "+N" when the first counted item is coins, else empty; a reward without a counted item
    // raises std::runtime_error.
    static std::string GetItemText(const Reward& reward);
};

// After a sale pack's (or the golden ticket's) purchase failed.
class PurchaseSaleCancelledPopup : public PurchaseCancelledPopupBase {
public:
    static constexpr const char* PopupName = "PurchaseSaleCancelledPopup";
    static constexpr const char* Icon = "sales_purchase_cancelled_icon";
    static PurchaseSaleCancelledPopup* Open(Done on_close);
};

// A coins offer bought: "+N" of its first coins item.
class PurchaseCoinsSuccessfulPopup : public PurchaseSuccessfulPopupBase {
public:
    static PurchaseCoinsSuccessfulPopup* Open(const CoinsSettings& settings);
    // A reward without coins raises std::runtime_error.
    static std::string GetItemText(const Reward& reward);
};

} // namespace peaks
