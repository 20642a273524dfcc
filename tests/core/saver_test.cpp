#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

#include "content/purchases/purchases_manager.h"
#include "core/game.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "engine/base/json.h"
#include "engine/net/http.h"
#include "game_fixture.h"
#include "popups/shop/choose_saving_popup.h"
#include "support/log_capture.h"
#include "ui/popups/popups_manager.h"

using peaks::Game;
using peaks::GameState;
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
    // The answers come from the local server, so this runs frames until the load has called back
    // or waits on the player's choice.
    // The answer lands in the fixture: a load that waits on the player's choice calls back later.
    std::optional<bool> Load() {
        new_user_.reset();
        Game::Saver().Load(engine::Callback<void(bool)>::Free([this](bool is_new) { new_user_ = is_new; }));
        FramesUntil([this] { return new_user_.has_value() || Choice(); });
        return new_user_;
    }
    // Whether the load asked the player to choose. The choice's view is not loaded here (the
    // popup's own tests show it), so it leaves for its pool at once: being there tells.
    static bool Choice() {
        return dynamic_cast<peaks::ChooseSavingPopup*>(Game::Popups().Top()) ||
               !Game::Popups().Pool().GetStack(peaks::ChooseSavingPopup::PopupName).empty();
    }
    std::optional<bool> new_user_;
    // Saves as on a pause and waits until the upload, if any, has arrived.
    void SaveAndSettle() {
        Game::Saver().Save();
        Game::Saver().Flush();
        FramesUntil([] { return engine::Http::Running() == 0; });
    }
    // The version of the saving the server holds under the id; 0 for none.
    int64_t CloudVersion(const std::string& id) {
        const std::string text = cloud().Saving(id);
        auto parsed = engine::json::Parse(text);
        if (!parsed || !parsed->is_object()) return 0;
        const auto* version = parsed->as_object().if_contains("version");
        return version && version->is_int64() ? version->as_int64() : 0;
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
    // A new player's first online start whose first cloud copy the server refuses.
    void StartWithTheFirstUploadRefused() {
        Rebuild();
        Online();
        cloud().SetMode(peaks::server::Mode::RejectSaves);
        EXPECT_EQ(Load(), true);
        FramesUntil([] { return engine::Http::Running() == 0; });
    }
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
        const std::string id = Game::Saver().LocalState().Id();
        WriteLocal(Saving(c.lv, c.lt, 1));
        cloud().Link(DeviceId(), id);
        cloud().Store(id, Saving(c.sv, c.st, 2), c.sv);
        const auto new_user = Load();
        FramesUntil([] { return engine::Http::Running() == 0; });
        const bool uploaded = CloudVersion(id) != c.sv;
        const std::string outcome = Choice()                     ? "choose"
                                    : uploaded                   ? "upload"
                                    : Game::Coins().Count() == 2 ? "server"
                                                                 : "same";
        EXPECT_EQ(outcome, c.outcome);
        if (outcome == "choose") {
            EXPECT_FALSE(new_user) << "the load waits for the player";
            // As the popup's confirmed server item does.
            Game::Saver().ApplyServerState();
            EXPECT_EQ(Game::Coins().Count(), 2);
        } else {
            EXPECT_EQ(new_user, false);
        }
    }
}

// A reinstall that kept the device's id finds its cloud saving; a saving of another player that
// the server lists for the device, first or not, is never taken.
TEST_F(Saver, AReinstallTakesItsOwnCloudSavingOnly) {
    for (const bool foreign_first : {false, true}) {
        SCOPED_TRACE(foreign_first ? "another player's saving listed first" : "its own saving alone");
        Rebuild();
        Game::Saver().LocalStorage().Clear();
        Online();
        if (foreign_first) {
            cloud().Link(DeviceId(), "another-player");
            cloud().Store("another-player", Saving(90, 9000, 5555), 90);
        }
        cloud().Link(DeviceId(), DeviceId());
        cloud().Store(DeviceId(), Saving(40, 5000, 900), 40);
        EXPECT_EQ(Load(), false);
        EXPECT_EQ(Game::Coins().Count(), 900);
        FramesUntil([] { return engine::Http::Running() == 0; });
        EXPECT_EQ(CloudVersion(DeviceId()), 40) << "nothing uploaded over it";
        if (foreign_first) {
            EXPECT_EQ(CloudVersion("another-player"), 90);
        }
    }
}

