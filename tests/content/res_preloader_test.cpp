/*
 * Checks that ResPreloader downloads bundles into the cache, limits how many run at once and
 * counts files and bytes correctly. The web answers every server address with the same small
 * bundle, except for b7, which fails. Replies come from Deliver or DeliverOne, but a freed
 * download place is filled only in the next frame, so longer runs alternate Deliver and Tick.
 * Sizes come from the manifest and not from the delivered bytes, which is why the expected totals
 * are round numbers.
 */
#include <gtest/gtest.h>

#include "content/res_fixture.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_preloader.h"
#include "engine/assets/bundle_cache.h"

namespace {

using peaks::Res;
using peaks::ResPreloader;

class Preloader : public test::ResTest {
protected:
    // Builds 25 entries, b0_bundle to b24_bundle, of size 100 each in the group big, and a bundle
    // of size 50 below shared. The tests add them by the short form, such as b0, while the cache
    // is asked for b0_bundle.
    void SetUp() override {
        ResTest::SetUp();
        bundle_ = test::BundleBuilder().Add("x", "Text", "x").Build();
        std::string entries;
        for (int i = 0; i < 25; ++i) {
            if (i) entries += ",";
            entries += R"({"Id":"b)" + std::to_string(i) + R"(_bundle","Path":"extended_bundles/b)" +
                       std::to_string(i) + R"(","Version":"1","Size":"100","Tags":["Extended"],"Group":"big"})";
        }
        ReadManifest(R"({"Id":"All","Children":[)" + entries + R"(,
            {"Id":"shared","Children":[{"Id":"left","Path":"extended_bundles/pair","Version":"2","Size":"50","Tags":["Extended"]}]},
            {"Id":"also","Children":[{"Id":"right"}]}]})");
        web_.Answer(kServer, [this](const std::string& url) {
            // The slash and the question mark enclose the whole name, so b17 does not match.
            return url.find("/b7?") != std::string::npos ? test::FakeRequests::NoRoute()
                                                         : test::FakeRequests::Ok(bundle_);
        });
    }
    ResPreloader* Start(const std::vector<std::string>& ids) {
        ResPreloader* preloader = ResPreloader::Create();
        preloader->Add(ids);
        preloader->Load(ResPreloader::Done::Free([this] { ++completions_; }),
                        ResPreloader::Progress::Free([](float) {}));
        return preloader;
    }
    std::string bundle_;
    int completions_ = 0;
};

// The group is 25 times 100, so 2500 in all, with ten requests open at first. The 25 addresses at
// the end also show that the failed b7 is not tried again.
TEST_F(Preloader, RunsTenDownloadsAtOnceAndCompletesAfterTheLast) {
    auto ids = Res::Assets().GetIdsByGroup("big");
    ResPreloader* preloader = Start(ids);
    EXPECT_EQ(preloader->TotalContentSize(), 2500);
    EXPECT_EQ(web_.PendingCount(), 10u);
    web_.DeliverOne("/b0?");
    // Without the question mark the fragment would fit b10 to b19 as well.
    web_.DeliverOne("/b1?");
    EXPECT_EQ(web_.PendingCount(), 8u) << "new downloads start on the next frame";
    Tick(1.0f / 60);
    EXPECT_EQ(web_.PendingCount(), 10u);
    EXPECT_EQ(preloader->CachedCountFiles(), 2u);
    // After the first two, three rounds of 10, 10 and 3 downloads are left. The bound of ten
    // rounds stops a preloader that never completes.
    for (int frame = 0; frame < 10 && completions_ == 0; ++frame) {
        web_.Deliver();
        Tick(1.0f / 60);
    }
    ASSERT_EQ(completions_, 1);
    EXPECT_EQ(web_.Sent().size(), 25u);
    // One download failed: the rest are cached, and the owner hears of the error.
    EXPECT_TRUE(Res::Cache().IsCachedVersion("b3_bundle", "1"));
    EXPECT_FALSE(Res::Cache().IsCachedVersion("b7_bundle", "1"));
    EXPECT_EQ(ErrorsWith("ResPreloaderFile.SendRequest error"), 1u);
    // A finished preloader still answers questions until it is killed, and a second Kill throws.
    EXPECT_FALSE(preloader->Loading());
    preloader->Kill();
    EXPECT_THROW(preloader->Kill(), std::logic_error);
}

