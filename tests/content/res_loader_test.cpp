/*
 * Checks how loaders, the files they share and the scripted web work together, from the request to
 * the loaded text or sprite. A test adds ids to a ResLoader, calls Load and then lets the web
 * answer, and completions_ shows how often the loaders reported back. Files belong to the
 * catalogue rather than to one loader, so several loaders can wait for the same file and a failure
 * outlives the loader that met it. Tests of server files also run frames, since the waits between
 * tries pass only in Tick.
 */
#include <gtest/gtest.h>

#include "content/res_fixture.h"
#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_file.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_settings.h"

namespace {

using peaks::Res;
using peaks::ResFile;
using peaks::ResLoader;

class Loader : public test::ResTest {
protected:
    // The base set-up must run first, as it makes the content folder and the manager used here.
    // The ids cover the outcomes needed: a, b and coin load, gone has no file on disk, and news is
    // fetched from the server.
    void SetUp() override {
        ResTest::SetUp();
        WriteContent("texts/a.json", "A");
        WriteContent("texts/b.json", "B");
        WriteContent("pictures/coin.png", test::SolidPng(8, 4));
        // A PNG begins with an 8-byte signature and a 25-byte header chunk, so 40 bytes end 7
        // bytes into the next chunk. The file is found and read, but no picture can be decoded
        // from it.
        WriteContent("pictures/broken.png", test::SolidPng(8, 4).substr(0, 40));
        ReadManifest(R"({"Id":"All","Children":[
            {"Id":"a","Path":"texts/a.json"},{"Id":"b","Path":"texts/b.json"},{"Id":"gone","Path":"texts/gone.json"},
            {"Id":"coin","Path":"pictures/coin.png","Pivot":{"x":0.5,"y":0.25}},
            {"Id":"broken","Path":"pictures/broken.png"},
            {"Id":"news","Path":"news.json","Version":"v9","Tags":["OnServer"]}]})");
    }
    // The id must be in the manifest, since the result of Find is used without a check.
    ResFile* File(const std::string& id) { return Res::Assets().Find(id)->File().get(); }

    int completions_ = 0;
    // All loaders of a test share this one counter, so the tests compare its running total.
    ResLoader::Done Count() {
        return ResLoader::Done::Free([this] { ++completions_; });
    }
};

// Four wishes for two files give two requests. The third loader is killed before the replies
// arrive, so two completions remain, yet b is still loaded for the first.
TEST_F(Loader, SharedFilesAreRequestedOnceAndEveryLoaderCompletesOnce) {
    ResLoader* first = ResLoader::Create();
    ResLoader* second = ResLoader::Create();
    ResLoader* third = ResLoader::Create();
    first->Add(std::vector<std::string>{"a", "b"});
    second->Add("a");
    third->Add("b");
    first->Load(Count(), nullptr);
    second->Load(Count(), nullptr);
    third->Load(Count(), nullptr);
    EXPECT_EQ(web_.Sent().size(), 2u);
    third->Kill(); // killing one never cancels what others wait for
    web_.Deliver();
    EXPECT_EQ(completions_, 2);
    EXPECT_TRUE(Res::TextFiles().Has("b"));
    EXPECT_FALSE(first->Error());
    EXPECT_THROW(third->Kill(), std::logic_error);
}

