#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cardgame/logic/rank_suit_pair.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class SortingGroup;
class SpriteRenderer;
class Text;
class WorldText;
} // namespace engine

namespace peaks {

class CardSpriteSetsContainer;
class InteractiveObject;
class KivTween;

// A card of the mini-games: it deals, flips, falls, fades and sends a coin trail to the vault.
// Every motion runs on the tween the game hands in. The template's children: "InteractiveObject"
// (the clickable part), "Trail" (the coin that flies, hidden when idle) and the sprites.
class MiniGameCard : public engine::Component {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* TrailHitSound = "sc_last_blast";
    static constexpr std::array<const char*, 7> DealSounds = {"sc_deal_card_1", "sc_deal_card_2", "sc_deal_card_3",
                                                              "sc_deal_card_4", "sc_deal_card_5", "sc_deal_card_6",
                                                              "sc_deal_card_7"};
    static constexpr const char* CardFlipSound = "sc_card_open";
    static constexpr float TrailFlyDuration = 0.7f;
    static constexpr float FlipDelay = 0.025f;
    static constexpr float ScaleDuration = 0.1f;
    static inline const glm::vec3 DealStartPos{0, 5, -6};
    static inline const glm::vec3 LandScale{0.9f, 0.9f, 0.9f};
    static constexpr float DealInterval = 0.0375f;
    static constexpr float FallInterval = 0.05f;
    static constexpr float DealDuration = 0.4f;
    // Face up, and face down: half a turn about the card's up axis.
    static inline const glm::quat OpenRotation{1, 0, 0, 0};
    static const glm::quat ClosedRotation;

    int32_t Group = 0;
    bool IsOpen = false;
    bool Flag = false;
    glm::vec3 TargetPos{0.0f};
    engine::Event<MiniGameCard*> OnClickListeners;

    InteractiveObject* Interactive() const { return interactive_; }
    engine::Node* TrailView() const { return trail_; }

    void ResetRotation(bool closed);
    void Flip(KivTween* tween, int order, Action on_complete = nullptr);
    void EnableInput();
    void DisableInput();
    void PlayDealAnim(KivTween* tween, const glm::vec3& target_pos, int order, float y_angle);
    void PlayFallAnim(KivTween* tween, int order);
    void PlayFallAnimPretty(KivTween* tween, int order);
    void PlayFadeOutAnim(KivTween* tween, float delay);
    void FlyTrailView(KivTween* tween, const glm::vec3& end_pos, float delay, Action on_fly_complete);
    void HideTrail();
    void SetDepth(int depth);
    void ResetDepth() { SetDepth(0); }
    void SetAlpha(float alpha);
    static void PlaySound(const std::string& name);

    // The quadratic coin flight shared with the bar's icons: lowered by `sag` at its middle.
    static void TrailFlyTo(KivTween* tween, engine::Node* trail, const glm::vec3& to, float delay, float sag,
                           Action on_fly_complete, Action on_complete);

protected:
    void Awake() override;
    virtual void OnAwake();

private:
    void OnInteractiveClick();

    InteractiveObject* interactive_ = nullptr;
    engine::Node* trail_ = nullptr;
    engine::SortingGroup* sorting_ = nullptr;
    std::vector<engine::SpriteRenderer*> sprites_;
};

// A card that shows a rank and a suit ("CardRank" and "CardSuit" sprites), in the card game's art.
class MiniGameStreakCard : public MiniGameCard {
public:
    bool IsTaken = false;
    bool IsAnimated = false;
    engine::SpriteRenderer* RankSprite = nullptr;
    engine::SpriteRenderer* SuitSprite = nullptr;
    peaks::RankSuitPair RankSuitPair;
    CardSpriteSetsContainer* SpriteSets = nullptr;

    void UpdateSprites();

protected:
    void OnAwake() override;
};

// Three, two, one and the start word over the cards.
class GameStartTimer {
public:
    static constexpr const char* StartTextId = "MiniGames_Start";

    explicit GameStartTimer(engine::Node* object = nullptr);
    void StartCountdown(KivTween* tween, int seconds);
    void PlayScaleBounceAnim(KivTween* tween, float delay);
    engine::Node* Object() const { return object_; }
    engine::WorldText* Label() const { return text_; }

private:
    void SetText(const std::string& text);
    engine::Node* object_ = nullptr;
    engine::WorldText* text_ = nullptr;
};

// One coin icon on a progress bar: it lights at its threshold and flies its coin at the end.
class ProgressBarIcon : public engine::Component {
public:
    static constexpr float TrailFlyDuration = 0.7f;
    static constexpr engine::Color EnabledColor{1, 1, 1, 1};
    static constexpr engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1};
    // An unlit milestone's prize still reads: only its coin dims.
    static constexpr engine::Color TextDisabledColor{0.92f, 0.9f, 0.86f, 1};

