#pragma once

#include <glm/vec3.hpp>

#include "cardgame/display/effect.h"

namespace peaks {

class Card;
class CardView;
class DestroyByFanParticlesView;

// The effects that carry one card's view between the places of the table: into the hand, into
// being, back to the board or the draw pile, onto the discard pile, out of the game and off the
// screen when the level is taken down. Each releases the logic when it completes.

class CardTakeEffect : public Effect {
public:
    static constexpr const char* TakeFromLibSound = "sc_take_card_from_library";
    static constexpr const char* TakeFromBoardSound = "sc_take_card_from_board";
    static constexpr float Duration = 0.35f;
    static inline const glm::vec3 LiftedFromLibraryOffset{0, 0, -1.2f};

    CardView* View = nullptr;
    engine::Event<> OnGoldTrailHitListeners;

    // An open board card arcs into the hand; coins above 0 show where it was taken.
    void Start(Card* card, int coins_awarded);
    // The draw pile's top card turns up into the hand.
    void TakeFromLibrary(Card* card);
    // Back from the discard pile without motion (undo).
    void StartFast(Card* card);
    const char* ClassName() const override { return "CardTakeEffect"; }

protected:
    void Clear() override;

private:
    void ShowTrail();
    void OnGoldTrailHit();
    void UpdateViewAndComplete();
};

class CardCreateEffect : public Effect {
public:
    static constexpr float GiftCreateDelay = 1.1525f;
    static constexpr float GiftCreateInterval = 0.35f;
    static constexpr float FlyDurationCoeff = 0.06f;
    static constexpr const char* CardSound = "sc_streak_card_award";
    static constexpr const char* JokerSound = "sc_streak_joker_award";
    static inline const glm::vec3 StartPos{1.88f, 4.76f, 0};
    static inline const glm::vec3 MidBezierPos{5, -4, 0};

    CardView* View = nullptr;

    // A view for a new card, made in place.
    void StartSimple(Card* card);
    // A card from a gift flies from the gift into the draw pile.
    void StartGift(Card* card, Card* gift, int order);
    // A streak reward falls from the top of the screen into the draw pile.
    void StartAddToLibrary(Card* card);
    const char* ClassName() const override { return "CardCreateEffect"; }

protected:
    void Clear() override;

private:
    void UpdateAndCompleteGift();
    void UpdateAndComplete();
};

class CardMoveEffect : public Effect {
public:
    static constexpr float UpdateLibPosDuration = 0.15f;
    static constexpr float ReturnToBoardDuration = 0.3f;
    static constexpr float MoveToCardDuration = 0.6f;

    CardView* View = nullptr;

    // Undo of a match: the hand card goes back to its board place.
    void MoveToStartingTransform(Card* card);
    // Undo of a draw: the hand card goes back onto the draw pile, face down.
    void MoveToLibrary(Card* card);
    // The card flies onto another card and shrinks.
    void MoveToCard(Card* card, Card* destination);
    // A draw-pile card slides forward after cards above it left.
    void UpdatePositionInLibrary(Card* card, int index_offset);
    const char* ClassName() const override { return "CardMoveEffect"; }

protected:
    void Clear() override;

private:
    void SetPositionOnBoardAndComplete();
    void SetPositionInLibraryAndComplete();
};

class CardDiscardEffect : public Effect {
public:
    CardView* View = nullptr;

    void Start(Card* card);
    const char* ClassName() const override { return "CardDiscardEffect"; }

protected:
    void Clear() override;
};

class CardDestroyEffect : public Effect {
public:
    static constexpr float DestroyByFanEffectDelay = 1.5f;
    static constexpr float DestroyByFanEffectDuration = 2.2f;
    static constexpr float DestroyByBombDelay = 0.3f;

    CardView* View = nullptr;
    DestroyByFanParticlesView* Particles = nullptr;

    void Start(Card* card);
    void StartByFan(Card* card);
    void StartFromLibrary(Card* card, int order);
    const char* ClassName() const override { return "CardDestroyEffect"; }

protected:
    // Ends the card view's life, and the particles'.
    void Clear() override;

private:
    void CreateDestroyByFanView();
};

class CardFallEffect : public Effect {
public:
    static constexpr float PrepareDuration = 0.2f;
    static constexpr float FallDelay = 0.03f;
    static inline const glm::vec3 LiftedOffset{0, -3, -1};
    static inline const glm::vec3 EndOffset{0, -15, 0};

    CardView* View = nullptr;

    void Start(Card* card, int order);
    const char* ClassName() const override { return "CardFallEffect"; }

protected:
    void Clear() override;
};

} // namespace peaks
