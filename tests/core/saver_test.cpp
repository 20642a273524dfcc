#include <gtest/gtest.h>

#include <fstream>

#include "core/game.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "game_fixture.h"
#include "popups/shop/choose_saving_popup.h"
#include "support/log_capture.h"

using peaks::Game;
using peaks::GameStateSaver;

namespace {

std::string Saving(int64_t version, int64_t time, int coins) {
    return R"({"version":)" + std::to_string(version) + R"(,"time":)" + std::to_string(time) + R"(,"coins":{"count":)" +
           std::to_string(coins) + "}}";
}

} // namespace

class Saver : public test::GameFixture {
protected:
    // Loads as the player loader does and returns what the callback said.
    std::optional<bool> Load() {
        std::optional<bool> new_user;
        Game::Saver().Load(engine::Callback<void(bool)>::Free([&new_user](bool is_new) { new_user = is_new; }));
        return new_user;
    }
    void Online() {
        engine::Services::Network().SetOverride(true);
        GameServer(true);
    }
    void WriteLocal(const std::string& text) {
        Game::Saver().LocalState().Read(text);
        Game::Saver().LocalStorage().Save(Game::Saver().LocalState());
    }
    std::string DeviceId() { return engine::Services::Device().UniqueId(); }
};

TEST_F(Saver, FirstStartOfflineIsANewPlayerWithDefaults) {
    Rebuild();
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(Game::Coins().Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(Game::Saver().LocalStorage().FileName())) << "nothing written before a change";
}

TEST_F(Saver, ComparesTheLocalAndTheCloudSaving) {
    struct Case {
        int64_t lv, lt, sv, st;
        const char* outcome; // "upload", "same", "server", "choose"
    };
    const Case cases[] = {
        {10, 1000, 8, 900, "upload"},  {10, 1000, 8, 1000, "upload"}, {10, 1000, 10, 1000, "same"},
        {8, 1000, 10, 1000, "choose"}, {10, 900, 8, 1000, "choose"},  {8, 900, 10, 1000, "server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lv) + "/" + std::to_string(c.lt) + " against " + std::to_string(c.sv) + "/" +
                     std::to_string(c.st));
        Rebuild();
        Online();
        cloud_ = {};
        const std::string id = Game::Saver().LocalState().Id();
        WriteLocal(Saving(c.lv, c.lt, 1));
        cloud_.devices[DeviceId()] = {id};
        cloud_.saves[id] = Saving(c.sv, c.st, 2);
        const auto new_user = Load();
        const std::string outcome = peaks::ChooseSavingPopup::IsOpen() ? "choose"
                                    : cloud_.uploads > 0               ? "upload"
                                    : Game::Coins().Count() == 2       ? "server"
                                                                       : "same";
        EXPECT_EQ(outcome, c.outcome);
        if (outcome == "choose") {
            EXPECT_FALSE(new_user) << "the load waits for the player";
            peaks::ChooseSavingPopup::Choose(peaks::ChooseSavingType::Server);
            EXPECT_EQ(Game::Coins().Count(), 2);
        } else {
            EXPECT_EQ(new_user, false);
        }
    }
}

TEST_F(Saver, AReinstallTakesTheCloudSaving) {
    Rebuild();
    Online();
    cloud_.devices[DeviceId()] = {"old-install"};
    cloud_.saves["old-install"] = Saving(40, 5000, 900);
    EXPECT_EQ(Load(), false);
    EXPECT_EQ(Game::Coins().Count(), 900);
    EXPECT_EQ(cloud_.uploads, 0);
}

// A reinstall that starts offline, or whose cloud query fails, must not overwrite the cloud save
// with the fresh game, in this run or the next one, until a start has compared the two.
TEST_F(Saver, AStartThatNeverReconciledUploadsNothing) {
    // The cloud holds this device's progress from before a reinstall; its save id is the
    // device's id, so an upload of the fresh game would replace it.
    Rebuild();
    const std::string id = DeviceId();
    const int64_t later = Game::ServerTime().Now() + 100000;
    cloud_.devices[id] = {id};
    cloud_.saves[id] = Saving(40, later, 900);
    EXPECT_EQ(Load(), true); // offline
    Online();
    Game::Coins().Add(5);
    Game::Saver().Save();
    EXPECT_EQ(cloud_.uploads, 0);

    // The next run fails to reach the cloud even though the network is up.
    Rebuild();
    engine::Services::Network().SetOverride(true);
    GameServer(false);
    Load();
    GameServer(true);
    Game::Saver().Save();
    EXPECT_EQ(cloud_.uploads, 0);

    // A run that reconciles brings the progress back and uploads from then on.
    Rebuild();
    Online();
    Load();
    EXPECT_EQ(Game::Coins().Count(), 900);
    Game::Saver().Save();
    EXPECT_EQ(cloud_.uploads, 1);
}

TEST_F(Saver, ADamagedFileFallsBackToTheBackupEvenWhenTheCloudHasNothing) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        Rebuild();
        Game::Saver().LocalStorage().Clear();
        WriteLocal(Saving(5, 100, 321));
        WriteLocal(Saving(6, 200, 322)); // the backup now holds 321
        std::ofstream(Game::Saver().LocalStorage().FileName(), std::ios::binary | std::ios::trunc) << "not gzip";
        if (online) Online();
        cloud_ = {};
        test::LogCapture log;
        EXPECT_EQ(Load(), false);
        EXPECT_EQ(Game::Coins().Count(), 321);
        EXPECT_TRUE(log.Contains("Cant decompress local saved data"));
    }
}

TEST_F(Saver, WithoutAGameServerTheLoadDoesNotWaitForIt) {
    Rebuild();
    engine::Services::Network().SetOverride(true); // a network, but no address configured
    GameServer(false);
    EXPECT_EQ(Load(), true);
}

// The empty saving that the first online start uploads is no progress: a player who quit during
// that loading is still new next time.
TEST_F(Saver, AnEmptyCloudSavingKeepsTheNewPlayerNew) {
    Rebuild();
    Online();
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(cloud_.uploads, 1);
    ASSERT_EQ(cloud_.devices[DeviceId()].size(), 1u);
    EXPECT_EQ(cloud_.saves[cloud_.devices[DeviceId()][0]], "{}");

    Rebuild(); // quit during the loading: nothing local was written
    Online();
    EXPECT_EQ(Load(), true);
}
