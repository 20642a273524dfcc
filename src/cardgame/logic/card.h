#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/card_settings.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class Field;
class Effect;
struct RankSuitPair;
enum class EffectType : int32_t;

// A card of a level, wherever it lies: on the board, in the draw pile (the library), as the hand's
// current card or on the discard pile. Card holds what every kind shares (identity, rank, suit,
// state, place, and which cards cover which) and the operations through which the field plays it;
// each special kind derives from it and overrides a few of them. A card never draws itself: it
// asks the field view's effects for an effect, and the display finds the card's view by Id.
//
// Card objects belong to the field's card registry (FieldCards), which pools them by type and
// keeps every object until the field itself goes, so a killed card that others still list (a
// partner lock, a covering list) stays a valid object that simply reports IsDead().
class Card : public engine::Object {
public:
    Card();
    ~Card() override;

    // --- Identity and state ---------------------------------------------------------------------
    int32_t Id = 0;
    // The owning field; empty while the object rests in its pool. A card is dead without one.
    peaks::Field* Field = nullptr;
    bool IsPreset = false; // the level file gave the card a rank or a suit
    CardType Type = CardType::Unknown;
    CardRank Rank = CardRank::Unknown;
    CardSuit Suit = CardSuit::Unknown;
    CardState State = CardState::Unknown;
    CardSource Source = CardSource::Default;
    CardSettings Settings;
    int32_t Layer = 0;
    int32_t Power = 0;
    int32_t Group = 0;
    int32_t PinnedPetard = -1; // Group of the petard with a task pinned here; -1 when none
    glm::vec3 StartingPosition{0.0f};
    float StartingRotation = 0.0f;
    glm::vec3 StartingSize{1.0f};
    int32_t LibraryIndex = -1;  // place in the library from the bottom; -1 outside it
    std::vector<Card*> Blocked; // the cards that cover this one
    std::vector<Card*> Blocks;  // the cards that this one covers

    // The effect of each of these kinds running for the card, so that it never runs two at once.
    // Effects dropped by a level exit are destroyed, so these are handles that then test false.
    engine::Ref<Effect> FakeMatchEffect;
    engine::Ref<Effect> OpenEffect;
    engine::Ref<Effect> CloseEffect;
    engine::Ref<Effect> RustleEffect;

    bool IsOpen() const { return is_open_field_; }
    // Calls OnChangeOpenState before storing a changed value.
    void SetOpen(bool value);
    bool IsTopCardInLibrary() const;
    bool IsPinnedToAnyPetard() const { return PinnedPetard >= 0; }
    bool IsDead() const { return Field == nullptr; }

    // --- Life -----------------------------------------------------------------------------------
    void Reborn(int32_t id, CardType type, peaks::Field* field);
    void InitForLibrary(const RankSuitPair& rank_suit);
    void SetRankAndSuit(const RankSuitPair& rank_suit);
    // Rank, suit, state, power and group from the first card; layer, place, size, open flag and
    // covering relations from the second.
    void InitFromCards(Card* card_for_rank_and_suit, Card* card_for_position_and_blocks);
    RankSuitPair GetRankSuitPair() const;

    // Ends the card: clears it and, unless the whole field is being cleared, returns it to the
    // pool and lets the tasks update. A dead card cannot be killed again.
    void Kill(bool full_clear, bool update_tasks);
    // Destroys a board card in place; the caller takes it off the board.
    void DestroyCard(bool release_cards, bool update_tasks);
    // Throws a card out of the library; the caller has already taken it out.
    void DestroyCardFromLibrary(int32_t order);
    // A booster fan hits the card: matched when it can be matched, destroyed otherwise.
    void KillByFanEffect(int32_t order, bool add_streak);

    // --- Covering -------------------------------------------------------------------------------
    // The given card covers this one.
    void AddBlock(Card* card);
    void RemoveBlock(Card* card, int32_t index);
    // Undo: covers again every card this one covers, each with its close effect.
    void LockAllBlockedCards();
    // Uncovers the cards this one covers, left to right and top to bottom.
    void ReleaseAllBlockedCards();

    // --- Matching -------------------------------------------------------------------------------
    static bool CanMatchRanks(CardRank a, CardRank b);
    // The two ranks that match a rank, lower one first (Ace and Three for Two).
    static std::array<CardRank, 2> GetMatchingRanks(CardRank rank);

