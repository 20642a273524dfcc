/*
 * Builds the scrolling track out of layers of placed prefab copies and keeps them in step with the
 * pass manager. Each layer works out where its pieces stand from the layer settings, and the
 * pieces find their parts by path and hold them as weak references, checked before use. Reward
 * layers subscribe to the manager's change listeners and refill their tiles from it; markers and
 * the vehicle are refreshed through Update instead. The container scrolls by moving its own x
 * within limits taken from the screen's half width and its Width, which must be set from outside.
 */
#include "locations/battlepass_location_layers.h"

#include <algorithm>
#include <cmath>

#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "popups/battlepass/battlepass_popups.h"
#include "scripted/tooltip_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/listen_click.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
constexpr const char* kBtnGetText = "Battlepass_Rewards_BtnGet";
constexpr const char* kStart = "Start";
constexpr const char* kStop = "Stop";
// Half widths closer than this are the same screen.
constexpr float kScreenTolerance = 1e-4f;

// Gives null both when the root is missing and when the path leads nowhere, so a prefab may lack a
// part and the callers simply get an empty reference.
template <class T>
T* PartAt(engine::Node* root, const std::string& path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

// Initialises the button only if that hasn't happened yet, and before callers add their click
// listeners. The label is overwritten with the shared "get" text, whatever the prefab had in it.
KivButton* ButtonAt(engine::Node* root, const std::string& path) {
    KivButton* button = PartAt<KivButton>(root, path);
    if (button && !button->Inited()) button->Init();
    if (button) {
        if (auto* label = button->GetNode()->GetComponentInChildren<engine::Text>(true))
            label->SetText(Game::Texts().Get(kBtnGetText));
    }
    return button;
}

// An empty reference is skipped. A node is switched directly and a component through the node it
// sits on; the compile-time branch is needed because the two types don't share the same calls.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Peek()) {
        if constexpr (std::is_same_v<T, engine::Node>) {
            p->SetActive(shown);
        } else {
            p->GetNode()->SetActive(shown);
        }
    }
}

// A click target on the node itself wins over one found among its children.
InteractiveObject* ClickableAt(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* own = node->GetComponent<InteractiveObject>()) return own;
    return node->GetComponentInChildren<InteractiveObject>(true);
}

// Looked up through Game on every call, so destructors must check Game::Built() before they use
// it.
BattlepassManager& Manager() {
    return Game::Battlepass();
}
} // namespace

// ---- item ----

BattlepassLayerItem::BattlepassLayerItem(engine::Node* parent, float position, const std::string& prefab) {
    engine::Node* node = Res::Prefabs().Instantiate(prefab, parent);
    // When the prefab can't be made, game_object_ stays empty: the piece still takes its index in
    // the layer, and the methods that move or hide it do nothing.
    if (!node) return;
    // Must be set before SetLocalPositionX, which works through this reference.
    game_object_ = node;
    SetLocalPositionX(position);
    Replacer::ReplaceSprites(node);
    Replacer::ReplaceImages(node);
    // The buttons standing in the track are hit through the camera that shows it.
    for (engine::Canvas* canvas : node->GetComponentsInChildren<engine::Canvas>(true))
        canvas->SetWorldCamera(Game::Interfaces().Camera());
}

BattlepassLayerItem::~BattlepassLayerItem() = default;

void BattlepassLayerItem::SetLocalPositionX(float x) {
    if (engine::Node* node = game_object_.Peek()) {
        glm::vec3 position = node->LocalPosition();
        position.x = x;
        node->SetLocalPosition(position);
    }
}

// Nothing fades here: a value above 0.5 shows the node, and 0.5 or less hides it.
void BattlepassLayerItem::UpdateOpacity(float value) {
    if (engine::Node* node = game_object_.Peek()) node->SetActive(value > 0.5f);
}

// ---- layer ----

BattlepassLocationLayer::BattlepassLocationLayer(const Layer& settings)
    : PrefabWidth(settings.Width),
      PrefabHalfWidth(settings.Width / 2),
      LeftPadding(settings.LeftPadding),
      Spacing(settings.Spacing) {}

BattlepassLocationLayer::~BattlepassLocationLayer() = default;

