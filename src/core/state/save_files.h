#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peaks {

// The file operations of the save and its backup. A write replaces the file by write, sync and
// rename, so that a kill at any moment leaves the old file or the new one, never a mix. The save
// and its backup are two files of their own, never two names of one, so that damage to one
// leaves the other. Tests put in their own to cut writes short or refuse them.
class SaveFiles {
public:
    // A save file is a few kilobytes; anything far larger is not one.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    virtual ~SaveFiles() = default;
    // Nothing for a missing file, and for a folder, pipe, device or oversized file in its place.
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& path);
    // False, with the reason logged, when the file could not be replaced; the old one stays.
    virtual bool Write(const std::string& path, std::string_view bytes);
    virtual bool Exists(const std::string& path);
    virtual bool Remove(const std::string& path);

    // Without syncing, a write still replaces the file whole but may not survive a power cut
    // (benchmarks measure the work of a save apart from the disk).
    void SetSync(bool sync) { sync_ = sync; }

private:
    bool sync_ = true;
};

} // namespace peaks
