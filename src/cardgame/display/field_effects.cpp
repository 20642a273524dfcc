/*
 * Keeps the list of running effects and two counts that tell the logic whether to wait. Add raises
 * both counts and subscribes to the effect; its critical completion lowers the first, its kill
 * lowers the second and takes it off the list. Clear empties everything at once when a level ends.
 */
#include "cardgame/display/field_effects.h"

#include <algorithm>
#include <stdexcept>

#include "cardgame/display/effect.h"
#include "engine/base/log.h"

namespace peaks {

FieldEffects::FieldEffects(FieldView* field_view) : field_view_(field_view) {}

FieldEffects::~FieldEffects() {
    Clear();
}

Effect* FieldEffects::Create(EffectType type) {
    Effect* effect = Effect::Create(type, field_view_);
    Add(effect);
    return effect;
}

void FieldEffects::Add(Effect* effect) {
    effects_.push_back(effect);
    effect->OnCompleteCriticalListeners.Add(this, &FieldEffects::OnCompleteCriticalEffect);
    effect->OnKillListeners.Add(this, &FieldEffects::OnKillEffect);
    ++num_critical_;
    ++num_total_;
}

void FieldEffects::OnCompleteCriticalEffect(Effect*) {
    --num_critical_;
}

void FieldEffects::OnKillEffect(Effect* effect) {
    // An effect killed before its critical completion still holds one critical count, which is
    // given back here; otherwise Playing() would stay true for good. One that completed earlier
    // has already given it back in OnCompleteCriticalEffect.
    if (!effect->CompletedCritical()) --num_critical_;
    --num_total_;
    auto found = std::find(effects_.begin(), effects_.end(), effect);
    if (found != effects_.end()) effects_.erase(found);
}

// Also finds effects that no longer hold the logic, as they stay listed until killed. An empty
// list of types gives false.
bool FieldEffects::IsPlayingEffects(std::initializer_list<EffectType> types) const {
    return std::any_of(effects_.begin(), effects_.end(), [&](const Effect* effect) {
        return std::find(types.begin(), types.end(), effect->Type()) != types.end();
    });
}

void FieldEffects::Clear() {
    // Each clear may reach views and other effects; walk a copy.
    std::vector<Effect*> dropped = std::move(effects_);
    effects_.clear();
    // Zeroed before the loop, so code reached by an effect's Clear already sees nothing playing.
    num_critical_ = 0;
    num_total_ = 0;
    TimeScale = DefaultTimeScale;
    for (Effect* effect : dropped) {
        // Clearing one effect may have ended another that is still in the copy.
        if (!effect->Alive() || effect->IsDead()) continue;
        effect->Clear();
        Effect::Drop(effect);
    }
}

std::vector<std::string> FieldEffects::GetPlayingEffectsNamesDebug() const {
    std::vector<std::string> names;
    for (const Effect* effect : effects_) {
        if (!effect->IsDead()) names.push_back(EffectTypeName(effect->Type()));
    }
    return names;
}

void FieldEffects::CheatShow() const {
    std::string active;
    for (const Effect* effect : effects_) {
        if (!active.empty()) active += ", ";
        active += EffectTypeName(effect->Type());
    }
    engine::log::Info("[FieldEffects] ------------------------------");
    engine::log::Info("Playing: {}", Playing() ? "True" : "False");
    engine::log::Info("NumCriticalEffects: {}", num_critical_);
    engine::log::Info("NumEffectsTotal: {}", num_total_);
    engine::log::Info("Active ({}): {}", effects_.size(), active);
}

void FieldEffects::ThrowWrongClass(Effect* effect) {
    throw std::logic_error("Effect " + EffectTypeName(effect->Type()) + " is not of the requested class");
}

} // namespace peaks
