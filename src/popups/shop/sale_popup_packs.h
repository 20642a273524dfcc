#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class ItemView;
class ItemsWrapper;
class Reward;
class RewardItem;
class SalePackSettings;
struct SaleSettingsUIPack;

// One reward item of a pack: its sale icon and its amount.
class SalePopupPackItem : public engine::Object {
public:
    static constexpr const char* PrefabName = "SalePopupPackItem";
    static constexpr const char* CountTextId = "Sale_popup_pack_item_count_text";
    static constexpr const char* LivesInfinCountTextId = "Sale_popup_pack_item_lives_infin_count_text";

    explicit SalePopupPackItem(engine::Node* view);
    ~SalePopupPackItem() override;

    void Init(const RewardItem& item);
    // What the count label says of an item.
    static std::string CountText(const RewardItem& item);

    engine::Node* GameObject() const { return view_.Peek(); }
    engine::Text* Count() const { return count_.Peek(); }
    engine::Image* Icon() const { return icon_.Peek(); }

private:
    engine::Ref<engine::Node> view_;
    engine::Ref<engine::Text> count_;
    engine::Ref<engine::Image> icon_;
};

// The view of one pack a sale popup sells: its items, its store price, the price before the
// discount, the discount badge and the buy button. The popup makes it from a pack template,
// tells it which sale and option it belongs to, and hears of the purchase through
// OnBuyCompleteListeners.
class SalePopupPack : public engine::Object {
public:
    static constexpr const char* DiscountBadgeTextId = "Sale_popup_pack_discount_text";

    SalePopupPack();
    ~SalePopupPack() override;

    // Binds the pack to its view (a fresh instance of its template).
    virtual void CreateGameObject(engine::Node* view);
    virtual void SetPackItems();
    virtual void UpdateView();
    virtual void SetPriceTexts();

    void SetMouseListening(bool on);
    // The price before the discount: the ceiling of price × 100 ÷ (100 − discount), worked out
    // in exact decimals and written as an amount of the currency in a culture that uses it.
    // Empty for a discount of 100 or more, which has no price before it.
    static std::string GetOldPriceText(const std::string& currency_code, double price, int32_t discount);
    // The same sum without formatting, in whole units of the currency.
    static int64_t OldPriceUnits(double price, int32_t discount);

    engine::Node* GameObject() const { return view_.Peek(); }
    KivButton* GetBtnBuy() const { return btn_buy_.Peek(); }
    engine::Node* OldPriceTransform() const { return old_price_.Peek(); }
    engine::Text* OldPriceText() const { return old_price_text_.Peek(); }
    engine::Node* Discount() const { return discount_.Peek(); }
    engine::Text* DiscountText() const { return discount_text_.Peek(); }
    const std::vector<std::unique_ptr<SalePopupPackItem>>& Items() const { return items_; }

    const SalePackSettings* Settings = nullptr;
    int32_t SaleId = 0;
    int32_t OptionId = 0;
    engine::Event<bool, std::shared_ptr<Reward>> OnBuyCompleteListeners;
    // Raised when a purchase starts, before the store answers.
    engine::Event<> OnBuyStartListeners;

protected:
    void OnBtnBuyClick();
    virtual bool CanBuyNow() const { return true; }
    void OnBuyComplete(bool success, std::shared_ptr<Reward> reward);
    const Reward* PackReward() const;
    // An item view from a template under a parent, filled with the item.
    SalePopupPackItem* AddItem(const std::string& prefab, engine::Node* parent, const RewardItem& item);

    engine::Ref<engine::Node> view_;
    engine::Ref<KivButton> btn_buy_;
    engine::Ref<engine::Node> old_price_;
    engine::Ref<engine::Text> old_price_text_;
    engine::Ref<engine::Node> discount_;
    engine::Ref<engine::Text> discount_text_;
    std::vector<std::unique_ptr<SalePopupPackItem>> items_;

private:
    bool mouse_listening_ = false;
};

// The one-day sale's big pack: coins written apart, the other items in rows of four, and the
// background, substrate, badge place and buy button from the sale's look.
class SalePopupPackHuge : public SalePopupPack {
public:
    static constexpr const char* PrefabName = "SalePopupPackHuge";
    static constexpr const char* ItemPrefab = "SalePopupPackHugeItem";
    static constexpr const char* RowPrefab = "SalePopupPackItemsRow";
    static constexpr int ItemsInRow = 4;
    // From one row of items to the next, downwards.
    static constexpr float RowPitch = 210.0f;
    static constexpr bool SeparateCoins = true;

    void CreateGameObject(engine::Node* view) override;
    void SetPackItems() override;
    void UpdateView() override;

    const SaleSettingsUIPack* UISettings = nullptr;
    engine::Text* CoinsText() const { return coins_text_.Peek(); }
    int RowsCount() const { return rows_; }

private:
    engine::Ref<engine::Text> coins_text_;
    engine::Ref<engine::Image> bg_;
    engine::Ref<engine::Image> substrate_;
    int rows_ = 0;
};

// The lifebuoy's pack: coins written apart when there are any, the other items in the places
// its template has under "Items".
class SalePopupPackLifebuoy : public SalePopupPack {
public:
    static constexpr const char* PrefabName = "SalePopupPackLifebuoy";
    static constexpr const char* ItemPrefab = "SalePopupPackSlightItem";

    void CreateGameObject(engine::Node* view) override;
    void SetPackItems() override;
    engine::Text* CoinsText() const { return coins_text_.Peek(); }

protected:
    // The coins display to switch on when the reward has coins.
    virtual engine::Node* CoinsDisplay() const;

    engine::Ref<engine::Text> coins_text_;
};

// The special offer's pack: as the lifebuoy's, showing its whole "Coins" object for coins.
class SalePopupPackSpecialOffer : public SalePopupPackLifebuoy {
public:
    static constexpr const char* PrefabName = "SalePopupPackSpecialOffer";

    void CreateGameObject(engine::Node* view) override;
    engine::Node* CoinsTransform() const { return coins_.Peek(); }

protected:
    engine::Node* CoinsDisplay() const override { return coins_.Peek(); }

private:
    engine::Ref<engine::Node> coins_;
};

// One of the triple sale's three packs: free, bought, current or locked. Only the current pack
// sells; the later ones show their lock.
class SalePopupPackTriple : public SalePopupPack {
public:
    static constexpr const char* PrefabName = "SalePopupPackTriple";
    static constexpr const char* BoughtTextId = "Sale_pack_bought_text";

    SalePopupPackTriple();
    ~SalePopupPackTriple() override;

    void CreateGameObject(engine::Node* view) override;
    void SetPackItems() override;
    void UpdateView() override;
    void SetPriceTexts() override;

    bool IsFreePack() const;
    engine::Node* Lock() const { return lock_.Peek(); }

    const SaleSettingsUIPack* UISettings = nullptr;
    bool IsUsedPack = false;
    bool IsCurrentPack = false;
    bool Inited = false;

protected:
    bool CanBuyNow() const override { return IsCurrentPack && !IsUsedPack; }

private:
    engine::Ref<engine::Node> lock_;
    engine::Ref<ItemsWrapper> items_wrapper_;
    std::vector<std::unique_ptr<ItemView>> placed_;
};

} // namespace peaks