// An unknown id is reported by Add and is not among the counted file errors. Those are two: gone
// cannot be read, and broken is read but cannot be decoded.
TEST_F(Loader, CompletesOnceWithErrorWhenAFileFails) {
    ResLoader* loader = ResLoader::Create();
    loader->Add(std::vector<std::string>{"a", "gone", "broken", "missing_id"});
    EXPECT_EQ(ErrorsWith("ResLoader cant find asset missing_id"), 1u);
    loader->Load(Count(), nullptr);
    // A loader takes a single Load; the second call throws even while the first is still waiting
    // for replies.
    EXPECT_THROW(loader->Load(Count(), nullptr), std::logic_error);
    web_.Deliver();
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(loader->Error());
    // Packaged files are not retried: one line each, naming the file.
    EXPECT_EQ(ErrorsWith("File not loaded. Attempts: 1. Id: gone."), 1u);
    EXPECT_EQ(ErrorsWith("File not loaded. Attempts: 1. Id: broken."), 1u);
    EXPECT_EQ(ResFile::CountErrors(), 2);

    // An earlier failure is not retried by a new loader; only unloading lets it load again.
    ResLoader* again = ResLoader::Create();
    again->Add("gone");
    again->Load(Count(), nullptr);
    // No Deliver was needed: the file already has its outcome, so the loader completes inside
    // Load, and the old failure does not count as its own error.
    EXPECT_EQ(completions_, 2);
    EXPECT_FALSE(again->Error());
    Res::Unload("gone");
    // The remaining error is that of broken.
    EXPECT_EQ(ResFile::CountErrors(), 1);
}

// The file is loaded before the loader exists, so the loader has nothing to wait for. It completes
// without a Deliver and its progress stays at 0 rather than jumping to 1.
TEST_F(Loader, LoadedFilesCompleteInsideLoad) {
    Res::Preload("a");
    web_.Deliver();
    ResLoader* loader = ResLoader::Create();
    loader->Add("a");
    int read = 0;
    loader->AddTextFileWithReader("a", peaks::ResFileText::Reader::Free([&read](const std::string&) { ++read; }));
    loader->Load(Count(), nullptr);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(loader->GetProgress(), 0.0f);
    EXPECT_EQ(read, 0) << "a text that is already loaded never reaches a reader";
}

TEST_F(Loader, ReaderTakesTheTextInsteadOfTheDictionary) {
    std::string read;
    ResLoader* loader = ResLoader::Create();
    loader->AddTextFileWithReader("b", peaks::ResFileText::Reader::Free([&read](const std::string& t) { read = t; }));
    loader->Load(Count(), nullptr);
    web_.Deliver();
    EXPECT_EQ(read, "B");
    EXPECT_FALSE(Res::TextFiles().Has("b"));
}

// The size is in pixels while the pivot stays the fraction given in the manifest, (0.5, 0.25) and
// not (4, 1). The manifest entry names no scale, so 100 pixels per unit is what a sprite gets by
// default.
TEST_F(Loader, PicturesBecomeSpritesOverTheWholePicture) {
    ResLoader* loader = ResLoader::Create();
    loader->Add("coin");
    loader->Load(Count(), nullptr);
    web_.Deliver();
    auto sprite = Res::Sprites().Find("coin");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size, glm::vec2(8, 4));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(sprite->pixels_per_unit, 100.0f);
}

// No answer is scripted for the server, so every try fails with no route. The deliveries and ticks
// are placed just before and just after the end of each wait.
TEST_F(Loader, ServerFilesAreTriedThreeTimesWithFreshAddresses) {
    ResFile* news = File("news");
    int heard = 0;
    struct Listener : engine::Object {
        int* heard;
        void On(ResFile*) { ++*heard; }
    } listener;
    listener.heard = &heard;
    news->OnCompleteListeners.Add(&listener, &Listener::On);
    news->Load();
    web_.Deliver();
    Tick(0.09f);
    EXPECT_EQ(web_.PendingCount(), 0u) << "the second try waits 0.1 s";
    Tick(0.02f);
    web_.Deliver();
    now_ = 1234;
    // This runs 59 frames, about 0.983 s since the second failure, and the 2 frames of the next
    // Tick bring it to about 1.017 s, past the 1 s wait.
    Tick(0.98f);
    EXPECT_EQ(web_.PendingCount(), 0u) << "the third waits 1 s";
    Tick(0.03f);
    web_.Deliver();
    // Ten more seconds show that no fourth try follows: the sent addresses stay at three and the
    // listener has heard one completion.
    Tick(10);
    const std::string base = std::string(kServer) + "news.json?version=v9";
    EXPECT_EQ(web_.Sent(), (std::vector<std::string>{base, base + "_1", base + "_1234"}));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ErrorsWith("TryReloadAfterError news on attempt"), 3u);
    // The configured address never reaches the log.
    EXPECT_EQ(ErrorsWith("File not loaded. Attempts: 3. Id: news. no route to host. Url: [content server]/news.json"
                         "?version=v9_1234"),
              1u);
    for (const auto& line : log_->Lines()) EXPECT_EQ(line.find("content.test"), std::string::npos) << line;
    // Loaded means that the file has finished, with or without success; LoadedSuccess tells the
    // two apart. A finished file refuses another Load.
    EXPECT_TRUE(news->Loaded());
    EXPECT_FALSE(news->LoadedSuccess());
    EXPECT_THROW(news->Load(), std::logic_error);
}

