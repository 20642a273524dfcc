#pragma once

#include <vector>

#include "cardgame/logic/solitaire_game_data.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class Card;
class Effect;
class Field;

// Applies the pre-match boosters the player chose, one after another, each with its effect,
// right after the field is dealt: the plane, then the fan, then the jokers.
class PrematchBoostersAssistant : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    explicit PrematchBoostersAssistant(peaks::Field* field) : Field(field) {}

    void ActivatePrematchBoosters(PrematchBoosterType boosters);
    void PlayPlaneBoosterEffect(Action on_complete_critical, Action on_complete);
    void PlayDoubleJokerEffect(const std::vector<Card*>& cards, Action on_complete_critical, Action on_complete);
    void PlayPeekBoosterEffect(Action on_reveal, Action on_complete);

    peaks::Field* const Field;

private:
    void ContinueWithRest();
    void PlayStreakBoosterEffect();

    PrematchBoosterType rest_ = PrematchBoosterType::Unknown;
};

} // namespace peaks
