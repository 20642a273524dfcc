#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/callback.h"
#include "tween/tween.h"

namespace peaks {

// Calls a setter with a value interpolated from From to To. The setter is tied to its owner,
// so a track that outlives the owner calls nothing.
template <class V>
class TweenSetter final : public Tween {
public:
    static TweenSetter* Create(engine::Callback<void(V)> setter, const V& from, const V& to) {
        TweenSetter* kind = KindPool<TweenSetter>::Take();
        kind->setter_ = std::move(setter);
        kind->from_ = from;
        kind->to_ = to;
        return kind;
    }
    void Kill() override {
        setter_ = nullptr;
        KindPool<TweenSetter>::Push(this);
    }
    void Update(float p) override { setter_(from_ + (to_ - from_) * p); }

private:
    friend class KindPool<TweenSetter>;
    TweenSetter() = default;
    engine::Callback<void(V)> setter_;
    V from_{};
    V to_{};
};

using TweenSetterFloat = TweenSetter<float>;
using TweenSetterVector2 = TweenSetter<glm::vec2>;
using TweenSetterVector3 = TweenSetter<glm::vec3>;

// Calls a function every frame, ignoring progress.
class TweenOnUpdate final : public Tween {
public:
    static TweenOnUpdate* Create(engine::Callback<void()> on_update);
    void Kill() override;
    void Update(float p) override;

private:
    friend class KindPool<TweenOnUpdate>;
    TweenOnUpdate() = default;
    engine::Callback<void()> on_update_;
};

// Passes the eased progress to a function every frame.
class TweenOnProgress final : public Tween {
public:
    static TweenOnProgress* Create(engine::Callback<void(float)> on_progress);
    void Kill() override;
    void Update(float p) override;

private:
    friend class KindPool<TweenOnProgress>;
    TweenOnProgress() = default;
    engine::Callback<void(float)> on_progress_;
};

} // namespace peaks
