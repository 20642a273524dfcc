#include "cardgame/display/effect.h"

#include <boost/describe/enum_to_string.hpp>

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "cardgame/display/audio_helper.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/coins_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "core/objects_pool.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// Every effect object that is alive, pooled or playing. Effects dropped by FieldEffects::Clear
// leave this list and are destroyed; the rest live for the whole run and are reused by type.
std::unordered_map<const Effect*, std::unique_ptr<Effect>>& Owned() {
    static std::unordered_map<const Effect*, std::unique_ptr<Effect>> owned;
    return owned;
}
ObjectsPool<EffectType, Effect*>& Pool() {
    static ObjectsPool<EffectType, Effect*> pool;
    return pool;
}
std::unordered_map<EffectType, size_t>& PoolCounts() {
    static std::unordered_map<EffectType, size_t> counts;
    return counts;
}
} // namespace

std::string EffectTypeName(EffectType type) {
    const char* name = boost::describe::enum_to_string(type, nullptr);
    return name ? name : std::to_string(static_cast<int32_t>(type));
}

Effect::Effect() : tween_(KivTween::Create(KivTweenGroup::Default)) {}

Effect::~Effect() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

Effect* Effect::Create(EffectType type, FieldView* field_view) {
    Effect* effect = nullptr;
    if (Pool().Has(type)) {
        effect = Pool().Take(type);
        --PoolCounts()[type];
    } else {
        effect = EffectFactory::CreateByType(type);
        Owned().emplace(effect, std::unique_ptr<Effect>(effect));
    }
    effect->type_ = type;
    effect->field_view_ = field_view;
    effect->TimeScale = 1.0f;
    return effect;
}

void Effect::ClearCache() {
    for (auto& [type, count] : PoolCounts()) {
        while (count > 0 && Pool().Has(type)) {
            Effect* effect = Pool().Take(type);
            --count;
            Owned().erase(effect);
        }
    }
    Pool().Clear();
    PoolCounts().clear();
}

void Effect::Kill() {
    if (IsDead()) throw std::logic_error(std::string("ActView already Killed. ") + ClassName());
    OnKillListeners.Invoke(this);
    // A kill listener may have dropped the whole field (a level left from inside a callback).
    if (IsDead() || !Alive()) return;
    EffectType type = type_;
    Clear();
    Pool().Push(type, this);
    ++PoolCounts()[type];
}

void Effect::Complete() {
    OnCompleteListeners.Invoke(this);
    if (IsDead() || !Alive()) return;
    Kill();
}

void Effect::CompleteCritical() {
    if (completed_critical_) return;
    completed_critical_ = true;
    OnCompleteCriticalListeners.Invoke(this);
}

void Effect::CompleteCriticalAfter(float delay) {
    tween_->DoAfter({this, &Effect::CompleteCritical}, delay);
}

void Effect::Clear() {
    field_view_.Reset();
    completed_critical_ = false;
    OnKillListeners.Clear();
    OnCompleteListeners.Clear();
    OnCompleteCriticalListeners.Clear();
    tween_->Reset(nullptr);
}

void Effect::PlaySound(const std::string& id, bool loop) {
    FieldView* field_view = GetFieldView();
    if (field_view && field_view->Audio()) field_view->Audio()->PlaySound(id, loop);
}

void Effect::StopSound(const std::string& id) {
    FieldView* field_view = GetFieldView();
    if (field_view && field_view->Audio()) field_view->Audio()->StopSound(id);
}

void Effect::ShowCoinsAwardEffect(const glm::vec3& start_pos, int value) {
    FieldView* field_view = GetFieldView();
    if (value <= 0 || !field_view) return;
    auto* coins = field_view->Views()->Create<CoinsView>(ViewType::Coins);
    if (!coins) return;
    coins->PlayAwardEffect(value, start_pos, CoinsView::SmallScale, {coins, &CoinsView::Kill});
}

void Effect::ShowCoinsAwardEffect(CardView* card_view, int value) {
    if (!card_view) return;
    ShowCoinsAwardEffect(card_view->GetNode()->LocalPosition(), value);
}

// Dropping an effect (FieldEffects::Clear) takes it out of the owned list and destroys it; the
// graveyard frees it when the frame ends, so a caller up the stack can still return through it.
void Effect::Drop(Effect* effect) {
    auto found = Owned().find(effect);
    if (found == Owned().end()) return;
    std::unique_ptr<Effect> owned = std::move(found->second);
    Owned().erase(found);
    owned->Destroy();
    engine::Graveyard::Bury(std::move(owned));
}

} // namespace peaks
