/*
 * Passes file writes to a worker through a map holding the newest bytes of each path. WriteLater
 * fills the map and posts a job; the job takes what its path has, writes it with the lock released
 * and keeps the log lines. The next WriteLater or FinishWrites replays those on its own thread.
 */
#include "engine/assets/file_writer.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/assets/files.h"
#include "engine/base/thread_log.h"
#include "engine/system/worker.h"

namespace engine::files {

namespace {

struct Writes {
    std::mutex mutex;
    // The newest bytes of each path not yet written.
    std::map<std::string, std::string> newest;
    std::vector<log::Line> lines;
    // Declared last so that it is destroyed first, while the members its jobs use still exist.
    Worker worker;
};

Writes& Get() {
    static Writes writes;
    return writes;
}

void WriteNewest(const std::string& path) {
    auto& writes = Get();
    std::string bytes;
    {
        std::lock_guard lock(writes.mutex);
        auto found = writes.newest.find(path);
        // An earlier job of the same path took these bytes already.
        if (found == writes.newest.end()) return;
        bytes = std::move(found->second);
        writes.newest.erase(found);
    }
    std::vector<log::Line> lines;
    {
        log::ThreadLines keep(&lines);
        WriteAtomic(path, bytes);
    }
    std::lock_guard lock(writes.mutex);
    writes.lines.insert(writes.lines.end(), lines.begin(), lines.end());
}

void ReplayLines() {
    auto& writes = Get();
    std::vector<log::Line> lines;
    {
        std::lock_guard lock(writes.mutex);
        lines.swap(writes.lines);
    }
    log::Replay(lines);
}

} // namespace

void WriteLater(const std::string& path, std::string bytes) {
    ReplayLines();
    auto& writes = Get();
    {
        std::lock_guard lock(writes.mutex);
        writes.newest[path] = std::move(bytes);
    }
    writes.worker.Post([path] { WriteNewest(path); });
}

void FinishWrites() {
    // Waiting comes first, so the replay includes the last job's lines.
    Get().worker.Wait();
    ReplayLines();
}

} // namespace engine::files
