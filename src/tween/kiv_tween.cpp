/*
 * Keeps the tweens and the tracks they own. Start makes a Tic, ties it to the tween and appends it
 * to a doubly linked child list; when a track ends, ChildCompleted unlinks it, and the last one to
 * leave sets off the completion callback. Killed tweens go on a static free list, from which
 * Create takes the most recent first.
 */
#include "tween/kiv_tween.h"

#include <fmt/format.h>

#include <stdexcept>

#include "tween/tween.h"

namespace peaks {

namespace {
engine::Callback<void(std::string_view)>& LogHook() {
    // Built on first use, so the hook can be set even during static initialisation.
    static engine::Callback<void(std::string_view)> hook;
    return hook;
}
} // namespace

KivTween* KivTween::Create(KivTweenGroup group) {
    KivTween* tween = first_;
    if (tween) {
        first_ = tween->next_;
        tween->next_ = nullptr;
        tween->cached_ = false;
        --num_cached_;
    } else {
        tween = new KivTween();
        ++num_created_;
    }
    tween->group_ = group;
    return tween;
}

void KivTween::Reset(Action on_complete) {
    // The list is emptied and each track unlinked before its Stop, so the tween already counts as
    // idle and the track no longer points back to it. The next pointer is read before the links
    // are cleared.
    Tic* tic = first_child_;
    first_child_ = nullptr;
    last_child_ = nullptr;
    while (tic) {
        Tic* next = tic->child_next_;
        tic->child_prev_ = nullptr;
        tic->child_next_ = nullptr;
        tic->child_of_ = nullptr;
        tic->Stop();
        tic = next;
    }
    on_complete_ = std::move(on_complete);
}

KivTween* KivTween::Reset(KivTween* tween, Action callback) {
    return Reset(tween, KivTweenGroup::Default, std::move(callback));
}

KivTween* KivTween::Reset(KivTween* tween, KivTweenGroup group, Action callback) {
    // The group matters just for a new tween; an existing one keeps its own.
    if (!tween) tween = Create(group);
    tween->Reset(std::move(callback));
    return tween;
}

void KivTween::Kill() {
    // A second push would link the tween to itself and hand it to every later Create.
    if (cached_) return;
    Reset(nullptr);
    cached_ = true;
    ++generation_;
    next_ = first_;
    first_ = this;
    ++num_cached_;
}

Tic* KivTween::Start(peaks::Tween* tween, float duration) {
    Tic* tic = Tic::Create();
    tic->Start(this, tween, duration);
    tic->group_ = group_;
    AddChild(tic);
    return tic;
}

void KivTween::AddChild(Tic* tic) {
    tic->child_of_ = this;
    tic->child_prev_ = last_child_;
    tic->child_next_ = nullptr;
    if (last_child_) {
        last_child_->child_next_ = tic;
    } else {
        first_child_ = tic;
    }
    last_child_ = tic;
}

void KivTween::RemoveChild(Tic* tic) {
    // A track that Reset has already unlinked has no owner and is left alone.
    if (tic->child_of_ != this) return;
    if (tic->child_prev_) {
        tic->child_prev_->child_next_ = tic->child_next_;
    } else {
        first_child_ = tic->child_next_;
    }
    if (tic->child_next_) {
        tic->child_next_->child_prev_ = tic->child_prev_;
    } else {
        last_child_ = tic->child_prev_;
    }
    tic->child_prev_ = nullptr;
    tic->child_next_ = nullptr;
    tic->child_of_ = nullptr;
}

void KivTween::ChildCompleted(Tic* tic) {
    RemoveChild(tic);
    // With two tracks running, the first to end returns here and the second goes on to the
    // callback.
    if (first_child_) return;
    // Idle before the callback runs, so it may start new tracks here or kill the tween.
    Action on_complete = std::move(on_complete_);
    // Reset overwrites on_complete_, so the callback has to be moved out before this call.
    Reset(nullptr);
    on_complete();
}

void KivTween::Update() {
    Tic::Update();
}

void KivTween::PauseGroup(KivTweenGroup group) {
    if (group == KivTweenGroup::Default)
        throw std::invalid_argument("Pausing the default tween group is not allowed!!!");
    Tic::PauseGroup(group);
}

void KivTween::UnpauseGroup(KivTweenGroup group) {
    Tic::UnpauseGroup(group);
}

void KivTween::SetLogFunction(engine::Callback<void(std::string_view)> log_func) {
    LogHook() = std::move(log_func);
}

void KivTween::Log(std::string_view message) {
    LogHook()(message);
}

std::string KivTween::GetLogMessage() {
    // Active is worked out as created minus cached: 5 created with 2 cached shows as 3/2/5.
    return fmt::format("Tweens:Tics  active/cached/total\n{}/{}/{} : {}/{}/{}", num_created_ - num_cached_, num_cached_,
                       num_created_, Tic::NumCreated() - Tic::NumCached(), Tic::NumCached(), Tic::NumCreated());
}

} // namespace peaks