// Spacing is counted after every piece, the last one included. With a width of 10, spacing 2, left
// padding 1, right padding 0 and 3 pieces, this gives 1 + 12 * 3 = 37.
float BattlepassLocationLayer::GetWidth() const {
    return RightPadding + LeftPadding + (Spacing + PrefabWidth) * static_cast<float>(items_.size());
}

// Returns the centre of the piece, hence the half width. With a width of 10, spacing 2 and left
// padding 1, item 0 stands at 6 and item 2 at 1 + 5 + 24 = 30.
float BattlepassLocationLayer::ItemPosition(size_t index) const {
    return LeftPadding + PrefabHalfWidth + (PrefabWidth + Spacing) * static_cast<float>(index);
}

BattlepassLocationLayerTiles::BattlepassLocationLayerTiles(const Layer& settings, engine::Node* parent)
    : BattlepassLocationLayer(settings) {
    // items_.size() is read before the new tile is pushed, so it is the index of the tile being
    // made.
    for (const std::string& prefab : settings.Prefabs)
        items_.push_back(std::make_unique<BattlepassLocationLayerTile>(parent, ItemPosition(items_.size()), prefab));
}

BattlepassLocationLayerDecorationsMultiple::BattlepassLocationLayerDecorationsMultiple(const Layer& settings,
                                                                                       engine::Node* parent)
    : BattlepassLocationLayer(settings) {
    for (const std::string& prefab : settings.Prefabs)
        items_.push_back(
            std::make_unique<BattlepassLocationLayerDecoration>(parent, ItemPosition(items_.size()), prefab));
}

BattlepassLocationLayerDecorationsSingle::BattlepassLocationLayerDecorationsSingle(const Layer& settings,
                                                                                   engine::Node* parent)
    : BattlepassLocationLayer(settings) {
    // Only the first template is used, further ones are ignored; with none the layer stays empty.
    if (!settings.Prefabs.empty())
        items_.push_back(
            std::make_unique<BattlepassLocationLayerDecoration>(parent, ItemPosition(0), settings.Prefabs.front()));
}

// ---- reward tiles ----

BattlepassLocationLayerReward::BattlepassLocationLayerReward(engine::Node* parent, float position,
                                                             const std::string& prefab)
    : BattlepassLayerItem(parent, position, prefab) {
    engine::Node* node = GameObject();
    // The loop index serves both as the place in Slots and as the value of RewardPosition, so
    // index 0 has to remain the top slot and 1 the bottom one. The same paths are expected under
    // both slot names.
    for (size_t i = 0; i < Slots.size(); ++i) {
        const std::string slot = Slots[i];
        RewardIcons[i] = PartAt<engine::SpriteRenderer>(node, slot + "/Sprite/Icon");
        RewardChests[i] = PartAt<engine::SpriteRenderer>(node, slot + "/Sprite/Chest");
        RewardLocks[i] = node ? node->Find(slot + "/Lock") : nullptr;
        RewardButtons[i] = ButtonAt(node, slot + "/Canvas/BtnGet");
        RewardGots[i] = node ? node->Find(slot + "/Got") : nullptr;
        RewardSprites[i] = node ? node->Find(slot + "/Sprite") : nullptr;
        RewardCounts[i] = PartAt<engine::Text>(node, slot + "/Canvas/RewardCount");
    }
    if (KivButton* top = RewardButtons[0].Peek())
        top->OnClickListeners.Add(this, &BattlepassLocationLayerReward::TopButtonClicked);
    if (KivButton* bottom = RewardButtons[1].Peek())
        bottom->OnClickListeners.Add(this, &BattlepassLocationLayerReward::BottomButtonClicked);
    ListenClick(ClickableAt(RewardSprites[0].Peek()), true, this, &BattlepassLocationLayerReward::TopRewardClicked);
    ListenClick(ClickableAt(RewardSprites[1].Peek()), true, this, &BattlepassLocationLayerReward::ButtonRewardClicked);
}

BattlepassLocationLayerReward::~BattlepassLocationLayerReward() = default;

// Null means the group has no reward for this slot; callers must check for it.
DailyMissionReward* BattlepassLocationLayerReward::At(RewardPosition position) const {
    auto found = Rewards.find(position);
    return found == Rewards.end() ? nullptr : found->second;
}

