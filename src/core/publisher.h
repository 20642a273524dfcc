#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/object.h"

namespace peaks {

// One listener of a publisher: the action a delivery runs, with no item (Subscriber<>) or with
// one (Subscriber<T>). Destroying it takes it out of every publisher that holds it, so an object
// that goes away only destroys its subscriber. Subscribers compare by identity.
template <class... T>
class Subscriber : public engine::Object {
public:
    using Action = engine::Callback<void(const T&...)>;

    explicit Subscriber(Action action = {}) : action_(std::move(action)) {}
    ~Subscriber() override { Destroy(); }

    const Action& SubscribeAction() const { return action_; }
    void SetSubscribeAction(Action action) { action_ = std::move(action); }

    // Each publisher holding this subscriber listens here once.
    engine::Event<Subscriber*> OnDestroyListeners;

protected:
    void OnDestroy() override {
        action_ = Action();
        OnDestroyListeners.Invoke(this);
        OnDestroyListeners.Clear();
    }

private:
    Action action_;
};

template <class... T>
class IPublisher {
public:
    virtual ~IPublisher() = default;
    virtual void Destroy() = 0;
    virtual void CastToSubscribers(const T&... item) = 0;
    virtual IPublisher& Subscribe(Subscriber<T...>* subscriber) = 0;
    virtual IPublisher& Unsubscribe(Subscriber<T...>* subscriber) = 0;
};

// Delivers notifications to a changing set of subscribers: the first one in its own slot, the
// rest in a list made only when a second one comes and dropped when it empties, so a publisher
// with one listener allocates nothing. A delivery calls the first slot, then the list from the
// newest to the oldest; anyone may leave or be destroyed during it without disturbing the rest,
// and one who joins during it waits for the next. A failing action is logged and the delivery
// goes on. Neither side owns the other.
template <class... T>
class Publisher : public IPublisher<T...> {
public:
    using SubscriberType = Subscriber<T...>;

    Publisher() = default;
    Publisher(const Publisher&) = delete;
    Publisher& operator=(const Publisher&) = delete;
    ~Publisher() override { Publisher::Destroy(); }

    // Detaches from every subscriber, neither destroying nor calling them.
    void Destroy() override {
        if (SubscriberType* first = first_.Peek()) first->OnDestroyListeners.RemoveAll(&life_);
        first_.Reset();
        if (list_) {
            for (auto& subscriber : *list_) {
                if (SubscriberType* held = subscriber.Peek()) held->OnDestroyListeners.RemoveAll(&life_);
            }
            list_.reset();
        }
    }

    void CastToSubscribers(const T&... item) override {
        if (SubscriberType* first = first_.Peek()) Deliver(*first, item...);
        if (!list_) return;
        const size_t count = list_->size();
        for (size_t i = count; i-- > 0;) {
            if (!list_ || i >= list_->size()) {
                engine::log::Error("subscriber list changed during a delivery; index {} is gone", i);
                continue;
            }
            engine::Ref<SubscriberType> subscriber = (*list_)[i];
            if (SubscriberType* held = subscriber.Peek()) Deliver(*held, item...);
        }
    }

    Publisher& Subscribe(SubscriberType* subscriber) override {
        if (!subscriber) throw std::invalid_argument("cannot subscribe nothing");
        if (Holds(subscriber)) return *this;
        if (!first_) {
            first_ = subscriber;
        } else {
            if (!list_) list_ = std::make_unique<std::vector<engine::Ref<SubscriberType>>>();
            list_->push_back(subscriber);
        }
        subscriber->OnDestroyListeners.Add(&life_, [this](SubscriberType* gone) { OnSubscriberDestroy(gone); });
        return *this;
    }

    Publisher& Unsubscribe(SubscriberType* subscriber) override {
        if (!subscriber) return *this;
        if (first_.Identity() == subscriber) {
            first_.Reset();
            subscriber->OnDestroyListeners.RemoveAll(&life_);
            return *this;
        }
        if (!list_) return *this;
        for (auto it = list_->begin(); it != list_->end(); ++it) {
            if (it->Identity() != subscriber) continue;
            list_->erase(it);
            subscriber->OnDestroyListeners.RemoveAll(&life_);
            if (list_->empty()) list_.reset();
            break;
        }
        return *this;
    }

    void OnSubscriberDestroy(SubscriberType* subscriber) { Unsubscribe(subscriber); }

    bool HasList() const { return list_ != nullptr; }

private:
    bool Holds(const SubscriberType* subscriber) const {
        if (first_.Identity() == subscriber) return true;
        if (!list_) return false;
        for (const auto& held : *list_) {
            if (held.Identity() == subscriber) return true;
        }
        return false;
    }

    static void Deliver(SubscriberType& subscriber, const T&... item) {
        const auto& action = subscriber.SubscribeAction();
        if (!action) return;
        try {
            action(item...);
        } catch (const std::exception& e) {
            engine::log::Error("subscriber failed: {}", e.what());
        } catch (...) {
            engine::log::Error("subscriber failed with an exception of unknown kind");
        }
    }

    // The publisher's own life, to which its destroy listeners are tied: they stop with it.
    engine::Object life_;
    engine::Ref<SubscriberType> first_;
    std::unique_ptr<std::vector<engine::Ref<SubscriberType>>> list_;
};

} // namespace peaks
