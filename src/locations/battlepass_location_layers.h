#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/input/mouse_locker.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "events/battlepass_manager.h"

namespace engine {
class Animator;
class Node;
class SpriteRenderer;
class Text;
class WorldText;
} // namespace engine

namespace peaks {

class BlackScreen;
class InteractiveObject;
class KivButton;
class KivTween;
struct Layer;

// One placed piece of a track layer: a copy of its template at a local x of the layer.
class BattlepassLayerItem : public engine::Object {
public:
    BattlepassLayerItem(engine::Node* parent, float position, const std::string& prefab);
    ~BattlepassLayerItem() override;

    void SetLocalPositionX(float x);
    void UpdateOpacity(float value);
    engine::Node* GameObject() const { return game_object_.Peek(); }

    // Made empty: a piece's pictures are bound by name when it is placed.
    std::vector<engine::SpriteRenderer*> ChildrenSprites;

protected:
    engine::Ref<engine::Node> game_object_;
};

// A background tile, and a decoration (the vehicle's car is one): pieces with nothing of their own.
class BattlepassLocationLayerTile : public BattlepassLayerItem {
public:
    using BattlepassLayerItem::BattlepassLayerItem;
};

class BattlepassLocationLayerDecoration : public BattlepassLayerItem {
public:
    using BattlepassLayerItem::BattlepassLayerItem;
};

// One horizontal layer of the track: its pieces share the container's coordinates, growing to
// the right from the track's left end.
class BattlepassLocationLayer : public engine::Object {
public:
    explicit BattlepassLocationLayer(const Layer& settings);
    ~BattlepassLocationLayer() override;

    virtual void Update(bool timed) { (void)timed; }
    float GetWidth() const;
    // Where item i of a row stands.
    float ItemPosition(size_t index) const;
    const std::vector<std::unique_ptr<BattlepassLayerItem>>& Items() const { return items_; }

    float PrefabWidth = 0;
    float PrefabHalfWidth = 0;
    float LeftPadding = 0;
    float Spacing = 0;
    float RightPadding = 0;

protected:
    std::vector<std::unique_ptr<BattlepassLayerItem>> items_;
};

// The background: one tile per template, in order; its width is the track's scroll range.
class BattlepassLocationLayerTiles : public BattlepassLocationLayer {
public:
    BattlepassLocationLayerTiles(const Layer& settings, engine::Node* parent);
};

// Decorations: one per template, or a single one at the start.
class BattlepassLocationLayerDecorationsMultiple : public BattlepassLocationLayer {
public:
    BattlepassLocationLayerDecorationsMultiple(const Layer& settings, engine::Node* parent);
};

class BattlepassLocationLayerDecorationsSingle : public BattlepassLocationLayer {
public:
    BattlepassLocationLayerDecorationsSingle(const Layer& settings, engine::Node* parent);
};

// One reward tile: the golden-ticket reward on top, the free one below.
class BattlepassLocationLayerReward : public BattlepassLayerItem {
public:
    static constexpr glm::vec2 Offset{100.0f, 0.0f};
    static constexpr std::array<const char*, 2> Slots{"TopReward", "BottomReward"};

    BattlepassLocationLayerReward(engine::Node* parent, float position, const std::string& prefab);
    ~BattlepassLocationLayerReward() override;

    void UpdateRewards(const std::map<RewardPosition, DailyMissionReward*>& group);
    void SetActivityOfObjects();
    void TopButtonClicked() { ButtonClicked(RewardPosition::Top); }
    void BottomButtonClicked() { ButtonClicked(RewardPosition::Bottom); }
    void TopRewardClicked() { RewardClicked(RewardPosition::Top); }
    void ButtonRewardClicked() { RewardClicked(RewardPosition::Bottom); }

    std::map<RewardPosition, DailyMissionReward*> Rewards;
    std::array<engine::Ref<engine::SpriteRenderer>, 2> RewardIcons;
    std::array<engine::Ref<engine::SpriteRenderer>, 2> RewardChests;
    std::array<engine::Ref<engine::Node>, 2> RewardLocks;
    std::array<engine::Ref<KivButton>, 2> RewardButtons;
    std::array<engine::Ref<engine::Node>, 2> RewardGots;
    std::array<engine::Ref<engine::Node>, 2> RewardSprites;
    std::array<engine::Ref<engine::Text>, 2> RewardCounts;

private:
    void ButtonClicked(RewardPosition position);
    void RewardClicked(RewardPosition position);
    DailyMissionReward* At(RewardPosition position) const;
};

class BattlepassLocationLayerRewards : public BattlepassLocationLayer {
public:
    BattlepassLocationLayerRewards(const Layer& settings, engine::Node* parent);
    ~BattlepassLocationLayerRewards() override;
    void UpdateRewards();
};

// The reward at the end of the track, on the golden-ticket track.
class BattlepassLocationLayerFinalReward : public BattlepassLayerItem {
public:
    static constexpr glm::vec2 Offset{0.0f, 250.0f};

