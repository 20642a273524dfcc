#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace peaks {

// Every visible step of the card game, by the kind of effect that plays it. The numbers are
// stable: the logic and the views of every card kind name them.
enum class EffectType : int32_t {
    ConstructField = 0,
    DealCards = 1,
    CardCreate = 2,
    CardUpdate = 3,
    CardDestroy = 4,
    CardMatch = 5,
    CardFakeMatch = 6,
    CardTake = 7,
    CardDiscard = 8,
    CardOpen = 9,
    CardClose = 10,
    CardMove = 11,
    CardFall = 12,
    CardReveal = 13,
    CardHighlight = 14,
    CardRustle = 15,
    GoldCardCreate = 16,
    GoldCardHighlight = 17,
    JokerCreate = 18,
    PoweredCardUpdate = 19,
    BombCardTimer = 20,
    BombUpdate = 21,
    UnstableCardUpdate = 22,
    BonusCardsCreate = 23,
    Streak = 24,
    LockAndKey = 25,
    PlaneBooster = 26,
    PeekBooster = 27,
    BoosterFanCreate = 28,
    BoosterFanActivate = 29,
    DoubleJokerBooster = 30,
    LastBlast = 31,
    HidePiles = 32,
    CompleteLevel = 33,
    MagicHat = 34,
    LotteryTicketCreate = 35,
    LotteryTicketDestroy = 36,
    GiftCardDestroy = 37,
    BubblesEffect = 38,
    BubblesFanEffect = 39,
    BubblesCardEffect = 40,
    CurtainUpdate = 41,
    PetardUpdate = 42,
    CloudUpdate = 43,
    LadybugEffect = 44,
    LadybugCardEffect = 45,
    MagicBallUpdate = 46,
    MagnetUpdate = 47,
};

BOOST_DESCRIBE_ENUM(EffectType, ConstructField, DealCards, CardCreate, CardUpdate, CardDestroy, CardMatch,
                    CardFakeMatch, CardTake, CardDiscard, CardOpen, CardClose, CardMove, CardFall, CardReveal,
                    CardHighlight, CardRustle, GoldCardCreate, GoldCardHighlight, JokerCreate, PoweredCardUpdate,
                    BombCardTimer, BombUpdate, UnstableCardUpdate, BonusCardsCreate, Streak, LockAndKey, PlaneBooster,
                    PeekBooster, BoosterFanCreate, BoosterFanActivate, DoubleJokerBooster, LastBlast, HidePiles,
                    CompleteLevel, MagicHat, LotteryTicketCreate, LotteryTicketDestroy, GiftCardDestroy, BubblesEffect,
                    BubblesFanEffect, BubblesCardEffect, CurtainUpdate, PetardUpdate, CloudUpdate, LadybugEffect,
                    LadybugCardEffect, MagicBallUpdate, MagnetUpdate)

// The member's name, or its number for a value outside the list.
std::string EffectTypeName(EffectType type);

} // namespace peaks