    float EnableAtValue = 0;
    bool IsEnabled = false;

    void UpdateView(float progress);
    void SetEnabled(bool on);
    void FlyTrail(KivTween* tween, float delay, const glm::vec3& target_pos, engine::Callback<void()> on_complete);
    void HideTrail();
    engine::Node* TrailView() const { return trail_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Image* icon_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Node* trail_ = nullptr;
    engine::Node* toggle_particles_ = nullptr;
    KivTween* burst_ = nullptr;
};

// A bar that glides toward a target progress at a steady speed, lighting its icons as it passes
// their thresholds; at the end the lit icons fly their coins to the vault.
class ProgressBar : public engine::Component {
public:
    static constexpr const char* TrailHitSound = "sc_last_blast";
    static constexpr float ProgressChangeSpeed = 0.3f;
    static constexpr float RewardDelay = 0.25f;

    float Progress = 0;
    float TargetProgress = 0;
    bool TargetProgressReached = true;
    float MaxFillWidth = 0;
    glm::vec2 VisiblePos{0.0f};
    glm::vec2 HiddenPos{0.0f};
    std::vector<ProgressBarIcon*> Icons;

    void SetTargetProgress(float p);
    void SetProgress(float p);
    void SetProgressFast(float p);
    // Puts away any coin still on its way, as a game left during its flights leaves it.
    void HideTrails();
    void MoveToHiddenPos();
    void Show(KivTween* tween);
    void Hide(KivTween* tween);
    void FlyTrailsFromActiveCoins(KivTween* tween, const glm::vec3& target_pos, engine::Callback<void()> on_trail_hit);

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    engine::RectTransform* fill_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
};

// Where a correctly sorted swipe card lands: each further card a little nearer the viewer.
class CardsStack : public engine::Component {
public:
    static inline const glm::vec3 Offset{0, 0, -0.05f};
    int32_t CardsCount = 0;
    void Reset() { CardsCount = 0; }
    void AddCard() { ++CardsCount; }
    glm::vec3 GetPos() const;
    glm::quat GetRotation() const;
};

// Makes a dragged card follow the finger with a tilt toward where it goes. Presses, drags and
// releases reach it through the card's collider.
class SwipeObject : public engine::Component, public engine::PointerHandler {
public:
    float FlySpeed = 50;
    float MaxAngle = 40;
    float TiltFactor = 2;
    float RotateSpeed = 45;
    bool ResetRotationOnRelease = true;
    bool IsDragging = false;
    bool ReachedTarget = false;
    bool Held = false;
    glm::vec3 TargetPos{0.0f};
    glm::vec3 LastPos{0.0f};
    engine::Event<> OnMouseDownListeners;
    engine::Event<> OnMouseUpListeners;
    // The node that moves: the card.
    engine::Node* Moved = nullptr;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const engine::PointerEvent& event) override;
    bool HandlesDrag() const override { return true; }
    void Reset();

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    KivTween* tween_ = nullptr;
};

// A falling card of the swipe game, with its rank and suit.
class MiniGameSwipeCard : public MiniGameStreakCard {
public:
    SwipeObject* Swipe = nullptr;
    engine::Event<MiniGameSwipeCard*> OnMouseDownListeners;
    engine::Event<MiniGameSwipeCard*> OnMouseUpListeners;
    CardsStack* Stack = nullptr;
    bool Stacked = false;

protected:
    void OnAwake() override;

private:
    void OnSwipeDown();
    void OnSwipeUp();
};

// A card of the shuffle game: its coin value shows on it until it is claimed.
class MiniGameShuffleCard : public MiniGameCard {
public:
    static constexpr const char* ClaimedTextId = "MiniGames_ShuffleClaimed";
    void SetSwapProgress(float p);
    void PlayTextureSwapAnim(KivTween* tween);

    // The value shows with its coin as an inline picture of CoinsText.
    engine::WorldText* ClaimedText = nullptr;
    engine::WorldText* CoinsText = nullptr;
    engine::SpriteRenderer* NotClaimedSprite = nullptr;
    engine::SpriteRenderer* ClaimedSprite = nullptr;

protected:
    void OnAwake() override;
};

// The kinds the mini-games' templates name.
void RegisterMiniGameComponentKinds();

} // namespace peaks
