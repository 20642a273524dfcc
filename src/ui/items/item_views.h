#pragma once

#include <memory>
#include <string>

#include "economy/reward.h"
#include "engine/base/object.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivTween;
class RewardItemGlow;

enum class ItemViewType { Sale = 0, Shop = 1, Reward = 2 };

// One item of a reward or an offer inside a popup: its icon "Icon" and its amount "Count".
class ItemView : public engine::Object {
public:
    explicit ItemView(engine::Node* object) : game_object_(object) {}
    virtual void Init(const RewardItem* reward_item);
    engine::Node* GameObject() const { return game_object_.Peek(); }
    engine::Image* Icon() const { return icon_.Peek(); }
    engine::Text* Count() const { return count_.Peek(); }

protected:
    virtual void SetIconSprite() = 0;
    virtual void SetTextCount() = 0;

    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::Text> count_;
    engine::Ref<engine::Image> icon_;
    const RewardItem* reward_item_ = nullptr;
};

// An item of a reward popup: it pops in over a turning glow and fades when taken.
class RewardItemView : public ItemView {
public:
    static constexpr const char* PrefabName = "RewardPopupItem";
    static constexpr float EffectDuration = 0.5f;
    static constexpr float AppearStartScale = 0.2f;

    using ItemView::ItemView;
    ~RewardItemView() override;
    void Init(const RewardItem* reward_item) override;
    void PlayAppearEffect();
    void PlayTakeEffect();
    void Clear();
    void SetAlpha(float alpha);
    float Alpha() const;
    engine::Node* TakeEffect() const { return take_effect_.Peek(); }
    RewardItemGlow* Glow() const { return glow_.get(); }

protected:
    void SetIconSprite() override;
    void SetTextCount() override;

private:
    engine::Ref<engine::CanvasGroup> canvas_group_;
    engine::Ref<engine::Node> take_effect_;
    std::unique_ptr<RewardItemGlow> glow_;
    KivTween* tween_ = nullptr;
};

// An item of a sale pack.
class SaleItemView : public ItemView {
public:
    static constexpr const char* CountTextId = "Sale_popup_pack_item_count_text";
    static constexpr const char* LivesInfinCountTextId = "Sale_popup_pack_item_lives_infin_count_text";
    using ItemView::ItemView;
    // The text shown for an item, without a label to show it in.
    static std::string CountText(const RewardItem& item);

protected:
    void SetIconSprite() override;
    void SetTextCount() override;
};

// Makes the item view of a kind over a scene object; there is no shop kind.
std::unique_ptr<ItemView> CreateItemView(engine::Node* view, ItemViewType type);

} // namespace peaks
