/*
 * Shows a reward as a row of icons and then flies them to their places in the map's HUD. The row
 * makes one icon per reward item, orders the icons by where their targets stand and spreads them
 * out from the centre. Its flight locks the input, may wait for the map's panels, and starts the
 * icons one after another. Each icon reports its landing through its completion event, on which
 * the row drops it; the last landing releases the input and raises the row's own event.
 */
#include "popups/level/reward_icons.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "economy/reward.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/labels.h"
#include "ui/panels/hud/button_panels.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panel.h"
#include "ui/panels/panels_list.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/themed_location_panels.h"

namespace peaks {

namespace {

std::string RewardTypeName(RewardType type) {
    // The number is the fallback: it stays as the name when no enumerator matches the value.
    std::string name = std::to_string(static_cast<int32_t>(type));
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<RewardType>>([&](auto member) {
        if (member.value == type) name = member.name;
    });
    return name;
}

// The map's HUD list, when the map is a story map that has one.
PanelsList* MapPanels() {
    auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map());
    return map ? map->Panels() : nullptr;
}

} // namespace

// One icon.

RewardIcon::RewardIcon() = default;

RewardIcon::~RewardIcon() {
    Kill();
}

// Has to run before SetRewardItem, which fills the image and label found here. Without the
// template those stay null and the icon works on without a view.
void RewardIcon::CreateGameObject() {
    engine::Node* node = ui_res::Instantiate(PrefabName, Game::Interfaces().Panels());
    if (!node) {
        engine::log::Error("RewardIcon: template \"{}\" missing", PrefabName);
        return;
    }
    game_object_ = node;
    bg_ = FindChild(node, "Bg");
    engine::Node* icon = FindChild(node, "Icon");
    icon_ = icon ? icon->GetComponent<engine::Image>() : nullptr;
    // The template's own icon scale is kept so that SetRewardItem can apply it again after each
    // change of sprite.
    if (icon) IconScale = {icon->LocalScale().x, icon->LocalScale().y};
    count_ = FindLabel(FindChild(node, "Count"));
    glow_effect_ = FindChild(node, "GlowEffect");
    ui_res::ReplaceImages(node);
}

// A null item also clears the target and leaves the picture and label as they were.
void RewardIcon::SetRewardItem(RewardItem* item) {
    reward_item_ = item;
    target_ = item ? GetTarget(item->Type) : nullptr;
    if (!item) return;
    if (engine::Image* icon = icon_.Peek()) {
        icon->SetSprite(ui_res::FindSprite(item->GetIconTexture()));
        icon->SetNativeSize();
        icon->GetNode()->SetLocalScale({IconScale.x, IconScale.y, 1.0f});
    }
    SetLabel(count_.Peek(), item->GetIconText());
}

// Lives, coins and gems lead to their own counters, and a missing counter gives null. Everything
// else leads to the play button: boosters silently, other types with a log line. A map without
// themed panels gives null for every type.
engine::Node* RewardIcon::GetTarget(RewardType type) {
    auto* panels = dynamic_cast<ThemedLocationPanels*>(MapPanels());
    if (!panels) return nullptr;
    switch (type) {
        case RewardType::Lives:
        case RewardType::LivesInfin:
        case RewardType::LivesRefill: return panels->Lives ? panels->Lives->GetRewardIconTarget() : nullptr;
        case RewardType::Coins: return panels->Coins ? panels->Coins->GetRewardIconTarget() : nullptr;
        case RewardType::Gems: return panels->Gems ? panels->Gems->GetRewardIconTarget() : nullptr;
        case RewardType::Booster:
        case RewardType::PrestartBooster:
        case RewardType::PrestartBoosterInfin: break;
        default: engine::log::Info("Cant find reward icon target for {}", RewardTypeName(type)); break;
    }
    return panels->BtnPlay ? panels->BtnPlay->GetRewardIconTarget() : nullptr;
}

