#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peaks {

// The file operations of the save and its backup. A write replaces the file by write, sync and
// rename, so that a kill at any moment leaves the old file or the new one, never a mix. Tests
// put in their own to cut writes short or refuse them.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& path);
    // False, with the reason logged, when the file could not be replaced; the old one stays.
    virtual bool Write(const std::string& path, std::string_view bytes);
    // Replaces `to` by the content of `from`. The save is only ever replaced, never changed in
    // place, so a second name for the same file is as good as a copy and costs no writing.
    virtual bool Copy(const std::string& from, const std::string& to);
    virtual bool Exists(const std::string& path);
    virtual bool Remove(const std::string& path);

    // Without syncing, a write still replaces the file whole but may not survive a power cut
    // (benchmarks measure the work of a save apart from the disk).
    void SetSync(bool sync) { sync_ = sync; }

private:
    bool sync_ = true;
};

} // namespace peaks
