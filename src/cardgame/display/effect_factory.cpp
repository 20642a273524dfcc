/*
 * Turns an EffectType into a new object of the class that plays it. One switch holds the whole
 * mapping, so code that asks for an effect by type needs none of the effect headers included here.
 * The result is a plain Effect pointer to an object that has only been constructed; registering it
 * and counting it as critical is the work of FieldEffects::Add. A value without a case ends in an
 * exception, so the function never returns null.
 */
#include <stdexcept>
#include "cardgame/display/bubbles_effects.h"
#include "cardgame/display/ladybug_effects.h"
#include "cardgame/display/magic_ball_views.h"
#include "cardgame/display/magnet_views.h"
#include "cardgame/display/powered_unstable_views.h"

#include "cardgame/display/bomb_views.h"
#include "cardgame/display/booster_effects.h"
#include "cardgame/display/booster_fan_views.h"
#include "cardgame/display/card_movement_effects.h"
#include "cardgame/display/card_state_effects.h"
#include "cardgame/display/curtain_views.h"
#include "cardgame/display/effect.h"
#include "cardgame/display/field_build_effects.h"
#include "cardgame/display/gift_card_view.h"
#include "cardgame/display/gold_card_view.h"
#include "cardgame/display/joker_views.h"
#include "cardgame/display/key_lock_views.h"
#include "cardgame/display/level_end_effects.h"
#include "cardgame/display/lottery_card_view.h"
#include "cardgame/display/petard_views.h"
#include "cardgame/display/streak_effect.h"

namespace peaks {

// The effects of the table itself. The special card kinds bring their own classes with them; a
// type whose class is not in this build is refused like an unknown one.
Effect* EffectFactory::CreateByType(EffectType type) {
    // The labels alone decide the result, so the cases need not follow the numeric order of the
    // enum. Each case hands out a fresh heap object and keeps no pointer to it, which leaves its
    // lifetime to the receiver. The class chosen must be, or derive from, the one that callers
    // name in FieldEffects::Create<T>, because the cast there throws on a mismatch.
    switch (type) {
        case EffectType::ConstructField: return new ConstructFieldEffect();
        case EffectType::DealCards: return new DealCardsEffect();
        case EffectType::CardCreate: return new CardCreateEffect();
        case EffectType::CardUpdate: return new CardUpdateEffect();
        case EffectType::CardDestroy: return new CardDestroyEffect();
        case EffectType::CardFakeMatch: return new CardFakeMatchEffect();
        case EffectType::CardTake: return new CardTakeEffect();
        case EffectType::CardDiscard: return new CardDiscardEffect();
        case EffectType::CardOpen: return new CardOpenEffect();
        case EffectType::CardClose: return new CardCloseEffect();
        case EffectType::CardMove: return new CardMoveEffect();
        case EffectType::CardFall: return new CardFallEffect();
        case EffectType::CardReveal: return new CardRevealEffect();
        case EffectType::CardHighlight: return new CardHighlightEffect();
        case EffectType::CardRustle: return new CardRustleEffect();
        case EffectType::BonusCardsCreate: return new BonusCardsCreateEffect();
        case EffectType::Streak: return new StreakEffect();
        case EffectType::PlaneBooster: return new PlaneBoosterEffect();
        case EffectType::PeekBooster: return new PeekBoosterEffect();
        case EffectType::DoubleJokerBooster: return new DoubleJokerBoosterEffect();
        case EffectType::LastBlast: return new LastBlastEffect();
        case EffectType::HidePiles: return new HidePilesEffect();
        case EffectType::CompleteLevel: return new CompleteLevelEffect();
        case EffectType::MagicHat: return new MagicHatEffect();
        case EffectType::JokerCreate: return new JokerCreateEffect();
        // The class name cannot always be derived from the enumerator: LockAndKey is played by
        // LockCardEffect, and several Update types below gain the word Card in their class.
        case EffectType::LockAndKey: return new LockCardEffect();
        case EffectType::BombCardTimer: return new BombCardTimerEffect();
        case EffectType::BombUpdate: return new BombCardUpdateEffect();
        case EffectType::PetardUpdate: return new PetardCardUpdateEffect();
        case EffectType::CloudUpdate: return new CloudCardUpdateEffect();
        case EffectType::CurtainUpdate: return new CurtainUpdateEffect();
        // Here the enumerator and the class share one name. That works because EffectType is a
        // scoped enum, so the unqualified name after new can only mean the class.
        case EffectType::BubblesEffect: return new BubblesEffect();
        case EffectType::BubblesFanEffect: return new BubblesFanEffect();
        case EffectType::BubblesCardEffect: return new BubblesCardEffect();
        case EffectType::LadybugEffect: return new LadybugEffect();
        case EffectType::LadybugCardEffect: return new LadybugCardEffect();
        case EffectType::UnstableCardUpdate: return new UnstableCardUpdateEffect();
        case EffectType::PoweredCardUpdate: return new PoweredCardUpdateEffect();
        case EffectType::MagnetUpdate: return new MagnetCardUpdateEffect();
        case EffectType::MagicBallUpdate: return new MagicBallCardUpdateEffect();
        case EffectType::GoldCardCreate: return new GoldCardCreateEffect();
        case EffectType::GoldCardHighlight: return new GoldCardHighlightEffect();
        case EffectType::GiftCardDestroy: return new GiftCardDestroyEffect();
        case EffectType::LotteryTicketCreate: return new LotteryTicketCreateEffect();
        case EffectType::LotteryTicketDestroy: return new LotteryTicketDestroyEffect();
        case EffectType::BoosterFanCreate: return new BoosterFanCreateEffect();
        case EffectType::BoosterFanActivate: return new BoosterFanActivateEffect();
        // Because of this default, a new enumerator compiles without a case of its own and fails
        // only at run time, when somebody first asks for it. Add the case together with the
        // enumerator.
        default: break;
    }
    // The text carries the name for a listed member and the number for any other value. CardMatch
    // has no case, so it is reported as "CardMatch", while a cast value of 99 is reported as "99".
    throw std::out_of_range("Unknown effect type \"" + EffectTypeName(type) + "\" (Parameter 'type')");
}

} // namespace peaks
