#pragma once

#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "tween/kiv_tween.h"
#include "tween/tween.h"

namespace peaks {

// The defaults of a value access (see TweenValue): no log when the target is gone, nothing
// noted at creation, linear interpolation.
template <class TargetType, class ValueType>
struct ValueAccess {
    using Target = TargetType;
    using Value = ValueType;
    static constexpr std::string_view kMissing{};
    void Capture(const Target&) {}
    static Value Mix(const Value& from, const Value& to, float p) { return from + (to - from) * p; }
};

// The family of kinds that move one value of one target from From to To: positions, scales,
// rotations, alphas. Access says which value (Read and Write), what to note when the kind is
// created (Capture: the z that a 2D mover keeps), how to interpolate (Mix) and what to log when
// the target has gone (kMissing; empty means silently). Without SetFrom the start is read from
// the target at the first update, which comes after the track's delay. A target that died
// is never touched again; the track still runs to its end.
template <class Access>
class TweenValue final : public Tween {
public:
    using Target = typename Access::Target;
    using Value = typename Access::Value;

    static TweenValue* Create(Target* target, const Value& to) {
        TweenValue* kind = KindPool<TweenValue>::Take();
        kind->target_.Reset(target);
        kind->access_ = Access{};
        if (target) kind->access_.Capture(*target);
        kind->to_ = to;
        return kind;
    }
    TweenValue* SetFrom(const Value& from) {
        from_ = from;
        from_is_set_ = true;
        return this;
    }

    const Value& From() const { return from_; }
    const Value& To() const { return to_; }
    bool FromIsSet() const { return from_is_set_; }
    const Access& GetAccess() const { return access_; }

    void Kill() override {
        target_.Reset();
        from_is_set_ = false;
        KindPool<TweenValue>::Push(this);
    }

    void Update(float progress) override {
        Target* target = target_.Peek();
        if (!target) {
            if constexpr (!Access::kMissing.empty()) KivTween::Log(std::string(Access::kMissing) + Name());
            return;
        }
        if (!from_is_set_) {
            from_ = access_.Read(*target);
            from_is_set_ = true;
        }
        access_.Write(*target, Access::Mix(from_, to_, progress));
    }

private:
    friend class KindPool<TweenValue>;
    TweenValue() = default;

    engine::Ref<Target> target_;
    Access access_{};
    Value from_{};
    Value to_{};
    bool from_is_set_ = false;
};

} // namespace peaks
