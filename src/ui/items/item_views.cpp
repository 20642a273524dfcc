/*
 * Fills the icon and amount of reward and sale items in popups and runs the reward item's fades.
 * CreateItemView only wraps the node; Init then finds the children and calls the two virtual
 * setters, through which each kind chooses its sprite and text. The reward item is held as a plain
 * pointer and is not owned by the view. A child the template lacks is skipped, not treated as an
 * error.
 */
#include "ui/items/item_views.h"

#include <stdexcept>

#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "engine/canvas/aspect_fitter.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/reward_widgets.h"
#include "tween/kiv_tween.h"
#include "ui/labels.h"
#include "ui/ui_resources.h"

namespace peaks {

void ItemView::Init(const RewardItem* reward_item) {
    engine::Node* node = game_object_.Peek();
    engine::Node* icon = FindChild(node, "Icon");
    icon_ = icon ? icon->GetComponent<engine::Image>() : nullptr;
    count_ = FindLabel(FindChild(node, "Count"));
    // Stored before the two setters run, because both read it and do nothing while it is null.
    reward_item_ = reward_item;
    SetIconSprite();
    SetTextCount();
}

// Kills a running tween, whose steps and completion refer to this view.
RewardItemView::~RewardItemView() {
    Clear();
}

void RewardItemView::Init(const RewardItem* reward_item) {
    engine::Node* node = game_object_.Peek();
    canvas_group_ = node ? node->GetComponent<engine::CanvasGroup>() : nullptr;
    // Both fades go through the group's alpha, so a node without a group is given one.
    if (node && !canvas_group_) canvas_group_ = node->AddComponent<engine::CanvasGroup>();
    take_effect_ = FindChild(node, "TakeEffect");
    if (engine::Node* glow = FindChild(node, "Glow")) glow_ = std::make_unique<RewardItemGlow>(glow);
    // Needs the group found above. The item stays invisible from here until PlayAppearEffect
    // raises its alpha.
    SetAlpha(0.0f);
    ItemView::Init(reward_item);
}

void RewardItemView::SetIconSprite() {
    if (auto* icon = icon_.Peek(); icon && reward_item_)
        icon->SetSprite(ui_res::FindSprite(reward_item_->GetIconTexture()));
}

void RewardItemView::SetTextCount() {
    if (reward_item_) SetLabel(count_.Peek(), reward_item_->GetIconText());
}

void RewardItemView::SetAlpha(float alpha) {
    if (auto* group = canvas_group_.Peek()) group->SetAlpha(alpha);
}

float RewardItemView::Alpha() const {
    auto* group = canvas_group_.Peek();
    // Without a group nothing can fade the item, so it counts as fully opaque.
    return group ? group->Alpha() : 1.0f;
}

void RewardItemView::PlayAppearEffect() {
    if (glow_) glow_->StartRotation();
    // The completion kills the tween and forgets the pointer, so the next effect passes null to
    // Reset and Clear has nothing left to kill.
    tween_ = KivTween::Reset(tween_, {this, [this] {
                                          if (tween_) tween_->Kill();
                                          tween_ = nullptr;
                                      }});
    if (canvas_group_) tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, 1.0f, EffectDuration);
    // Runs over the same half second as the fade. BackOut carries the scale from 0.2 slightly past
    // 1 before it settles there.
    if (auto* node = game_object_.Peek())
        tween_->ScaleFromTo(node, AppearStartScale, 1.0f, EffectDuration)->SetEase(EaseType::BackOut);
}

void RewardItemView::PlayTakeEffect() {
    if (glow_) glow_->StopRotation();
    if (auto* take = take_effect_.Peek()) take->SetActive(true);
    // The take effect node is visible only while the item fades; the completion hides it again.
    tween_ = KivTween::Reset(tween_, {this, [this] {
                                          if (auto* take = take_effect_.Peek()) take->SetActive(false);
                                      }});
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 1.0f, 0.0f, EffectDuration);
}

// Leaves the item invisible with no tween, so it can be played again from the start.
void RewardItemView::Clear() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (glow_) glow_->Clear();
    SetAlpha(0.0f);
}

std::string SaleItemView::CountText(const RewardItem& item) {
    switch (item.Type) {
        case RewardType::LivesInfin:
            return ReplaceAll(Game::Texts().Get(LivesInfinCountTextId), "[count]", item.GetIconText());
        case RewardType::Coins:
            // The coins glyph of the sprite font, then the amount.
            return "<size=75%><sprite=1><size=95%>" + std::to_string(item.GetCount());
        // The count replaces the placeholder in the localized text: with a text of "x[count]", a
        // count of 3 gives "x3".
        default: return ReplaceAll(Game::Texts().Get(CountTextId), "[count]", std::to_string(item.GetCount()));
    }
}

void SaleItemView::SetIconSprite() {
    auto* icon = icon_.Peek();
    if (!icon || !reward_item_) return;
    if (reward_item_->Type == RewardType::Coins) {
        // Coins show as the glyph in the count text.
        icon->SetSprite(nullptr);
        icon->GetNode()->SetActive(false);
    }
    icon->SetSprite(ui_res::FindSprite(reward_item_->GetSaleIconId()));
    if (auto* fitter = icon->GetNode()->GetComponent<engine::AspectFitter>()) {
        const auto& sprite = icon->GetSprite();
        fitter->SetMode(engine::AspectFitter::Mode::WidthControlsHeight);
        // A 200 by 100 sprite gives a ratio of 2, so a width of 80 leads to a height of 40. The
        // height check avoids a division by zero; without a usable sprite the fitter keeps its
        // earlier ratio.
        if (sprite && sprite->size.y > 0) fitter->SetAspectRatio(sprite->size.x / sprite->size.y);
    }
}

void SaleItemView::SetTextCount() {
    if (reward_item_) SetLabel(count_.Peek(), CountText(*reward_item_));
}

std::unique_ptr<ItemView> CreateItemView(engine::Node* view, ItemViewType type) {
    switch (type) {
        case ItemViewType::Reward: return std::make_unique<RewardItemView>(view);
        case ItemViewType::Sale: return std::make_unique<SaleItemView>(view);
        // ItemViewType::Shop ends up here as well, so a caller gets an exception and not a null
        // view.
        default: throw std::invalid_argument("Unknown item view type");
    }
}

} // namespace peaks
