/*
 * Checks the core that drives tweens: how frame time becomes track time, in which order tracks
 * run, and when callbacks fire. A tween holds any number of tracks, and each track (a Tic) counts
 * whole milliseconds and hands progress to its kind, if it has one. Step walks the running tracks
 * of all tweens, oldest first, and a tween's own callback fires once its last track has ended.
 * Many tests reset, kill or start tweens from inside callbacks, while that walk is under way.
 * Tweens, tracks and kinds are reused through free lists shared by the whole process, so counts
 * are compared with earlier readings, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tween/kinds/callback_tweens.h"
#include "tween/kiv_tween.h"
#include "tween/tween.h"
#include "tween_fixture.h"

namespace {

using engine::Callback;
using peaks::EaseType;
using peaks::KivTween;
using peaks::KivTweenGroup;
using peaks::RepeatType;
using peaks::Tic;
using test::Owner;

using Action = Callback<void()>;

// Wraps a callable that has no owner, so nothing skips the call when an object dies. Most lambdas
// here capture test locals by reference, and those must live as long as the tween may call them.
template <class F>
Action Free(F fn) {
    return Action::Free(std::move(fn));
}

// Records every progress a track hands its kind.
Callback<void(float)> Record(std::vector<float>& seen) {
    // Keeps a reference to seen, so the vector must outlive the track.
    return Callback<void(float)>::Free([&seen](float p) { seen.push_back(p); });
}

class KivTweenCore : public test::TweenTest {};

// Fractions of a millisecond are dropped: 0.0169 s counts as 16 ms and 0.0009 s as none. A frame
// longer than 50 ms counts as 50, so a stall cannot make tweens jump. The 10 s wait is long enough
// that no track ends here.
TEST_F(KivTweenCore, FrameTimeIsTruncatedToWholeMillisecondsAndCapped) {
    struct Case {
        float seconds;
        int32_t advanced_ms;
    };
    for (Case c : {Case{0.0169f, 16}, Case{0.0009f, 0}, Case{2.0f, 50}, Case{0.05f, 50}}) {
        Tic* tic = Make()->Wait(10.0f);
        int32_t before = tic->Time();
        StepSeconds(c.seconds);
        EXPECT_EQ(tic->Time() - before, c.advanced_ms) << c.seconds;
    }
}

TEST_F(KivTweenCore, FrameMarksAlternateOnlyWhileTracksRun) {
    Step(10); // the list is empty: marks stay
    int32_t current = Tic::CurrentFrame();
    Step(10);
    EXPECT_EQ(Tic::CurrentFrame(), current);

    // With a track to walk, each step flips the sign of the mark: one step gives -current, and the
    // second brings current back.
    Make()->Wait(1.0f);
    Step(10);
    EXPECT_EQ(Tic::CurrentFrame(), -current);
    EXPECT_EQ(Tic::NextFrame(), current);
    Step(10);
    EXPECT_EQ(Tic::CurrentFrame(), current);
}

// The track started inside a callback is added while the walk runs. It must not get time from that
// frame, or it would be credited with 20 ms from before it existed.
TEST_F(KivTweenCore, TrackStartedBetweenUpdatesRunsInTheNextOneAndTrackStartedInsideWaits) {
    KivTween* outer = Make();
    KivTween* inner = Make();
    Tic* started_inside = nullptr;
    outer->DoAfter(Free([&] { started_inside = inner->Start(nullptr, 1.0f); }), 0.0f);
    Tic* started_between = Make()->Start(nullptr, 1.0f);

    Step(20);
    EXPECT_EQ(started_between->Time(), 20); // the whole frame's time
    ASSERT_NE(started_inside, nullptr);
    EXPECT_EQ(started_inside->Time(), 0); // first advanced in the next frame
    Step(20);
    EXPECT_EQ(started_inside->Time(), 20);
}

// Age counts across tweens: a's two tracks run first and third, with b's between them.
TEST_F(KivTweenCore, TracksAdvanceOldestFirstAndReusedTracksCountFromTheirNewStart) {
    std::vector<int> order;
    auto tag = [&order](int id) { return Callback<void(float)>::Free([&order, id](float) { order.push_back(id); }); };
    KivTween* a = Make();
    KivTween* b = Make();
    a->DoProgress(tag(1), 1.0f);
    b->DoProgress(tag(2), 1.0f);
    a->DoProgress(tag(3), 1.0f);
    Step(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    // The first track object goes back to the dead list and is the next one handed out.
    a->Reset(nullptr);
    // A stopped track goes to the dead list only when the walk passes it, so this step has to come
    // before the list is read.
    Step(10);
    Tic* dead_head = const_cast<Tic*>(Tic::Dead().First());
    // The step above also ran b's track, which added another 2 to the list.
    order.clear();
    Tic* reused = a->DoProgress(tag(4), 1.0f);
    EXPECT_EQ(reused, dead_head);
    Step(10);
    // The reused object was once the oldest track, but now runs after b's, because its place comes
    // from its latest start.
    EXPECT_EQ(order, (std::vector<int>{2, 4}));
}

// A delay starts the track at a negative time, here -500 ms. Sixteen steps bring it to -20 and the
// next to 10, and 10 of 1000 ms is the progress of 0.01.
TEST_F(KivTweenCore, DelayHoldsTheKindBackAndTheFirstUpdateCarriesTheOvershoot) {
    std::vector<float> seen;
    Make()->DoProgress(Record(seen), 1.0f)->SetDelay(0.5f);
    Steps(16, 30); // 480 ms
    EXPECT_TRUE(seen.empty());
    Step(30); // 10 ms past the delay
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0], 0.01f);
}

// The delay sets the time instead of adding to it: the result is -250, not -2250.
TEST_F(KivTweenCore, LaterDelayReplacesEarlierOne) {
    Tic* tic = Make()->Wait(0.0f)->SetDelay(2.0f)->SetDelay(0.25f);
    EXPECT_EQ(tic->Time(), -250);
}

TEST_F(KivTweenCore, EaseShapesProgressButTheLastStepIsExact) {
    std::vector<float> seen;
    Make()->DoProgress(Record(seen), 0.1f)->SetEase(EaseType::ExpoIn);
    Steps(2, 50);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.03125f); // ExpoIn(0.5)
    EXPECT_EQ(seen[1], 1.0f);           // not ExpoIn(1)
}

// With 50 ms frames and 100 ms runs, every second frame ends a run. The first two ends restart the
// track and pass on 0, so the kind sees 1 only at the end of the last run. Three runs have two
// restarts, hence two repeat calls and one completion.
TEST_F(KivTweenCore, LoopRepeatsRestartAndCallOnRepeatEachTime) {
    std::vector<float> seen;
    int repeats = 0;
    int completions = 0;
    Make()
        ->DoProgress(Record(seen), 0.1f)
        ->SetRepeat(3, RepeatType::Loop)
        ->SetOnRepeat(Free([&] { ++repeats; }))
        ->SetOnComplete(Free([&] { ++completions; }));
    Steps(6, 50);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completions, 1);
}

// The repeat count takes in the way back, so 2 means once there and once back. At the turn the
// kind gets 1, not the 0 a loop would give.
TEST_F(KivTweenCore, YoyoRunsForwardThenBackAndEndsAtTheStart) {
    std::vector<float> seen;
    bool done = false;
    Make()->DoProgress(Record(seen), 0.1f)->SetRepeat(2, RepeatType::Yoyo)->SetOnComplete(Free([&] { done = true; }));
    Steps(4, 50);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(done);
}

// A count of -1 never runs out, so the tween stays active until it is reset. The step after the
// reset must add nothing to the eight values.
TEST_F(KivTweenCore, EndlessYoyoPingPongsUntilReset) {
    std::vector<float> seen;
    KivTween* tween = Make();
    tween->DoProgress(Record(seen), 0.1f)->SetRepeat(-1, RepeatType::Yoyo);
    Steps(8, 50);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(tween->Active());
    tween->Reset(nullptr);
    Step(50);
    EXPECT_EQ(seen.size(), 8u);
}

// Progress is turned round before the ease is applied. At 25 of 100 ms the ease gets 0.75 and
// gives 0.5625; easing first and turning the result round would give 0.9375.
TEST_F(KivTweenCore, ReversedTrackTracesTheEasedCurveBackwards) {
    std::vector<float> seen;
    Make()->DoProgress(Record(seen), 0.1f)->SetEase(EaseType::QuadIn)->SetReversed(true);
    Steps(3, 25);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 0.5625f); // QuadIn(0.75)
    EXPECT_FLOAT_EQ(seen[1], 0.25f);   // QuadIn(0.5)
    EXPECT_FLOAT_EQ(seen[2], 0.0625f); // QuadIn(0.25)
    Step(25);
    EXPECT_EQ(seen.back(), 0.0f);
}

// With no length there is no fraction to work out, so the kind gets 1 in its only update. The
// delay still holds: the track is at -10 ms after the first step and reaches 0 with the second.
TEST_F(KivTweenCore, ZeroLengthTrackGivesOneAndCompletesOnceItsDelayEnds) {
    std::vector<float> seen;
    bool done = false;
    Make()->DoProgress(Record(seen), 0.0f)->SetDelay(0.02f)->SetOnComplete(Free([&] { done = true; }));
    Step(10);
    EXPECT_TRUE(seen.empty());
    Step(10);
    EXPECT_EQ(seen, std::vector<float>{1.0f});
    EXPECT_TRUE(done);
}

// The timer lives on tween time, while elapsed keeps wall time, so the two drift apart during the
// pause and the stall.
TEST_F(KivTweenCore, TimersKeepTheirPeriodsOfTweenTime) {
    KivTween* tween = Make(KivTweenGroup::MiniGames);
    std::vector<int> at_ms;
    int elapsed = 0;
    tween->DoEvery(Free([&] { at_ms.push_back(elapsed); }), 0.1f);
    // elapsed moves on before the step, so a callback records the wall time at the end of its
    // frame.
    auto run = [&](int frames, int ms) {
        for (int i = 0; i < frames; ++i) {
            elapsed += ms;
            Step(ms);
        }
    };
    run(5, 20); // 100 ms: first call after one period
    KivTween::PauseGroup(KivTweenGroup::MiniGames);
    run(10, 20); // paused time does not count
    KivTween::UnpauseGroup(KivTweenGroup::MiniGames);
    run(5, 20);
    // No call can fall into this step, since 50 ms is only half a period; that is why elapsed may
    // be raised after it. The next three frames bring the timer to 70, 90 and 110, and it fires at
    // 2400 + 60 = 2460.
    StepSeconds(2.0f); // a stall counts as 50 ms
    elapsed += 2000;
    run(3, 20); // 50 + 60 passes the third period
    // Wall time 100; then 200 ms paused; then the 2 s stall counts as 50 ms.
    EXPECT_EQ(at_ms, (std::vector<int>{100, 400, 2460}));
}

// A 16 ms frame holds three periods of 5 ms, but the timer fires once per frame. The surplus is
// not saved up either, or Time would grow past Duration with each frame.
TEST_F(KivTweenCore, RunShorterThanAFrameRepeatsOncePerFrameWithoutPilingUpTime) {
    int calls = 0;
    KivTween* tween = Make();
    tween->DoEvery(Free([&] { ++calls; }), 0.005f);
    Steps(100, 16);
    EXPECT_EQ(calls, 100);
    EXPECT_LE(tween->FirstChild()->Time(), tween->FirstChild()->Duration());
}

TEST_F(KivTweenCore, EndlessTrackUpdatesEveryFrameAndNeverCompletes) {
    int updates = 0;
    bool done = false;
    KivTween* tween = KivTween::Reset(Make(), Free([&] { done = true; }));
    tween->DoInfin(Free([&] { ++updates; }));
    Steps(200, 50);
    EXPECT_EQ(updates, 200);
    EXPECT_FALSE(done);
    EXPECT_TRUE(tween->Active());
}

// The tween's callback waits for the 100 ms track and comes after that track's own callback, even
// though both are due in the same frame.
TEST_F(KivTweenCore, TweenCompletesOnceAfterItsLongestTrackAndAfterTheTracksOwnCallbacks) {
    std::vector<std::string> events;
    KivTween* tween = Make();
    // Starts as true, so the last check fails unless the callback ran and found the tween already
    // inactive.
    bool active_inside = true;
    tween->Reset(Free([&] {
        events.push_back("tween");
        active_inside = tween->Active();
    }));
    tween->Wait(0.05f)->SetOnComplete(Free([&] { events.push_back("short"); }));
    tween->Wait(0.1f)->SetOnComplete(Free([&] { events.push_back("long"); }));
    Step(50);
    EXPECT_EQ(events, (std::vector<std::string>{"short"}));
    EXPECT_TRUE(tween->Active());
    Step(50);
    EXPECT_EQ(events, (std::vector<std::string>{"short", "long", "tween"}));
    EXPECT_FALSE(active_inside);
}

// The 20 ms step spans two periods of the timer but gives one call, and the 50 ms wait is not over
// yet. After the reset neither the timer, the wait nor the tween's own callback may add to the
// count.
TEST_F(KivTweenCore, ResetStopsTracksSilently) {
    int calls = 0;
    KivTween* tween = KivTween::Reset(Make(), Free([&] { ++calls; }));
    tween->Wait(0.05f)->SetOnComplete(Free([&] { ++calls; }));
    tween->DoEvery(Free([&] { ++calls; }), 0.01f);
    Step(20);
    EXPECT_EQ(calls, 1); // one repeat so far
    tween->Reset(nullptr);
    EXPECT_FALSE(tween->Active());
    Steps(5, 50);
    EXPECT_EQ(calls, 1);
}

// Completion is noticed when a track ends. A tween that never had one stays silent, however many
// frames pass.
TEST_F(KivTweenCore, ResetWithoutTracksNeverCompletes) {
    int calls = 0;
    KivTween* tween = Make();
    tween->Reset(Free([&] { ++calls; }));
    Steps(5, 50);
    EXPECT_EQ(calls, 0);
}

// Each reset replaces the callback that is running at that moment. The wait started inside the
// first one begins in the next frame, so second is still 0 after 50 ms and becomes 1 after 100.
// The innermost reset adds no track, so never stays at 0.
TEST_F(KivTweenCore, CompletionCallbackMayStartMoreTracksOrResetWithoutAny) {
    KivTween* tween = Make();
    int first = 0, second = 0, never = 0;
    tween->Reset(Free([&] {
        ++first;
        tween->Reset(Free([&] {
            ++second;
            tween->Reset(Free([&] { ++never; })); // no track: never fires
        }));
        tween->Wait(0.05f);
    }));
    tween->Wait(0.05f);
    Step(50);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(tween->Active());
    Step(50);
    EXPECT_EQ(second, 1);
    Steps(3, 50);
    EXPECT_EQ(never, 0);
}

// Here a track is just ending when the reset happens. Once its callback returns, the tween has no
// track left, so the new callback fires in the same step.
TEST_F(KivTweenCore, ResetInsideATracksOwnCallbackFiresTheNewCallbackWhenNoTrackIsLeft) {
    KivTween* tween = Make();
    int fired = 0;
    tween->DoAfter(Free([&] { tween->Reset(Free([&] { ++fired; })); }), 0.05f);
    Step(50);
    EXPECT_EQ(fired, 1);

    // Starting a track in the same callback defers the new callback to that track's end.
    fired = 0;
    tween->DoAfter(Free([&] {
                       tween->Reset(Free([&] { ++fired; }));
                       tween->Wait(0.05f);
                   }),
                   0.05f);
    Step(50);
    EXPECT_EQ(fired, 0);
    Step(50);
    EXPECT_EQ(fired, 1);
}

// The walk must get past tracks that were stopped after it began: first dies inside its own
// callback, and second's timer, due in this very frame, is stopped just before its turn.
TEST_F(KivTweenCore, CallbacksMayKillTheirOwnTweenAndTheNextOneInTheWalk) {
    KivTween* first = KivTween::Create();
    KivTween* second = KivTween::Create();
    int second_calls = 0;
    first->DoAfter(Free([&] {
                       first->Kill();
                       second->Kill();
                   }),
                   0.05f);
    second->DoEvery(Free([&] { ++second_calls; }), 0.05f);
    // The second tween's track is next in the walk and has already been stopped when it is reached.
    Step(50);
    EXPECT_EQ(second_calls, 0);
    // Of the two, second was killed last, and First() reports the tween most recently put on the
    // free list.
    EXPECT_EQ(KivTween::First(), second);
    EXPECT_FALSE(first->Active());
    Step(50);
    EXPECT_EQ(second_calls, 0);
}

// Kill puts the tween on the free list and Create hands out the same object at once. When the
// callback returns, the ended track belongs to the earlier use, so it must not complete the new
// owner's tween. A plain Reset by the same owner, as tested above, does fire.
TEST_F(KivTweenCore, TweenKilledAndHandedOutAgainInsideACallbackIsLeftToItsNewOwner) {
    KivTween* tween = KivTween::Create();
    int stranger_calls = 0;
    KivTween* taken = nullptr;
    tween->DoAfter(Free([&] {
                       tween->Kill();
                       taken = KivTween::Create(); // the same object, now someone else's
                       taken->Reset(Free([&] { ++stranger_calls; }));
                   }),
                   0.0f);
    Step(10);
    ASSERT_EQ(taken, tween);
    EXPECT_EQ(stranger_calls, 0); // no track of its own has ended
    taken->Kill();
}

// Adds a setter that counts into the same calls as Hit, so one number covers every way of reaching
// the owner.
struct Counter : Owner {
    float last = -1.0f;
    void Set(float v) {
        ++calls;
        last = v;
    }
};

// The victim's callbacks cover each route: tween completion, track completion, timer, value setter
// and endless update. The burying track was started first and so runs before all of them.
TEST_F(KivTweenCore, CallbacksOfADestroyedOwnerAreSkipped) {
    auto victim = std::make_unique<Counter>();
    // Bury takes the unique_ptr away, so the test keeps a plain pointer for the later check.
    Counter* raw = victim.get();
    Owner killer;
    // An older track destroys the owner in the very frame where the owner's callbacks are due.
    Make()->DoAfter(Action(&killer, [&] { engine::Graveyard::Bury(std::move(victim)); }), 0.05f);
    KivTween* tween = KivTween::Reset(Make(), Action(raw, &Counter::Hit));
    tween->Wait(0.05f)->SetOnComplete(Action(raw, &Counter::Hit));
    tween->DoEvery(Action(raw, &Counter::Hit), 0.05f);
    tween->FromTo(Callback<void(float)>(raw, &Counter::Set), 0.0f, 1.0f, 0.1f);
    tween->DoInfin(Action(raw, &Counter::Hit));
    Steps(3, 50);
    EXPECT_EQ(raw->calls, 0); // destroyed, not yet freed: nothing reached it
    // This frees the victim, so raw must not be read from here on. The endless tracks are still
    // running and have to skip their callbacks without touching the object.
    engine::Graveyard::Flush();
    Steps(3, 50);
}

// An owner in the usual shape: one tween field, reset before each animation.
struct Blinker : Owner {
    // Null while no tween is held. KivTween::Reset accepts that and returns a tween, so its result
    // always has to be stored back.
    KivTween* tween = nullptr;
    int shown = 0;
    void Show() {
        tween = KivTween::Reset(tween, {this, &Blinker::OnShown});
        tween->Wait(0.05f);
    }
    // Runs as the tween's completion. The first two calls start the next wait, and the third gives
    // the tween back and clears the pointer, since the object may soon belong to someone else.
    void OnShown() {
        if (++shown < 3) {
            Show(); // resets the tween from inside its own completion
        } else {
            tween->Kill();
            tween = nullptr;
        }
    }
    // Stops the timer from inside its own callback on the second call, with the tween kept for
    // later use.
    void Tick() {
        if (++calls == 2) tween = KivTween::Reset(tween, nullptr); // stops the timer calling it
    }
};

// Showing takes three frames of 50 ms; the two extra steps prove that nothing starts again. An
// equal live count before and after means the chain of resets used no further tween and the kill
// returned the one it had.
TEST_F(KivTweenCore, OwnerResetsAndKillsItsTweenFromItsOwnCallbacks) {
    Blinker blinker;
    // Count live tweens, not cached ones, so the test holds whatever ran before it.
    auto live = [] { return KivTween::NumCreated() - KivTween::NumCached(); };
    int32_t before = live();
    blinker.Show();
    Steps(5, 50);
    EXPECT_EQ(blinker.shown, 3);
    EXPECT_EQ(blinker.tween, nullptr);
    EXPECT_EQ(live(), before);

    blinker.tween = KivTween::Create();
    blinker.tween->DoEvery(Action(&blinker, &Blinker::Tick), 0.05f);
    Steps(5, 50);
    EXPECT_EQ(blinker.calls, 2);
    EXPECT_FALSE(blinker.tween->Active());
    blinker.tween->Kill();
}

// The exception is held until the walk is over and only then leaves Step. So the younger timer
// gets its frame, the failing tween completes, and the next step runs without throwing again.
TEST_F(KivTweenCore, ThrowingCallbackStillLetsEveryOtherTrackRun) {
    int later = 0;
    bool completed = false;
    KivTween* failing = KivTween::Reset(Make(), Free([&] { completed = true; }));
    failing->DoAfter(Free([] { throw std::runtime_error("boom"); }), 0.0f);
    Make()->DoEvery(Free([&] { ++later; }), 0.01f);
    EXPECT_THROW(Step(10), std::runtime_error);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(completed); // its tween still heard of the end
    Step(10);
    EXPECT_EQ(later, 2);
}

// The paused track keeps its 20 ms while the other goes on to 80. After the pause it continues
// from 20, so the 60 ms that passed are never made up.
TEST_F(KivTweenCore, PausedGroupStandsStillWhileOthersRun) {
    Tic* mini = Make(KivTweenGroup::MiniGames)->Start(nullptr, 1.0f);
    Tic* other = Make()->Start(nullptr, 1.0f);
    EXPECT_EQ(mini->Group(), KivTweenGroup::MiniGames);
    Step(20);
    KivTween::PauseGroup(KivTweenGroup::MiniGames);
    Steps(3, 20);
    EXPECT_EQ(mini->Time(), 20);
    EXPECT_EQ(other->Time(), 80);
    KivTween::UnpauseGroup(KivTweenGroup::MiniGames);
    Step(20);
    EXPECT_EQ(mini->Time(), 40); // no jump
}

// try and catch take the place of EXPECT_THROW so that the message can be checked too. The refused
// call must also leave the group running, which the last step shows.
TEST_F(KivTweenCore, DefaultGroupCannotBePaused) {
    Tic* tic = Make()->Start(nullptr, 1.0f);
    try {
        KivTween::PauseGroup(KivTweenGroup::Default);
        FAIL() << "pausing the default group must throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Pausing the default tween group is not allowed!!!");
    }
    EXPECT_FALSE(Tic::Paused(KivTweenGroup::Default));
    Step(20);
    EXPECT_EQ(tic->Time(), 20);
}

// NumCreated counts objects ever made and NumCached those waiting for reuse, so reuse shows as a
// cached count that moves while the created count stays put.
TEST_F(KivTweenCore, FreeListsHandTheSameObjectsBack) {
    KivTween* tween = KivTween::Create(KivTweenGroup::Match3);
    int32_t created = KivTween::NumCreated();
    int32_t cached = KivTween::NumCached();
    tween->Kill();
    EXPECT_EQ(KivTween::NumCached(), cached + 1);
    // The object is the same, but the group comes from this call and not from its last use.
    KivTween* again = KivTween::Create(KivTweenGroup::MiniGames);
    EXPECT_EQ(again, tween);
    EXPECT_EQ(again->Group(), KivTweenGroup::MiniGames);
    EXPECT_EQ(KivTween::NumCreated(), created);
    EXPECT_EQ(KivTween::NumCached(), cached);

    // Killing twice does not put the tween on the list twice.
    again->Kill();
    // If the second kill had listed the tween again, the next two Create calls would hand out one
    // object to two owners.
    again->Kill();
    KivTween* one = KivTween::Create();
    KivTween* two = KivTween::Create();
    EXPECT_NE(one, two);
    two->Kill();
    again = one;

    // A stopped track reaches the dead list only when the walk passes it, and is reused from there.
    Tic* tic = again->Wait(1.0f);
    // Read after Wait, so the new track is already off the dead list and its return shows as
    // exactly one more.
    int32_t tics_created = Tic::NumCreated();
    int32_t tics_cached = Tic::NumCached();
    again->Kill();
    EXPECT_EQ(Tic::NumCached(), tics_cached);
    // Frame 0 marks the track as stopped; until the walk passes it, it counts neither as cached
    // nor as free for reuse.
    EXPECT_EQ(tic->Frame(), 0);
    Step(10);
    EXPECT_EQ(Tic::NumCached(), tics_cached + 1);
    EXPECT_EQ(Tic::Dead().Last(), tic);

    // Kinds come back to their own pool when their track stops.
    KivTween* setter = Make();
    setter->DoProgress(nullptr, 1.0f);
    // Read once the pool has made or reused a kind for this track. Kinds go back at the reset
    // itself, with no step in between, so the second DoProgress needs no new one.
    int32_t kinds = peaks::KindPool<peaks::TweenOnProgress>::Created();
    setter->Reset(nullptr);
    setter->DoProgress(nullptr, 1.0f);
    EXPECT_EQ(peaks::KindPool<peaks::TweenOnProgress>::Created(), kinds);
    EXPECT_EQ(Tic::NumCreated(), tics_created);
}

// Active is worked out as created minus cached. A track that was stopped but not yet passed by the
// walk therefore still counts as active.
TEST_F(KivTweenCore, DiagnosticsLineCountsTweensAndTics) {
    Make()->Wait(1.0f);
    std::string expected = "Tweens:Tics  active/cached/total\n" +
                           std::to_string(KivTween::NumCreated() - KivTween::NumCached()) + "/" +
                           std::to_string(KivTween::NumCached()) + "/" + std::to_string(KivTween::NumCreated()) +
                           " : " + std::to_string(Tic::NumCreated() - Tic::NumCached()) + "/" +
                           std::to_string(Tic::NumCached()) + "/" + std::to_string(Tic::NumCreated());
    EXPECT_EQ(KivTween::GetLogMessage(), expected);
    EXPECT_GE(KivTween::NumCreated() - KivTween::NumCached(), 1);
}

TEST_F(KivTweenCore, LogGoesToTheHookWhenOneIsSet) {
    KivTween::Log("dropped"); // no hook: nothing happens
    std::vector<std::string> lines;
    KivTween::SetLogFunction(
        Callback<void(std::string_view)>::Free([&lines](std::string_view line) { lines.emplace_back(line); }));
    KivTween::Log("kept");
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

// SetName hands the name on to the kind. Both objects are reused, so stopping clears both names,
// or the next user would log under an old one.
TEST_F(KivTweenCore, NameReachesTheKindAndIsClearedOnStop) {
    KivTween* tween = Make();
    Tic* tic = tween->DoProgress(nullptr, 1.0f)->SetName("fade");
    // Taken before the reset, because the track lets go of its kind when it stops. The pool keeps
    // the object, so its name can still be read.
    peaks::Tween* kind = tic->Tween();
    EXPECT_EQ(kind->Name(), "fade");
    tween->Reset(nullptr);
    EXPECT_EQ(kind->Name(), "");
    EXPECT_EQ(tic->Name(), "");
    EXPECT_EQ(tic->Tween(), nullptr);
}

} // namespace
