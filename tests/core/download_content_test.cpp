/*
 * Boots the whole game against a local server that holds generated bundles, and drives the
 * download popup by calling its button handlers. The fixture writes the bundles and an index
 * describing them, starts the server with a speed limit, points the content address at it and only
 * then boots. The tests advance frames until a state is reached, then compare the popup's counters
 * and caption, the resource cache and the number of callbacks. They depend on the small bundle of
 * a group arriving well before the big one, which gives them time to pause.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_preloader.h"
#include "content/server/service_config.h"
#include "core/entry/main.h"
#include "core/game.h"
#include "core/startup/extended_resources.h"
#include "engine/text/text.h"
#include "game_fixture.h"
#include "local_server.h"
#include "popups/shop/download_content_popup.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/kiv_button_parts.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::DownloadContentPopup;
using peaks::Game;
using Stage = peaks::Popup::Stage;

// A small and a big bundle of a chapter's group and one of another group. The server sends the
// small ones in well under a second and would take a quarter of a minute over the big one, so a
// slow machine still sees the first arrive long before the second; the tests lift the limit
// when they want the rest.
constexpr size_t kSmallBytes = 16 * 1024;
// At the limit of 40 KB per second set in SetUp, the small bundle takes 16 / 40 = 0.4 s and this
// one 600 / 40 = 15 s. Changing a size or the limit shifts the gap in which the tests pause.
constexpr size_t kBigBytes = 600 * 1024;
// The index lists the bundles under this version and Cached asks for the same one, so both must
// use this constant.
constexpr const char* kVersion = "0000000000000000000000000000000c";
const char* const kChapterBundles[] = {"chapter9_a", "chapter9_b"};
constexpr const char* kOtherBundle = "chapter10_a";

// Writes a zip with an index that lists no assets and padding that brings it to about the wanted
// size. A failed ASSERT leaves only this helper, not its caller.
void WriteBundle(const std::filesystem::path& path, size_t bytes) {
    std::filesystem::create_directories(path.parent_path());
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(zip);
    // libzip does not copy the buffers it is given and reads them in zip_close, so both the index
    // and the noise must live until then.
    static const std::string index = R"({"Format": 1, "Assets": []})";
    std::string noise(bytes, '\0');
    uint32_t seed = 777;
    for (char& c : noise) {
        // The fixed seed gives the same bytes on each run. The top byte is used because the low
        // bits of such a generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    zip_file_add(zip, "index.json", zip_source_buffer(zip, index.data(), index.size(), 0), ZIP_FL_OVERWRITE);
    const zip_int64_t at =
        zip_file_add(zip, "padding.bin", zip_source_buffer(zip, noise.data(), noise.size(), 0), ZIP_FL_OVERWRITE);
    // Stored without compression, so the file on disk, and with it the download time, follows the
    // requested byte count.
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
    ASSERT_EQ(zip_close(zip), 0);
}

class DownloadContent : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const auto content = dir_ / "content";
        std::string children;
        // Writes the bundle first, because its index entry gives the size of the finished file,
        // which is larger than the padding by the zip's own records.
        auto add = [&](const std::string& id, const std::string& group, size_t bytes) {
            const auto path = "extended_bundles/" + id;
            WriteBundle(content / path, bytes);
            if (!children.empty()) children += ", ";
            children += R"({"Id": ")" + id + R"(", "Path": ")" + path + R"(", "Version": ")" + kVersion +
                        R"(", "Size": ")" + std::to_string(std::filesystem::file_size(content / path)) +
                        R"(", "Group": ")" + group + R"(", "Tags": ["Extended"]})";
        };
        add(kChapterBundles[0], "Chapter9", kSmallBytes);
        add(kChapterBundles[1], "Chapter9", kBigBytes);
        add(kOtherBundle, "Chapter10", kSmallBytes);
        std::filesystem::create_directories(content / "extended_resources/meta/1");
        std::ofstream(content / "extended_resources/meta/1/resources_extended.json")
            << R"({"Id": "All", "Children": [)" << children << "]}";

        peaks::server::Options options;

        options.clock_of_requests = true;
        options.data_dir = (dir_ / "server").string();
        options.content_dir = content.string();
        options.throttle_bytes_per_second = 40 * 1024;
        server_ = std::make_unique<peaks::server::LocalServer>(options);
        // A fatal failure in SetUp skips the test body, but TearDown still runs, so TearDown has
        // to cope with a fixture that is only half built.
        ASSERT_TRUE(server_->Start());
        peaks::ServiceConfig config;
        config.ContentUrl = server_->BaseUrl() + peaks::server::LocalServer::kContentPath;
        peaks::ServiceConfig::Set(config);
        engine::Services::Network().SetOverride(true);
        UseStore();
        host_ = peaks::Main::Boot(dir_.string(), "en");
        ASSERT_TRUE(FramesUntil([&] { return host_->GetMain().Started(); })) << "start-up never completed";
        // Popups opened during start-up must be gone, as the tests take an opened count of 0 to
        // mean that their own popup has closed.
        ASSERT_TRUE(FramesUntil([] { return Game::Popups().CountOpened() == 0; }));
    }
    // The game goes before the server it downloads from. The server pointer is null if SetUp
    // stopped before creating it.
    void TearDown() override {
        host_.reset();
        if (server_) server_->Stop();
        GameFixture::TearDown();
    }

    // Waits until the popup is fully open before a test uses its buttons. The popup is returned
    // even if that wait fails, since EXPECT does not stop the test.
    DownloadContentPopup* OpenShown(const std::string& group) {
        auto* popup = DownloadContentPopup::Open(group, {&calls_, &Calls::On});
        EXPECT_TRUE(FramesUntil([popup] { return popup->GetStage() == Stage::Open; }));
        return popup;
    }
    static std::string Caption(const DownloadContentPopup* popup) {
        auto* caption = popup->BtnStart() ? popup->BtnStart()->GetText() : nullptr;
        auto* label = caption ? caption->TextField() : nullptr;
        return label ? label->GetText() : std::string("<none>");
    }
    static bool Cached(const char* id) { return peaks::Res::Cache().IsCachedVersion(id, kVersion); }

    // Counts notifications. It serves as the opener's callback and, in the last test, as a
    // listener of the download manager.
    struct Calls : engine::Object {
        int count = 0;
        void On() { ++count; }
    } calls_;
    std::unique_ptr<peaks::server::LocalServer> server_;
    std::unique_ptr<peaks::Main::Host> host_;
};

// Start, pause, close and reopen, resume and finish: the popup shows where the download stands
// each time, and the opener hears of it once, when the finished popup closes.
TEST_F(DownloadContent, StartsPausesResumesAndFinishesAcrossAReopening) {
    auto* popup = OpenShown("Chapter9");
    EXPECT_EQ(popup->TotalFilesCount, 2);
    EXPECT_EQ(popup->DownloadedFilesCount, 0);
    EXPECT_EQ(Caption(popup), "Download");

    popup->OnBtnStartClick();
    EXPECT_EQ(Caption(popup), "Pause");
    // Waits for at least one file, not exactly one, so that if both arrive together the next check
    // reports it instead of the wait running out.
    ASSERT_TRUE(FramesUntil([popup] { return popup->DownloadedFilesCount >= 1; })) << "the small one never came";
    ASSERT_EQ(popup->DownloadedFilesCount, 1) << "the big one came too soon to pause it";
    popup->OnBtnStartClick();
    EXPECT_TRUE(popup->IsPaused);
    EXPECT_EQ(Caption(popup), "Resume");
    Frames(30);
    // Read 30 frames after the pause and compared for exact equality after the reopening, so a
    // paused download must not advance in between.
    const float paused_at = popup->LoaderProgress;
    EXPECT_GT(paused_at, 0.0f) << "the small bundle counts";
    // Progress goes by size: the small bundle is about 16 / 616 = 0.03 of the group. Counting
    // files would give 1 / 2 and fail this bound.
    EXPECT_LT(paused_at, 0.5f);

    popup->OnBtnCloseClick();
    ASSERT_TRUE(FramesUntil([] { return Game::Popups().CountOpened() == 0; }));
    EXPECT_EQ(calls_.count, 0) << "closed before completion";
    popup = OpenShown("Chapter9");
    EXPECT_EQ(Caption(popup), "Resume");
    EXPECT_EQ(popup->LoaderProgress, paused_at);
    EXPECT_EQ(popup->DownloadedFilesCount, 1);

    // Zero lifts the speed limit, so the rest of the big bundle does not take its 15 s.
    server_->SetThrottle(0);
    popup->OnBtnStartClick();
    EXPECT_FALSE(popup->IsPaused);
    ASSERT_TRUE(FramesUntil([popup] { return popup->IsComplete; }));
    EXPECT_EQ(Caption(popup), "OK");
    for (const char* id : kChapterBundles) EXPECT_TRUE(Cached(id)) << id;
    EXPECT_FALSE(Cached(kOtherBundle));
    // On a finished download the start button closes the popup. The close click right after it
    // must not notify the opener a second time.
    popup->OnBtnStartClick();
    popup->OnBtnCloseClick();
    ASSERT_TRUE(FramesUntil([] { return Game::Popups().CountOpened() == 0; }));
    EXPECT_EQ(calls_.count, 1);
}

// The pooled popup opened for another group counts and downloads that group, not the one it
// paused before, and what the old download still does no longer reaches it.
TEST_F(DownloadContent, AnotherGroupGetsALoaderOfItsOwn) {
    auto* popup = OpenShown("Chapter9");
    popup->OnBtnStartClick();
    // Pausing at this point leaves the big bundle unfinished, which the cache check near the end
    // relies on.
    ASSERT_TRUE(FramesUntil([popup] { return popup->DownloadedFilesCount == 1; }));
    popup->OnBtnStartClick();
    popup->OnBtnCloseClick();
    ASSERT_TRUE(FramesUntil([] { return Game::Popups().CountOpened() == 0; }));

    auto* other = OpenShown("Chapter10");
    EXPECT_EQ(other, popup) << "the pool hands back the same popup";
    EXPECT_FALSE(other->IsPaused);
    EXPECT_EQ(other->TotalFilesCount, 1);
    EXPECT_EQ(Caption(other), "Download");
    other->OnBtnStartClick();
    ASSERT_TRUE(FramesUntil([other] { return other->IsComplete; }));
    EXPECT_TRUE(Cached(kOtherBundle));
    EXPECT_FALSE(Cached(kChapterBundles[1])) << "the paused group was left";
    other->OnBtnStartClick();
    ASSERT_TRUE(FramesUntil([] { return Game::Popups().CountOpened() == 0; }));
    // Only the finished Chapter10 popup notified; the first one was closed while still incomplete.
    EXPECT_EQ(calls_.count, 1);
}

TEST(DownloadContentFormats, MegabytesAndPercentWithOneDecimal) {
    const struct {
        // Shifting by 18 counts quarter megabytes: 3 of them are 0.75 and give "0.8", 11 are 2.75
        // and give "2.8", but 9 are 2.25 and give "2.2".
        int64_t bytes;
        const char* text;
    } sizes[] = {{5 << 20, "5.0"},
                 {3 << 19, "1.5"},
                 {0, "0.0"},
                 // Exact ties of a twentieth go to the even tenth, whichever side that lies on.
                 {3 << 18, "0.8"},
                 {11 << 18, "2.8"},
                 {9 << 18, "2.2"}};
    for (const auto& c : sizes) EXPECT_EQ(DownloadContentPopup::FormatMegabytes(c.bytes), c.text) << c.bytes;
    // The argument is a fraction of 1, so 0.425 becomes 42.5 with no percent sign added.
    EXPECT_EQ(DownloadContentPopup::FormatPercent(0.425f), "42.5");
    EXPECT_EQ(DownloadContentPopup::FormatPercent(1.0f), "100.0");
}

} // namespace

// Opened the way the quest screens open it, a finished download tells the maps once the
// finished popup closes, and not before.
TEST_F(DownloadContent, TheManagersDownloadTellsTheMapsWhenItHasCome) {
    Game::DownloadContent().OnChangePreloaded.Add(&calls_, &Calls::On);
    Game::DownloadContent().Open("Chapter10");
    // The manager's Open is used without a returned popup, so it is fetched from the top of the
    // stack; the cast gives null if some other popup lies there.
    auto* popup = dynamic_cast<DownloadContentPopup*>(Game::Popups().Top());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(FramesUntil([popup] { return popup->GetStage() == Stage::Open; }));
    popup->OnBtnStartClick();
    ASSERT_TRUE(FramesUntil([popup] { return popup->IsComplete; }));
    // Completion alone does not notify. The count rises only after the click below has closed the
    // popup.
    EXPECT_EQ(calls_.count, 0);
    popup->OnBtnStartClick();
    ASSERT_TRUE(FramesUntil([] { return Game::Popups().CountOpened() == 0; }));
    EXPECT_EQ(calls_.count, 1);
    // The fixture owns calls_, so it is taken off the manager's list before the fixture goes away.
    Game::DownloadContent().OnChangePreloaded.RemoveAll(&calls_);
}
