#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "cardgame/display/effect_type.h"
#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

class CardView;
class FieldView;
class KivTween;

// One visible step of the card game: a deal, a take, a flip, a banner. The logic asks the
// field's effects registry (FieldEffects) for an effect of a type, starts it with the cards
// concerned and waits while the registry counts it as critical. An effect finds its views in the
// field view's registry, runs tracks on its own tween and ends by completing, which returns it to
// one pool shared by every field.
//
// An effect is critical from its creation until it releases the logic early (CompleteCritical)
// or is killed (on completion, or by its owner). A dead effect is one without a field view: in
// the pool, or dropped by FieldEffects::Clear. Dropped effects are destroyed, so an owner that
// keeps one holds an engine::Ref<Effect>, which then tests false, and tests IsDead() before it
// kills the effect itself.
class Effect : public engine::Object {
public:
    Effect();
    ~Effect() override;

    // A free effect of the type from the shared pool, or a new one, bound to the field view. It is
    // not registered: the logic always goes through FieldEffects::Create.
    static Effect* Create(EffectType type, FieldView* field_view);
    // Frees every pooled effect.
    static void ClearCache();

    EffectType Type() const { return type_; }
    FieldView* GetFieldView() const { return field_view_.Peek(); }
    KivTween* Tween() const { return tween_; }
    bool IsDead() const { return !field_view_; }
    bool CompletedCritical() const { return completed_critical_; }

    // Raises the kill listeners, clears the effect and pools it. Killing a dead effect raises
    // std::logic_error "ActView already Killed. " followed by the class name.
    void Kill();
    // Raises the completion listeners, then kills the effect: the usual end of an effect.
    void Complete();
    // Releases the logic while the animation goes on; at most once per use.
    void CompleteCritical();
    void CompleteCriticalAfter(float delay);

    void PlaySound(const std::string& id, bool loop = false);
    void StopSound(const std::string& id);
    // A "+ n" label that rises from a local position of the field view; nothing for n <= 0. The
    // label is not tied to the effect and outlives its completion.
    void ShowCoinsAwardEffect(const glm::vec3& start_pos, int value);
    void ShowCoinsAwardEffect(CardView* card_view, int value);

    // The class name, for messages.
    virtual const char* ClassName() const = 0;

    float TimeScale = 1.0f;
    engine::Event<Effect*> OnKillListeners;
    engine::Event<Effect*> OnCompleteListeners;
    engine::Event<Effect*> OnCompleteCriticalListeners;

protected:
    // Drops what the effect holds (views, lists, listeners) and stops its tween. Every effect
    // class clears its own references and then calls this.
    virtual void Clear();

private:
    friend class FieldEffects;
    // Takes a dropped effect out of use for good: destroyed now, freed when the frame ends.
    static void Drop(Effect* effect);

    EffectType type_ = EffectType::ConstructField;
    engine::Ref<FieldView> field_view_;
    KivTween* tween_ = nullptr;
    bool completed_critical_ = false;
};

// Makes a new effect object of the class that plays a type.
class EffectFactory {
public:
    // Raises std::out_of_range "Unknown effect type \"NAME\"" for CardMatch and for types whose
    // effects this build has no class for.
    static Effect* CreateByType(EffectType type);
};

} // namespace peaks