// Called again on each change of the manager. The stored pointers are borrowed, not owned, so the
// old ones are dropped first and replaced by those of the new group. A slot without a reward is
// skipped, and its parts stay as they are.
void BattlepassLocationLayerReward::UpdateRewards(const std::map<RewardPosition, DailyMissionReward*>& group) {
    Rewards.clear();
    for (RewardPosition position : {RewardPosition::Top, RewardPosition::Bottom}) {
        if (auto found = group.find(position); found != group.end()) Rewards[position] = found->second;
    }
    for (size_t i = 0; i < Slots.size(); ++i) {
        const DailyMissionReward* reward = At(static_cast<RewardPosition>(i));
        if (!reward) continue;
        engine::SpriteRenderer* chest = RewardChests[i].Peek();
        engine::SpriteRenderer* icon = RewardIcons[i].Peek();
        engine::Text* count = RewardCounts[i].Peek();
        // Chest and icon share the slot, so showing one hides the other. A chest carries no count,
        // since its contents are left to the tooltip.
        if (reward->Chest != ChestType::None) {
            if (chest) {
                chest->GetNode()->SetActive(true);
                chest->SetSprite(ui_res::FindSprite(Manager().GetChestIcon(reward->Chest)));
            }
            if (icon) icon->GetNode()->SetActive(false);
            if (count) count->SetText(std::string());
        } else {
            // The slot has room for one picture and one count, so a reward of several items is
            // represented by its first. The emptiness check must come before front().
            const RewardItem* first = reward->Reward && !reward->Reward->GetItems().empty()
                                          ? reward->Reward->GetItems().front().get()
                                          : nullptr;
            if (chest) chest->GetNode()->SetActive(false);
            if (icon) {
                icon->GetNode()->SetActive(true);
                icon->SetSprite(ui_res::FindSprite(first ? first->GetIconTexture() : std::string()));
            }
            if (count) count->SetText(first ? first->GetTooltipIconText() : std::string());
        }
    }
    SetActivityOfObjects();
}

// For the top slot, either IsAvailable or enough points replaces the lock with the button. So a
// player with enough points but a reward not yet available sees the button, and ButtonClicked then
// opens the ticket popup. The bottom slot goes by IsAvailable alone. Once a top reward is given,
// only its "got" mark is left.
void BattlepassLocationLayerReward::SetActivityOfObjects() {
    for (size_t i = 0; i < Slots.size(); ++i) {
        const auto position = static_cast<RewardPosition>(i);
        DailyMissionReward* reward = At(position);
        if (!reward) continue;
        const bool given = reward->IsGiven;
        bool lock = false;
        bool button = false;
        if (position == RewardPosition::Top) {
            const bool reached = reward->IsAvailable || Manager().IsPointsEnoughToGetReward(reward->GetId());
            lock = !reached && !given;
            button = reached && !given;
        } else {
            lock = !reward->IsAvailable && !given;
            button = reward->IsAvailable;
        }
        SetShown(RewardLocks[i], lock);
        SetShown(RewardButtons[i], button);
        SetShown(RewardGots[i], given);
    }
}

// The top button can be visible while the reward isn't available, and that case leads to the
// ticket popup instead of giving anything. The tile isn't redrawn here; that happens when the
// manager's change listeners call the layer's UpdateRewards.
void BattlepassLocationLayerReward::ButtonClicked(RewardPosition position) {
    DailyMissionReward* reward = At(position);
    if (!reward) return;
    if (position == RewardPosition::Top && !reward->IsAvailable) {
        BattlepassTicketPopup::Open();
        return;
    }
    Manager().GiveRewardToPlayer(reward->GetId(), nullptr);
}

// Only chests with contents open a tooltip, because a plain item already shows its icon and count
// on the tile.
void BattlepassLocationLayerReward::RewardClicked(RewardPosition position) {
    DailyMissionReward* reward = At(position);
    if (!reward || reward->Chest == ChestType::None || !reward->Reward) return;
    Game::Tooltip().Show(*reward->Reward, RewardSprites[static_cast<size_t>(position)].Peek(), Offset);
}