// The map hides its HUD while popups are open, so the target may be off screen or sliding when
// the icons are ordered: the x is the one it has with its panel back at its resting place. The
// view is laid out there for the reading and put back, as a hidden view is not laid out at all.
float RewardIcon::SortX() const {
    engine::Node* target = target_.Peek();
    if (!target) return DefaultPosition.x;
    PanelsList* panels = MapPanels();
    for (Panel* panel : panels ? panels->GetAll() : std::vector<Panel*>{}) {
        engine::Node* view = panel ? panel->GameObject() : nullptr;
        auto* rect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
        // Only the panel that is the target or holds it is moved for the reading; a target under
        // none of them is read where it stands now.
        if (!rect || (view != target && !target->IsChildOf(view))) continue;
        const glm::vec3 place = PlaceOf(view);
        SetPlace(view, {panel->ShowedPosition.x, panel->ShowedPosition.y, place.z});
        rect->Layout();
        const float x = target->WorldPosition().x;
        // The old place must be put back and laid out again before returning: sorting calls this
        // repeatedly and relies on getting the same answer each time.
        SetPlace(view, place);
        rect->Layout();
        return x;
    }
    return target->WorldPosition().x;
}

void RewardIcon::Appear(float x, float y, bool use_reverse_scaling) {
    engine::Node* node = game_object_.Peek();
    if (!node) return;
    if (engine::Node* bg = bg_.Peek()) bg->SetLocalScale({1, 1, 1});
    const float from = use_reverse_scaling ? AppearScaleReverseFrom : AppearScaleFrom;
    const float duration = use_reverse_scaling ? AppearDurationReverse : AppearDuration;
    SetPlace(node, {0.0f, 0.0f, PlaceOf(node).z});
    node->SetLocalScale({from, from, 1.0f});
    // Complete raises the completion event for the appearance too. The row subscribes only in
    // FlyIcons, so the end of an appearance is not taken for a landing.
    tween_ = KivTween::Reset(tween_, {this, &RewardIcon::Complete});
    tween_->ScaleTo(node, 1.0f, duration)->SetEase(use_reverse_scaling ? AppearScaleEaseReverse : AppearScaleEase);
    tween_
        ->FromTo({this, [this](glm::vec2 at) { MoveIcon(at.x, at.y, 0.0f); }}, glm::vec2{0.0f, 0.0f}, glm::vec2{x, y},
                 duration)
        ->SetEase(use_reverse_scaling ? AppearEaseReverse : AppearEase);
}

void RewardIcon::Fly(float delay) {
    engine::Node* node = game_object_.Peek();
    if (!node) {
        // Without a view the amount still reaches the counter, and the flight still ends.
        RevealValue();
        tween_ = KivTween::Reset(tween_, {this, &RewardIcon::Complete});
        tween_->Wait(delay + UnderPanelsDelay);
        return;
    }
    // Both ends of the path are fixed when this is called, before the delay has passed. A target
    // that moves later is not followed, which is why the row waits for the panels to settle first.
    const glm::vec3 start = node->WorldPosition();
    engine::Node* target = target_.Peek();
    const glm::vec3 end = target ? target->WorldPosition() : glm::vec3{NoTargetEnd.x, NoTargetEnd.y, start.z};
    tween_ = KivTween::Reset(tween_, {this, &RewardIcon::Complete});
    tween_->ScaleTo(node, FlyScaleTo, FlyDuration)->SetDelay(delay)->SetEase(FlyScaleEase);
    tween_
        ->DoProgress(
            {this,
             [this, start, end](float p) {
                 engine::Node* view = game_object_.Peek();
                 if (!view) return;
                 // The two axes ease the same progress differently, which bends the path. If px is
                 // 0.5 while py is 0.25, the icon is halfway across but only a quarter of the way
                 // up or down.
                 const float px = EaseFunctions::Calculate(FlyEaseX, p);
                 const float py = EaseFunctions::Calculate(FlyEaseY, p);
                 SetWorldPlace(view, {start.x + (end.x - start.x) * px, start.y + (end.y - start.y) * py, start.z});
             }},
            FlyDuration)
        ->SetDelay(delay)
        ->SetEase(FlyEase);
    if (engine::Node* bg = bg_.Peek())
        tween_->ScaleTo(bg, 0.0f, BgScaleDuration)->SetDelay(delay + BgScaleDelay)->SetEase(BgScaleEase);
    if (engine::Node* glow = glow_effect_.Peek())
        tween_->ScaleTo(glow, 0.0f, GlowScaleDuration)->SetDelay(delay + GlowScaleDelay)->SetEase(GlowScaleEase);
    if (target) {
        tween_->ScaleFromTo(target, 1.0f, TargetScale, TargetDurationIn)
            ->SetDelay(delay + TargetDelay)
            ->SetEase(TargetEaseIn);
        // Shrinking back starts exactly when the growth ends, hence the added TargetDurationIn, so
        // the two scalings of the target do not overlap.
        tween_->ScaleFromTo(target, TargetScale, 1.0f, TargetDurationOut)
            ->SetDelay(delay + TargetDelay + TargetDurationIn)
            ->SetEase(TargetEaseOut);
    }
    // The value is revealed at the moment the target starts to swell, so the counter changes as
    // the icon arrives.
    tween_->DoAfter({this, &RewardIcon::RevealValue}, delay + TargetDelay);
    tween_->DoAfter({this, &RewardIcon::MoveUnderPanels}, delay + UnderPanelsDelay);
}

