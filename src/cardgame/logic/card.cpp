/*
 * Holds a card's state, its links to the cards above and below it, and the ways it leaves the
 * game. Blocked lists the cards that cover this one and Blocks the cards it covers; AddBlock
 * closes a card, and RemoveBlock opens it when its last cover goes. A card on its way out first
 * releases what it covers, then Kill clears it and hands it to the field's cards. Clear nulls
 * Field and empties both lists, so whatever needs them must run earlier or keep its own copy.
 */
#include "cardgame/logic/card.h"

#include <algorithm>
#include <cstdio>

#include "cardgame/display/effect.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/rank_suit_pair.h"
#include "engine/base/numbers.h"

namespace peaks {

namespace {
// Cards of one layer step the flip of the card above them: 0.2 s, then 0.1 s per rustling card
// and 0.05 s per card opened before in the same release.
constexpr float kRustleDelay = 0.2f;
constexpr float kRustleStep = 0.1f;
constexpr float kRustleOpenStep = 0.05f;
} // namespace

// While these hooks are null, RustleDelay uses the standard steps for gold cards and jokers too.
float (*Card::GoldCardCreateRustleDelay)(int32_t) = nullptr;
float (*Card::JokerCreateRustleDelay)(int32_t) = nullptr;

Card::Card() {
    // This only saves early reallocations; the lists may grow past ten.
    Blocked.reserve(10);
    Blocks.reserve(10);
}

Card::~Card() = default;

void Card::SetOpen(bool value) {
    // The handler runs before the field changes and only on a real change, so during the call the
    // stored flag still has the old value.
    if (is_open_field_ != value) OnChangeOpenState(value);
    is_open_field_ = value;
}

bool Card::IsTopCardInLibrary() const {
    return Field && Field->Hand->IsTopCard(this);
}

// Sets only the identity and the field; one of the Init methods must fill in the rest.
void Card::Reborn(int32_t id, CardType type, peaks::Field* field) {
    Id = id;
    Type = type;
    Field = field;
}

void Card::InitForLibrary(const RankSuitPair& rank_suit) {
    Rank = rank_suit.Rank;
    Suit = rank_suit.Suit;
    StartingPosition = glm::vec3(0.0f);
    StartingRotation = 0.0f;
    StartingSize = glm::vec3(1.0f, 1.0f, 0.0f);
    SetOpen(true);
    // Type must already be set, which Reborn does; unlike InitByData, this method does not assign
    // it.
    Settings = CardSettings::GetSettings(Type);
    State = CardState::InLibrary;
}

void Card::SetRankAndSuit(const RankSuitPair& rank_suit) {
    Rank = rank_suit.Rank;
    Suit = rank_suit.Suit;
}

RankSuitPair Card::GetRankSuitPair() const {
    return RankSuitPair(Rank, Suit);
}

void Card::InitByData(const CardData& data) {
    Type = data.Type;
    Rank = data.Rank;
    Suit = data.Suit;
    Layer = data.Layer;
    Power = data.Power;
    Group = data.Group;
    // Higher layers get a lower z: layer 3 lies at -0.3.
    StartingPosition = glm::vec3(data.Position.x, data.Position.y, -static_cast<float>(data.Layer) * 0.1f);
    StartingRotation = data.Rotation;
    StartingSize = glm::vec3(data.Size.x, data.Size.y, 1.0f);
    // The card starts open, and AddBlock closes it once a cover is linked.
    SetOpen(true);
    Settings = CardSettings::GetSettings(Type);
    // Either a real rank or a known suit makes the card preset. Default rank with Hearts counts;
    // Default rank with an unknown suit does not.
    IsPreset = (data.Rank != CardRank::Default && data.Rank != CardRank::Unknown) || data.Suit != CardSuit::Unknown;
}

void Card::InitFromCard(Card* card) {
    Rank = card->Rank;
    Suit = card->Suit;
    State = card->State;
    Layer = card->Layer;
    Power = card->Power;
    Group = card->Group;
    StartingPosition = card->StartingPosition;
    StartingRotation = card->StartingRotation;
    StartingSize = card->StartingSize;
    // Written directly rather than through SetOpen, so copying the flag does not call
    // OnChangeOpenState.
    is_open_field_ = card->is_open_field_;
    PinnedPetard = card->PinnedPetard;
    Source = CardSource::Converted;
    Blocked.clear();
    Blocks.clear();
    // The new card takes the old one's place on both sides: under each of its covers and over each
    // card it covered. AddBlock does not take the old card out of any list; each covered card is
    // told of the swap through OnCoverReplaced.
    for (Card* cover : std::vector<Card*>(card->Blocked)) AddBlock(cover);
    for (Card* covered : std::vector<Card*>(card->Blocks)) {
        covered->AddBlock(this);
        covered->OnCoverReplaced(card, this);
    }
    Settings = CardSettings::GetSettings(Type);
}

// Rank, suit, state, power and group come from the first card; layer, placement, open flag and
// links come from the second. Source and PinnedPetard are left as they were, unlike in
// InitFromCard.
void Card::InitFromCards(Card* card_for_rank_and_suit, Card* card_for_position_and_blocks) {
    Card* a = card_for_rank_and_suit;
    Card* b = card_for_position_and_blocks;
    Rank = a->Rank;
    Suit = a->Suit;
    State = a->State;
    Power = a->Power;
    Group = a->Group;
    Layer = b->Layer;
    StartingPosition = b->StartingPosition;
    StartingRotation = b->StartingRotation;
    StartingSize = b->StartingSize;
    is_open_field_ = b->is_open_field_;
    Blocked.clear();
    Blocks.clear();
    for (Card* cover : std::vector<Card*>(b->Blocked)) AddBlock(cover);
    for (Card* covered : std::vector<Card*>(b->Blocks)) {
        covered->AddBlock(this);
        covered->OnCoverReplaced(b, this);
    }
    Settings = CardSettings::GetSettings(Type);
}

std::string Card::ToString() const {
    return std::to_string(Id) + ": (" + peaks::ToString(Rank) + ", " + peaks::ToString(Suit) + ")";
}

void Card::Clear() {
    FieldDisplay::KillEffect(FakeMatchEffect.Peek());
    Field = nullptr;
    State = CardState::Unknown;
    FakeMatchEffect.Reset();
    Rank = CardRank::Unknown;
    Blocked.clear();
    Blocks.clear();
    IsPreset = false;
    // A pooled card that comes back as another card must not look as if it lay in the library.
    LibraryIndex = -1;
}

void Card::Kill(bool full_clear, bool update_tasks) {
    if (IsDead()) throw std::logic_error("Trying to kill an already dead card");
    peaks::Field* field = Field;
    // Clear nulls Field, so the pointer is saved above for the steps that follow.
    Clear();
    // A full clear stops here: no input is unlocked, the card is not handed to the field's cards
    // and no tasks are updated.
    if (full_clear) return;
    // A card that goes in mid-effect lets go of the input it held.
    field->Input->UnlockInput(this);
    field->Cards->KillCard(this);
    if (update_tasks) field->Logic->UpdateTasks();
}

void Card::DestroyCard(bool release_cards, bool update_tasks) {
    // The effect comes first because CreateEffectOfType returns null once Field is gone. The
    // release must also precede Kill, which empties Blocks.
    PlayDestroyEffect();
    if (release_cards) ReleaseAllBlockedCards();
    PreDestroy();
    Kill(false, update_tasks);
}

void Card::KillByFanEffect(int32_t order, bool add_streak) {
    if (add_streak) Field->Streaks->AddStreak();
    // A card whose perks allow matching is matched instead of destroyed. The field pointer is read
    // before Match, so the calls after it do not depend on this card still having its Field.
    if (CardPerkExtension::CanMatch(Settings.Perks)) {
        peaks::Field* field = Field;
        Match();
        field->Logic->UpdateTasks();
        field->Petards->OnPlayerAction(this);
        return;
    }
    PlayDestroyByFanEffect(order);
}

void Card::OnFanDestroyComplete(Effect*) {
    // The card may have been killed before its effect ended, and a second Kill would throw.
    if (IsDead()) return;
    ReleaseAllBlockedCards();
    PreDestroy();
    Kill(false, true);
}

void Card::AddBlock(Card* card) {
    // Blocked takes the cover without a duplicate test, and RemoveBlock erases one entry per call,
    // so additions and removals must pair up.
    Blocked.push_back(card);
    // The back link may already exist, because RemoveBlock leaves it in place and
    // LockAllBlockedCards adds the same cover again.
    if (std::find(card->Blocks.begin(), card->Blocks.end(), this) == card->Blocks.end()) card->Blocks.push_back(this);
    SetOpen(false);
}

void Card::RemoveBlock(Card* card, int32_t index) {
    auto found = std::find(Blocked.begin(), Blocked.end(), card);
    if (found != Blocked.end()) Blocked.erase(found);
    // With two covers, the first removal leaves the card closed and the second opens it.
    if (Blocked.empty()) {
        SetOpen(true);
        PlayOpenEffect(index);
    }
}

void Card::ReleaseAllBlockedCards() {
    std::vector<Card*> ordered(Blocks);
    // Cards are released from left to right, and from higher to lower y where x is equal.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Card* a, const Card* b) {
        if (a->StartingPosition.x != b->StartingPosition.x) return a->StartingPosition.x < b->StartingPosition.x;
        return a->StartingPosition.y > b->StartingPosition.y;
    });
    int32_t index = 0;
    for (Card* card : ordered) {
        bool was_open = card->IsOpen();
        card->RemoveBlock(this, index);
        // The index counts only cards that really opened. If the second of three covered cards has
        // another cover, the three calls get 0, 1 and 1, so the opening cards are numbered without
        // a gap.
        if (!was_open && card->IsOpen()) ++index;
    }
}