BattlepassLocationLayerRewards::BattlepassLocationLayerRewards(const Layer& settings, engine::Node* parent)
    : BattlepassLocationLayer(settings) {
    if (!settings.Prefabs.empty()) {
        // The number of tiles is fixed here, one per threshold group. Later refreshes refill these
        // tiles and never add or remove any.
        const size_t count = Manager().GetSortedRewards().size();
        for (size_t i = 0; i < count; ++i)
            items_.push_back(
                std::make_unique<BattlepassLocationLayerReward>(parent, ItemPosition(i), settings.Prefabs.front()));
    }
    // The layer subscribes, then fills the tiles once itself so they don't wait for the first
    // change.
    Manager().OnChangeListeners.Add(this, &BattlepassLocationLayerRewards::UpdateRewards);
    UpdateRewards();
}

// The listener is bound to this layer and has to go with it. Once the game is no longer built
// there is no manager to ask, so the removal is skipped.
BattlepassLocationLayerRewards::~BattlepassLocationLayerRewards() {
    if (Game::Built()) Manager().OnChangeListeners.Remove(this, &BattlepassLocationLayerRewards::UpdateRewards);
}

// Tiles and groups are paired by order, tile i with the i-th group, and the loop ends at the
// shorter of the two. The cast holds because the constructor puts nothing but reward tiles into
// items_.
void BattlepassLocationLayerRewards::UpdateRewards() {
    const BattlepassManager::Thresholds groups = Manager().GetSortedRewards();
    auto group = groups.begin();
    for (size_t i = 0; i < items_.size() && group != groups.end(); ++i, ++group)
        static_cast<BattlepassLocationLayerReward&>(*items_[i]).UpdateRewards(group->second);
}

// ---- final reward ----

BattlepassLocationLayerFinalReward::BattlepassLocationLayerFinalReward(engine::Node* parent, float position,
                                                                       const std::string& prefab)
    : BattlepassLayerItem(parent, position, prefab) {
    engine::Node* node = GameObject();
    RewardObject = node ? node->Find("Reward") : nullptr;
    RewardLock = node ? node->Find("Reward/Lock") : nullptr;
    RewardButton = ButtonAt(node, "Reward/Canvas/BtnGet");
    RewardGot = node ? node->Find("Reward/Got") : nullptr;
    if (KivButton* button = RewardButton.Peek())
        button->OnClickListeners.Add(this, &BattlepassLocationLayerFinalReward::GetClicked);
    ListenClick(ClickableAt(RewardObject.Peek()), true, this, &BattlepassLocationLayerFinalReward::RewardClicked);
}

BattlepassLocationLayerFinalReward::~BattlepassLocationLayerFinalReward() = default;

// The manager keeps ownership of the reward, so the pointer is fetched afresh on every change
// rather than kept from the first time.
void BattlepassLocationLayerFinalReward::UpdateReward() {
    Reward = Manager().FinalReward.get();
    SetActivityOfObjects();
}

// Follows the rule of the top slot on the reward tiles: enough points are sufficient to show the
// button even if the reward isn't available yet. With no reward the parts are left untouched.
void BattlepassLocationLayerFinalReward::SetActivityOfObjects() {
    if (!Reward) return;
    const bool given = Reward->IsGiven;
    const bool reached = Reward->IsAvailable || Manager().IsPointsEnoughToGetReward(Reward->GetId());
    SetShown(RewardLock, !reached && !given);
    SetShown(RewardButton, reached && !given);
    SetShown(RewardGot, given);
}

// An unavailable reward, or none at all, leads to the ticket popup.
void BattlepassLocationLayerFinalReward::GetClicked() {
    if (Reward && Reward->IsAvailable) {
        Manager().GiveFinalRewardToPlayer();
    } else {
        BattlepassTicketPopup::Open();
    }
}

// Unlike the reward tiles, this opens the tooltip for any reward with contents, chest or not.
void BattlepassLocationLayerFinalReward::RewardClicked() {
    if (Reward && Reward->Reward) Game::Tooltip().Show(*Reward->Reward, RewardObject.Peek(), Offset);
}

BattlepassLocationLayerFinalRewards::BattlepassLocationLayerFinalRewards(const Layer& settings, engine::Node* parent)
    : BattlepassLocationLayer(settings) {
    if (!settings.Prefabs.empty())
        items_.push_back(
            std::make_unique<BattlepassLocationLayerFinalReward>(parent, ItemPosition(0), settings.Prefabs.front()));
    Manager().OnChangeListeners.Add(this, &BattlepassLocationLayerFinalRewards::UpdateReward);
    UpdateReward();
}

