#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "tween/ease.h"

namespace peaks {

class KivTween;
class Tween;
class Tic;

// Groups of tracks that can be frozen together: the mini-games pause theirs while the leave
// confirmation is open; the particle effects time their reports in Match3.
enum class KivTweenGroup : int32_t { Default = 0, Match3 = 1, MiniGames = 2 };
inline constexpr int32_t kKivTweenGroupCount = 3;

enum class RepeatType : int32_t { Loop = 0, Yoyo = 1 };

// An intrusive doubly linked list of tracks. A track is on at most one list at a time, through
// its own Prev and Next links, so moving it between lists never allocates.
class TicsList {
public:
    Tic* First() const { return first_; }
    Tic* Last() const { return last_; }
    bool Empty() const { return first_ == nullptr; }
    void Add(Tic* tic);
    void Remove(Tic* tic);
    Tic* Take();

private:
    Tic* first_ = nullptr;
    Tic* last_ = nullptr;
};

// One timed track of a KivTween: a run of Duration milliseconds after an optional delay,
// repeated, reversed or ping-ponged, driving an optional tween kind with eased progress.
// Without a kind it is a timer. Every started track sits on the Main list until a frame
// update finds it stopped and moves it to Dead, from where the next track reuses it; so a
// track object is never reused while the walk can still reach it, and any callback may stop
// or reset anything. Times are whole milliseconds. A Tic pointer is good only until its
// track completes or is stopped: after that the object belongs to some later track.
class Tic {
public:
    // Chained after a factory: tween.MoveTo(...)->SetDelay(0.2f)->SetEase(EaseType::BackOut).
    Tic* SetDelay(float delay);
    Tic* SetEase(EaseType ease);
    // A count of 0 or 1 is one run; a negative count repeats until the tween is reset.
    Tic* SetRepeat(int32_t repeat_count, RepeatType type);
    Tic* SetReversed(bool reversed);
    Tic* SetName(std::string_view name);
    Tic* SetOnComplete(engine::Callback<void()> on_complete);
    Tic* SetOnRepeat(engine::Callback<void()> on_repeat);
    // The eased progress of the current run.
    float CalcProgress() const;

    Tic* Prev() const { return prev_; }
    Tic* Next() const { return next_; }
    KivTween* Parent() const { return parent_; }
    const std::string& Name() const { return name_; }
    peaks::Tween* Tween() const { return tween_; }
    int32_t Time() const { return time_; }
    int32_t Duration() const { return duration_; }
    int32_t Repeats() const { return repeats_; }
    int32_t RepeatsCount() const { return repeats_count_; }
    bool Reversed() const { return reversed_; }
    bool Yoyo() const { return yoyo_; }
    EaseType Ease() const { return ease_; }
    // The mark of the update that advances the track next (1 or -1); 0 once stopped.
    int32_t Frame() const { return frame_; }
    KivTweenGroup Group() const { return group_; }

    // Every started track, stopped ones included until the walk collects them.
    static const TicsList& Main() { return main_; }
    // Stopped tracks waiting to be reused.
    static const TicsList& Dead() { return dead_; }
    static int32_t CurrentFrame() { return current_frame_; }
    static int32_t NextFrame() { return next_frame_; }
    static int32_t NumCreated() { return num_created_; }
    static int32_t NumCached() { return num_cached_; }
    static bool Paused(KivTweenGroup group) { return paused_groups_[static_cast<size_t>(group)]; }

    // The once-a-frame walk; KivTween::Update is the entry point.
    static void Update();
    // Only write the flag; KivTween::PauseGroup guards the default group.
    static void PauseGroup(KivTweenGroup group);
    static void UnpauseGroup(KivTweenGroup group);

    // The longest step a frame may take, so a stall (loading, a paused application) cannot
    // jump animations to their end.
    static constexpr int32_t kMaxStepMs = 50;
    // Tracks are made this many at a time.
    static constexpr int32_t kBlock = 64;

private:
    friend class TicsList;
    friend class KivTween;

    static Tic* Create();
    Tic* Start(KivTween* parent, peaks::Tween* tween, float duration);
    void Stop();
    void Advance(int32_t dt);
    void Repeat();
    void Complete();
    float RunProgress() const;
    void Collect();

    // Hot fields first: the walk touches these for every track every frame.
    Tic* prev_ = nullptr;
    Tic* next_ = nullptr;
    int32_t frame_ = 0;
    int32_t time_ = 0;
    int32_t duration_ = 0;
    int32_t repeats_ = 0;
    int32_t repeats_count_ = 0;
    EaseType ease_ = EaseType::None;
    KivTweenGroup group_ = KivTweenGroup::Default;
    bool reversed_ = false;
    bool yoyo_ = false;
    peaks::Tween* tween_ = nullptr;
    KivTween* parent_ = nullptr;
    // Links of the parent's list of running tracks; child_of_ is the tween whose list holds it.
    Tic* child_prev_ = nullptr;
    Tic* child_next_ = nullptr;
    KivTween* child_of_ = nullptr;
    engine::Callback<void()> on_complete_;
    engine::Callback<void()> on_repeat_;
    std::string name_;

    inline static TicsList main_;
    inline static TicsList dead_;
    inline static int32_t current_frame_ = 1;
    inline static int32_t next_frame_ = -1;
    inline static int32_t num_created_ = 0;
    inline static int32_t num_cached_ = 0;
    inline static std::array<bool, kKivTweenGroupCount> paused_groups_{};
};

} // namespace peaks
