/*
 * Turns a card kind into a new card object through one process-wide table of function pointers
 * indexed by the kind's number. Creation looks up a row and calls it; registration writes a row of
 * the same table, so it affects every later creation. A kind without a row ends in an exception,
 * not in a null card.
 */
#include "cardgame/logic/cards_factory.h"

#include <array>
#include <stdexcept>

#include "cardgame/logic/bomb_card.h"
#include "cardgame/logic/booster_fan_card.h"
#include "cardgame/logic/bubbles_cards.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/curtain_card.h"
#include "cardgame/logic/gift_card.h"
#include "cardgame/logic/gold_card.h"
#include "cardgame/logic/joker_cards.h"
#include "cardgame/logic/key_lock_cards.h"
#include "cardgame/logic/ladybug_card.h"
#include "cardgame/logic/lottery_ticket_card.h"
#include "cardgame/logic/magic_ball_card.h"
#include "cardgame/logic/magnet_card.h"
#include "cardgame/logic/petard_cards.h"
#include "cardgame/logic/powered_card.h"
#include "cardgame/logic/unstable_card.h"

namespace peaks {

namespace {

template <class T>
std::unique_ptr<Card> Make() {
    return std::make_unique<T>();
}

// The card class of each kind, by CardType value. The special kinds add their own rows.
std::array<CardsFactory::Maker, kCardTypeCount>& Makers() {
    // Filled once, on the first call from either CreateCard or Register. A registration that comes
    // first therefore writes over a finished default row and is not overwritten by it later.
    static std::array<CardsFactory::Maker, kCardTypeCount> makers = [] {
        // The braces set every row to null, which is how CreateCard recognises a kind nobody
        // added.
        std::array<CardsFactory::Maker, kCardTypeCount> table{};
        auto row = [&table](CardType type, CardsFactory::Maker maker) { table[static_cast<size_t>(type)] = maker; };
        row(CardType::Card, &Make<Card>);
        row(CardType::Joker, &Make<JokerCard>);
        row(CardType::HalfJoker, &Make<HalfJoker>);
        row(CardType::WildJoker, &Make<WildJoker>);
        row(CardType::Key, &Make<KeyCard>);
        row(CardType::Lock, &Make<LockCard>);
        row(CardType::BombCard, &Make<BombCard>);
        row(CardType::Petard, &Make<PetardCard>);
        row(CardType::Cloud, &Make<CloudCard>);
        row(CardType::Curtain, &Make<CurtainCard>);
        row(CardType::BubblesCard, &Make<BubblesCard>);
        row(CardType::BubblesFan, &Make<BubblesFanCard>);
        row(CardType::Ladybug, &Make<LadybugCard>);
        row(CardType::UnstableCard, &Make<UnstableCard>);
        row(CardType::Magnet, &Make<MagnetCard>);
        row(CardType::MagicBall, &Make<MagicBallCard>);
        row(CardType::PoweredCard, &Make<PoweredCard>);
        row(CardType::GoldCard, &Make<GoldCard>);
        row(CardType::Gift, &Make<GiftCard>);
        row(CardType::LotteryTicket, &Make<LotteryTicketCard>);
        row(CardType::BoosterFan, &Make<BoosterFanCard>);
        return table;
    }();
    return makers;
}

} // namespace

std::unique_ptr<Card> CardsFactory::CreateCard(CardType type) {
    auto index = static_cast<int32_t>(type);
    // The range is tested before the table is indexed, so -1 or kCardTypeCount gives a null maker,
    // just like an empty row.
    Maker maker = index >= 0 && index < kCardTypeCount ? Makers()[static_cast<size_t>(index)] : nullptr;
    if (!maker) throw std::invalid_argument("Unknown card type \"" + ToString(type) + "\"");
    return maker();
}

void CardsFactory::Register(CardType type, Maker maker) {
    auto index = static_cast<int32_t>(type);
    // Number 0 is refused too, so its row cannot be set from outside. Registering a kind again
    // replaces its maker.
    if (index < 1 || index >= kCardTypeCount) throw std::out_of_range("card type outside the known kinds");
    Makers()[static_cast<size_t>(index)] = maker;
}

} // namespace peaks