TEST_F(Loader, ServerFileThatArrivesOnTheLastTryLoads) {
    int tries = 0;
    // The first two calls fail and the third answers, which is the last try a server file gets.
    web_.Answer(kServer, [&tries](const std::string&) {
        return ++tries < 3 ? test::FakeRequests::NoRoute() : test::FakeRequests::Ok("fresh");
    });
    ResLoader* loader = ResLoader::Create();
    loader->Add("news");
    loader->Load(Count(), nullptr);
    // 200 frames are about 3.3 s, enough for the waits of 0.1 s and 1 s. The bound ends the test
    // if the file never completes.
    for (int frame = 0; frame < 200 && completions_ == 0; ++frame) {
        web_.Deliver();
        Tick(1.0f / 60);
    }
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(loader->Error());
    EXPECT_EQ(*Res::TextFiles().Find("news"), "fresh");
}

// The delay grows with the number of failed tries and stops growing: 4 and 9 both give 5 s.
TEST_F(Loader, AttemptDelays) {
    const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.1f}, {2, 1.0f}, {3, 2.0f}, {4, 5.0f}, {9, 5.0f}};
    for (auto [attempt, delay] : cases) EXPECT_EQ(peaks::ResSettings::CalcAttemptDelay(attempt), delay) << attempt;
}

TEST_F(Loader, ProgressIsClampedAndKeptAfterAnError) {
    ResFile* a = File("a");
    a->Load();
    web_.SetProgress(-1);
    EXPECT_EQ(a->GetProgress(), 0.0f);
    web_.SetProgress(0.5f);
    EXPECT_EQ(a->GetProgress(), 0.5f);
    web_.Deliver();
    EXPECT_EQ(a->GetProgress(), 1.0f);

    ResFile* gone = File("gone");
    gone->Load();
    web_.SetProgress(0.25f);
    EXPECT_EQ(gone->GetProgress(), 0.25f);
    web_.Deliver();
    // The request is gone by now and the fake web would answer 0 for it, so the 0.25 has to be the
    // value the file kept.
    EXPECT_EQ(gone->GetProgress(), 0.25f);
}

TEST_F(Loader, PausedFilesStartOnlyWhenResumed) {
    ResLoader* loader = ResLoader::Create();
    loader->Add("a");
    loader->SetPaused(true);
    loader->Load(Count(), nullptr);
    EXPECT_TRUE(web_.Sent().empty());
    // Resuming the file itself is enough, although the pause was set through the loader.
    File("a")->SetPaused(false);
    web_.Deliver();
    EXPECT_EQ(completions_, 1);

    // The application's pause and resume reach every live loader.
    ResLoader* other = ResLoader::Create();
    other->Add("b");
    Res::SetPause(true);
    other->Load(Count(), nullptr);
    // The one address is that of a from the first half; b waits for the resume.
    EXPECT_EQ(web_.Sent().size(), 1u);
    Res::SetPause(false);
    web_.Deliver();
    EXPECT_EQ(completions_, 2);
}

} // namespace
