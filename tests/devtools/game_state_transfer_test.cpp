/*
 * Drives the console's getGameState command against a local server and checks what reaches the
 * coins, the terminal and the save file. SetUp leaves 1000 coins both in the manager and on disk,
 * and the waiting loop and the failure cases compare against that number. A transfer case links
 * save ids to a device, stores state text under them, runs Transfer and reads the last terminal
 * line. The final case leaves the console out, calls the scene component's requests directly and
 * finds the replies in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game.h"
#include "core/game_fixture.h"
#include "core/state/game_state.h"
#include "core/state/game_state_saver.h"
#include "devtools/cheats/console/game_cheats_console.h"
#include "devtools/cheats/console/terminal.h"
#include "devtools/cheats/server/game_state_transfer_cheat.h"
#include "devtools/cheats/server/server_connection_tests.h"
#include "economy/coins_manager.h"
#include "engine/scene/node.h"
#include "support/log_capture.h"

namespace {

// Another device's cloud save on the local server, copied in through the console's command.
class GameStateTransfer : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Rebuild();
        GameServer(true);
        console_.Init(&root_);
        // The coins are set before saving so that the file holds 1000 too; saved_ is read last and
        // is the text the file must still match after a failed transfer.
        peaks::Game::Coins().SetCount(1000);
        peaks::Game::Saver().SaveLocal();
        saved_ = FileText();
    }

    std::string FileText() const {
        std::ifstream in(peaks::Game::Saver().LocalStorage().FileName(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs the command and waits for its last line to report, or for the chain to end.
    std::string Transfer(const std::string& device) {
        peaks::Terminal& terminal = *console_.GetTerminal();
        terminal.Execute("getGameState " + device);
        const size_t lines = terminal.Lines().size();
        // A success may print nothing, so a coin count other than 1000 ends the wait as well. A
        // state meant to be copied must therefore hold some other number.
        FramesUntil([&] { return terminal.Lines().size() > lines || peaks::Game::Coins().Count() != 1000; });
        Frames(30);
        return terminal.Lines().back().Text;
    }

    // A saving of the other device holding the given coins.
    std::string OtherDevicesState(int coins) {
        // The saving gathers its coins from the manager, so the count is changed for that moment
        // and then put back to the 1000 that Transfer watches.
        peaks::Game::Coins().SetCount(coins);
        peaks::GameState state;
        state.PrepareNewSaving();
        peaks::Game::Coins().SetCount(1000);
        return state.GetHash();
    }

    engine::Node root_{"Locations"};
    peaks::GameCheatsConsole console_;
    std::string saved_;
};

TEST_F(GameStateTransfer, CopiesTheFirstSaveOfTheOtherDevice) {
    // The server lists the save linked last first.
    cloud().Link("other", "older");
    cloud().Link("other", "newer");
    ASSERT_EQ(cloud().DeviceSaves("other"), (std::vector<std::string>{"newer", "older"}));
    cloud().Store("newer", OtherDevicesState(777), 5);
    cloud().Store("older", OtherDevicesState(5), 6);
    const std::string last = Transfer("other");
    EXPECT_EQ(last, "Loading game state from device: other ...") << "success prints nothing more";
    EXPECT_EQ(peaks::Game::Coins().Count(), 777);
    // The file holds the copied state, gathered again from the managers.
    peaks::GameState stored;
    ASSERT_TRUE(stored.Read(peaks::Game::Saver().LocalStorage().Load()));
    EXPECT_EQ(stored.GetCoins(), 777);
}

TEST_F(GameStateTransfer, AnEmptyOrUnreadableStateIsReportedAndChangesNothing) {
    // The last text is valid JSON, but an array rather than an object, and it has to end in the
    // same message as text that does not parse.
    for (const char* state : {"", "{not a saving", "[1, 2]"}) {
        cloud().Link("broken", "bad");
        cloud().Store("bad", state, 4);
        EXPECT_EQ(Transfer("broken"), std::string("Loading game state finished with status: ") +
                                          peaks::GameStateTransferCheat::NoStateMessage + "broken")
            << state;
        EXPECT_EQ(peaks::Game::Coins().Count(), 1000) << state;
        EXPECT_EQ(FileText(), saved_) << "the save file is left as it was";
    }
}

TEST_F(GameStateTransfer, ADeviceWithoutSavesIsReported) {
    EXPECT_EQ(Transfer("stranger"), std::string("Loading game state finished with status: ") +
                                        peaks::GameStateTransferCheat::NoSavesMessage + "stranger");
    EXPECT_EQ(peaks::Game::Coins().Count(), 1000);
}

// The test scene's controls, on the game's own connection to the local server.
TEST_F(GameStateTransfer, TheServerTestsSendTheirFixedValuesAndLogTheReplies) {
    test::LogCapture log;
    auto* tests = root_.AddComponent<peaks::ServerConnectionTests>();
    tests->DeviceSave();
    tests->UserSavesCreate();
    tests->DeviceGet();
    tests->UserSavesGet();
    // The four requests go out without waiting in between. The wait is for the reply to the last
    // one, and the checks below expect the others to be answered by then.
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("GameServerUserSaves::GetInfo"); }));
    EXPECT_EQ(cloud().Saving("11"), "1");
    EXPECT_EQ(cloud().DeviceSaves("123456"), (std::vector<std::string>{"11"}));
    EXPECT_TRUE(log.Contains("GameServerDevice::Create"));
    EXPECT_TRUE(log.Contains(R"({"saveIDs":["11"]})"));
    EXPECT_TRUE(log.Contains(R"({"state":"1","saveId":"11","ver":12})"));
}

} // namespace