BattlepassLocationLayerFinalRewards::~BattlepassLocationLayerFinalRewards() {
    if (Game::Built()) Manager().OnChangeListeners.Remove(this, &BattlepassLocationLayerFinalRewards::UpdateReward);
}

void BattlepassLocationLayerFinalRewards::UpdateReward() {
    if (!items_.empty()) static_cast<BattlepassLocationLayerFinalReward&>(*items_.front()).UpdateReward();
}

// ---- markers ----

BattlepassLocationLayerMarker::BattlepassLocationLayerMarker(engine::Node* parent, float position,
                                                             const std::string& prefab, int number)
    : BattlepassLayerItem(parent, position, prefab) {
    engine::Node* node = GameObject();
    if (!node) return;
    Text = node->GetComponentInChildren<engine::WorldText>(true);
    if (engine::WorldText* text = Text.Peek()) text->SetText(std::to_string(number));
    InteractiveObject = ClickableAt(node);
    ListenClick(InteractiveObject.Peek(), true, this, &BattlepassLocationLayerMarker::OnMarkerClicked);
}

BattlepassLocationLayerMarker::~BattlepassLocationLayerMarker() = default;

void BattlepassLocationLayerMarker::OnMarkerClicked() {
    BattlepassInfographicPopup::Open(nullptr);
}

BattlepassLocationLayerMarkers::BattlepassLocationLayerMarkers(const Layer& settings, engine::Node* parent)
    : BattlepassLocationLayer(settings) {
    for (const std::string& prefab : settings.Prefabs) {
        // Read before the push, so it is the new marker's index; the number shown is one higher,
        // starting from 1.
        const size_t i = items_.size();
        items_.push_back(
            std::make_unique<BattlepassLocationLayerMarker>(parent, ItemPosition(i), prefab, static_cast<int>(i) + 1));
    }
}

BattlepassLocationLayerMarkers::~BattlepassLocationLayerMarkers() = default;

// Markers with an index below the vehicle's step are hidden. At step 3, indexes 0 to 2, numbered 1
// to 3, disappear and number 4 is the first one visible. The timed flag makes no difference here.
void BattlepassLocationLayerMarkers::Update(bool) {
    mouse_.Lock();
    const int32_t step = Manager().GetVehiclePosition();
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->UpdateOpacity(static_cast<int32_t>(i) >= step ? 1.0f : 0.0f);
    mouse_.Unlock();
}

// ---- vehicle ----

BattlepassLocationLayerVehicle::BattlepassLocationLayerVehicle(const Layer& settings, engine::Node* parent,
                                                               float velocity, engine::Node* container,
                                                               Clamp clamp_position, MoveTo move_to_vehicle)
    : BattlepassLocationLayer(settings),
      DefaultLeftPadding(settings.LeftPadding),
      MaxWidth(settings.LeftPadding + settings.RightPadding + settings.Width),
      Velocity(velocity),
      container_(container),
      clamp_position_(std::move(clamp_position)),
      move_to_vehicle_(std::move(move_to_vehicle)) {
    // In this layer Spacing is the distance of one step, not a gap between pieces. With a default
    // padding of 2, spacing 3 and step 4, LeftPadding is 14. RightPadding takes up the rest, so
    // left padding, car and right padding always add up to MaxWidth.
    const int32_t step = Manager().GetVehiclePosition();
    LeftPadding = DefaultLeftPadding + Spacing * static_cast<float>(step);
    RightPadding = MaxWidth - PrefabWidth - LeftPadding;
    if (settings.Prefabs.empty()) return;
    items_.push_back(std::make_unique<BattlepassLocationLayerDecoration>(parent, LeftPadding + PrefabHalfWidth,
                                                                         settings.Prefabs.front()));
    engine::Node* vehicle = Vehicle();
    if (!vehicle) return;
    const std::vector<engine::Animator*> animators = vehicle->GetComponentsInChildren<engine::Animator>(true);
    // The animators are told apart by order alone: the first belongs to the base car, the second
    // to the premium one. Swapping the cars in the prefab would swap their animations.
    if (!animators.empty()) BaseAnimator = animators[0];
    if (animators.size() > 1) PremiumAnimator = animators[1];
    BaseCar = vehicle->Find("BaseCar");
    PremiumCar = vehicle->Find("PremiumCar");
    // Taken at the start so that a player who already has the ticket gets the right car at once,
    // and the first Update doesn't start a swap.
    IsTicketBought = Manager().IsTicketBought();
    ShowCars();
}

