/*
 * Checks what handles, events and callbacks do once the Object they refer to has died. An object
 * dies by Destroy, by its destructor or by Graveyard::Bury, which kills it at once but keeps its
 * memory until Flush. Listener is the common subject: its handlers count their calls, and some
 * bury or unsubscribe their own owner in the middle of a call.
 */
#include <gtest/gtest.h>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace {

using engine::Callback;
using engine::Event;
using engine::Graveyard;
using engine::Object;
using engine::Ref;

struct Listener : Object {
    int calls = 0;
    // Must be set before OnPingAndUnsubscribe runs, which removes itself from this event.
    Event<>* source = nullptr;
    // Points at the unique_ptr that owns this listener; OnPingAndDie moves out of it, so it must
    // be set first.
    std::unique_ptr<Listener>* self_owner = nullptr;
    void OnPing() { ++calls; }
    void OnPingAndDie() {
        ++calls;
        // Destroyed from inside its own handler: the rest of the call must stay safe.
        Graveyard::Bury(std::move(*self_owner));
        // Writes to a member after the burial, which works only because the memory stays until
        // Flush.
        ++calls;
    }
    void OnPingAndUnsubscribe() {
        ++calls;
        source->Remove(this, &Listener::OnPingAndUnsubscribe);
    }
};

TEST(Ref, TestsFalseAndThrowsOnceTargetIsGone) {
    auto target = std::make_unique<Listener>();
    Ref<Listener> ref(target.get());
    Ref<Object> base = ref;
    EXPECT_TRUE(ref);
    EXPECT_EQ(base.Peek(), target.get());

    // Destroy ends the life but not the memory: target still owns the listener until the reset
    // below.
    target->Destroy();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_EQ(ref.Peek(), nullptr);
    EXPECT_THROW(ref->OnPing(), engine::DeadReference);

    target.reset(); // the cell outlives the object while handles remain
    EXPECT_FALSE(ref);
    Ref<Listener> copy = ref;
    EXPECT_FALSE(copy);
}

TEST(Ref, DeletingWithoutDestroyAlsoKills) {
    // Declared outside the block so that it outlives the listener and can be tested after the
    // destructor has run.
    Ref<Listener> ref;
    {
        Listener listener;
        ref = &listener;
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}

TEST(Graveyard, FreesAtFlushNotBefore) {
    auto owned = std::make_unique<Listener>();
    Ref<Listener> ref(owned.get());
    Graveyard::Bury(std::move(owned));
    EXPECT_FALSE(ref);
    // An exact count, so it relies on nothing else being left buried by an earlier test.
    EXPECT_EQ(Graveyard::Size(), 1u);
    Graveyard::Flush();
    EXPECT_EQ(Graveyard::Size(), 0u);
}

TEST(Event, CallsInOrderCountsDuplicatesAndIgnoresAbsentRemoval) {
    Event<int> event;
    std::vector<int> seen;
    struct Recorder : Object {
        std::vector<int>* seen;
        int tag;
        void On(int v) { seen->push_back(tag * 100 + v); }
    };
    Recorder a, b;
    a.seen = b.seen = &seen;
    a.tag = 1;
    b.tag = 2;
    event.Add(&a, &Recorder::On);
    event.Add(&b, &Recorder::On);
    event.Add(&a, &Recorder::On);
    event.Invoke(5);
    // Each entry gives tag * 100 + 5, so a, b and a again give 105, 205, 105.
    EXPECT_EQ(seen, (std::vector<int>{105, 205, 105}));

    seen.clear();
    // Takes away one of a's two entries, so the next Invoke still reaches a once and gives 101.
    event.Remove(&a, &Recorder::On);
    event.Remove(&b, &Recorder::On);
    event.Remove(&b, &Recorder::On); // absent now: ignored
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{101}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, OwnerDestroyedInsideItsHandlerIsSafeAndSkippedLater) {
    Event<> event;
    auto dying = std::make_unique<Listener>();
    // Kept because the handler empties dying; after the Flush below this pointer dangles and must
    // not be used.
    Listener* raw = dying.get();
    raw->self_owner = &dying;
    Listener survivor;
    event.Add(raw, &Listener::OnPingAndDie);
    event.Add(&survivor, &Listener::OnPing);
    event.Invoke();
    EXPECT_EQ(survivor.calls, 1);
    Graveyard::Flush();
    event.Invoke(); // the dead owner's entry remains but is skipped
    EXPECT_EQ(survivor.calls, 2);
}

TEST(Event, HandlersRemovedDuringInvokeStillRunFromTheSnapshot) {
    Event<> event;
    Listener first, second;
    first.source = &event;
    event.Add(&first, &Listener::OnPingAndUnsubscribe);
    event.Add(&second, &Listener::OnPing);
    event.Invoke();
    event.Invoke();
    // The first Invoke runs both handlers although one removes itself; the second finds only the
    // other, hence 1 and 2.
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 2);
}

TEST(Callback, BoundCallbacksStopWithTheirOwner) {
    auto owner = std::make_unique<Listener>();
    int value = 0;
    // The owner passed first ties the lambda to the listener's life; the callback named free has
    // no owner.
    Callback<int()> tied(owner.get(), [&value] { return ++value; });
    Callback<void()> method(owner.get(), &Listener::OnPing);
    Callback<int(int)> free = [](int x) { return x * 2; };
    EXPECT_EQ(tied(), 1);
    method();
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(free(4), 8);

    owner->Destroy();
    EXPECT_FALSE(tied);
    EXPECT_EQ(tied(), 0); // skipped: default value
    method();             // skipped, no crash
    // Still 1, since the skipped call never ran the lambda's increment.
    EXPECT_EQ(value, 1);
}

} // namespace
