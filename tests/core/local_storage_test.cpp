#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "core/state/game_state.h"
#include "core/state/game_state_local_storage.h"
#include "game_fixture.h"
#include "support/log_capture.h"

using peaks::GameState;
using peaks::GameStateLocalStorage;

namespace {

// Stands for a kill: the write in progress leaves half a temporary file and the run ends there.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

// Real files, but the n-th operation that changes the disk is cut off half-way.
class CutFiles : public peaks::SaveFiles {
public:
    explicit CutFiles(int cut_at) : cut_at_(cut_at) {}
    bool Write(const std::string& path, std::string_view bytes) override {
        if (++count_ == cut_at_) {
            std::ofstream(path + ".part", std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
            throw Killed();
        }
        return SaveFiles::Write(path, bytes);
    }
    bool Remove(const std::string& path) override {
        if (++count_ == cut_at_) throw Killed();
        return SaveFiles::Remove(path);
    }
    int count_ = 0;

private:
    int cut_at_;
};

GameState StateWith(const std::string& text) {
    GameState state;
    state.Read(text);
    return state;
}

} // namespace

class LocalStorage : public test::GameFixture {};

TEST_F(LocalStorage, EachWriteKeepsThePreviousContentAsBackup) {
    Rebuild();
    GameStateLocalStorage storage(dir_.string());
    // What an older version left when it was killed while moving the backup aside.
    std::ofstream(storage.BackupFileName() + ".bak") << "left over";
    for (const char* text : {R"({"v":"A"})", R"({"v":"B"})", R"({"v":"C"})"}) storage.Save(StateWith(text));
    EXPECT_EQ(storage.Load(), R"({"v":"C"})");
    EXPECT_EQ(storage.GetFromFile(storage.BackupFileName()), R"({"v":"B"})");
    EXPECT_FALSE(std::filesystem::equivalent(storage.FileName(), storage.BackupFileName())) << "two files of their own";
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        const std::string name = entry.path().filename();
        EXPECT_FALSE(name.ends_with(".part") || name.ends_with(".bak.bak")) << "left behind: " << name;
    }
}

TEST_F(LocalStorage, AKillAtAnyMomentLeavesTheLastOrThePreviousSaving) {
    Rebuild();
    const std::string previous = R"({"v":"previous"})";
    const std::string last = R"({"v":"last"})";
    const std::string next = R"({"v":"next"})";
    // Count the disk changes of one save, then kill a save at each of them in turn.
    int steps = 0;
    {
        GameStateLocalStorage storage(dir_.string());
        storage.Save(StateWith(previous));
        storage.Save(StateWith(last));
        auto counting = std::make_unique<CutFiles>(-1);
        auto* files = counting.get();
        storage.SetFiles(std::move(counting));
        storage.Save(StateWith(next));
        steps = files->count_;
    }
    ASSERT_GE(steps, 2);
    for (int cut = 1; cut <= steps; ++cut) {
        GameStateLocalStorage storage(dir_.string());
        storage.Clear();
        storage.Save(StateWith(previous));
        storage.Save(StateWith(last));
        storage.SetFiles(std::make_unique<CutFiles>(cut));
        EXPECT_THROW(storage.Save(StateWith(next)), Killed);

        // The next run: the save file reads whole, as the last saving; the backup is the last
        // or the previous one.
        GameStateLocalStorage restarted(dir_.string());
        EXPECT_EQ(restarted.Load(), last) << "cut at step " << cut;
        const std::string backup = restarted.GetFromFile(restarted.BackupFileName());
        EXPECT_TRUE(backup == last || backup == previous) << "cut at step " << cut << ": " << backup;
    }
}

