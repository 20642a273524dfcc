#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class Reward;
class RewardItem;
class ShineEffect;
class ShopSlotSettings;

// The icon of a slot with its discount badge and shine.
class ShopSlotIcon {
public:
    explicit ShopSlotIcon(engine::Node* parent);
    ~ShopSlotIcon();
    void Init(const std::string& icon);
    void SetDiscountText(const std::string& text_id, int32_t discount);
    void SetShinning();

    engine::Image* Icon() const;
    engine::Text* DiscountText() const;
    ShineEffect* Shine() const { return shine_.get(); }

private:
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Text> discount_text_;
    std::unique_ptr<ShineEffect> shine_;
};

// One item of a slot's reward: its picture and its count.
class ShopItem {
public:
    ShopItem(engine::Node* parent, const RewardItem& item);
    virtual ~ShopItem() = default;
    engine::Node* Instance() const;
    const std::string& PrefabName() const { return prefab_name_; }

protected:
    ShopItem() = default;
    // Runs the build steps with the kind's own overrides; constructors call it.
    void Build(engine::Node* parent, const RewardItem& item);
    virtual std::string GetPrefabName() const { return "ShopItem"; }
    virtual void InitIcon(const RewardItem& item);
    virtual void InitCount(const RewardItem& item);

    engine::Image* Icon() const;

private:
    std::string prefab_name_;
    engine::Ref<engine::Node> instance_;
    engine::Ref<engine::Image> icon_;
};

class ShopItemCoins final : public ShopItem {
public:
    ShopItemCoins(engine::Node* parent, const RewardItem& item);

protected:
    std::string GetPrefabName() const override { return "ShopItemCoins"; }
    void InitIcon(const RewardItem& item) override;
    void InitCount(const RewardItem& item) override;
};

class ShopItemSpecial final : public ShopItem {
public:
    ShopItemSpecial(engine::Node* parent, const RewardItem& item);

protected:
    std::string GetPrefabName() const override { return "ShopItemSpecial"; }
};

// One offer of the shop: a card with its icon, badge, contents and a buy button with the
// store's price. It buys itself and tells its block how it went, the reward already granted.
class ShopSlot : public engine::Component {
public:
    ~ShopSlot() override;

    virtual void Init(const ShopSlotSettings& slot_settings) = 0;
    void SetMouseListening(bool on);
    void OnBtnBuyClick();

    KivButton* BtnBuy() const { return btn_buy_.Peek(); }
    engine::Text* PriceText() const { return price_text_.Peek(); }
    ShopSlotIcon* Icon() const { return icon_.get(); }
    const ShopSlotSettings* SlotSettings = nullptr;
    // Off while the shop around it is not open to taps.
    bool Selling = true;
    engine::Event<bool, const ShopSlotSettings*> OnBuyCompleteListeners;

protected:
    virtual void CreateGameObject();
    void OnPriceSpendComplete(bool success);
    void OnBuySuccess();

private:
    engine::Ref<KivButton> btn_buy_;
    engine::Ref<engine::Text> price_text_;
    std::unique_ptr<ShopSlotIcon> icon_;
    bool listening_ = false;
    bool buying_ = false;
};

class ShopSlotCoins : public ShopSlot {
public:
    void Init(const ShopSlotSettings& slot_settings) override;
    int32_t Amount = 0;
    ShopItemCoins* Coins() const { return coins_.get(); }

private:
    std::unique_ptr<ShopItemCoins> coins_;
};

class ShopSlotCoinsSpecial : public ShopSlotCoins {
public:
    static constexpr const char* BestBg = "Shop_Item_Pack_Best_Bg";
    static constexpr const char* ChoiceBg = "Shop_Item_Pack_Choice_Bg";
    void Init(const ShopSlotSettings& slot_settings) override;
    engine::Text* Title() const { return title_.Peek(); }
    engine::Image* Bg() const { return bg_.Peek(); }

protected:
    void CreateGameObject() override;

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Image> bg_;
};

class ShopSlotPack : public ShopSlot {
public:
    void Init(const ShopSlotSettings& slot_settings) override;
    engine::Node* ItemsTransform() const { return items_.Peek(); }
    engine::Node* CoinsPanel() const { return coins_panel_.Peek(); }
    engine::Text* TitleText() const { return title_text_.Peek(); }
    const Reward* GetReward() const { return reward_; }
    const std::vector<std::unique_ptr<ShopItem>>& Items() const { return item_views_; }

protected:
    void CreateGameObject() override;

private:
    engine::Ref<engine::Node> items_;
    engine::Ref<engine::Text> title_text_;
    engine::Ref<engine::Node> coins_panel_;
    const Reward* reward_ = nullptr;
    std::vector<std::unique_ptr<ShopItem>> item_views_;
};

class ShopSlotPackHuge : public ShopSlotPack {
public:
    void Init(const ShopSlotSettings& slot_settings) override;
    engine::Text* BestDealText() const { return best_deal_text_.Peek(); }

protected:
    void CreateGameObject() override;

private:
    engine::Ref<engine::Text> best_deal_text_;
};

} // namespace peaks
