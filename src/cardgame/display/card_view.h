#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "cardgame/display/view.h"
#include "engine/base/event.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "ui/buttons/interactive_object.h"

namespace engine {
class Collider2D;
class SortingGroup;
class SpriteRenderer;
} // namespace engine

namespace peaks {

class Card;
class CardPileView;
enum class CardRank : int32_t;
enum class CardSuit : int32_t;
enum class CardType : int32_t;

// The pictures of one suit: its symbol and the rank pictures from Two (index 0) to Ace (12).
struct CardSpriteSet {
    engine::SpritePtr Suit;
    std::vector<engine::SpritePtr> RankSprites;

    engine::SpritePtr GetSuitSprite() const { return Suit; }
    // Null for Default and Unknown; std::out_of_range "Unknown card rank" for a rank without a
    // picture.
    engine::SpritePtr GetRankSprite(CardRank rank) const;
};

// The four suits' pictures that every card template carries; the mini-games draw with them too.
class CardSpriteSetsContainer : public engine::Component {
public:
    CardSpriteSet Hearts, Diamonds, Clubs, Spades;

    // Unknown falls back to Hearts; a value outside the suits raises std::out_of_range.
    const CardSpriteSet& GetSpriteSet(CardSuit suit) const;
};

// The clickable area of a card; its collider is on exactly while it is enabled.
class CardInteractiveObject : public InteractiveObject {
public:
    engine::Collider2D* Collider = nullptr;
    void UpdateView() override;
};

// Kinds that replace a step of the generic motion with an animation of their own.
class IAppearingOnOpen {
public:
    virtual ~IAppearingOnOpen() = default;
    virtual void PlayAppearAnim() = 0;
};
class IAppearingOnUndo {
public:
    virtual ~IAppearingOnUndo() = default;
    virtual void PlayAppearAnimOnUndo() = 0;
};
class IDealingOnStart {
public:
    virtual ~IDealingOnStart() = default;
    virtual void PlayDealingAnim() = 0;
};
class IDisappearingOnTake {
public:
    virtual ~IDisappearingOnTake() = default;
    virtual void PlayDisappearAnim() = 0;
};
class IFallingOnExit {
public:
    virtual ~IFallingOnExit() = default;
    virtual void PlayFallingAnim() = 0;
};

// One card of the table: face with rank and suit, back, two shadows, a trail and a clickable
// area. It knows its card, the pile it lies in and its index there, and applies the table's depth
// layers (board: the card's layer; draw pile: count - index; hand 100; discard pile
// index - count + 99; effects lift it to 200). The view of every special kind derives from it.
// Clicks reach the logic through the registry's OnCardClickListeners.
class CardView : public View {
public:
    static constexpr int HandDepth = 100;
    static constexpr int EffectsDepth = 200;
    static constexpr const char* PrefabName = "CardView";

    CardSpriteSetsContainer* SpriteSets = nullptr;
    const CardSpriteSet* CurrentSpriteSet = nullptr;
    CardPileView* Pile = nullptr;
    int PileIndex = -1;
    engine::SpriteRenderer* CardFace = nullptr;
    engine::SpriteRenderer* CardRankSprite = nullptr;
    engine::SpriteRenderer* CardSuitSprite = nullptr;
    engine::SpriteRenderer* CardBack = nullptr;
    engine::SpriteRenderer* Shadow = nullptr;
    engine::SpriteRenderer* BackShadow = nullptr;
    CardInteractiveObject* Interactive = nullptr;
    engine::SortingGroup* SortingGroup = nullptr;
    engine::Node* Trail = nullptr;
    engine::Color StartColor;
    bool IsPlayingEffect = false;
    bool InputDisabled = false;

    engine::Event<Card*> OnCardClickListeners;
    engine::Event<CardView*> OnInteractiveObjectEnabledListeners;

    Card* GetCard() const { return card_; }
    void SetCard(Card* card);
    CardType GetCardType() const { return card_type_; }
    // Re-reads the kind from the card after it changed into another kind in place.
    void OnCardChange();

    void Construct() override;
    void Clear() override;
    void UpdateView() override;
    void MoveToDepth(int depth) override;
    virtual void UpdateRankSprite();
    virtual void UpdateSuitSprite();
    virtual void SetTransparency(float a);

    // Appearance.
    void SelectCurrentSpriteSet();
    engine::SpritePtr GetCurrentRankSprite() const;
    engine::SpritePtr GetCurrentSuitSprite() const;
    void UpdateShadow();
    void ShowShadow();
    void HideShadow();
    void ShowTrail();
    void HideTrail();
    void SetAlpha(float value);
    static void SetSpriteAlpha(engine::SpriteRenderer* sprite, float a);

    // Placement.
    void SetPositionOnBoard();
    glm::quat GetOnBoardRotation(bool is_open) const;
    void SetSize();
    void SetPositionInHand();
    glm::vec3 GetPositionInPile() const;

    // Depth.
    int GetDepth() const;
    void MoveToSortingLayer(int layer_id);
    void MoveToOwnDepth();
    void MoveToBoardDepth();
    void MoveToLibraryDepth();
    void MoveToHandDepth();
    void MoveToDiscardDepth();

    // Input.
    void UpdateInput();
    void EnableInput();
    void DisableInput();
    void OnClick();

    void PlaySound(const std::string& id, bool loop = false);
    void StopSound(const std::string& id);

private:
    Card* card_ = nullptr;
    CardType card_type_{};
};

} // namespace peaks
