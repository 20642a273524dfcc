#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
    bool Copy(const std::string& from, const std::string& to) override {
        if (++count_ == cut_at_) {
            std::filesystem::create_hard_link(from, to + ".part");
            throw Killed();
        }
        return SaveFiles::Copy(from, to);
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
    for (const char* text : {R"({"v":"A"})", R"({"v":"B"})", R"({"v":"C"})"}) storage.Save(StateWith(text));
    EXPECT_EQ(storage.Load(), R"({"v":"C"})");
    EXPECT_EQ(storage.GetFromFile(storage.BackupFileName()), R"({"v":"B"})");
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

TEST_F(LocalStorage, ARestoreCutShortLeavesTheBackupWhole) {
    Rebuild();
    GameStateLocalStorage storage(dir_.string());
    storage.Save(StateWith(R"({"v":"backup"})"));
    storage.Save(StateWith(R"({"v":"damaged"})"));
    storage.SetFiles(std::make_unique<CutFiles>(1));
    EXPECT_THROW(storage.RestoreLocalBackup(), Killed);

    // The next run writes over the leftover of the cut restore, which names the backup's file.
    GameStateLocalStorage restarted(dir_.string());
    restarted.SaveInFile(restarted.FileName(), R"({"v":"new"})");
    EXPECT_EQ(restarted.GetFromFile(restarted.BackupFileName()), R"({"v":"backup"})");
    EXPECT_EQ(restarted.Load(), R"({"v":"new"})");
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