// A reinstall that starts offline, or whose cloud query fails, must not overwrite the cloud save
// with the fresh game, in this run or the next one, until a start has compared the two.
TEST_F(Saver, AStartThatNeverReconciledUploadsNothing) {
    // The cloud holds this device's progress from before a reinstall; its save id is the
    // device's id, so an upload of the fresh game would replace it.
    Rebuild();
    const std::string id = DeviceId();
    const int64_t later = Game::ServerTime().Now() + 100000;
    Online();
    cloud().Link(id, id);
    cloud().Store(id, Saving(40, later, 900), 40);
    engine::Services::Network().SetOverride(false);
    EXPECT_EQ(Load(), true); // offline
    Online();
    Game::Coins().Add(5);
    {
        test::LogCapture log;
        SaveAndSettle();
        EXPECT_TRUE(FramesUntil([&log] { return log.Contains("the next start weighs the two"); }));
        EXPECT_EQ(CloudVersion(id), 40);
        // That is settled for this run: later savings do not ask the cloud again.
        Game::ServerTime().SetNow(Game::ServerTime().Now() + GameStateSaver::kCompareRetryMaxSeconds);
        SaveAndSettle();
        FramesUntil([n = 0]() mutable { return ++n > 100; });
        EXPECT_EQ(
            std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& line) { return line.find("the next start weighs") != line.npos; }),
            1);
    }

    // The next run fails to reach the cloud even though the network is up.
    Rebuild();
    engine::Services::Network().SetOverride(true);
    GameServer(false);
    Load();
    GameServer(true);
    SaveAndSettle();
    EXPECT_EQ(CloudVersion(id), 40) << "this run did not reconcile either";

    // A run that reconciles brings the progress back and uploads from then on.
    Rebuild();
    Online();
    Load();
    EXPECT_EQ(Game::Coins().Count(), 900);
    SaveAndSettle();
    EXPECT_GT(CloudVersion(id), 40) << "uploads once reconciled";
}

