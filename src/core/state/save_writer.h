#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/thread_log.h"
#include "engine/system/worker.h"

namespace peaks {

class GameStateLocalStorage;

// Writes savings to the save file on a thread of its own, so that packing, the backup and the
// disk's sync never hold up a frame. Savings are written in the order they were made: one that
// is still waiting when a newer comes is dropped for it (the newer holds everything it held), and
// one being written is never overtaken. What was written is told on the game's thread, through
// TakeWritten, together with the lines the writing logged.
//
// Where no thread can be started, each saving is written at once on the caller's thread. The
// thread is an engine::Worker, so the drive tool's and the tests' frames wait for it as for the
// others.
class SaveWriter {
public:
    explicit SaveWriter(GameStateLocalStorage& storage);
    // Writes what waits, logs what the writing logged since the last TakeWritten, and stops the
    // thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // A saving of that version, to be written.
    void Post(int64_t version, engine::json::object states);
    // Blocks until every saving posted so far is on disk (or refused by it).
    void Wait();
    // Forgets a saving that still waits, and blocks until the one being written is done.
    void Drop();

    struct Outcome {
        // The newest version that reached the file since the last call; nothing when none did.
        std::optional<int64_t> saved;
        // The newest version whose writing ended since the last call, on disk or refused by it.
        std::optional<int64_t> done;
        std::vector<engine::log::Line> lines;
    };
    // What the writing did since the last call; its lines are written to the log here.
    Outcome TakeWritten();

private:
    struct Saving {
        int64_t version = 0;
        engine::json::object states;
    };
    // Writes the saving that waits, if one still does.
    void WriteWaiting();
    void Write(Saving saving);

    GameStateLocalStorage& storage_;
    std::mutex mutex_;
    std::optional<Saving> waiting_;
    std::optional<int64_t> saved_;
    std::optional<int64_t> done_;
    std::vector<engine::log::Line> lines_;
    // Last: it ends first, writing what waits.
    engine::Worker worker_;
};

} // namespace peaks
