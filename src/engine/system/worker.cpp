/*
 * Runs posted jobs on one thread per worker: Post queues, Run takes from the front, and Wait
 * sleeps until the queue is empty and no job is running. A shared list of live workers lets
 * WaitAll reach them.
 */
#include "engine/system/worker.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <vector>

namespace engine {

namespace {
struct Alive {
    std::mutex mutex;
    std::vector<Worker*> workers;
};
// Never destroyed: workers owned by other statics end after this file's statics would.
Alive& Workers() {
    static Alive* const alive = new Alive;
    return *alive;
}
std::atomic<bool> paced{false};
} // namespace

void Worker::SetFramesPaced(bool value) {
    paced = value;
}

bool Worker::FramesPaced() {
    return paced;
}

Worker::Worker() {
    {
        std::lock_guard lock(Workers().mutex);
        Workers().workers.push_back(this);
    }
    try {
        thread_ = std::thread(&Worker::Run, this);
    } catch (const std::system_error&) {
        // Jobs then run on the caller's thread.
    }
}

Worker::~Worker() {
    {
        // Leaving the list first keeps WaitAll from reaching a worker that is being torn down.
        std::lock_guard lock(Workers().mutex);
        std::erase(Workers().workers, this);
    }
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Worker::Post(std::function<void()> job) {
    if (!thread_.joinable()) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void Worker::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

void Worker::WaitAll() {
    std::lock_guard lock(Workers().mutex);
    // The list stays locked throughout, so no worker can be destroyed while it is waited for; a
    // job must not create or destroy one meanwhile.
    for (Worker* worker : Workers().workers) worker->Wait();
}

void Worker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping alone does not end the loop: jobs still queued run first.
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        lock.unlock();
        job();
        // Frees what the job captured before Wait can return, and outside the lock.
        job = nullptr;
        lock.lock();
        running_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

} // namespace engine