// A damaged save file is answered by its backup before anything is weighed against the cloud,
// which is then weighed against what the backup holds; the first saving afterwards keeps a whole
// backup.
TEST_F(Saver, ADamagedFileIsAnsweredByItsBackupBeforeTheCloud) {
    struct Case {
        const char* name;
        bool online;
        // The cloud's saving for this device: none, or its text.
        std::optional<std::string> cloud;
        const char* foreign;
        int coins;
    };
    const Case cases[] = {
        {"offline", false, std::nullopt, nullptr, 321},
        {"online, nothing in the cloud", true, std::nullopt, nullptr, 321},
        {"online, an older cloud saving", true, Saving(2, 50, 99), nullptr, 321},
        {"online, an empty cloud saving", true, std::string("{}"), nullptr, 321},
        {"online, another player's saving listed first", true, std::nullopt, "another-player", 321},
        {"online, a cloud saving ahead of the backup", true, Saving(9, 900, 777), nullptr, 777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        Game::Saver().LocalStorage().Clear();
        if (c.online) {
            Online();
            if (c.foreign) {
                cloud().Link(DeviceId(), c.foreign);
                cloud().Store(c.foreign, Saving(3, 60, 5), 3);
            }
            if (c.cloud) {
                cloud().Link(DeviceId(), DeviceId());
                cloud().Store(DeviceId(), *c.cloud, 2);
            }
            engine::Services::Network().SetOverride(false);
        }
        WriteLocal(Saving(5, 100, 321));
        WriteLocal(Saving(6, 200, 322)); // the backup now holds 321
        std::ofstream(Game::Saver().LocalStorage().FileName(), std::ios::binary | std::ios::trunc) << "not gzip";
        Rebuild();
        if (c.online) Online();
        test::LogCapture log;
        EXPECT_EQ(Load(), false);
        EXPECT_EQ(Game::Coins().Count(), c.coins);
        EXPECT_TRUE(log.Contains("Cant decompress local saved data"));
        FramesUntil([] { return engine::Http::Running() == 0; });
        SaveAndSettle();
        GameState backup;
        ASSERT_TRUE(backup.Read(Game::Saver().LocalStorage().LoadBackup())) << "the backup is a whole saving";
        EXPECT_EQ(backup.GetCoins(), 321) << "the restored saving became the backup, not the damaged file";
        if (c.foreign) {
            EXPECT_EQ(CloudVersion(c.foreign), 3) << "another player's saving is left alone";
        }
    }
}

// A save that is not what it should be is damaged, logged and answered by the backup; with no
// backup the game starts from nothing, as a new player with the gift.
TEST_F(Saver, ASaveThatIsNotWhatItShouldBeIsDamaged) {
    const char* damaged[] = {R"([1,2,3])",
                             R"("text")",
                             R"({"version":7,"coins":"many"})",
                             R"({"version":7,"coins":{"count":"many"}})",
                             R"({"version":7,"levels":[1,2]})",
                             R"({})",
                             R"({"save_id":"x","version":7,"time":100})"};
    for (const char* text : damaged) {
        for (const bool backup : {true, false}) {
            SCOPED_TRACE(std::string(text) + (backup ? " with a backup" : " alone"));
            Rebuild();
            Game::Saver().LocalStorage().Clear();
            auto& storage = Game::Saver().LocalStorage();
            if (backup) storage.SaveInFile(storage.BackupFileName(), Saving(5, 100, 321));
            storage.SaveInFile(storage.FileName(), text);
            Rebuild();
            test::LogCapture log;
            EXPECT_EQ(Load(), !backup);
            EXPECT_EQ(Game::Coins().Count(), backup ? 321 : 0);
            EXPECT_TRUE(log.Contains("is damaged"));
            SaveAndSettle();
            if (backup) {
                GameState kept;
                ASSERT_TRUE(kept.Read(Game::Saver().LocalStorage().LoadBackup()));
                EXPECT_EQ(kept.GetCoins(), 321) << "the backup keeps the real values";
            }
        }
    }
}

// Files that refuse to be written: a damaged save file is answered by the backup read where it is.
class ReadOnlyFiles : public peaks::SaveFiles {
public:
    bool Write(const std::string&, std::string_view) override { return false; }
    bool Remove(const std::string&) override { return false; }
};

TEST_F(Saver, AReadOnlyFolderReadsTheBackupWhereItIs) {
    Rebuild();
    WriteLocal(Saving(5, 100, 321));
    WriteLocal(Saving(6, 200, 322));
    std::ofstream(Game::Saver().LocalStorage().FileName(), std::ios::binary | std::ios::trunc) << "not gzip";
    Rebuild();
    Game::Saver().LocalStorage().SetFiles(std::make_unique<ReadOnlyFiles>());
    test::LogCapture log;
    EXPECT_EQ(Load(), false);
    EXPECT_EQ(Game::Coins().Count(), 321);
    EXPECT_TRUE(log.Contains("it is read where it is"));
}

// The saving the player keeps after the choice is the one the managers hold, read once: a
// purchase still to be delivered is granted once, not once for each saving looked at.
TEST_F(Saver, TheChosenSavingIsReadOnce) {
    Rebuild();
    Online();
    const std::string lost =
        R"("purchases":{"lost":[{"name":"coins_pack_1","price":1.99,"currency":"USD","transaction_id":"7"}]})";
    WriteLocal(R"({"version":8,"time":1000,"coins":{"count":1},)" + lost + "}");
    cloud().Link(DeviceId(), DeviceId());
    cloud().Store(DeviceId(), R"({"version":10,"time":900,"coins":{"count":2},)" + lost + "}", 10);
    Rebuild();
    Online();
    Load();
    ASSERT_TRUE(Choice());
    Game::Saver().ApplyLocalState();
    FramesUntil([this] { return new_user_.has_value(); });
    EXPECT_EQ(Game::Coins().Count(), 1);
    EXPECT_EQ(Game::Purchases().LostPurchases().size(), 1u);
}

// An empty or unreadable cloud state is no saving: it never outweighs the local one.
TEST_F(Saver, AnEmptyOrUnreadableCloudStateIsNoSaving) {
    for (const char* state :
         {"{}", "", "[1]", "not json", R"({"version":99,"coins":7})", R"({"version":99,"time":4102444800})"}) {
        SCOPED_TRACE(state);
        Rebuild();
        Game::Saver().LocalStorage().Clear();
        Online();
        cloud().Link(DeviceId(), DeviceId());
        cloud().Store(DeviceId(), state, 1);
        WriteLocal(Saving(12, 100, 1434));
        Rebuild();
        Online();
        EXPECT_EQ(Load(), false);
        EXPECT_FALSE(Choice()) << "nothing to choose between";
        EXPECT_EQ(Game::Coins().Count(), 1434);
        FramesUntil([] { return engine::Http::Running() == 0; });
        EXPECT_EQ(CloudVersion(DeviceId()), 12) << "the local saving is uploaded in its place";
    }
}

// A player whose starts have all been offline gets a cloud copy once the network is there.
TEST_F(Saver, AnOfflinePlayerGetsACloudCopyWhenTheNetworkComes) {
    Rebuild();
    EXPECT_EQ(Load(), true); // offline
    Game::Coins().Add(40);
    SaveAndSettle();
    EXPECT_FALSE(GameStateSaver::Reconciled());
    Online();
    SaveAndSettle();
    FramesUntil([] { return engine::Http::Running() == 0; });
    EXPECT_EQ(cloud().DeviceSaves(DeviceId()), std::vector<std::string>{DeviceId()});
    EXPECT_EQ(CloudVersion(DeviceId()), Game::Saver().LocalState().Version);
    EXPECT_TRUE(GameStateSaver::Reconciled());
    // From then on every save uploads.
    Game::Coins().Add(1);
    SaveAndSettle();
    EXPECT_EQ(CloudVersion(DeviceId()), Game::Saver().LocalState().Version);
    GameState uploaded;
    uploaded.Read(cloud().Saving(DeviceId()));
    EXPECT_EQ(uploaded.GetCoins(), 41);
}

// The device is linked and its first upload refused: the server lists a saving it does not hold.
// That is no saving of the cloud's, so the player's copy goes up as soon as the server takes it,
// in the run or at the next start; a comparison that fails waits before it is tried again.
TEST_F(Saver, AFailedFirstUploadIsMadeGoodOnceTheServerTakesIt) {
    StartWithTheFirstUploadRefused();
    ASSERT_EQ(cloud().DeviceSaves(DeviceId()), std::vector<std::string>{DeviceId()});
    EXPECT_EQ(cloud().Saving(DeviceId()), "") << "linked, never stored";
    {
        test::LogCapture log;
        for (int i = 0; i < 10; ++i) {
            Game::Coins().Add(1);
            SaveAndSettle();
        }
        FramesUntil([n = 0]() mutable { return ++n > 200; }); // time for any request to be answered
        EXPECT_FALSE(log.Contains("Cant")) << "no new comparison within a minute of the failed one";
        Game::ServerTime().SetNow(Game::ServerTime().Now() + GameStateSaver::kCompareRetrySeconds);
        Game::Saver().Save();
        EXPECT_TRUE(FramesUntil([&log] { return log.Contains("Cant upload the saving"); }))
            << "a minute later the server is asked again";
    }
    EXPECT_FALSE(GameStateSaver::Reconciled());

    // The server recovers; the next start uploads the saving it finds missing.
    Rebuild();
    cloud().SetMode(peaks::server::Mode::Normal);
    Online();
    EXPECT_EQ(Load(), false);
    FramesUntil([] { return engine::Http::Running() == 0; });
    EXPECT_EQ(CloudVersion(DeviceId()), Game::Saver().LocalState().Version);
    EXPECT_TRUE(GameStateSaver::Reconciled());
    GameState uploaded;
    uploaded.Read(cloud().Saving(DeviceId()));
    EXPECT_EQ(uploaded.GetCoins(), 10);
}

TEST_F(Saver, AFailedFirstUploadIsMadeGoodInTheRun) {
    StartWithTheFirstUploadRefused();
    cloud().SetMode(peaks::server::Mode::Normal);
    Game::Coins().Add(7);
    Game::ServerTime().SetNow(Game::ServerTime().Now() + GameStateSaver::kCompareRetrySeconds);
    SaveAndSettle();
    EXPECT_EQ(CloudVersion(DeviceId()), Game::Saver().LocalState().Version);
    EXPECT_TRUE(GameStateSaver::Reconciled());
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
    FramesUntil([] { return engine::Http::Running() == 0; });
    const auto linked = cloud().DeviceSaves(DeviceId());
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(cloud().Saving(linked[0]), "{}");

    Rebuild(); // quit during the loading: nothing local was written
    Online();
    EXPECT_EQ(Load(), true);
}

// A saving well into the story is larger than a small form; it reaches the cloud all the same.
TEST_F(Saver, ASavingWellIntoTheStoryReachesTheCloud) {
    Rebuild();
    const auto late = std::filesystem::path(SourceAssets()).parent_path() / "tests/tools/fuzz/save/late.gz";
    std::ifstream file(late, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    const std::string text = peaks::GameStateLocalStorage::DecompressString(bytes);
    // Sent as a form, its quotes and braces escaped, it is twice as long: beyond 8 KiB.
    ASSERT_GT(text.size(), 4096u);
    WriteLocal(text);
    Rebuild();
    Online();
    EXPECT_EQ(Load(), false);
    FramesUntil([] { return engine::Http::Running() == 0; });
    EXPECT_EQ(CloudVersion(DeviceId()), Game::Saver().LocalState().Version);
    EXPECT_TRUE(GameStateSaver::Reconciled());
}
