/*
 * Hands savings from the game's thread to a worker through the single slot waiting_, and results
 * back through saved_, done_ and lines_. mutex_ guards these four and is held only to swap or
 * merge them, not during the disk work.
 */
#include "core/state/save_writer.h"

#include <algorithm>

#include "core/state/game_state_local_storage.h"

namespace peaks {

SaveWriter::SaveWriter(GameStateLocalStorage& storage) : storage_(storage) {}

SaveWriter::~SaveWriter() {
    // What still waits is written now, and what that writing logged is not left untold: nothing
    // takes it from here on.
    worker_.Wait();
    engine::log::Replay(lines_);
}

void SaveWriter::Post(int64_t version, engine::json::object states) {
    bool queued = false;
    {
        // While version 5 is being written, 6 fills the empty slot and queues a job; 7 then
        // replaces 6 and needs no second job.
        std::lock_guard lock(mutex_);
        // A saving that waits has its job queued already; the newer takes its place.
        queued = waiting_.has_value();
        waiting_ = Saving{version, std::move(states)};
    }
    if (!queued) worker_.Post([this] { WriteWaiting(); });
}

void SaveWriter::Wait() {
    worker_.Wait();
}

void SaveWriter::Drop() {
    {
        std::lock_guard lock(mutex_);
        waiting_.reset();
    }
    // The job of a dropped saving still runs, but finds the slot empty and writes nothing.
    worker_.Wait();
}

SaveWriter::Outcome SaveWriter::TakeWritten() {
    Outcome outcome;
    {
        std::lock_guard lock(mutex_);
        outcome.saved = saved_;
        saved_.reset();
        outcome.done = done_;
        done_.reset();
        outcome.lines.swap(lines_);
    }
    engine::log::Replay(outcome.lines);
    return outcome;
}

void SaveWriter::WriteWaiting() {
    std::optional<Saving> saving;
    {
        std::lock_guard lock(mutex_);
        saving.swap(waiting_);
    }
    if (saving) Write(std::move(*saving));
}

void SaveWriter::Write(Saving saving) {
    std::vector<engine::log::Line> lines;
    bool saved = false;
    {
        // Lines logged during the writing are kept in a local list, so gathering them needs no
        // lock.
        engine::log::ThreadLines keep(&lines);
        try {
            saved = storage_.SaveStates(saving.states);
        } catch (const std::exception& error) {
            engine::log::Error("The game could not be saved: {}", error.what());
        }
    }
    std::lock_guard lock(mutex_);
    if (saved) saved_ = std::max(saved_.value_or(saving.version), saving.version);
    // done_ advances after a refused writing too, saved_ only after a successful one.
    done_ = std::max(done_.value_or(saving.version), saving.version);
    lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

} // namespace peaks
