/*
 * Converts the card enumerations to text and back, steps ranks around the Two to Ace circle, and
 * draws random ranks and suits. The name functions pass one of the tables below to NameOf or
 * MemberOf, which scan it row by row. The random functions cast an integer from a half-open range,
 * and differ in whether the generator is the field's, the engine's or one passed in.
 */
#include "cardgame/logic/card_enums.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "cardgame/logic/field.h"
#include "cardgame/logic/random.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace peaks {

namespace {

// A value without a row comes out as decimal digits, so a CardType of 30 gives "30".
template <class E, size_t N>
std::string NameOf(const std::array<std::pair<E, const char*>, N>& names, E value) {
    for (const auto& [member, name] : names)
        if (member == value) return name;
    return std::to_string(static_cast<int32_t>(value));
}

// The array size must equal the number of rows, here and in the tables below. Missing rows would
// be filled with a zero member and a null name, which MemberOf would then compare as text.
const std::array<std::pair<CardType, const char*>, 22> kTypeNames{{
    {CardType::Unknown, "Unknown"},
    {CardType::Card, "Card"},
    {CardType::GoldCard, "GoldCard"},
    {CardType::Joker, "Joker"},
    {CardType::PoweredCard, "PoweredCard"},
    {CardType::BombCard, "BombCard"},
    {CardType::Lock, "Lock"},
    {CardType::Key, "Key"},
    {CardType::BoosterFan, "BoosterFan"},
    {CardType::UnstableCard, "UnstableCard"},
    {CardType::HalfJoker, "HalfJoker"},
    {CardType::LotteryTicket, "LotteryTicket"},
    {CardType::WildJoker, "WildJoker"},
    {CardType::BubblesCard, "BubblesCard"},
    {CardType::BubblesFan, "BubblesFan"},
    {CardType::Curtain, "Curtain"},
    {CardType::Petard, "Petard"},
    {CardType::Cloud, "Cloud"},
    {CardType::Gift, "Gift"},
    {CardType::Ladybug, "Ladybug"},
    {CardType::MagicBall, "MagicBall"},
    {CardType::Magnet, "Magnet"},
}};

const std::array<std::pair<CardRank, const char*>, 15> kRankNames{{
    {CardRank::Unknown, "Unknown"},
    {CardRank::Default, "Default"},
    {CardRank::Two, "Two"},
    {CardRank::Three, "Three"},
    {CardRank::Four, "Four"},
    {CardRank::Five, "Five"},
    {CardRank::Six, "Six"},
    {CardRank::Seven, "Seven"},
    {CardRank::Eight, "Eight"},
    {CardRank::Nine, "Nine"},
    {CardRank::Ten, "Ten"},
    {CardRank::Jack, "Jack"},
    {CardRank::Queen, "Queen"},
    {CardRank::King, "King"},
    {CardRank::Ace, "Ace"},
}};

const std::array<std::pair<CardSuit, const char*>, 5> kSuitNames{{
    {CardSuit::Unknown, "Unknown"},
    {CardSuit::Hearts, "Hearts"},
    {CardSuit::Diamonds, "Diamonds"},
    {CardSuit::Clubs, "Clubs"},
    {CardSuit::Spades, "Spades"},
}};

const std::array<std::pair<CardState, const char*>, 7> kStateNames{{
    {CardState::Unknown, "Unknown"},
    {CardState::MovingToLibrary, "MovingToLibrary"},
    {CardState::InLibrary, "InLibrary"},
    {CardState::InLibraryLocked, "InLibraryLocked"},
    {CardState::OnBoard, "OnBoard"},
    {CardState::InHand, "InHand"},
    {CardState::Discarded, "Discarded"},
}};

const std::array<std::pair<CardSource, const char*>, 4> kSourceNames{{
    {CardSource::Default, "Default"},
    {CardSource::StreakReward, "StreakReward"},
    {CardSource::PlusFiveBooster, "PlusFiveBooster"},
    {CardSource::Converted, "Converted"},
}};

// The whole text must match, including case: "goldcard" gives nothing, and so do the digits NameOf
// falls back to.
template <class E, size_t N>
std::optional<E> MemberOf(const std::array<std::pair<E, const char*>, N>& names, std::string_view text) {
    for (const auto& [member, name] : names)
        if (text == name) return member;
    return std::nullopt;
}

// The ends are one past the last member because Range excludes its upper bound: 2 to 15 yields Two
// to Ace, 1 to 5 yields Hearts to Spades. The casts rely on the members between being consecutive.
constexpr int32_t kFirstRank = static_cast<int32_t>(CardRank::Two);
constexpr int32_t kRankEnd = static_cast<int32_t>(CardRank::Ace) + 1;
constexpr int32_t kFirstSuit = static_cast<int32_t>(CardSuit::Hearts);
constexpr int32_t kSuitEnd = static_cast<int32_t>(CardSuit::Spades) + 1;

} // namespace

