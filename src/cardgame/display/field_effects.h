#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "cardgame/display/effect_type.h"
#include "engine/base/object.h"

namespace peaks {

class Effect;
class FieldView;

// The running effects of one field view and the count of those that still hold the logic. The
// logic's routines wait one frame at a time while Playing(); that count is the whole
// synchronisation between the rules and the animation. The registry does not own its effects:
// each returns itself to the shared pool when it is killed.
class FieldEffects : public engine::Object {
public:
    static constexpr float DefaultTimeScale = 1.0f;

    explicit FieldEffects(FieldView* field_view);
    ~FieldEffects() override;

    // Makes an effect bound to this field view and registers it; it is critical from now on.
    Effect* Create(EffectType type);
    template <class T>
    T* Create(EffectType type) {
        return CheckedCast<T>(Create(type));
    }
    void Add(Effect* effect);

    bool Playing() const { return num_critical_ > 0; }
    bool HasAliveEffects() const { return num_total_ > 0; }
    int NumCriticalEffects() const { return num_critical_; }
    int NumEffectsTotal() const { return num_total_; }
    bool IsPlayingEffects(std::initializer_list<EffectType> types) const;
    const std::vector<Effect*>& Effects() const { return effects_; }

    // Drops every registered effect without completing it: no listener fires, nothing is pooled,
    // and the counts go to 0 at once. Called when the level is left or restarted.
    void Clear();

    std::vector<std::string> GetPlayingEffectsNamesDebug() const;
    void CheatShow() const;

    float TimeScale = DefaultTimeScale;

private:
    template <class T>
    static T* CheckedCast(Effect* effect);
    static void ThrowWrongClass(Effect* effect);

    void OnCompleteCriticalEffect(Effect* effect);
    void OnKillEffect(Effect* effect);

    FieldView* field_view_;
    std::vector<Effect*> effects_;
    int num_critical_ = 0;
    int num_total_ = 0;
};

template <class T>
T* FieldEffects::CheckedCast(Effect* effect) {
    auto* typed = dynamic_cast<T*>(effect);
    if (!typed) ThrowWrongClass(effect);
    return typed;
}

} // namespace peaks
