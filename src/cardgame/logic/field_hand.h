#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "cardgame/logic/controller.h"
#include "engine/base/event.h"

namespace peaks {

class Card;

// The draw pile (the library, top first), the current card that board cards are matched against,
// and the discard pile (most recent first). Each library card carries its place counted from the
// bottom in LibraryIndex.
class FieldHand : public Controller {
public:
    explicit FieldHand(peaks::Field* field) : Controller(field) {}

    std::list<Card*> Library;
    std::list<Card*> DiscardPile;
    Card* CurrentCard = nullptr;
    bool IsFirstCardTaken = false;
    bool EmptyHandReached = false;
    engine::Event<> OnUpdateLibraryListeners;
    std::vector<Card*> MagnetizedCards;

    int32_t LibraryCount() const { return static_cast<int32_t>(Library.size()); }
    int32_t DiscardCount() const { return static_cast<int32_t>(DiscardPile.size()); }
    // Copies, top first.
    std::vector<Card*> GetLibrary() const;
    std::vector<Card*> GetDiscarded() const;
    bool IsTopCard(const Card* card) const;

    // The additions report a refill of an empty library to the bridge, which closes the
    // pre-lose panels.
    void AddCardToLibrary(Card* card);
    void AddCardToLibraryBottom(Card* card);
    void ShuffleCardIntoLibrary(Card* card);
    void ShuffleIntoTopPartOfLibrary(Card* card);

    // Turns the top card into the current card. The library must not be empty.
    void TakeCardFromLibrary();
    void TakeCard(Card* card, bool from_library);
    void DiscardCurrentCard();
    void ReleaseCurrentCard();
    // The most recent discarded card becomes the current card again. The pile must not be empty.
    void ReturnCardFromDiscardPile();

    void DestroyRandomCards(int32_t count);
    Card* TakeRandomCardFromLibrary();
    Card* PopCardFromLibraryBottom();
    void DestroyCardsAtLibraryBottom(int32_t count);
    // Locks up to count InLibrary cards from the bottom up and returns them.
    std::vector<Card*> TryLockCardsAtLibraryBottom(int32_t count);

    void UpdateLibraryIndexes();
    void PlayUpdateLibraryEffect(int32_t skip, bool need_call_listeners);
    void PlayUpdateLibraryEffectOnStartup();
    void UpdateLibrary();
    void Clear() override;

private:
    void ReportRefill();
};

} // namespace peaks