void RewardIcon::RevealValue() {
    if (reward_item_) reward_item_->ShowValue();
}

// First half of a pair: the item is taken hidden here and RevealValue shows it later, during the
// flight. Neither checks that the other has run, so the order is up to the caller.
void RewardIcon::TakeHiddenReward() {
    if (reward_item_) reward_item_->TakeAndHide();
}

void RewardIcon::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

// Can be called again without effect, as happens when the row kills an icon and its destructor
// does so once more. The tween is stopped before the node it moves is destroyed.
void RewardIcon::Kill() {
    Stop();
    reward_item_ = nullptr;
    target_ = nullptr;
    if (engine::Node* node = game_object_.Peek()) node->Destroy();
    game_object_ = nullptr;
}

void RewardIcon::MoveIcon(float x, float y, float z) {
    if (engine::Node* node = game_object_.Peek()) SetPlace(node, {x, y, z});
}

void RewardIcon::MoveUnderPanels() {
    if (engine::Node* node = game_object_.Peek()) node->SetSiblingIndex(0);
}

// The tween is dropped before the listeners run, as one of them may kill this icon or start a new
// tween on it.
void RewardIcon::Complete() {
    Stop();
    OnCompleteListeners.Invoke(this);
}

engine::Node* RewardIcon::GameObject() const {
    return game_object_.Peek();
}
engine::Node* RewardIcon::Target() const {
    return target_.Peek();
}
engine::Node* RewardIcon::Bg() const {
    return bg_.Peek();
}
engine::Image* RewardIcon::Icon() const {
    return icon_.Peek();
}
engine::Text* RewardIcon::Count() const {
    return count_.Peek();
}
engine::Node* RewardIcon::GlowEffect() const {
    return glow_effect_.Peek();
}

// The row.

RewardIcons::RewardIcons() = default;

RewardIcons::~RewardIcons() {
    Clear();
}

// The order matters: sorting needs the targets that creation sets, and each icon's place in the
// row comes from its sorted index.
void RewardIcons::Appear(const Reward& reward, bool use_reverse_scaling) {
    CreateIcons(reward);
    SortIcons();
    AppearIcons(use_reverse_scaling);
}

// Icons are added to those already in the row; Clear is what empties it.
void RewardIcons::CreateIcons(const Reward& reward) {
    for (const auto& item : reward.GetItems()) {
        auto icon = std::make_unique<RewardIcon>();
        icon->CreateGameObject();
        icon->SetRewardItem(item.get());
        icons_.push_back(std::move(icon));
    }
}

// The icon headed furthest left stands furthest left, so that no two paths cross.
void RewardIcons::SortIcons() {
    std::sort(icons_.begin(), icons_.end(), [](const auto& a, const auto& b) { return a->SortX() < b->SortX(); });
}