// One damage must never ruin both: the backup is never a second name of the save file, and a
// damaged save file never becomes the backup.
TEST_F(LocalStorage, TheBackupIsAFileOfItsOwnAndOnlyEverAWholeSaving) {
    Rebuild();
    GameStateLocalStorage storage(dir_.string());
    storage.Save(StateWith(R"({"v":"A"})"));
    storage.Save(StateWith(R"({"v":"B"})"));
    std::ofstream(storage.FileName(), std::ios::binary | std::ios::trunc) << "damaged";
    EXPECT_TRUE(storage.RestoreLocalBackup());
    EXPECT_EQ(storage.Load(), R"({"v":"A"})");
    EXPECT_FALSE(std::filesystem::equivalent(storage.FileName(), storage.BackupFileName()));
    std::ofstream(storage.FileName(), std::ios::binary | std::ios::trunc) << "damaged again";
    EXPECT_EQ(storage.LoadBackup(), R"({"v":"A"})") << "the restored file's damage left the backup";

    storage.Save(StateWith(R"({"v":"C"})"));
    EXPECT_EQ(storage.Load(), R"({"v":"C"})");
    EXPECT_EQ(storage.LoadBackup(), R"({"v":"A"})") << "the damaged file did not become the backup";

    // A restore cut short leaves both files as they were.
    std::ofstream(storage.FileName(), std::ios::binary | std::ios::trunc) << "damaged";
    storage.SetFiles(std::make_unique<CutFiles>(1));
    EXPECT_THROW(storage.RestoreLocalBackup(), Killed);
    GameStateLocalStorage restarted(dir_.string());
    EXPECT_EQ(restarted.LoadBackup(), R"({"v":"A"})");
    EXPECT_TRUE(restarted.RestoreLocalBackup());
    EXPECT_EQ(restarted.Load(), R"({"v":"A"})");
}

// Only a regular file of a sane size is read: anything else named like the save reads as
// nothing, at once.
TEST_F(LocalStorage, WhatIsNoSaveFileReadsAsNothingAtOnce) {
    Rebuild();
    GameStateLocalStorage storage(dir_.string());
    const std::filesystem::path save = storage.FileName();
    // Two megabytes that unpack to far beyond any saving.
    const std::string bomb(static_cast<size_t>(GameStateLocalStorage::kMaxTextBytes) + 1024, '[');
    const auto packed_bomb = GameStateLocalStorage::CompressString(bomb);
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"a folder", [&] { std::filesystem::create_directory(save); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", save); }},
        {"a file that unpacks without end",
         [&] {
             std::ofstream(save, std::ios::binary)
                 .write(reinterpret_cast<const char*>(packed_bomb.data()),
                        static_cast<std::streamsize>(packed_bomb.size()));
         }},
        {"a file beyond the ceiling",
         [&] { std::ofstream(save, std::ios::binary) << std::string(peaks::SaveFiles::kMaxFileBytes + 1, 'x'); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(save);
        make();
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(storage.Load(), "");
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        std::filesystem::remove_all(save);
    }
}

TEST_F(LocalStorage, AFolderThatRefusesWritesIsLoggedAndTheOldSaveStaysWhole) {
    Rebuild();
    GameStateLocalStorage storage(dir_.string());
    storage.Save(StateWith(R"({"v":"old"})"));
    // A read-only folder; the superuser writes anywhere, so for it the file's place is taken.
    const bool superuser = ::geteuid() == 0;
    const auto blocker = std::filesystem::path(storage.FileName() + ".part");
    if (superuser) {
        std::filesystem::create_directory(blocker);
    } else {
        ::chmod(dir_.c_str(), 0555);
    }
    test::LogCapture log;
    EXPECT_FALSE(storage.Save(StateWith(R"({"v":"new"})")));
    if (superuser) {
        std::filesystem::remove(blocker);
    } else {
        ::chmod(dir_.c_str(), 0755);
    }
    EXPECT_TRUE(log.Contains("could not be saved"));
    EXPECT_EQ(storage.Load(), R"({"v":"old"})");
}

TEST_F(LocalStorage, DamagedBytesReadAsNothingWithTheReason) {
    Rebuild();
    GameStateLocalStorage storage(dir_.string());
    auto packed = GameStateLocalStorage::CompressString(R"({"v":"whole"})");
    EXPECT_EQ(GameStateLocalStorage::DecompressString(packed), R"({"v":"whole"})");
    packed.resize(packed.size() / 2);
    test::LogCapture log;
    EXPECT_EQ(GameStateLocalStorage::DecompressString(packed), "");
    EXPECT_TRUE(log.Contains("Cant decompress local saved data"));
    EXPECT_TRUE(GameStateLocalStorage::CompressString("").empty());
    EXPECT_EQ(GameStateLocalStorage::DecompressString({}), "");
}
