/*
 * Sends a line either into a vector kept for the calling thread or to the shared outputs: standard
 * error, an optional file and an optional listener. Replay passes kept lines back through Write,
 * so they follow the route its own thread has at that moment. The shared loggers are spdlog's
 * unsynchronised _st kind, so threads that may log at the same time need a kept vector.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/base/thread_log.h"

namespace engine::log {

namespace {
struct State {
    Listener listener;
    Level console_level = Level::Info;
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_logger_st("peaks");
    std::shared_ptr<spdlog::logger> file;
};

State& Get() {
    static State state;
    return state;
}

thread_local std::vector<Line>* t_kept = nullptr;

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}
} // namespace

void Write(Level level, std::string_view message) {
    if (t_kept) {
        t_kept->push_back({level, std::string(message)});
        return;
    }
    auto& state = Get();
    if (level >= state.console_level) state.console->log(ToSpd(level), message);
    if (state.file) state.file->log(ToSpd(level), message);
    if (state.listener) state.listener(level, message);
}

// Scopes nest by restoring the previous vector, so they must end in reverse order on the thread
// that began them.
ThreadLines::ThreadLines(std::vector<Line>* lines) : previous_(t_kept) {
    t_kept = lines;
}

ThreadLines::~ThreadLines() {
    t_kept = previous_;
}

void Replay(const std::vector<Line>& lines) {
    for (const Line& line : lines) Write(line.level, line.message);
}

void SetListener(Listener listener) {
    Get().listener = std::move(listener);
}
void SetConsoleLevel(Level level) {
    Get().console_level = level;
}

void OpenFile(const std::string& path, size_t max_bytes) {
    auto& state = Get();
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, max_bytes, 1);
        // Reached only once the sink has opened, so a failed open leaves the earlier file, if
        // there was one, in use.
        state.file = std::make_shared<spdlog::logger>("peaks-file", sink);
        state.file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& e) {
        state.console->warn("cannot open log file {}: {}", path, e.what());
    }
}

} // namespace engine::log