void RewardIcons::AppearIcons(bool use_reverse_scaling) {
    const float n = static_cast<float>(icons_.size());
    for (size_t k = 0; k < icons_.size(); ++k) {
        // Centres the row on zero. With three icons the places are -AppearDx, 0 and AppearDx; with
        // two they are minus and plus half of AppearDx; a single icon stands at 0.
        const float x = -n * RewardIcon::AppearDx / 2 + RewardIcon::AppearDx / 2 + k * RewardIcon::AppearDx;
        icons_[k]->Appear(x, RewardIcon::AppearY, use_reverse_scaling);
    }
}

void RewardIcons::TakeHiddenReward() {
    for (auto& icon : icons_) icon->TakeHiddenReward();
}

void RewardIcons::Fly() {
    Game::Sounds().Play(SoundFly);
    // The lock is taken before any waiting, so the input is also held while the panels return.
    // Finish or Clear releases it.
    mouse_.Lock();
    // Away from the map the list is null and the icons fly at once.
    PanelsList* panels = Game::Locations().Current() == Game::Locations().Map() ? MapPanels() : nullptr;
    // On the map the icons wait for its panels to come back, which they do once the popup that
    // hid them has gone. Panels already up, or none at all, have nothing left to wait for; nor
    // have panels that do not give way to popups (a map entered while the popup was open, whose
    // panels its own entry shows only once the popups are done): waiting for those would hold
    // the input for good.
    if (panels && panels->AutoHideByPopups() && !(panels->Appeared() && !panels->Animated())) {
        waiting_panels_ = panels;
        panels->OnAppearCompleteListeners.Add(this, &RewardIcons::OnMapPanelsAppear);
        return;
    }
    FlyIcons();
}

// Unsubscribes before flying, so that a later return of the panels does not launch the icons
// again.
void RewardIcons::OnMapPanelsAppear() {
    if (PanelsList* panels = waiting_panels_.Peek())
        panels->OnAppearCompleteListeners.Remove(this, &RewardIcons::OnMapPanelsAppear);
    waiting_panels_ = nullptr;
    FlyIcons();
}

void RewardIcons::FlyIcons() {
    // An empty row has no landing to wait for, so it finishes at once; otherwise the input would
    // stay locked.
    if (icons_.empty()) {
        Finish();
        return;
    }
    for (size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->OnCompleteListeners.Add(this, &RewardIcons::OnIconComplete);
        // The starts are staggered by index: the first icon leaves at once and the third after two
        // FlyDelay steps.
        icons_[i]->Fly(RewardIcon::FlyDelay * static_cast<float>(i));
    }
}

void RewardIcons::OnIconComplete(RewardIcon* icon) {
    // An icon that has landed is still inside its own event: it is kept until the next one lands.
    landed_.clear();
    auto it = std::find_if(icons_.begin(), icons_.end(), [icon](const auto& p) { return p.get() == icon; });
    if (it == icons_.end()) return;
    icon->OnCompleteListeners.Remove(this, &RewardIcons::OnIconComplete);
    // Only the view goes now. The icon object is moved to landed_ before the erase, which would
    // otherwise destroy it while its event is still running.
    icon->Kill();
    landed_.push_back(std::move(*it));
    icons_.erase(it);
    if (icons_.empty()) Finish();
}

void RewardIcons::Finish() {
    // The input is released before the listeners hear of the end, so they can take a lock of their
    // own.
    mouse_.Unlock();
    OnCompleteListeners.Invoke();
}

// Works at any stage, waiting or in flight. Subscriptions go first so that nothing calls back into
// an emptied row, and the lock is released here because Finish will not run. No completion event
// is raised.
void RewardIcons::Clear() {
    if (PanelsList* panels = waiting_panels_.Peek())
        panels->OnAppearCompleteListeners.Remove(this, &RewardIcons::OnMapPanelsAppear);
    waiting_panels_ = nullptr;
    for (auto& icon : icons_) {
        icon->OnCompleteListeners.Remove(this, &RewardIcons::OnIconComplete);
        icon->Kill();
    }
    icons_.clear();
    landed_.clear();
    mouse_.Unlock();
}

} // namespace peaks
