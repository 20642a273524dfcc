/*
 * Puts the chosen pre-match boosters into play one after another: Plane, then Fan, then Jokers.
 * ActivatePrematchBoosters starts the first one it finds and stores the others in rest_, and a
 * callback leads through ContinueWithRest back into it until none of the three is left. PlayEffect
 * ties these callbacks to a display effect through records in pending_, or runs them at once when
 * there is no effect.
 */
#include "cardgame/logic/prematch_boosters_assistant.h"

#include "cardgame/display/effect.h"
#include "cardgame/display/effect_type.h"
#include "cardgame/logic/booster_fan_card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/rank_suit_pair.h"
#include "core/game.h"
#include "events/battlepass_manager.h"

namespace peaks {

namespace {

PrematchBoosterType Without(PrematchBoosterType set, PrematchBoosterType booster) {
    return static_cast<PrematchBoosterType>(static_cast<int32_t>(set) & ~static_cast<int32_t>(booster));
}

// A booster put into play counts for the season pass's daily missions. A field played outside the
// game (the level tool, tests) has no season pass to tell.
void ReportToSeasonPass(PrematchBoosterType booster) {
    if (!Game::Built()) return;
    DailyMissionData data;
    data.Plane = booster == PrematchBoosterType::Plane;
    data.Fan = booster == PrematchBoosterType::Fan;
    data.PreJokers = booster == PrematchBoosterType::Jokers;
    Game::Battlepass().UpdateMissionsValue(data);
}

} // namespace

// Handles one booster per call. For Plane and Jokers, 4 + 8 = 12, the first call plays the plane
// and leaves 8, the second plays the jokers and leaves 0, and the third only unlocks. Peek has no
// branch here, so its flag alone goes straight to the unlock.
void PrematchBoostersAssistant::ActivatePrematchBoosters(PrematchBoosterType boosters) {
    Field->Input->LockInput(this);
    if (PrematchBoosterTypeExtension::HasBooster(boosters, PrematchBoosterType::Plane)) {
        ReportToSeasonPass(PrematchBoosterType::Plane);
        // Stored before the effect is asked for: without an effect the callback runs inside
        // PlayEffect and reads rest_ straight away.
        rest_ = Without(boosters, PrematchBoosterType::Plane);
        Field->Streaks->AddModifier(-1);
        // The next booster starts at the plane's critical point, while the streak effect waits for
        // the plane's end.
        PlayPlaneBoosterEffect({this, &PrematchBoostersAssistant::ContinueWithRest},
                               {this, &PrematchBoostersAssistant::PlayStreakBoosterEffect});
        return;
    }
    if (PrematchBoosterTypeExtension::HasBooster(boosters, PrematchBoosterType::Fan)) {
        ReportToSeasonPass(PrematchBoosterType::Fan);
        rest_ = Without(boosters, PrematchBoosterType::Fan);
        auto* fan = static_cast<BoosterFanCard*>(Field->Cards->Create(CardType::BoosterFan));
        fan->InitForLibrary(RankSuitPair(CardRank::Default, CardSuit::Unknown));
        Field->Hand->ShuffleIntoTopPartOfLibrary(fan);
        // The level goes on while the fan still flies into the pile.
        fan->PlayCreateEffect({this, &PrematchBoostersAssistant::ContinueWithRest}, {});
        return;
    }
    if (PrematchBoosterTypeExtension::HasBooster(boosters, PrematchBoosterType::Jokers)) {
        ReportToSeasonPass(PrematchBoosterType::Jokers);
        rest_ = Without(boosters, PrematchBoosterType::Jokers);
        // The cards are converted before the effect starts, so the effect only shows what is
        // already done. Unlike with the plane, the chain goes on only when this effect completes.
        std::vector<Card*> cards = Field->Jokers->ConvertRandomCardsToJokers();
        PlayDoubleJokerEffect(cards, {}, {this, &PrematchBoostersAssistant::ContinueWithRest});
        return;
    }
    Field->Input->UnlockInput(this);
}

void PrematchBoostersAssistant::ContinueWithRest() {
    PrematchBoosterType rest = rest_;
    // Cleared before the call, because ActivatePrematchBoosters may store the next remainder in
    // rest_, and clearing it afterwards would drop those boosters.
    rest_ = PrematchBoosterType::Unknown;
    ActivatePrematchBoosters(rest);
    // One lock for the whole field: the first continuation frees it while later boosters play, and
    // clicks still wait, because play begins only after the first card's turn.
    Field->Input->UnlockInput(this);
}

void PrematchBoostersAssistant::PlayStreakBoosterEffect() {
    Field->Streaks->PlayBoosterEffect();
}

void PrematchBoostersAssistant::PlayEffect(EffectType type, const std::vector<Card*>& cards,
                                           Action on_complete_critical, Action on_complete, Action on_reveal) {
    Effect* effect = FieldDisplay::CreateEffect(Field, type);
    // Without an effect the three actions run in the order reveal, critical, complete, so the game
    // logic goes through the same steps with no display.
    if (!effect) {
        on_reveal();
        on_complete_critical();
        on_complete();
        return;
    }
    // The record goes in before the effect starts, so an event raised during the start already
    // finds its actions.
    pending_.push_back(
        {engine::Ref<Effect>(effect), std::move(on_complete_critical), std::move(on_complete), std::move(on_reveal)});
    effect->OnCompleteCriticalListeners.Add(this, &PrematchBoostersAssistant::OnEffectCritical);
    effect->OnCompleteListeners.Add(this, &PrematchBoostersAssistant::OnEffectComplete);
    if (engine::Event<>* reveal = FieldDisplay::RevealEvent(effect))
        reveal->Add(this, &PrematchBoostersAssistant::OnReveal);
    FieldDisplay::StartBoosterEffect(effect, cards);
}

PrematchBoostersAssistant::Pending* PrematchBoostersAssistant::Find(Effect* effect) {
    for (Pending& pending : pending_)
        if (pending.effect.Identity() == effect) return &pending;
    return nullptr;
}

void PrematchBoostersAssistant::OnEffectCritical(Effect* effect) {
    if (Pending* pending = Find(effect)) {
        // Moved out and emptied before the call. The action may start the next booster, which adds
        // to pending_ and can make this pointer invalid; emptying it also keeps the chain from
        // being continued twice. The record itself stays for the completion.
        Action next = std::move(pending->on_complete_critical);
        pending->on_complete_critical = nullptr;
        next();
    }
}

void PrematchBoostersAssistant::OnEffectComplete(Effect* effect) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->effect.Identity() != effect) continue;
        Action next = std::move(it->on_complete);
        // Erased before the action runs, since that action may add new records. The iterator is no
        // longer valid after this, hence the return.
        pending_.erase(it);
        next();
        return;
    }
}

// The event does not say which effect raised it, so every pending record gets the call; of the
// boosters here, only peek supplies an action for it.
void PrematchBoostersAssistant::OnReveal() {
    for (Pending& pending : pending_) pending.on_reveal();
}

void PrematchBoostersAssistant::PlayPlaneBoosterEffect(Action on_complete_critical, Action on_complete) {
    PlayEffect(EffectType::PlaneBooster, {}, std::move(on_complete_critical), std::move(on_complete), {});
}

void PrematchBoostersAssistant::PlayDoubleJokerEffect(const std::vector<Card*>& cards, Action on_complete_critical,
                                                      Action on_complete) {
    PlayEffect(EffectType::DoubleJokerBooster, cards, std::move(on_complete_critical), std::move(on_complete), {});
}

void PrematchBoostersAssistant::PlayPeekBoosterEffect(Action on_reveal, Action on_complete) {
    PlayEffect(EffectType::PeekBooster, {}, {}, std::move(on_complete), std::move(on_reveal));
}

} // namespace peaks
