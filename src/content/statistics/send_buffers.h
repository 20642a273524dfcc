#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

// The ceiling of a statistics file read back at start: queues and buffers hold a few thousand
// events at most, and a file far larger (or no file at all, but a folder or a pipe) is not read.
inline constexpr size_t kMaxStatisticsFileBytes = 16u << 20;

// One batch of events on its way to the statistics gateway, kept on disk from the moment it is
// made until the gateway acknowledges it, so a batch survives a failed send and a restart.
class SendBuffer {
public:
    enum class State { Idle = 0, Sending = 1, Failed = 2 };
    static constexpr const char* Filename = "sendbuffer";

    // Reads a buffer file of the data folder. False (and the buffer stays empty) when the name
    // holds no time or the content is no JSON object: a file cut off by a kill, or a stray name.
    bool ReadFromFile(const std::string& filename);
    void SaveToFile();
    void Clear();
    bool IsEmpty() const { return Timestamp == 0; }
    std::string GetFilePath() const;
    static std::string GetFileDirectory();
    // The time in a buffer file's name: "sendbuffer" and decimal seconds, optionally followed by
    // "-" and a number that keeps two buffers of the same second apart.
    static std::optional<int64_t> ParseTimestampFromFilename(const std::string& filename);

    engine::json::object Data;
    int64_t Timestamp = 0;
    State SendState = State::Idle;
    // Bumped whenever the buffer takes a new batch, so a late status of an older request
    // cannot clear the batch that replaced it.
    uint64_t Generation = 0;
    // The file's name within the data folder; empty while the buffer is empty.
    std::string FileName;
};

// The ten send buffers. A new batch takes the first empty one, else the oldest, whose batch is
// lost; every buffer not already on its way is sent whenever a batch is made.
class SendBuffersController : public engine::Object {
public:
    static constexpr size_t NumBuffers = 10;

    void Init();
    void Add(engine::json::object data);
    void Send();
    void SetBufferState(SendBuffer& buffer, SendBuffer::State state) { buffer.SendState = state; }
    void ClearBuffer(SendBuffer& buffer) { buffer.Clear(); }

    std::array<SendBuffer, NumBuffers>& SendBuffers() { return buffers_; }

private:
    void OnStatus(size_t slot, uint64_t generation, int64_t status);
    std::string FreeFileName(int64_t timestamp, size_t slot) const;

    std::array<SendBuffer, NumBuffers> buffers_;
};

} // namespace peaks
