/*
 * Keeps each outgoing batch in a slot and in a file until the gateway answers 200. Add fills a
 * slot and writes its file, Send puts out every filled slot that is not already under way, and
 * OnStatus clears the slot or marks it failed. Init rebuilds the slots from the files left by an
 * earlier run. A generation number that changes whenever a slot is emptied or loaded ties each
 * answer to the batch it was sent for.
 */
#include "content/statistics/send_buffers.h"

#include <algorithm>
#include <vector>

#include "content/statistics/kiv_event.h"
#include "content/statistics/statistics_clock.h"
#include "content/statistics/statistics_server_connection.h"
#include "core/server_time.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace peaks {

namespace {
constexpr int64_t kStatusAcknowledged = 200;

// One counter serves all buffers, so two batches do not get the same number from it even when they
// use the same slot.
uint64_t NextGeneration() {
    static uint64_t generation = 0;
    return ++generation;
}
} // namespace

std::string SendBuffer::GetFileDirectory() {
    // Never the file system's root: without a data folder the files stay beside the program.
    const std::string& root = engine::files::DataRoot();
    return root.empty() ? "." : root;
}

std::string SendBuffer::GetFilePath() const {
    return GetFileDirectory() + "/" + (FileName.empty() ? Filename + std::to_string(Timestamp) : FileName);
}

// Accepts the prefix, a positive time and an optional numeric suffix. After the prefix,
// "1700000000-2" yields 1700000000, while "1700000000-x" or "0" yields nothing.
std::optional<int64_t> SendBuffer::ParseTimestampFromFilename(const std::string& filename) {
    const std::string prefix = Filename;
    if (filename.rfind(prefix, 0) != 0) return std::nullopt;
    std::string_view rest(filename);
    rest.remove_prefix(prefix.size());
    auto dash = rest.find('-');
    if (dash != std::string_view::npos) {
        if (!engine::ParseInt(rest.substr(dash + 1))) return std::nullopt;
        rest = rest.substr(0, dash);
    }
    auto time = engine::ParseInt(rest);
    if (!time || *time <= 0) return std::nullopt;
    return time;
}

// Every check comes before the first assignment, so a failed read leaves the buffer as it was. A
// loaded batch starts Idle and goes out with the next Send.
bool SendBuffer::ReadFromFile(const std::string& filename) {
    auto timestamp = ParseTimestampFromFilename(filename);
    if (!timestamp) return false;
    auto text = engine::files::ReadText(GetFileDirectory() + "/" + filename, kMaxStatisticsFileBytes);
    if (!text) return false;
    auto parsed = engine::json::Parse(*text);
    if (!parsed || !parsed->is_object()) return false;
    Data = std::move(parsed->get_object());
    Timestamp = *timestamp;
    FileName = filename;
    SendState = State::Idle;
    Generation = NextGeneration();
    return true;
}

void SendBuffer::SaveToFile() {
    engine::files::WriteAtomic(GetFilePath(), WriteGatewayJson(Data));
}

void SendBuffer::Clear() {
    // Must come before the fields below are reset, because the path is built from FileName and
    // Timestamp.
    if (!IsEmpty()) engine::files::Remove(GetFilePath());
    Timestamp = 0;
    SendState = State::Idle;
    Data.clear();
    FileName.clear();
    Generation = NextGeneration();
}

void SendBuffersController::Init() {
    // Replaces the buffers instead of calling Clear, which would delete the very files that are
    // read next.
    for (auto& buffer : buffers_) buffer = SendBuffer();

    // Every batch file that can be read, newest first; a damaged one must not stop the start.
    struct Found {
        std::string name;
        int64_t time;
    };
    std::vector<Found> found;
    const std::string directory = SendBuffer::GetFileDirectory();
    const std::string folder = directory + "/";
    for (const std::string& name : engine::files::List(directory)) {
        if (name.rfind(SendBuffer::Filename, 0) != 0) continue;
        auto time = SendBuffer::ParseTimestampFromFilename(name);
        if (!time) {
            engine::log::Warn("statistics: {} is no batch file; deleted", name);
            engine::files::Remove(folder + name);
            continue;
        }
        found.push_back({name, *time});
    }
    // Newest first, so the slots go to the most recent batches and any surplus is the oldest.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time > b.time; });

    size_t slot = 0;
    for (const Found& file : found) {
        if (slot == NumBuffers) {
            // More batches wait than there are buffers: the oldest go, as they would for a new one.
            engine::log::Warn("statistics: more than {} batches wait; {} dropped", NumBuffers, file.name);
            engine::files::Remove(directory + "/" + file.name);
            continue;
        }
        // A damaged file does not use up the slot; the next one in line gets it.
        if (!buffers_[slot].ReadFromFile(file.name)) {
            engine::log::Warn("statistics: batch file {} is damaged; deleted", file.name);
            engine::files::Remove(directory + "/" + file.name);
            continue;
        }
        ++slot;
    }
}

