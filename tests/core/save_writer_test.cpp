#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/purchases/purchases_manager.h"
#include "core/game.h"
#include "core/state/game_state.h"
#include "core/state/game_state_local_storage.h"
#include "core/state/game_state_saver.h"
#include "core/state/save_writer.h"
#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/services/device_info.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "game_fixture.h"
#include "support/log_capture.h"

using peaks::Game;
using peaks::GameStateLocalStorage;
using peaks::SaveWriter;

namespace {

// Real files whose writes of the save file wait at a gate the test opens, and which note the
// version of every saving they write; a refusing one fails every write.
class GatedFiles : public peaks::SaveFiles {
public:
    bool Write(const std::string& path, std::string_view bytes) override {
        if (path.ends_with(GameStateLocalStorage::SavingFileName)) {
            std::unique_lock lock(mutex_);
            ++arrived_;
            arrived_changed_.notify_all();
            gate_changed_.wait(lock, [this] { return open_; });
            if (refuse_) return false;
            const auto states = peaks::GameStateCrypto::Decode(
                GameStateLocalStorage::DecompressString(std::vector<uint8_t>(bytes.begin(), bytes.end())));
            written_.push_back(states ? states->at("version").as_int64() : -1);
        }
        return SaveFiles::Write(path, bytes);
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        gate_changed_.notify_all();
    }
    // Blocks until that many writes of the save file have begun.
    void AwaitArrivals(int count) {
        std::unique_lock lock(mutex_);
        arrived_changed_.wait(lock, [&] { return arrived_ >= count; });
    }
    std::vector<int64_t> Written() {
        std::lock_guard lock(mutex_);
        return written_;
    }
    bool refuse_ = false;

private:
    std::mutex mutex_;
    std::condition_variable gate_changed_;
    std::condition_variable arrived_changed_;
    bool open_ = false;
    int arrived_ = 0;
    std::vector<int64_t> written_;
};

engine::json::object Saving(int64_t version) {
    engine::json::object states;
    states["version"] = version;
    return states;
}

int64_t VersionOnDisk(GameStateLocalStorage& storage) {
    const auto states = peaks::GameStateCrypto::Decode(storage.Load());
    return states ? states->at("version").as_int64() : 0;
}

} // namespace

// What the saver told of the savings on disk.
struct Told : engine::Object {
    void OnSaved(int64_t version) { versions.push_back(version); }
    std::vector<int64_t> versions;
};

class Writer : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        storage_ = std::make_unique<GameStateLocalStorage>(dir_.string());
        auto files = std::make_unique<GatedFiles>();
        files_ = files.get();
        storage_->SetFiles(std::move(files));
    }
    std::unique_ptr<GameStateLocalStorage> storage_;
    GatedFiles* files_ = nullptr;
};

TEST_F(Writer, WritesInOrderAndANewerSavingReplacesOneThatWaits) {
    SaveWriter writer(*storage_);
    writer.Post(1, Saving(1));
    files_->AwaitArrivals(1); // the first is being written
    writer.Post(2, Saving(2));
    writer.Post(3, Saving(3));
    EXPECT_FALSE(writer.TakeWritten().saved) << "nothing is on disk yet";
    files_->Open();
    writer.Wait();
    EXPECT_EQ(files_->Written(), (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(VersionOnDisk(*storage_), 3);
    EXPECT_EQ(writer.TakeWritten().saved, 3);
    EXPECT_FALSE(writer.TakeWritten().saved) << "told once";
}

TEST_F(Writer, DropForgetsTheWaitingSavingAndFinishesTheOneInFlight) {
    SaveWriter writer(*storage_);
    writer.Post(1, Saving(1));
    files_->AwaitArrivals(1);
    writer.Post(2, Saving(2));
    files_->Open();
    writer.Drop();
    writer.Wait();
    EXPECT_EQ(files_->Written(), (std::vector<int64_t>{1}));
}

TEST_F(Writer, ASavingStillWaitingIsWrittenBeforeTheWriterEnds) {
    {
        SaveWriter writer(*storage_);
        writer.Post(1, Saving(1));
        files_->AwaitArrivals(1);
        writer.Post(2, Saving(2));
        files_->Open();
    }
    EXPECT_EQ(files_->Written(), (std::vector<int64_t>{1, 2}));
}

// A refused write is told on the game's thread, and so is one refused as the writer ends (the
// game closing while it loads), which nothing takes from it any more.
TEST_F(Writer, ARefusedWriteIsToldOnTheGamesThreadAndSavesNothing) {
    files_->refuse_ = true;
    files_->Open();
    test::LogCapture log;
    const auto refusals = [&log] {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
            return line.find("could not be saved") != std::string::npos;
        });
    };
    {
        SaveWriter writer(*storage_);
        writer.Post(1, Saving(1));
        writer.Wait();
        EXPECT_EQ(refusals(), 0) << "the writer's thread does not log";
        const auto outcome = writer.TakeWritten();
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(refusals(), 1);
        writer.Post(2, Saving(2));
    }
    EXPECT_EQ(refusals(), 2);
}

