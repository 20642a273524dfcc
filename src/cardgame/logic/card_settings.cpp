#include "cardgame/logic/card_settings.h"

#include <array>
#include <stdexcept>

namespace peaks {

namespace {

using enum CardPerk;

// The perks of each kind, by CardType value.
const std::array<CardPerk, kCardTypeCount> kPerks{
    None,                           // Unknown: no settings
    Match | Ranked | DestroyByFan,  // Card
    Match | Ranked | DestroyByFan,  // GoldCard
    Match | CanBeClonedByMagicBall, // Joker
    Match | Ranked | DestroyByFan,  // PoweredCard
    Match | Ranked | DestroyByFan,  // BombCard
    DestroyByFan,                   // Lock
    Activate | DestroyByFan,        // Key
    OneSided,                       // BoosterFan
    Match | Ranked | DestroyByFan,  // UnstableCard
    Match | CanBeClonedByMagicBall, // HalfJoker
    OneSided,                       // LotteryTicket
    Match | CanBeClonedByMagicBall, // WildJoker
    Match | Ranked | DestroyByFan,  // BubblesCard
    None,                           // BubblesFan
    Match | Ranked | DestroyByFan,  // Curtain
    Activate | OneSided | NotTask,  // Petard
    OneSided | NotTask,             // Cloud
    OneSided,                       // Gift
    Match | Ranked | DestroyByFan,  // Ladybug
    Match | Activate,               // MagicBall
    Match | Ranked,                 // Magnet
};

} // namespace

CardSettings CardSettings::GetSettings(CardType type) {
    auto index = static_cast<int32_t>(type);
    if (index < 1 || index >= kCardTypeCount)
        throw std::out_of_range("Cannot find settings for card type " + ToString(type) + " (Parameter 'type')");
    return CardSettings{.Perks = kPerks[static_cast<size_t>(index)]};
}

} // namespace peaks
