#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// A thread of its own that runs the jobs posted to it, one at a time, in the order they came.
// A job must touch nothing that the game's thread uses meanwhile; it hands its result back
// through what it captures. Where no thread can be started, a job runs at once on the caller's.
class Worker {
public:
    Worker();
    // Runs the jobs that wait, then stops the thread.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run.
    void Wait();
    // Waits for every worker alive. The drive tool and the tests play frames far faster than a
    // screen shows them; waiting after each frame lets the work behind it take no frames at all,
    // so that a run plays the same way every time.
    static void WaitAll();
    // A game on a screen paces its frames: what it left to a worker it looks for again in each
    // frame until it is done. Unpaced (the tests and the drive tool, and by default), work left
    // in one frame is waited for in the next, so that it always takes one frame.
    static void SetFramesPaced(bool paced);
    static bool FramesPaced();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