std::string ToString(CardType type) {
    return NameOf(kTypeNames, type);
}
std::string ToString(CardRank rank) {
    return NameOf(kRankNames, rank);
}
std::string ToString(CardSuit suit) {
    return NameOf(kSuitNames, suit);
}
std::string ToString(CardState state) {
    return NameOf(kStateNames, state);
}
std::string ToString(CardSource source) {
    return NameOf(kSourceNames, source);
}

std::optional<CardType> CardTypeFromName(std::string_view name) {
    return MemberOf(kTypeNames, name);
}
std::optional<CardRank> CardRankFromName(std::string_view name) {
    return MemberOf(kRankNames, name);
}
std::optional<CardSuit> CardSuitFromName(std::string_view name) {
    return MemberOf(kSuitNames, name);
}

bool CardRankExtension::CanMatch(CardRank rank, CardRank other_rank) {
    int64_t diff = std::llabs(static_cast<int64_t>(rank) - static_cast<int64_t>(other_rank));
    // The difference of 12 is the pair Two (2) and Ace (14); King (13) and Ace give 1. Equal ranks
    // give 0 and do not match.
    return diff == 1 || diff == 12;
}

// Expects a rank from Two to Ace: King (13) gives Ace (14), and Ace wraps to Two instead of
// reaching 15, which has no member.
CardRank CardRankExtension::Inc(CardRank rank) {
    return rank < CardRank::Ace ? static_cast<CardRank>(static_cast<int32_t>(rank) + 1) : CardRank::Two;
}

CardRank CardRankExtension::Dec(CardRank rank) {
    return rank > CardRank::Two ? static_cast<CardRank>(static_cast<int32_t>(rank) - 1) : CardRank::Ace;
}

std::string CardRankExtension::ToShortString(CardRank rank) {
    switch (rank) {
        case CardRank::Ten: return "0";
        case CardRank::Jack: return "J";
        case CardRank::Queen: return "Q";
        case CardRank::King: return "K";
        case CardRank::Ace: return "A";
        default: break;
    }
    // From 2 to 9 the enum value is the digit itself. Without the range test Default would print
    // as "0", the same text as Ten.
    if (rank >= CardRank::Two && rank <= CardRank::Nine) return std::to_string(static_cast<int32_t>(rank));
    return "X";
}

CardRank CardRankExtension::GetRandomRank() {
    return GetRandomRank(Field::Random());
}
CardRank CardRankExtension::GetRandomRank(Random& random) {
    return static_cast<CardRank>(random.Range(kFirstRank, kRankEnd));
}

// Unknown gives false as well, so false alone does not mean a red suit.
bool CardSuitExtension::IsBlack(CardSuit suit) {
    return suit == CardSuit::Clubs || suit == CardSuit::Spades;
}

std::string CardSuitExtension::ToShortString(CardSuit suit) {
    switch (suit) {
        case CardSuit::Hearts: return "H";
        case CardSuit::Diamonds: return "D";
        case CardSuit::Clubs: return "C";
        case CardSuit::Spades: return "S";
        default: return "X";
    }
}

// Unlike GetRandomRank(), this draws from the engine's generator and does not advance the field's
// sequence. A suit that must replay with a seeded play comes from GetRandomSuitControlled().
CardSuit CardSuitExtension::GetRandomSuit() {
    return static_cast<CardSuit>(engine::Services::Random().Range(kFirstSuit, kSuitEnd));
}
CardSuit CardSuitExtension::GetRandomSuit(Random& random) {
    return static_cast<CardSuit>(random.Range(kFirstSuit, kSuitEnd));
}
CardSuit CardSuitExtension::GetRandomSuitControlled() {
    return GetRandomSuit(Field::Random());
}
CardSuit CardSuitExtension::GetRandomSuitControlled(Random& random) {
    return GetRandomSuit(random);
}
// Clubs and Spades are the last two members, so the range 3 to 5 yields just these.
CardSuit CardSuitExtension::GetRandomBlackSuit() {
    return static_cast<CardSuit>(Field::Random().Range(static_cast<int32_t>(CardSuit::Clubs), kSuitEnd));
}
// Clubs is the excluded end here, so the range 1 to 3 yields Hearts or Diamonds.
CardSuit CardSuitExtension::GetRandomRedSuit() {
    return static_cast<CardSuit>(
        Field::Random().Range(static_cast<int32_t>(CardSuit::Hearts), static_cast<int32_t>(CardSuit::Clubs)));
}

} // namespace peaks
