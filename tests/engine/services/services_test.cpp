#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "engine/services/desktop.h"
#include "engine/services/device_info.h"
#include "engine/services/random_source.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// A fresh folder per test, removed afterwards.
class ServicesOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so two tests never share a folder; the removal below
        // clears what an interrupted run left behind.
        dir_ = fs::path(::testing::TempDir()) /
               (std::string("services_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST(SeededRandom, SameSeedSameNumbersAndRangesKeepTheirEnds) {
    SeededRandom a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));

    std::set<int> seen;
    // With three possible values, 2000 draws make it practically certain that each one turns up.
    for (int i = 0; i < 2000; ++i) seen.insert(a.Range(-1, 2));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1})); // the maximum is never drawn

    EXPECT_EQ(a.Range(5, 5), 5);
    // A reversed range gives its first argument, just as an empty one does.
    EXPECT_EQ(a.Range(5, 3), 5);
    for (int i = 0; i < 100; ++i) {
        // The span is 4294967295, which does not fit a signed 32-bit integer, so a plain maximum
        // minus minimum would overflow.
        int32_t wide = a.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(wide, INT32_MAX);
        float f = a.Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
    }
    EXPECT_EQ(a.Range(1.5f, 1.5f), 1.5f);

    // By now a has drawn thousands of numbers more than b, so equal results show that Seed
    // restarts the sequence completely.
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
}

TEST(Clocks, VirtualClockMovesOnlyWhenTold) {
    VirtualClock clock(1000);
    EXPECT_EQ(clock.NowMillis(), 1000);
    // Advance takes seconds while the clock counts milliseconds: 1000 + 2.5 * 1000 = 3500.
    clock.Advance(2.5);
    EXPECT_EQ(clock.NowMillis(), 3500);
    SystemClock system;
    EXPECT_GT(system.NowMillis(), int64_t{1600000000} * 1000); // after 2020
}

TEST(Reachability, OverrideWinsUntilCleared) {
    // The system always reports no network here, so a true answer can only come from the override.
    struct Offline : Reachability {
        bool SystemReports() const override { return false; }
    } network;
    EXPECT_FALSE(network.InternetReachable());
    network.SetOverride(true);
    EXPECT_TRUE(network.InternetReachable());
    // An empty optional removes the override, which differs from an override of false: the system
    // is asked again.
    network.SetOverride(std::nullopt);
    EXPECT_FALSE(network.InternetReachable());
}

