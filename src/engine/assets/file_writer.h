#pragma once

#include <string>

namespace engine::files {

// Replaces a file whole as WriteAtomic does, but on a thread of its own, so that the frame that
// asks does not wait for the disk. For files the game writes often and reads back only when it
// starts (statistics queues, crash facts). Writes of one path land in the order they were asked
// for; one still waiting when a newer comes for the same path is dropped for it. What the
// writing logs is written to the log by the next call here, on the caller's thread.
void WriteLater(const std::string& path, std::string bytes);
// Blocks until every write asked for so far is on disk (or refused).
void FinishWrites();

} // namespace engine::files