// The owner reads the counts and then kills the preloader from inside its own completion callback,
// so the counts must be final before the callback runs and the preloader must bear being killed
// there.
TEST_F(Preloader, ReportsTheFinalCountsInsideItsCallback) {
    struct Owner : engine::Object {
        ResPreloader* preloader = nullptr;
        bool error = false;
        size_t left = 0, done = 0;
        void OnDone() {
            error = preloader->Error();
            left = preloader->DownloadingCountFiles();
            done = preloader->CachedCountFiles();
            preloader->Kill();
        }
    } owner;
    owner.preloader = ResPreloader::Create();
    owner.preloader->Add(std::vector<std::string>{"b6", "b7", "b8"});
    owner.preloader->Load(ResPreloader::Done(&owner, &Owner::OnDone), nullptr);
    web_.Deliver();
    EXPECT_TRUE(owner.error);
    EXPECT_EQ(owner.left, 1u) << "the failed file is still to download";
    EXPECT_EQ(owner.done, 2u);
}

TEST_F(Preloader, CountsCachedAndSharedFilesOnce) {
    // Stored under the version given in the manifest, so b0 counts as already cached.
    Res::Cache().CurrentCache().Store("b0_bundle", engine::Version128::FromText("1"), bundle_);
    ResPreloader* preloader = ResPreloader::Create();
    preloader->Add(std::vector<std::string>{"b0", "shared", "also", "b1", "nope"});
    EXPECT_EQ(ErrorsWith("ResLoader cant find asset nope"), 1u);
    // The sum is 100 for b0, 100 for b1 and 50 for the shared bundle. Of these 100 are cached,
    // which gives a progress of 100 / 250 = 0.4 and leaves two files to download.
    EXPECT_EQ(preloader->TotalContentSize(), 250) << "the shared file counts once";
    EXPECT_EQ(preloader->CachedContentSize(), 100);
    EXPECT_FLOAT_EQ(preloader->LoadProgress(), 0.4f);
    EXPECT_EQ(preloader->DownloadingCountFiles(), 2u);

    ResPreloader* all_cached = ResPreloader::Create();
    all_cached->Add("b0");
    all_cached->Load(ResPreloader::Done::Free([this] { ++completions_; }), nullptr);
    EXPECT_EQ(completions_, 1) << "nothing to download: completes inside Load";
}

TEST_F(Preloader, GroupPreloaderFetchesAGroupIntoTheCache) {
    // Both bundles of the new group get the ordinary reply, so a single Deliver completes the
    // group. IsLoaded is asked before and after, to show that the download is what changes it.
    ReadManifest(R"({"Id":"All","Children":[
        {"Id":"c1_bundle","Path":"extended_bundles/c1","Version":"5","Tags":["Extended"],"Group":"chapter"},
        {"Id":"c2_bundle","Path":"extended_bundles/c2","Version":"5","Tags":["Extended"],"Group":"chapter"}]})");
    EXPECT_FALSE(peaks::ResGroupCache::IsLoaded("chapter"));
    struct Owner : engine::Object {
        int done = 0;
        void OnDone() { ++done; }
    } owner;
    peaks::ResGroupPreloader group("chapter");
    group.Load(engine::Callback<void()>(&owner, &Owner::OnDone));
    web_.Deliver();
    EXPECT_EQ(owner.done, 1);
    EXPECT_TRUE(peaks::ResGroupCache::IsLoaded("chapter"));
    group.Loader()->Kill();
}

// Half of two files of size 100 makes 100 downloaded bytes before the pause. Watch counts only
// changes to paused, so the later resume does not add to pauses.
TEST_F(Preloader, PausingCancelsAndResumingStartsAgain) {
    ResPreloader* preloader = Start({"b0", "b1"});
    int pauses = 0;
    struct Watch : engine::Object {
        int* pauses;
        void On(bool paused) { *pauses += paused ? 1 : 0; }
    } watch;
    watch.pauses = &pauses;
    preloader->OnPauseStatusChange.Add(&watch, &Watch::On);
    web_.SetProgress(0.5f);
    Tick(0.21f);
    EXPECT_EQ(preloader->DownloadedContentSize(), 100);
    preloader->SetPaused(true);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(web_.PendingCount(), 0u) << "running downloads are cancelled";
    EXPECT_EQ(preloader->DownloadedContentSize(), 0) << "their partial bytes are dropped";
    // The static call also resumes a preloader that was paused through its own SetPaused.
    ResPreloader::SetPause(false);
    EXPECT_EQ(web_.PendingCount(), 2u) << "and start again from the beginning";
    web_.Deliver();
    EXPECT_EQ(completions_, 1);
    // Two addresses from before the pause and two from after it, since cancelled requests stay in
    // the list.
    EXPECT_EQ(web_.Sent().size(), 4u);
}

} // namespace