// The store finishes a purchase only once a saving that holds its reward is on disk: a saving
// gathered before the purchase, even one that reaches the disk after it, does not count.
TEST_F(Writer, APurchaseTakenWhileASavingIsWrittenWaitsForTheNextSaving) {
    Rebuild();
    auto& saver = Game::Saver();
    auto files = std::make_unique<GatedFiles>();
    GatedFiles* files_of_game = files.get();
    saver.LocalStorage().SetFiles(std::move(files));
    Told told;
    saver.OnSavedLocally.Add(&told, &Told::OnSaved);

    saver.SaveLocal();
    const int64_t before = saver.LocalState().Version;
    files_of_game->AwaitArrivals(1);
    Game::Purchases().NoteTaken("t-1");
    files_of_game->Open();
    saver.Flush();
    ASSERT_EQ(told.versions, (std::vector<int64_t>{before}));
    Game::Purchases().OnSavingKept(told.versions.back());
    EXPECT_TRUE(Game::Purchases().AwaitingSave("t-1")) << "the saving on disk was gathered before it";

    saver.SaveLocal();
    saver.Flush();
    ASSERT_EQ(told.versions.size(), 2u);
    Game::Purchases().OnSavingKept(told.versions.back());
    EXPECT_FALSE(Game::Purchases().AwaitingSave("t-1"));
}

// The file is written first, then the cloud: a saving's cloud copy leaves once the save file
// holds it (or has refused it), so that a kill never leaves the cloud ahead of the disk. That
// holds for the copy of a game that has reconciled with the cloud and for the upload of a run's
// own comparison, for a game whose starts could not make one.
TEST_F(Writer, ACloudCopyLeavesOnceTheFileHoldsItsSaving) {
    for (const bool reconciled : {true, false}) {
        SCOPED_TRACE(reconciled ? "a reconciled game's copy" : "the run's comparison");
        Rebuild();
        // A cloud that holds nothing yet.
        cloud_.reset();
        std::filesystem::remove_all(dir_ / "server");
        engine::Services::Network().SetOverride(true);
        GameServer(true);
        if (reconciled) {
            engine::Services::Store().SetInt(peaks::GameStateSaver::kReconciledKey, 1);
        } else {
            engine::Services::Store().DeleteKey(peaks::GameStateSaver::kReconciledKey);
        }
        auto& saver = Game::Saver();
        auto files = std::make_unique<GatedFiles>();
        GatedFiles* files_of_game = files.get();
        saver.LocalStorage().SetFiles(std::move(files));
        const std::string id = engine::Services::Device().UniqueId();
        const auto cloud_version = [&] {
            const auto parsed = engine::json::Parse(cloud().Saving(id));
            const auto* version = parsed && parsed->is_object() ? parsed->as_object().if_contains("version") : nullptr;
            return version && version->is_int64() ? version->as_int64() : 0;
        };

        saver.Save();
        files_of_game->AwaitArrivals(1);
        // The game's frames go on while the file is written (the fixture's frames would wait for
        // it), long enough for a comparison's questions to come back.
        for (int i = 0; i < 2500 && (i < 10 || engine::Http::Running() > 0); ++i) {
            Game::Update();
            engine::Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(cloud_version(), 0) << "the cloud has a saving the disk does not";
        files_of_game->Open();
        saver.Flush();
        EXPECT_TRUE(FramesUntil([&] { return cloud_version() == saver.LocalState().Version; }));
        EXPECT_TRUE(FramesUntil([] { return peaks::GameStateSaver::Reconciled(); }));
    }
}
