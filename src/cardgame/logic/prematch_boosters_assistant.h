#pragma once

#include <vector>

#include "cardgame/logic/solitaire_game_data.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class Card;
class Effect;
class Field;
enum class EffectType : int32_t;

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
    // A booster effect in flight and what its early release, end and reveal lead to. The next
    // booster starts from the previous one's release, so several may be in flight at once.
    struct Pending {
        engine::Ref<Effect> effect;
        Action on_complete_critical;
        Action on_complete;
        Action on_reveal;
    };

    void PlayEffect(EffectType type, const std::vector<Card*>& cards, Action on_complete_critical, Action on_complete,
                    Action on_reveal);
    Pending* Find(Effect* effect);
    void OnEffectCritical(Effect* effect);
    void OnEffectComplete(Effect* effect);
    void OnReveal();
    void ContinueWithRest();
    void PlayStreakBoosterEffect();

    PrematchBoosterType rest_ = PrematchBoosterType::Unknown;
    std::vector<Pending> pending_;
};

} // namespace peaks
