#include "cardgame/logic/prematch_boosters_assistant.h"

#include "cardgame/display/effect_type.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_streaks.h"

namespace peaks {

namespace {

PrematchBoosterType Without(PrematchBoosterType set, PrematchBoosterType booster) {
    return static_cast<PrematchBoosterType>(static_cast<int32_t>(set) & ~static_cast<int32_t>(booster));
}

bool Has(PrematchBoosterType set, PrematchBoosterType booster) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(booster)) != 0;
}

// UNBUILT: the season pass's contribution record; the report of a used pre-match booster waits for it.
void ReportToSeasonPass(PrematchBoosterType) {}

} // namespace

void PrematchBoostersAssistant::ActivatePrematchBoosters(PrematchBoosterType boosters) {
    Field->Input->LockInput();
    if (Has(boosters, PrematchBoosterType::Plane)) {
        ReportToSeasonPass(PrematchBoosterType::Plane);
        rest_ = Without(boosters, PrematchBoosterType::Plane);
        Field->Streaks->AddModifier(-1);
        PlayPlaneBoosterEffect({this, &PrematchBoostersAssistant::ContinueWithRest},
                               {this, &PrematchBoostersAssistant::PlayStreakBoosterEffect});
        return;
    }
    // The fan booster shuffles a booster-fan card into the pile; that step joins here with the
    // booster-fan kind, and until then the chain passes over it.
    boosters = Without(boosters, PrematchBoosterType::Fan);
    if (Has(boosters, PrematchBoosterType::Jokers)) {
        ReportToSeasonPass(PrematchBoosterType::Jokers);
        rest_ = Without(boosters, PrematchBoosterType::Jokers);
        std::vector<Card*> cards = Field->Jokers->ConvertRandomCardsToJokers();
        PlayDoubleJokerEffect(cards, {}, {this, &PrematchBoostersAssistant::ContinueWithRest});
        return;
    }
    Field->Input->UnlockInput();
}

void PrematchBoostersAssistant::ContinueWithRest() {
    PrematchBoosterType rest = rest_;
    rest_ = PrematchBoosterType::Unknown;
    ActivatePrematchBoosters(rest);
    // One lock for the whole field: the first continuation frees it while later boosters play, and
    // clicks still wait, because play begins only after the first card's turn.
    Field->Input->UnlockInput();
}

void PrematchBoostersAssistant::PlayStreakBoosterEffect() {
    Field->Streaks->PlayBoosterEffect();
}

void PrematchBoostersAssistant::PlayPlaneBoosterEffect(Action on_complete_critical, Action on_complete) {
    FieldDisplay::PlayBoosterEffect(Field, EffectType::PlaneBooster, {}, std::move(on_complete_critical),
                                    std::move(on_complete));
}

void PrematchBoostersAssistant::PlayDoubleJokerEffect(const std::vector<Card*>& cards, Action on_complete_critical,
                                                      Action on_complete) {
    FieldDisplay::PlayBoosterEffect(Field, EffectType::DoubleJokerBooster, cards, std::move(on_complete_critical),
                                    std::move(on_complete));
}

void PrematchBoostersAssistant::PlayPeekBoosterEffect(Action on_reveal, Action on_complete) {
    FieldDisplay::PlayBoosterEffect(Field, EffectType::PeekBooster, {}, {}, std::move(on_complete),
                                    std::move(on_reveal));
}

} // namespace peaks
