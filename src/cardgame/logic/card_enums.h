#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace peaks {

// The card enumerations shared by the rules, the level file and the display. Values are stored in
// level files and compared across kinds, so they never change.

// The kind of a card; each kind has a class of its own derived from Card.
enum class CardType : int32_t {
    Unknown = 0,
    Card = 1,
    GoldCard = 2,
    Joker = 3,
    PoweredCard = 4,
    BombCard = 5,
    Lock = 6,
    Key = 7,
    BoosterFan = 8,
    UnstableCard = 9,
    HalfJoker = 10,
    LotteryTicket = 11,
    WildJoker = 12,
    BubblesCard = 13,
    BubblesFan = 14,
    Curtain = 15,
    Petard = 16,
    Cloud = 17,
    Gift = 18,
    Ladybug = 19,
    MagicBall = 20,
    Magnet = 21,
};
inline constexpr int32_t kCardTypeCount = 22; // Unknown plus the twenty-one kinds

// Ranks run from Two to Ace; Unknown marks a card whose rank is dealt when it is drawn. Unknown is
// the lowest 32-bit integer, so differences of ranks are always taken in 64 bits.
enum class CardRank : int32_t {
    Unknown = std::numeric_limits<int32_t>::min(),
    Default = 0,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
    Jack = 11,
    Queen = 12,
    King = 13,
    Ace = 14,
};

enum class CardSuit : int32_t { Unknown = 0, Hearts = 1, Diamonds = 2, Clubs = 3, Spades = 4 };

// Where a card is. Only InLibrary (draw) and OnBoard (match) cards answer a click.
enum class CardState : int32_t {
    Unknown = 0,
    MovingToLibrary = 1,
    InLibrary = 2,
    InLibraryLocked = 3,
    OnBoard = 4,
    InHand = 5,
    Discarded = 6,
};

// How a card came into play.
enum class CardSource : int32_t { Default = 0, StreakReward = 1, PlusFiveBooster = 2, Converted = 3 };

// What the rules may do with a card of a kind (bit flags).
enum class CardPerk : int32_t {
    None = 0,
    Match = 1,
    Activate = 2,
    Ranked = 4,
    DestroyByFan = 8,
    OneSided = 16,
    NotTask = 32,
    CanBeClonedByMagicBall = 64,
};

constexpr CardPerk operator|(CardPerk a, CardPerk b) {
    return static_cast<CardPerk>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CardPerk operator&(CardPerk a, CardPerk b) {
    return static_cast<CardPerk>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// Member names as the level file writes them; a value without a name gives its number.
std::string ToString(CardType type);
std::string ToString(CardRank rank);
std::string ToString(CardSuit suit);
std::string ToString(CardState state);
std::string ToString(CardSource source);
// The member of exactly that name, or nothing.
std::optional<CardType> CardTypeFromName(std::string_view name);
std::optional<CardRank> CardRankFromName(std::string_view name);
std::optional<CardSuit> CardSuitFromName(std::string_view name);

class Random;

// Rank arithmetic. Ace and Two are neighbours.
struct CardRankExtension {
    // The two ranks differ by exactly 1 or exactly 12 (taken in 64 bits, so Unknown never wraps).
    static bool CanMatch(CardRank rank, CardRank other_rank);
    static CardRank Inc(CardRank rank);
    static CardRank Dec(CardRank rank);
    // "2".."9", "0" for Ten, "J", "Q", "K", "A"; "X" for anything else.
    static std::string ToShortString(CardRank rank);
    // Two..Ace from the field's shared generator, or from the given one.
    static CardRank GetRandomRank();
    static CardRank GetRandomRank(Random& random);
};

struct CardSuitExtension {
    static bool IsBlack(CardSuit suit);
    static std::string ToShortString(CardSuit suit);
    // From the engine's unseeded generator, or from the given one.
    static CardSuit GetRandomSuit();
    static CardSuit GetRandomSuit(Random& random);
    // From the field's shared generator, or from the given one.
    static CardSuit GetRandomSuitControlled();
    static CardSuit GetRandomSuitControlled(Random& random);
    static CardSuit GetRandomBlackSuit();
    static CardSuit GetRandomRedSuit();
};

struct CardPerkExtension {
    static bool Has(CardPerk perks, CardPerk perk) { return (perks & perk) == perk; }
    static bool CanMatch(CardPerk perks) { return Has(perks, CardPerk::Match); }
    static bool CanActivate(CardPerk perks) { return Has(perks, CardPerk::Activate); }
    static bool IsRanked(CardPerk perks) { return Has(perks, CardPerk::Ranked); }
    static bool CanBeDestroyedByFan(CardPerk perks) { return Has(perks, CardPerk::DestroyByFan); }
    static bool IsOneSided(CardPerk perks) { return Has(perks, CardPerk::OneSided); }
    static bool IsNotTask(CardPerk perks) { return Has(perks, CardPerk::NotTask); }
    static bool IsCanBeClonedByMagicBall(CardPerk perks) { return Has(perks, CardPerk::CanBeClonedByMagicBall); }
};

} // namespace peaks