// Keeps batches made in the same second apart: the first takes the plain name, the next "-1", then
// "-2". The loop ends because the other slots can occupy only a limited number of names.
std::string SendBuffersController::FreeFileName(int64_t timestamp, size_t slot) const {
    const std::string plain = SendBuffer::Filename + std::to_string(timestamp);
    for (int suffix = 0;; ++suffix) {
        std::string name = suffix == 0 ? plain : plain + "-" + std::to_string(suffix);
        bool taken = false;
        for (size_t other = 0; other < NumBuffers; ++other) {
            if (other != slot && !buffers_[other].IsEmpty() && buffers_[other].FileName == name) taken = true;
        }
        if (!taken) return name;
    }
}

// Takes the first empty slot, or else the one with the smallest timestamp, the lower slot on a
// tie. That batch is given up even if its request is still out.
void SendBuffersController::Add(engine::json::object data) {
    size_t chosen = NumBuffers;
    for (size_t slot = 0; slot < NumBuffers; ++slot) {
        if (buffers_[slot].IsEmpty()) {
            chosen = slot;
            break;
        }
    }
    if (chosen == NumBuffers) {
        chosen = 0;
        for (size_t slot = 1; slot < NumBuffers; ++slot) {
            if (buffers_[slot].Timestamp < buffers_[chosen].Timestamp) chosen = slot;
        }
        engine::log::Warn("statistics: every send buffer is full; the oldest batch is dropped");
    }
    SendBuffer& buffer = buffers_[chosen];
    // Deletes the old batch's file and changes the generation, so a late answer to that batch is
    // ignored.
    buffer.Clear();
    buffer.Data = std::move(data);
    // A clock before 1970 would make the buffer look empty.
    buffer.Timestamp = std::max<int64_t>(1, statistics_clock::Now());
    // The name must be settled before SaveToFile, which builds its path from it.
    buffer.FileName = FreeFileName(buffer.Timestamp, chosen);
    buffer.SaveToFile();
}

// Skips only empty slots and those already under way, so a failed batch is tried again on the next
// call.
void SendBuffersController::Send() {
    for (size_t slot = 0; slot < NumBuffers; ++slot) {
        SendBuffer& buffer = buffers_[slot];
        if (buffer.IsEmpty() || buffer.SendState == SendBuffer::State::Sending) continue;
        SetBufferState(buffer, SendBuffer::State::Sending);
        // Copied now for the callback, since the slot may hold another batch by the time the
        // answer arrives.
        const uint64_t generation = buffer.Generation;
        auto responder = StatisticsServerConnection::Invoke("PUT", "", buffer.Data);
        // Acknowledgement rests on the status alone: 200 clears the buffer whatever the body says.
        responder->OnResponseListeners.Add(
            this, [this, slot, generation](int64_t status) { OnStatus(slot, generation, status); });
    }
}

void SendBuffersController::OnStatus(size_t slot, uint64_t generation, int64_t status) {
    SendBuffer& buffer = buffers_[slot];
    // The slot took a newer batch while this request was out: its status says nothing of that one.
    if (buffer.Generation != generation) return;
    if (status == kStatusAcknowledged) {
        ClearBuffer(buffer);
    } else {
        // The data and the file stay, so the batch can be sent again, also after a restart.
        SetBufferState(buffer, SendBuffer::State::Failed);
    }
}

} // namespace peaks