    // --- Effects --------------------------------------------------------------------------------
    // A new effect from the field view's effects, as the given class; null without a view.
    template <class T>
    T* CreateEffect(EffectType type) {
        Effect* effect = CreateEffectOfType(type);
        if (!effect) return nullptr;
        auto* typed = dynamic_cast<T*>(effect);
        if (!typed) throw std::logic_error("effect of another class than requested");
        return typed;
    }

    void PlayUpdateEffect();
    void PlayTakeFromLibraryEffect(engine::Callback<void()> on_complete = {});
    void PlayTakeFastEffect();
    void PlayDiscardEffect();
    void PlayOpenEffect(int32_t order_index);
    void PlayCloseEffect();
    void PlayMoveToBoardEffect(engine::Callback<void()> on_complete);
    void PlayMoveToLibraryEffect(engine::Callback<void()> on_complete);
    void PlayMoveToCardEffect(Card* destination, engine::Callback<void()> on_complete);
    void PlayUpdatePositionInLibraryEffect(int32_t index_offset);
    void PlayUpdatePositionInLibraryOnStartupEffect();
    void PlayCreateSimpleEffect();
    void PlayCreateAsGift(Card* original_card, int32_t order, engine::Callback<void()> on_complete);
    void PlayCreateAsStreakAwardEffect(engine::Callback<void()> on_complete);
    void PlayMagicBallEffect();
    void PlayFallEffect(int32_t order);
    // The hint glow; the caller keeps the effect to kill it.
    Effect* PlayHighlightEffect();
    // rustle_created_card: GoldCard or Joker when the rustle greets such a new card, else Unknown.
    void PlayRustleEffect(int32_t order, int32_t open_order, CardType rustle_created_card);

    // --- What the kinds override ----------------------------------------------------------------
    virtual std::string ToString() const;
    virtual void Clear();
    virtual void InitByData(const CardData& data);
    virtual void InitFromCard(Card* card);
    // Takes the card into the hand; false when the card refuses.
    virtual bool Match();
    virtual void OnStartTakeFromLibrary() {}
    virtual void OnTakeFromLibrary() {}
    virtual bool CanMatch() { return true; }
    // A card that acts on a tap (the Activate perk) and would refuse to act right now, such as a
    // key whose lock is still covered. Such a tap changes nothing, so it records no undo step.
    virtual bool IsActivationRefused() { return false; }
    virtual bool CanMatchWith(Card* card);
    virtual bool CanBeDestroyedByFan();
    virtual void PreDestroy() {}
    virtual void DestroyCardByFan(int32_t order, bool add_streak);
    virtual void PlayTakeEffect();
    virtual void PlayDestroyEffect();
    virtual void PlayFakeMatchEffect();
    virtual void OnChangeOpenState(bool /*is_open*/) {}
    virtual void OnStartFlipEffect(bool /*is_open*/) {}
    virtual void OnCompleteFlipEffect(bool /*is_open*/) {}
    // A card covering this one has just been taken over by another card in its place (a joker,
    // a magic ball's change or its undo); kinds that remember their cover follow it.
    virtual void OnCoverReplaced(Card* /*old_card*/, Card* /*new_card*/) {}

    // Delays of the rustle that greets a newly created gold card or joker; the display sets them.
    static float (*GoldCardCreateRustleDelay)(int32_t order);
    static float (*JokerCreateRustleDelay)(int32_t order);

protected:
    Effect* CreateEffectOfType(EffectType type);
    // Runs a caller's continuation when the effect completes; at once when there is no effect.
    void ContinueAfter(Effect* effect, engine::Callback<void()> on_complete);

private:
    void OnContinuedEffectComplete(Effect* effect);
    void PlayDestroyByFanEffect(int32_t order);
    static float RustleDelay(int32_t order, int32_t open_order, CardType rustle_created_card);
    void OnTakeFromLibraryComplete(Effect* effect);
    void OnFakeMatchComplete(Effect* effect);
    void OnOpenComplete(Effect* effect);
    void OnCloseComplete(Effect* effect);
    void OnRustleComplete(Effect* effect);
    void OnFanDestroyComplete(Effect* effect);

    bool is_open_field_ = false;
    engine::Callback<void()> take_from_library_complete_;
    struct Continuation {
        engine::Ref<Effect> effect;
        engine::Callback<void()> on_complete;
    };
    std::vector<Continuation> continuations_;
};

} // namespace peaks