// The tween and the black screen hold callbacks bound to this layer, so both are killed before it
// goes.
BattlepassLocationLayerVehicle::~BattlepassLocationLayerVehicle() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (black_screen_) black_screen_->Kill();
}

engine::Node* BattlepassLocationLayerVehicle::Vehicle() const {
    return items_.empty() ? nullptr : items_.front()->GameObject();
}

void BattlepassLocationLayerVehicle::ShowCars() {
    SetShown(BaseCar, !IsTicketBought);
    SetShown(PremiumCar, IsTicketBought);
}

// Goes by which car is actually active, not by IsTicketBought, because during a swap the flag
// changes before the cars do. A prefab without a second animator falls back to the first.
engine::Animator* BattlepassLocationLayerVehicle::ActiveAnimator() const {
    engine::Node* base = BaseCar.Peek();
    if (base && base->ActiveSelf()) return BaseAnimator.Peek();
    return PremiumAnimator.Peek() ? PremiumAnimator.Peek() : BaseAnimator.Peek();
}

// Either drives the car to its new step or places it there at once. The mouse is locked on entry;
// a drive returns early and leaves the unlocking to OnDriveComplete, while the direct path unlocks
// at the end.
void BattlepassLocationLayerVehicle::Update(bool timed) {
    mouse_.Lock();
    if (Manager().IsTicketBought() != IsTicketBought) UpdateCar();
    const float old_padding = LeftPadding;
    const float new_padding = DefaultLeftPadding + Spacing * static_cast<float>(Manager().GetVehiclePosition());
    LeftPadding = new_padding;
    RightPadding = MaxWidth - PrefabWidth - new_padding;
    engine::Node* vehicle = Vehicle();
    engine::Node* container = container_.Peek();
    // Only a timed move forward is animated. A step back, an untimed call or a missing node places
    // the car directly, as does a velocity of zero, which would otherwise be divided by below.
    if (old_padding < new_padding && timed && vehicle && container && Velocity > 0) {
        if (move_to_vehicle_) move_to_vehicle_(new_padding - old_padding);
        if (!tween_) tween_ = KivTween::Create();
        tween_ = KivTween::Reset(tween_, {this, &BattlepassLocationLayerVehicle::OnDriveComplete});
        if (engine::Animator* animator = ActiveAnimator()) {
            animator->ResetTrigger(kStop);
            animator->SetTrigger(kStart);
        }
        const float d = new_padding - old_padding;
        // With spacing 3, a car going from step 2 to 4 has d = 6; at a velocity of 2 the drive
        // takes 3 seconds.
        const float duration = d / Velocity;
        const glm::vec3 at = vehicle->LocalPosition();
        tween_->MoveTo(vehicle, glm::vec2(at.x + d, at.y), duration)->SetEase(EaseType::QuadInOut);
        // The stop animation starts StopBefore seconds ahead of arrival: a 3 second drive fires it
        // at 2.55. For a drive shorter than 0.45 seconds the delay is held at 0.
        tween_->DoAfter({this, &BattlepassLocationLayerVehicle::FireStop}, std::max(duration - StopBefore, 0.0f));
        const glm::vec3 from = container->LocalPosition();
        // The container moves back by the distance the car moves forward, with equal duration and
        // easing, so the car keeps its place on the screen. When the clamp shortens the
        // container's way, the car covers the difference across the screen.
        const float to = clamp_position_ ? clamp_position_(from.x - d) : from.x - d;
        tween_->MoveTo(container, glm::vec2(to, from.y), duration)->SetEase(EaseType::QuadInOut);
        return;
    }
    if (vehicle) {
        glm::vec3 position = vehicle->LocalPosition();
        // The same formula as in the constructor, so a car placed directly and one that has driven
        // end at the same x.
        position.x = PrefabHalfWidth + new_padding;
        vehicle->SetLocalPosition(position);
    }
    mouse_.Unlock();
}

void BattlepassLocationLayerVehicle::FireStop() {
    if (engine::Animator* animator = ActiveAnimator()) {
        animator->ResetTrigger(kStart);
        animator->SetTrigger(kStop);
    }
}