void Card::LockAllBlockedCards() {
    // Puts this card back over everything it covered, which works after a release because Blocks
    // is not emptied until Clear.
    for (Card* card : std::vector<Card*>(Blocks)) {
        card->AddBlock(this);
        card->PlayCloseEffect();
    }
}

bool Card::CanMatchRanks(CardRank a, CardRank b) {
    return CardRankExtension::CanMatch(a, b);
}

std::array<CardRank, 2> Card::GetMatchingRanks(CardRank rank) {
    // The ace neighbours both the king and the two, so these two ranks are spelled out; the others
    // take the enum values one below and one above.
    if (rank == CardRank::Two) return {CardRank::Ace, CardRank::Three};
    if (rank == CardRank::Ace) return {CardRank::King, CardRank::Two};
    // Unknown is the lowest integer: step around it without overflowing.
    const auto value = static_cast<int32_t>(rank);
    return {static_cast<CardRank>(engine::WrapAdd(value, -1)), static_cast<CardRank>(engine::WrapAdd(value, 1))};
}

bool Card::Match() {
    Field->Matches->Match(this);
    return true;
}

bool Card::CanMatchWith(Card* card) {
    if (!card) return false;
    if (!IsOpen() || !CardPerkExtension::CanMatch(Settings.Perks)) return false;
    if (!card->IsOpen() || !CardPerkExtension::CanMatch(card->Settings.Perks)) return false;
    // A joker ignores rank, but only after both cards have proved open and matchable, so a covered
    // joker still fails.
    if (Type == CardType::Joker || card->Type == CardType::Joker) return true;
    return CardRankExtension::CanMatch(Rank, card->Rank);
}

