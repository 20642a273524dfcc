#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace peaks {

class KivEvent;

// One priority's waiting events, oldest first, kept in a file of its own so that they survive a
// restart. A full queue drops its oldest event for a newer one.
class KivEventsQueue {
public:
    KivEventsQueue(int priority, int maxCount);
    ~KivEventsQueue();
    KivEventsQueue(const KivEventsQueue&) = delete;
    KivEventsQueue& operator=(const KivEventsQueue&) = delete;

    void Enqueue(KivEvent* e);
    // The oldest event, now owned by the caller; null when the queue is empty.
    KivEvent* Dequeue();
    void Save();
    void Load();
    void ClearUser();

    int Priority() const { return priority_; }
    int MaxCount() const { return max_count_; }
    size_t Count() const { return queue_.size(); }
    bool Saved() const { return saved_; }
    // Under the data folder as it is when the file is used, so a queue made before the folder is
    // known still writes there.
    std::string FilePath() const;
    const std::deque<KivEvent*>& Queue() const { return queue_; }

private:
    void KillAll();

    int priority_;
    int max_count_;
    std::deque<KivEvent*> queue_;
    bool saved_ = true;
};

// The three priority queues of the statistics client: 1 holds what matters most (installs,
// the intro), 3 the everyday flow of play. Sending empties them in priority order.
class KivEventsQueues {
public:
    static constexpr int NumQueues = 3;

    KivEventsQueues();
    ~KivEventsQueues();

    // A new event with the default method, already in its queue; the caller sets its parameters.
    KivEvent* Enqueue(const std::string& name, int priority);
    // Priorities outside 1..3 go to 3.
    KivEventsQueue& GetQueue(int priority);

    // Up to maxCount events, queue 1 first, each queue oldest first. An event leaves its queue
    // only when Next hands it out (to the caller, who then owns it), so a send that fails half
    // way loses only what it had taken.
    class Sequence {
    public:
        Sequence(KivEventsQueues& queues, size_t maxCount) : queues_(&queues), left_(maxCount) {}
        KivEvent* Next();

    private:
        KivEventsQueues* queues_;
        size_t left_;
    };
    Sequence Dequeue(size_t maxCount) { return Sequence(*this, maxCount); }

    void ReadFromFiles();
    void Save();
    void ClearUser();
    size_t Count() const;

private:
    KivEventsQueue queue1_{1, 10};
    KivEventsQueue queue2_{2, 50};
    KivEventsQueue queue3_{3, 50};
};

} // namespace peaks
