#include "core/publisher.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

using peaks::Publisher;
using peaks::Subscriber;

// A listener that writes its name into a shared log of calls.
struct Listener : engine::Object {
    std::string name;
    std::string* calls;
    std::unique_ptr<Subscriber<>> subscriber;
    Publisher<>* publisher = nullptr;

    Listener(std::string n, std::string* log) : name(std::move(n)), calls(log) {
        subscriber = std::make_unique<Subscriber<>>(Subscriber<>::Action(this, &Listener::OnCast));
    }
    void OnCast() { *calls += name; }
    void OnCastAndLeave() {
        *calls += name;
        publisher->Unsubscribe(subscriber.get());
    }
    void OnCastAndDestroy() {
        *calls += name;
        subscriber->Destroy();
    }
    void OnCastAndThrow() {
        *calls += name;
        throw std::runtime_error("broken listener");
    }
    void OnCastAndThrowOther() {
        *calls += name;
        throw 7; // not every throw is a std::exception
    }
    Subscriber<>* operator->() { return subscriber.get(); }
};

TEST(Publisher, CallsTheFirstSlotThenTheNewestFirst) {
    std::string calls;
    Listener a("A", &calls), b("B", &calls), c("C", &calls), d("D", &calls);
    Publisher<> publisher;
    publisher.Subscribe(a.subscriber.get()).Subscribe(b.subscriber.get()).Subscribe(c.subscriber.get());
    publisher.Subscribe(b.subscriber.get()); // already held: still one call
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "ACB");

    publisher.Unsubscribe(a.subscriber.get());
    publisher.Subscribe(d.subscriber.get()); // takes the free first slot
    calls.clear();
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "DCB");

    Subscriber<> silent;
    publisher.Subscribe(&silent); // no action: skipped without error
    EXPECT_THROW(publisher.Subscribe(nullptr), std::invalid_argument);
    publisher.Unsubscribe(a.subscriber.get()); // not held: nothing changes
    calls.clear();
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "DCB");
}

TEST(Publisher, SubscribersMayLeaveOrDieDuringADelivery) {
    std::string calls;
    Listener a("A", &calls), b("B", &calls), c("C", &calls);
    Publisher<> publisher;
    c.publisher = &publisher;
    c->SetSubscribeAction(Subscriber<>::Action(&c, &Listener::OnCastAndLeave));
    publisher.Subscribe(a.subscriber.get()).Subscribe(b.subscriber.get()).Subscribe(c.subscriber.get());
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "ACB");
    calls.clear();
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "AB");

    // B, now the newest, destroys itself inside its own call; A was served already.
    b->SetSubscribeAction(Subscriber<>::Action(&b, &Listener::OnCastAndDestroy));
    publisher.Subscribe(c.subscriber.get());
    c->SetSubscribeAction(Subscriber<>::Action(&c, &Listener::OnCast));
    calls.clear();
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "ACB");
    calls.clear();
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "AC");
}

TEST(Publisher, DestroyedSubscriberLeavesEveryPublisher) {
    std::string calls;
    Listener a("A", &calls), b("B", &calls);
    Publisher<> first, second;
    first.Subscribe(a.subscriber.get()).Subscribe(b.subscriber.get());
    second.Subscribe(b.subscriber.get());
    b->Destroy();
    first.CastToSubscribers();
    second.CastToSubscribers();
    EXPECT_EQ(calls, "A");
    EXPECT_FALSE(first.HasList()); // the list went when its last member left

    // Freed outright rather than destroyed: also gone.
    a.subscriber.reset();
    first.CastToSubscribers();
    EXPECT_EQ(calls, "A");
}

TEST(Publisher, AFailingActionIsLoggedAndTheRestStillRun) {
    std::string calls;
    Listener a("A", &calls), b("B", &calls), c("C", &calls);
    a->SetSubscribeAction(Subscriber<>::Action(&a, &Listener::OnCastAndThrowOther));
    b->SetSubscribeAction(Subscriber<>::Action(&b, &Listener::OnCastAndThrow));
    Publisher<> publisher;
    publisher.Subscribe(a.subscriber.get()).Subscribe(b.subscriber.get()).Subscribe(c.subscriber.get());
    test::LogCapture log;
    EXPECT_NO_THROW(publisher.CastToSubscribers());
    EXPECT_EQ(calls, "ACB");
    EXPECT_TRUE(log.Contains("broken listener"));
}

TEST(Publisher, DestroyedPublisherDetachesAndStartsAfresh) {
    std::string calls;
    Listener a("A", &calls), b("B", &calls);
    Publisher<> publisher;
    publisher.Subscribe(a.subscriber.get()).Subscribe(b.subscriber.get());
    publisher.Destroy();
    EXPECT_EQ(a->OnDestroyListeners.Count(), 0u);
    EXPECT_EQ(b->OnDestroyListeners.Count(), 0u);
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(publisher.HasList());
    publisher.Subscribe(b.subscriber.get());
    publisher.CastToSubscribers();
    EXPECT_EQ(calls, "B");

    // A publisher that goes first leaves nothing behind in its subscribers.
    {
        Publisher<> brief;
        brief.Subscribe(a.subscriber.get());
    }
    EXPECT_EQ(a->OnDestroyListeners.Count(), 0u);
    a->Destroy();
}

enum class EffectState { Start, Complete };

struct StateListener : engine::Object {
    std::vector<EffectState> seen;
    void OnState(const EffectState& state) { seen.push_back(state); }
};

TEST(Publisher, CarriesAnItem) {
    StateListener listener;
    Subscriber<EffectState> subscriber(Subscriber<EffectState>::Action(&listener, &StateListener::OnState));
    Publisher<EffectState> publisher;
    publisher.Subscribe(&subscriber);
    publisher.CastToSubscribers(EffectState::Start);
    publisher.CastToSubscribers(EffectState::Complete);
    EXPECT_EQ(listener.seen, (std::vector<EffectState>{EffectState::Start, EffectState::Complete}));
}

} // namespace