    BattlepassLocationLayerFinalReward(engine::Node* parent, float position, const std::string& prefab);
    ~BattlepassLocationLayerFinalReward() override;

    void UpdateReward();
    void SetActivityOfObjects();
    void GetClicked();
    void RewardClicked();

    engine::Ref<engine::Node> RewardObject;
    DailyMissionReward* Reward = nullptr;
    engine::Ref<engine::Node> RewardLock;
    engine::Ref<KivButton> RewardButton;
    engine::Ref<engine::Node> RewardGot;
};

class BattlepassLocationLayerFinalRewards : public BattlepassLocationLayer {
public:
    BattlepassLocationLayerFinalRewards(const Layer& settings, engine::Node* parent);
    ~BattlepassLocationLayerFinalRewards() override;
    void UpdateReward();
};

// A numbered milestone; a tap explains the pass.
class BattlepassLocationLayerMarker : public BattlepassLayerItem {
public:
    BattlepassLocationLayerMarker(engine::Node* parent, float position, const std::string& prefab, int number);
    ~BattlepassLocationLayerMarker() override;
    void OnMarkerClicked();

    engine::Ref<engine::WorldText> Text;
    engine::Ref<peaks::InteractiveObject> InteractiveObject;
};

// The markers the vehicle has passed hide.
class BattlepassLocationLayerMarkers : public BattlepassLocationLayer {
public:
    BattlepassLocationLayerMarkers(const Layer& settings, engine::Node* parent);
    ~BattlepassLocationLayerMarkers() override;
    void Update(bool timed) override;

private:
    MouseLocker mouse_{"BattlepassMarkers"};
};

// The car at the player's step: it drives forward when the points grow, with the view following
// it, and turns golden (behind a black screen) once the ticket is bought.
class BattlepassLocationLayerVehicle : public BattlepassLocationLayer {
public:
    using Clamp = engine::Callback<float(float)>;
    using MoveTo = engine::Callback<void(float)>;
    static constexpr float StopBefore = 0.45f;
    static constexpr float SwapFade = 0.5f;

    BattlepassLocationLayerVehicle(const Layer& settings, engine::Node* parent, float velocity, engine::Node* container,
                                   Clamp clamp_position, MoveTo move_to_vehicle);
    ~BattlepassLocationLayerVehicle() override;

    void Update(bool timed) override;
    void UpdateCar();
    engine::Node* Vehicle() const;
    // The drive under way, if any.
    KivTween* Drive() const { return tween_; }

    float DefaultLeftPadding = 0;
    float MaxWidth = 0;
    float Velocity = 0;
    engine::Ref<engine::Animator> BaseAnimator;
    engine::Ref<engine::Animator> PremiumAnimator;
    engine::Ref<engine::Node> BaseCar;
    engine::Ref<engine::Node> PremiumCar;
    bool IsTicketBought = false;

private:
    engine::Animator* ActiveAnimator() const;
    void FireStop();
    void OnDriveComplete();
    void OnBlack();
    void OnSwapComplete();
    void ShowCars();

    engine::Ref<engine::Node> container_;
    Clamp clamp_position_;
    MoveTo move_to_vehicle_;
    KivTween* tween_ = nullptr;
    BlackScreen* black_screen_ = nullptr;
    MouseLocker mouse_{"BattlepassVehicle"};
    MouseLocker swap_mouse_{"BattlepassCarSwap"};
};

// The object that holds every layer; moving it scrolls the track, never past either end.
class BattlepassLocationLayersContainer : public engine::Object {
public:
    BattlepassLocationLayersContainer(const std::string& prefab, engine::Node* parent);
    ~BattlepassLocationLayersContainer() override;

    void Move(float delta);
    void SetLocalPositionX(float x);
    float ClampPosition(float x) const;
    float X() const;
    // Takes the screen's width again after the window has changed its shape.
    void FitScreen();
    engine::Node* GameObject() const { return game_object_.Peek(); }

    float Width = 0;
    // The screen's width and half width in world units, through the interface camera.
    inline static float ScreenWidth = 19.2f;
    inline static float ScreenHalfWidth = 9.6f;

private:
    engine::Ref<engine::Node> game_object_;
};

} // namespace peaks
