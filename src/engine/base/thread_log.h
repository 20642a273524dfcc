#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace engine::log {

// The log belongs to the game's thread. A worker thread keeps its lines in a list of its own
// while it holds one of these, and the game's thread writes them later (Replay), in their order.
struct Line {
    Level level;
    std::string message;
};

class ThreadLines {
public:
    explicit ThreadLines(std::vector<Line>* lines);
    ~ThreadLines();
    ThreadLines(const ThreadLines&) = delete;
    ThreadLines& operator=(const ThreadLines&) = delete;

private:
    std::vector<Line>* previous_;
};

void Replay(const std::vector<Line>& lines);

} // namespace engine::log