bool Card::CanBeDestroyedByFan() {
    return CardPerkExtension::CanBeDestroyedByFan(Settings.Perks);
}

void Card::DestroyCardByFan(int32_t order, bool add_streak) {
    // The kill can clear this card's Field, so the pointer is saved to take the card off the board
    // afterwards.
    peaks::Field* field = Field;
    KillByFanEffect(order, add_streak);
    field->Board->RemoveCard(this);
}

Effect* Card::CreateEffectOfType(EffectType type) {
    // A card without a field gets null, the same answer callers must handle when there is no
    // effect to play.
    return Field ? FieldDisplay::CreateEffect(Field, type) : nullptr;
}

float Card::RustleDelay(int32_t order, int32_t open_order, CardType rustle_created_card) {
    if (rustle_created_card == CardType::GoldCard && GoldCardCreateRustleDelay) return GoldCardCreateRustleDelay(order);
    if (rustle_created_card == CardType::Joker && JokerCreateRustleDelay) return JokerCreateRustleDelay(order);
    // The third card to rustle (order 2), with one card opened before it, waits 0.2 + 0.2 + 0.05 =
    // 0.45 s.
    return kRustleDelay + kRustleStep * static_cast<float>(order) + kRustleOpenStep * static_cast<float>(open_order);
}

} // namespace peaks
