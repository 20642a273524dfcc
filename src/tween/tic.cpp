#include "tween/tic.h"

#include <exception>
#include <limits>

#include "engine/base/numbers.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"
#include "tween/tween.h"

namespace peaks {

namespace {
constexpr float kMsPerSecond = 1000.0f;

// Endless tracks keep counting; stop at the top instead of wrapping into a "delay".
int32_t AddTime(int32_t time, int32_t dt) {
    int64_t sum = static_cast<int64_t>(time) + dt;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}
} // namespace

void TicsList::Add(Tic* tic) {
    tic->prev_ = last_;
    tic->next_ = nullptr;
    if (last_) {
        last_->next_ = tic;
    } else {
        first_ = tic;
    }
    last_ = tic;
}

void TicsList::Remove(Tic* tic) {
    if (tic->prev_) {
        tic->prev_->next_ = tic->next_;
    } else if (first_ == tic) {
        first_ = tic->next_;
    }
    if (tic->next_) {
        tic->next_->prev_ = tic->prev_;
    } else if (last_ == tic) {
        last_ = tic->prev_;
    }
    tic->prev_ = nullptr;
    tic->next_ = nullptr;
}

Tic* TicsList::Take() {
    Tic* tic = first_;
    if (tic) Remove(tic);
    return tic;
}

Tic* Tic::SetDelay(float delay) {
    time_ = -engine::ToInt32(delay * kMsPerSecond);
    return this;
}

Tic* Tic::SetEase(EaseType ease) {
    ease_ = ease;
    return this;
}

Tic* Tic::SetRepeat(int32_t repeat_count, RepeatType type) {
    repeats_count_ = repeat_count;
    yoyo_ = type == RepeatType::Yoyo;
    return this;
}

Tic* Tic::SetReversed(bool reversed) {
    reversed_ = reversed;
    return this;
}

Tic* Tic::SetName(std::string_view name) {
    name_.assign(name.data(), name.size());
    if (tween_) tween_->SetName(name);
    return this;
}

Tic* Tic::SetOnComplete(engine::Callback<void()> on_complete) {
    on_complete_ = std::move(on_complete);
    return this;
}

Tic* Tic::SetOnRepeat(engine::Callback<void()> on_repeat) {
    on_repeat_ = std::move(on_repeat);
    return this;
}

float Tic::RunProgress() const {
    // A run of no length is at its end from the start (and 0/0 would hand kinds a NaN).
    float p = duration_ == 0 ? 1.0f : static_cast<float>(time_) / static_cast<float>(duration_);
    return reversed_ ? 1.0f - p : p;
}

float Tic::CalcProgress() const {
    return EaseFunctions::Calculate(ease_, RunProgress());
}

Tic* Tic::Create() {
    if (dead_.Empty()) {
        // A block at a time: tracks started together are walked together, in memory order.
        Tic* block = new Tic[kBlock];
        num_created_ += kBlock;
        num_cached_ += kBlock;
        for (int32_t i = 0; i < kBlock; ++i) dead_.Add(&block[i]);
    }
    --num_cached_;
    return dead_.Take();
}

Tic* Tic::Start(KivTween* parent, peaks::Tween* tween, float duration) {
    parent_ = parent;
    tween_ = tween;
    duration_ = engine::ToInt32(duration * kMsPerSecond);
    // Between updates this is the mark the coming update advances; during one, the next.
    frame_ = next_frame_;
    main_.Add(this);
    return this;
}

void Tic::Stop() {
    on_complete_ = nullptr;
    on_repeat_ = nullptr;
    parent_ = nullptr;
    name_.clear();
    if (tween_) {
        peaks::Tween* tween = tween_;
        tween_ = nullptr;
        tween->SetName({});
        tween->Kill();
    }
    ease_ = EaseType::None;
    frame_ = 0;
    group_ = KivTweenGroup::Default;
    time_ = 0;
    duration_ = 0;
    repeats_ = 0;
    repeats_count_ = 0;
    reversed_ = false;
    yoyo_ = false;
}

void Tic::Collect() {
    main_.Remove(this);
    dead_.Add(this);
    ++num_cached_;
}

void Tic::Update() {
    if (main_.Empty()) return;
    current_frame_ = next_frame_;
    next_frame_ = -current_frame_;
    int32_t dt = engine::ToInt32(engine::FrameTime::Delta() * kMsPerSecond);
    if (dt > kMaxStepMs) dt = kMaxStepMs;

    // A throwing callback must not freeze the tracks behind it: finish the walk, then let the
    // first failure go on to the frame loop, which reports it.
    std::exception_ptr failure;
    Tic* tic = main_.First();
    while (tic) {
        Tic* next = tic->next_;
        if (tic->frame_ == current_frame_) {
            try {
                tic->Advance(dt);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
            if (tic->frame_ == current_frame_) {
                tic->frame_ = next_frame_;
            } else if (tic->frame_ == 0) {
                tic->Collect();
            }
        } else if (tic->frame_ == 0) {
            tic->Collect();
        }
        tic = next;
    }
    if (failure) std::rethrow_exception(failure);
}

void Tic::Advance(int32_t dt) {
    if (paused_groups_[static_cast<size_t>(group_)]) return;
    time_ = AddTime(time_, dt);
    if (time_ < 0) return; // still in its delay
    if (duration_ < 0) {
        if (tween_) tween_->Update(0.0f);
        return;
    }
    if (time_ >= duration_) {
        ++repeats_;
        if (repeats_ < repeats_count_ || repeats_count_ < 0) {
            Repeat();
            return;
        }
        // The last step is exact, not eased, so every track lands on its target.
        if (tween_) tween_->Update(reversed_ ? 0.0f : 1.0f);
        if (frame_ != 0) Complete();
        return;
    }
    if (tween_) tween_->Update(EaseFunctions::Calculate(ease_, RunProgress()));
}

void Tic::Repeat() {
    time_ -= duration_;
    // One repeat per frame at most; a run shorter than a frame would otherwise push its carried
    // time up without end, so carry at most one run.
    if (time_ > duration_) time_ = duration_;
    if (yoyo_) reversed_ = !reversed_;
    if (tween_) tween_->Update(EaseFunctions::Calculate(ease_, RunProgress()));
    if (frame_ != 0) on_repeat_();
}

void Tic::Complete() {
    KivTween* parent = parent_;
    uint32_t generation = parent ? parent->generation_ : 0;
    engine::Callback<void()> on_complete = std::move(on_complete_);
    Stop();

    std::exception_ptr failure;
    try {
        on_complete();
    } catch (...) {
        failure = std::current_exception();
    }
    // The callback may have killed the tween (it is then someone else's) or reset it.
    if (parent && parent->generation_ == generation) parent->ChildCompleted(this);
    if (failure) std::rethrow_exception(failure);
}

void Tic::PauseGroup(KivTweenGroup group) {
    paused_groups_[static_cast<size_t>(group)] = true;
}

void Tic::UnpauseGroup(KivTweenGroup group) {
    paused_groups_[static_cast<size_t>(group)] = false;
}

} // namespace peaks