void BattlepassLocationLayerVehicle::OnDriveComplete() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    mouse_.Unlock();
}

// The swap has a lock of its own, because it can overlap with a drive: whichever ends first
// releases just its own lock. The sequence is fade in, OnBlack, fade out, OnSwapComplete.
void BattlepassLocationLayerVehicle::UpdateCar() {
    swap_mouse_.Lock();
    IsTicketBought = Manager().IsTicketBought();
    if (black_screen_) black_screen_->Kill();
    black_screen_ = BlackScreen::Create();
    black_screen_->Show(SwapFade, 1.0f, {this, &BattlepassLocationLayerVehicle::OnBlack});
}

// Runs while the screen is covered, so neither the jump of the view nor the exchange of the cars
// is seen.
void BattlepassLocationLayerVehicle::OnBlack() {
    if (move_to_vehicle_) move_to_vehicle_(0);
    ShowCars();
    if (black_screen_) black_screen_->Hide(SwapFade, {this, &BattlepassLocationLayerVehicle::OnSwapComplete});
}

void BattlepassLocationLayerVehicle::OnSwapComplete() {
    BlackScreen* screen = black_screen_;
    // Cleared so that neither the destructor nor a later swap kills the same screen again.
    black_screen_ = nullptr;
    if (screen) screen->Kill();
    swap_mouse_.Unlock();
}

// ---- container ----

BattlepassLocationLayersContainer::BattlepassLocationLayersContainer(const std::string& prefab, engine::Node* parent) {
    engine::Node* node = Res::Prefabs().Instantiate(prefab, parent);
    // Without the prefab a bare node of the same name takes its place, so the layers still have a
    // parent to be built under.
    if (!node && parent) node = parent->AddChild(std::make_unique<engine::Node>(prefab));
    game_object_ = node;
    // Has to come first, since the next line uses the half width it measures. Width is still 0
    // here, and the clamp gives -ScreenHalfWidth, the position that shows the left end of the
    // track.
    FitScreen();
    SetLocalPositionX(-ScreenHalfWidth);
}

// Measures the half width as the world distance from the screen's centre to its right edge, so the
// camera's own x cancels out. Without a camera the previous values stay. They are static and thus
// shared by all containers.
void BattlepassLocationLayersContainer::FitScreen() {
    engine::Camera* camera = Game::Interfaces().Camera();
    if (!camera) return;
    const glm::vec2 screen = MobileAdaptationScreen::ScreenSize();
    const glm::vec3 edge = camera->ScreenToWorldPoint({screen.x, 0.0f, engine::Camera::kFieldDistance});
    const glm::vec3 centre = camera->ScreenToWorldPoint({screen.x / 2, 0.0f, engine::Camera::kFieldDistance});
    const float half = edge.x - centre.x;
    // Rejects an unusable measurement and skips the repositioning when the width hasn't really
    // changed.
    if (half <= 0 || std::abs(half - ScreenHalfWidth) < kScreenTolerance) return;
    ScreenHalfWidth = half;
    ScreenWidth = 2 * half;
    // Narrower or wider, the window keeps both ends of the track at its edges.
    SetLocalPositionX(X());
}

BattlepassLocationLayersContainer::~BattlepassLocationLayersContainer() = default;

float BattlepassLocationLayersContainer::X() const {
    const engine::Node* node = game_object_.Peek();
    return node ? node->LocalPosition().x : 0.0f;
}

// A positive delta moves the container left, which brings the right part of the track into view.
void BattlepassLocationLayersContainer::Move(float delta) {
    SetLocalPositionX(X() - delta);
}

void BattlepassLocationLayersContainer::SetLocalPositionX(float x) {
    if (engine::Node* node = game_object_.Peek()) {
        glm::vec3 position = node->LocalPosition();
        position.x = ClampPosition(x);
        node->SetLocalPosition(position);
    }
}

// Keeps both ends of the track from coming inside the screen. With a half width of 9.6 and a Width
// of 100 the allowed range is -90.4 to -9.6: -5 becomes -9.6, -50 stays, and -95 becomes -90.4.
// This presumes a track at least as wide as the screen.
float BattlepassLocationLayersContainer::ClampPosition(float x) const {
    const float h = ScreenHalfWidth;
    if (x >= -h) return -h;
    if (x > h - Width) return x;
    return h - Width;
}

} // namespace peaks