TEST_F(ServicesOnDisk, StoreKeepsValuesAcrossRunsAndReadsOtherKindsAsDefaults) {
    {
        // The inner scope ends this store before the next one opens the same file.
        SettingsStore store(File("settings.json"));
        store.SetInt("countShowIntroTutorial", 3);
        store.SetFloat("volume", 0.35f);
        store.SetString("name", "Quenla");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SettingsStore store(File("settings.json"));
    EXPECT_EQ(store.GetInt("countShowIntroTutorial"), 3);
    // Compared exactly: the float has to survive being written as text and read back without
    // losing a bit.
    EXPECT_EQ(store.GetFloat("volume"), 0.35f);
    EXPECT_EQ(store.GetString("name"), "Quenla");
    EXPECT_FALSE(store.HasKey("gone"));
    // A value of another kind is not converted: the name is text, so asking for a number gives the
    // caller's default 9.
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_EQ(store.GetString("countShowIntroTutorial", "x"), "x");
    EXPECT_EQ(store.GetInt("absent", -1), -1);

    store.DeleteAll();
    // The first store is still alive here, so the deletion must have reached the file without
    // waiting for its destructor.
    EXPECT_FALSE(SettingsStore(File("settings.json")).HasKey("name"));
}

TEST_F(ServicesOnDisk, DamagedStoreStartsEmptyWithOneWarning) {
    // The temporary stream closes at the end of the statement, so the cut-off text is on disk
    // before the store opens. The intact first pair is not rescued: the document counts as a
    // whole.
    std::ofstream(File("settings.json")) << "{\"a\": 1, \"b\":";
    test::LogCapture log;
    SettingsStore store(File("settings.json"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(log.Problems().size(), 1u);
    // The store stays usable after the damage, and the next write replaces the broken file with a
    // readable one.
    store.SetInt("a", 2);
    EXPECT_EQ(SettingsStore(File("settings.json")).GetInt("a"), 2);
}

TEST_F(ServicesOnDisk, DeviceIdIsMadeOnceAndKept) {
    std::string id = DeviceInfo(dir_.string()).UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A new object on the same folder has to find the id in the file, having none in memory.
    EXPECT_EQ(DeviceInfo(dir_.string()).UniqueId(), id);

    // The id links the player to the cloud saving: a damaged file, or a folder in its place, is
    // answered by the copy, and the id stays.
    for (const bool folder : {false, true}) {
        // Clears whatever the previous pass left, file or folder, so that the new damage can be
        // put in its place.
        std::filesystem::remove_all(File(DeviceInfo::kIdFile));
        if (folder) {
            std::filesystem::create_directory(File(DeviceInfo::kIdFile));
        } else {
            std::ofstream(File(DeviceInfo::kIdFile)) << "not an id";
        }
        test::LogCapture log;
        EXPECT_EQ(DeviceInfo(dir_.string()).UniqueId(), id) << (folder ? "a folder" : "a damaged file");
        EXPECT_TRUE(log.Contains("unreadable"));
        EXPECT_EQ(DeviceInfo(dir_.string()).UniqueId(), id);
    }

    // With both unreadable a new id is made, logged, and the old file is put aside, not lost.
    std::ofstream(File(DeviceInfo::kIdFile)) << "not an id";
    // The copy is spoiled too, since a good copy alone would bring the old id back.
    std::ofstream(File(std::string(DeviceInfo::kIdFile) + DeviceInfo::kCopySuffix)) << "nor this";
    test::LogCapture log;
    std::string fresh = DeviceInfo(dir_.string()).UniqueId();
    EXPECT_NE(fresh, id);
    EXPECT_TRUE(log.Contains("a new one is made"));
    // The damaged text must be found unchanged under the suffixed name, so it can still be
    // examined.
    std::ifstream aside(File(std::string(DeviceInfo::kIdFile) + DeviceInfo::kUnreadableSuffix));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "not an id");
    // The new id is itself kept: the next object reads it and does not make another.
    EXPECT_EQ(DeviceInfo(dir_.string()).UniqueId(), fresh);

    DeviceInfo device;
    EXPECT_FALSE(device.Model().empty());
    EXPECT_FALSE(device.OperatingSystem().empty());
    EXPECT_GT(device.ScreenSize().width, 0);
}

TEST(DeviceInfo, LanguageComesFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"en-GB", "en"}, {"RU", "ru"}, {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""}, {"", ""},
    };
    for (auto [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;

    const char* keep = std::getenv("LANG");
    // Copied at once, because the pointer from getenv may no longer be good after the environment
    // is changed.
    std::string saved = keep ? keep : "";
    // These variables can take precedence over LANG, so they are removed to let LANG alone decide.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(DeviceInfo().SystemLanguage(), "ru");
    setenv("LANG", "C", 1);
    // The C locale names no language, which LanguageOfLocale answers with empty text;
    // SystemLanguage then falls back to English.
    EXPECT_EQ(DeviceInfo().SystemLanguage(), "en");
    if (keep)
        setenv("LANG", saved.c_str(), 1);
    else
        unsetenv("LANG");
}

// Replaces the step that would start a program: it notes the address and reports success, so the
// checks before it run with nothing opened.
struct RecordingDesktop : Desktop {
    std::vector<std::string> launched;
    bool Launch(const std::string& address) override {
        launched.push_back(address);
        return true;
    }
};

TEST(Desktop, OpensOnlyWebAndMailAddressesAndPassesThemWhole) {
    RecordingDesktop desktop;
    // Holds characters that a shell would act on; the address must arrive as one unchanged string.
    const std::string page = "https://example.org/help?a=1&b=$(rm -rf ~);x";
    EXPECT_TRUE(desktop.OpenAddress(page));
    EXPECT_TRUE(desktop.OpenAddress("mailto:help@example.org"));
    ASSERT_EQ(desktop.launched.size(), 2u);
    EXPECT_EQ(desktop.launched[0], page);

    test::LogCapture log;
    for (const char* refused : {"file:///usr/bin/xterm", "/usr/bin/xterm", "--help", "javascript:alert(1)",
                                "https://example.org/\nsecond", ""}) {
        EXPECT_FALSE(desktop.OpenAddress(refused)) << refused;
    }
    EXPECT_EQ(desktop.launched.size(), 2u);
    // Six refusals, one logged problem for each.
    EXPECT_EQ(log.Problems().size(), 6u);
    // The refusal names no address.
    EXPECT_FALSE(log.Contains("xterm"));

    desktop.SetClipboard("id-123");
    EXPECT_EQ(desktop.Clipboard(), "id-123");
}

// A shipped page opens as an escaped file address; anything but an existing .html file does not.
TEST(Desktop, OpensOnlyExistingHtmlPagesAsEscapedFileAddresses) {
    const fs::path dir = fs::temp_directory_path() / ("peaks-pages-" + std::to_string(::getpid()));
    fs::create_directories(dir / "my pages");
    const fs::path page = dir / "my pages" / "help.html";
    std::ofstream(page) << "<p>help</p>";
    std::ofstream(dir / "run.sh") << "#!/bin/sh";
    RecordingDesktop desktop;
    EXPECT_TRUE(desktop.OpenPage(page.string()));
    ASSERT_EQ(desktop.launched.size(), 1u);
    // Only the space is escaped in this path; the slashes between the folders stay as they are.
    EXPECT_EQ(desktop.launched[0], "file://" + dir.string() + "/my%20pages/help.html");
    test::LogCapture log;
    // Each is refused for another reason: not a page though it exists, not there, a relative path,
    // and a folder.
    for (const fs::path& refused : {dir / "run.sh", dir / "missing.html", fs::path("my pages/help.html"), dir}) {
        EXPECT_FALSE(desktop.OpenPage(refused.string())) << refused;
    }
    EXPECT_EQ(desktop.launched.size(), 1u);
    // Escaping goes by bytes: the accented letter is two bytes in UTF-8 and becomes %C3%A9, while
    // the plain x is kept.
    EXPECT_EQ(Desktop::FileAddress("/a b/é;$(x)"), "file:///a%20b/%C3%A9%3B%24%28x%29");
    fs::remove_all(dir);
}

// The system's opener runs for real here, a stand-in that fails or succeeds as told: a failure
// reaches the caller through Poll, once; a success says nothing.
TEST(Desktop, ReportsAnOpenerThatFoundNoBrowser) {
    const fs::path dir = fs::temp_directory_path() / ("peaks-opener-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Carries the name of the system's opener, and its folder goes first in PATH, so the lookup
    // finds this script before the installed one.
    const fs::path opener = dir / "xdg-open";
    const char* old_path = std::getenv("PATH");
    const std::string saved = old_path ? old_path : "";
    ::setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);
    for (const int exit_code : {3, 0}) {
        // The stream is closed at the end of the statement; Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream(opener) << "#!/bin/sh\nexit " << exit_code << "\n";
        fs::permissions(opener, fs::perms::owner_all);
        Desktop desktop;
        int failures = 0;
        ASSERT_TRUE(desktop.OpenAddress("https://example.org/help", [&failures] { ++failures; }));
        // The opener ends in its own time, so the result is polled for up to 500 times 2 ms, about
        // a second. The successful pass waits the full time, as its count must stay at zero.
        for (int i = 0; i < 500 && failures == 0; ++i) {
            desktop.Poll();
            ::usleep(2000);
        }
        // One more poll after the report would reveal a callback called twice.
        desktop.Poll();
        EXPECT_EQ(failures, exit_code == 0 ? 0 : 1) << "exit " << exit_code;
    }
    ::setenv("PATH", saved.c_str(), 1);
    fs::remove_all(dir);
}

TEST(Services, ReplacedServiceIsHandedOutAndDefaultsComeBack) {
    auto previous = Services::SetClock(std::make_unique<VirtualClock>(5000));
    EXPECT_EQ(Services::Clock().NowMillis(), 5000);
    Services::Network().SetOverride(false);
    EXPECT_FALSE(Services::Network().InternetReachable());
    Services::Store().SetInt("k", 1); // the default store lives in memory
    EXPECT_EQ(Services::Store().GetInt("k"), 1);

    // Brings back all the defaults together: the clock runs on system time again, the override is
    // gone and the store is empty.
    Services::ResetAll();
    EXPECT_GT(Services::Clock().NowMillis(), 5000);
    EXPECT_FALSE(Services::Network().Override().has_value());
    EXPECT_FALSE(Services::Store().HasKey("k"));
    Services::Random().Seed(3);
    int first = Services::Random().Range(0, 1000);
    Services::Random().Seed(3);
    EXPECT_EQ(Services::Random().Range(0, 1000), first);
}

} // namespace
