#include "tween/animation/anim.h"

namespace peaks {

Anim::~Anim() {
    // A tween must not call into a wrapper that has gone.
    Anim::Stop();
}

void Anim::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    on_complete_ = nullptr;
}

SeamTic* Anim::Start(float from, float to, float duration, engine::Callback<void()> on_complete) {
    on_complete_ = std::move(on_complete);
    Redraw(from);
    tween_ = SeamTween::Reset(tween_, {this, &Anim::Complete});
    return tween_->FromTo({this, &Anim::Redraw}, from, to, duration);
}

void Anim::Complete() {
    auto callback = std::move(on_complete_);
    Stop();
    callback(); // may start the next play
}

} // namespace peaks
