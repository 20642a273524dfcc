#include "core/state/save_writer.h"

#include <algorithm>
#include <system_error>

#include "core/state/game_state_local_storage.h"

namespace peaks {

SaveWriter::SaveWriter(GameStateLocalStorage& storage) : storage_(storage) {
    try {
        thread_ = std::thread(&SaveWriter::Run, this);
    } catch (const std::system_error& error) {
        engine::log::Warn("The saver has no thread of its own ({}); savings are written as they come", error.what());
    }
}

SaveWriter::~SaveWriter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SaveWriter::Post(int64_t version, engine::json::object states) {
    if (!thread_.joinable()) {
        Write({version, std::move(states)});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        waiting_ = Saving{version, std::move(states)};
    }
    wake_.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SaveWriter::Drop() {
    std::unique_lock lock(mutex_);
    waiting_.reset();
    idle_.wait(lock, [this] { return !writing_; });
}

SaveWriter::Outcome SaveWriter::TakeWritten() {
    Outcome outcome;
    {
        std::lock_guard lock(mutex_);
        outcome.saved = saved_;
        saved_.reset();
        outcome.lines.swap(lines_);
    }
    engine::log::Replay(outcome.lines);
    return outcome;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        // A saving that waits is written before the thread stops: it may be the last one.
        if (!waiting_) return;
        Saving saving = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        Write(std::move(saving));
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

void SaveWriter::Write(Saving saving) {
    std::vector<engine::log::Line> lines;
    bool saved = false;
    {
        engine::log::ThreadLines keep(&lines);
        try {
            saved = storage_.SaveStates(saving.states);
        } catch (const std::exception& error) {
            engine::log::Error("The game could not be saved: {}", error.what());
        }
    }
    std::lock_guard lock(mutex_);
    if (saved) saved_ = std::max(saved_.value_or(saving.version), saving.version);
    lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

} // namespace peaks
