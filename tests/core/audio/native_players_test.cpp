/*
 * Plays clips through the native sound and music players on SDL's dummy driver. The clips are WAVs
 * built in memory, either added to the resources directly or delivered in a zip bundle by a fake
 * content server. A player takes a source from a shared pool and, if its clip is not ready, waits
 * for loading and decoding, then joins at the position the clock has reached. The clock moves by
 * Advance, background work is finished by WaitAll, and ResRunner::Tick lets the loads go on, so
 * the tests call them in that order.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_runner.h"
#include "content/resources/res_settings.h"
#include "core/audio/audio_clip_player.h"
#include "core/audio/music_manager_native.h"
#include "core/audio/sounds_manager_native.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/files.h"
#include "engine/audio/audio.h"
#include "engine/system/frame_time.h"
#include "engine/system/worker.h"

namespace peaks {
namespace {

// A quiet 16-bit mono WAV, as the content would hold a clip.
engine::BundleBlobPtr Wav(const std::string& name, float seconds, int rate = 22050) {
    const auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    // A 44-byte header and two bytes per sample: 2 s at 22050 make 44100 samples, 88200 bytes of
    // data and 88244 in all.
    std::vector<uint8_t> out(44 + frames * 2);
    // Copies the number in the machine's own byte order, which matches the format's little-endian
    // fields on a little-endian machine. memcpy also avoids writing through a misaligned pointer.
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
    std::memcpy(&out[0], "RIFF", 4);
    // This size leaves out the eight bytes up to and including itself, hence 36 and not 44.
    put32(4, 36 + frames * 2);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<uint32_t>(rate));
    // Bytes per second, two for each mono sample; it has to agree with the block size of 2 and the
    // 16 bits written next.
    put32(28, static_cast<uint32_t>(rate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, frames * 2);
    // A square wave that changes sign every 40 samples, so one period is 80 samples, about 276 Hz
    // at 22050. The cast keeps the bit pattern of -300, which a 16-bit reader takes as negative
    // again.
    for (uint32_t i = 0; i < frames; ++i) put16(44 + i * 2, static_cast<uint16_t>((i / 40) % 2 ? 300 : -300));
    return std::make_shared<engine::BundleBlob>(engine::BundleBlob{name, std::move(out)});
}

// A content server that answers only when told to, with one bundle holding the given clips.
struct SlowBundles : ResSettings::Fetcher {
    engine::HttpHandle Send(engine::HttpRequest request, engine::Http::Completion done) override {
        sent.push_back(request.url);
        // Keeps the completion instead of calling it, so the request stays open until Deliver. The
        // handle is the number of requests so far, starting at 1.
        pending.push_back(std::move(done));
        return engine::HttpHandle(sent.size());
    }
    float Progress(const engine::HttpHandle&) override { return 0; }
    // Leaves the completion in the pending list, so even a cancelled request is answered by
    // Deliver.
    void Cancel(engine::HttpHandle&) override {}
    void Deliver(const std::vector<engine::BundleBlobPtr>& clips) {
        // The process id keeps test processes running at the same time from writing over each
        // other's archive.
        const std::string path =
            (std::filesystem::temp_directory_path() / ("peaks-sounds-" + std::to_string(::getpid()) + ".zip")).string();
        int error = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        std::string index = R"({"Format":1,"Assets":[)";
        for (const auto& clip : clips) {
            // The final 0 means libzip does not take over the buffer, and it reads the bytes only
            // in zip_close. The clips, and the index text below, must stay alive and unchanged
            // until then.
            zip_source_t* source = zip_source_buffer(zip, clip->bytes.data(), clip->bytes.size(), 0);
            zip_file_add(zip, ("assets/" + clip->name).c_str(), source, ZIP_FL_OVERWRITE);
            // A comma goes before each entry but the first, where the text still ends in the
            // opening bracket. Names are put in unescaped, so they must hold no quotes or
            // backslashes.
            if (index.back() != '[') index += ",";
            index += R"({"Name":")" + clip->name + R"(","Kind":"Audio","File":"assets/)" + clip->name + "\"}";
        }
        index += "]}";
        zip_file_add(zip, "index.json", zip_source_buffer(zip, index.data(), index.size(), 0), ZIP_FL_OVERWRITE);
        // The archive is written here, so reading the file back has to come after it.
        zip_close(zip);
        engine::HttpResponse response;
        response.status = 200;
        response.body = engine::files::ReadText(path).value_or("");
        std::filesystem::remove(path);
        // The list is emptied before the calls, so a completion that sends another request adds to
        // a new list and not to the one being walked. Each waiting request gets the same bundle,
        // whatever its address.
        for (auto& done : std::exchange(pending, {})) done(response);
    }
    std::vector<std::string> sent;
    std::vector<engine::Http::Completion> pending;
};

struct NativePlayersTest : ::testing::Test {
    void SetUp() override {
        // Has to be set before Init, which picks the driver; the dummy one needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(engine::Audio::Init());
        engine::FrameTime::Reset();
        Res::AudioClips().Add("bell", Wav("bell", 5));
        Res::AudioClips().Add("loop", Wav("loop", 2));
        // Decoded ahead, as the sounds a location preloads are: from the next frame on they play
        // at once.
        AudioClipPlayer::DecodeAhead("bell");
        AudioClipPlayer::DecodeAhead("loop");
        engine::Worker::WaitAll();
        engine::FrameTime::Advance(1.0f);
    }
    void TearDown() override {
        // The resources, clips among them, are let go while the audio is still up.
        Res::Shutdown();
        engine::Audio::Shutdown();
    }
};

TEST_F(NativePlayersTest, PlayersGrowWhenBusyAndStopByName) {
    SoundsManagerNative sounds;
    sounds.SetEnabled(true);
    sounds.Play("bell");
    EXPECT_TRUE(sounds.IsPlaying("bell"));
    engine::FrameTime::Advance(0.1f);
    sounds.Play("bell"); // the first still rings: a second player joins
    sounds.Play("loop", true);
    // Two for the overlapping bells and one for the loop.
    EXPECT_EQ(sounds.Players.size(), 3u);
    EXPECT_EQ(sounds.SourcesPool.Sources.size(), 3u);
    EXPECT_FALSE(sounds.IsPlaying("gong"));

    // One call by name silences both bell players and leaves the loop alone. The next bell then
    // takes an idle player, so the count stays at three.
    sounds.Stop("bell");
    EXPECT_FALSE(sounds.IsPlaying("bell"));
    EXPECT_TRUE(sounds.IsPlaying("loop"));
    // Idle players and sources are reused.
    engine::FrameTime::Advance(0.1f);
    sounds.Play("bell");
    EXPECT_EQ(sounds.Players.size(), 3u);
    EXPECT_EQ(sounds.SourcesPool.Sources.size(), 3u);
    // Switching off silences everything.
    sounds.SetEnabled(false);
    EXPECT_FALSE(sounds.IsPlaying("bell"));
    EXPECT_FALSE(sounds.IsPlaying("loop"));
}

TEST_F(NativePlayersTest, APlayerDoesNotClaimASourceThatMovedOn) {
    AudioSourcesPool pool;
    AudioClipPlayer first(&pool), second(&pool);
    first.LoadAndPlay("bell", 1, false, 0);
    ASSERT_TRUE(first.Playing());
    // Stops the source behind the player's back, so first still points at it when second takes it
    // over. Playing therefore has to check that the source still serves this player, not just that
    // it sounds.
    first.Source->Stop(); // the clip ended: the source is free for the next request
    second.LoadAndPlay("loop", 1, true, 0);
    EXPECT_EQ(second.Source, first.Source);
    EXPECT_FALSE(first.Playing());
    first.Stop(); // must not reach the other player's sound
    EXPECT_TRUE(second.Playing());
}

TEST_F(NativePlayersTest, MusicLoopsFromItsPosition) {
    MusicManagerNative music;
    music.SetEnabled(true);
    music.Play("loop");
    ASSERT_TRUE(music.Player.Playing());
    EXPECT_TRUE(music.Player.Loop);
    EXPECT_EQ(music.Player.Source->Volume(), 0.0f); // the fade-in starts silent
    engine::FrameTime::Advance(5.0f);
    music.SetPause(true);
    EXPECT_FALSE(music.Player.Playing());
    music.SetPause(false);
    ASSERT_TRUE(music.Player.Playing());
    // Five seconds into a two-second loop is one second in.
    EXPECT_NEAR(music.Player.Source->Time(), 1.0f, 0.01f);
}

// A clip played before its first decoding is done starts once it is, where it would be by then;
// stopped meanwhile, it never starts.
TEST_F(NativePlayersTest, AFirstPlayWaitsForItsDecodingAndJoinsPartWay) {
    // Unlike bell and loop, these two are not decoded ahead, so their first play has to wait.
    Res::AudioClips().Add("gong", Wav("gong", 3));
    Res::AudioClips().Add("drum", Wav("drum", 3));
    AudioSourcesPool pool;
    AudioClipPlayer gong(&pool), drum(&pool);
    gong.LoadAndPlay("gong", 1, false, 0);
    drum.LoadAndPlay("drum", 1, false, 0);
    // Either answer is right: the worker may or may not have finished decoding by now.
    EXPECT_TRUE(gong.Loading() || gong.Playing());
    drum.Stop();
    engine::Worker::WaitAll();
    engine::FrameTime::Advance(0.5f);
    ResRunner::Tick(0.5f);
    ASSERT_TRUE(gong.Playing());
    EXPECT_NEAR(gong.Source->Time(), 0.5f, 0.05f);
    EXPECT_FALSE(drum.Active());
}

struct LoadingTest : NativePlayersTest {
    void SetUp() override {
        // The base brings up the audio, then its resources are dropped and set up again without
        // local content, so the clips have to come from the fake server.
        NativePlayersTest::SetUp();
        Res::Shutdown();
        Res::Init("/nonexistent/", "1", nullptr);
        // Held by address. TearDown shuts the resources down before the fixture's members are
        // destroyed, so web outlasts its use.
        Res::Settings().SetFetcher(&web);
        Res::Assets().ReadSettings(R"({"Id": "All", "Children": [{"Id": "far_bundle", "Path": "bundles/far",
            "Version": "1", "Children": [{"Id": "chirp"}, {"Id": "hum"}]}]})");
    }
    void Wait(float seconds) {
        // The clock goes first, so whatever starts in the tick is placed at the new time.
        engine::FrameTime::Advance(seconds);
        // The bundle unpacks behind the frames: done by the next.
        engine::Worker::WaitAll();
        ResRunner::Tick(seconds);
    }
    SlowBundles web;
};

TEST_F(LoadingTest, AOneShotStartsWhereItWouldBeOrNotAtAll) {
    SoundsManagerNative sounds;
    sounds.SetEnabled(true);
    sounds.Play("chirp");                   // 0.4 s long
    EXPECT_TRUE(sounds.IsPlaying("chirp")); // loading counts as playing
    ASSERT_EQ(web.sent.size(), 1u);
    // Longer than the clip's 0.4 s, so it would be over before its data arrives.
    Wait(0.5f);
    web.Deliver({Wav("chirp", 0.4f), Wav("hum", 3)});
    // Several short ticks let the load pass through its stages while adding just 0.05 s.
    for (int i = 0; i < 5; ++i) Wait(0.01f);
    // Makes sure the clip did arrive, so the silence checked next is not due to a failed load.
    ASSERT_TRUE(Res::AudioClips().Has("chirp"));
    EXPECT_FALSE(sounds.IsPlaying("chirp")); // too late: dropped
    EXPECT_FALSE(sounds.Players[0]->Active());
}

TEST_F(LoadingTest, ALateSoundJoinsPartWayThrough) {
    AudioSourcesPool pool;
    AudioClipPlayer player(&pool);
    player.LoadAndPlay("hum", 1, false, 0);
    EXPECT_TRUE(player.Loading());
    // Stopping while it loads forgets the load: nothing plays when it arrives.
    AudioClipPlayer stopped(&pool);
    // Looping on purpose of the check: a loop cannot be dropped for being too late, so its silence
    // has to come from Stop.
    stopped.LoadAndPlay("chirp", 1, true, 0);
    stopped.Stop();
    EXPECT_FALSE(stopped.Active());
    Wait(1.0f);
    web.Deliver({Wav("chirp", 0.4f), Wav("hum", 3)});
    for (int i = 0; i < 5; ++i) Wait(0.01f);
    ASSERT_TRUE(player.Playing());
    // Joined after the 1.0 s wait plus at most 0.05 s of ticks, which the tolerance of 0.1 covers.
    EXPECT_NEAR(player.Source->Time(), 1.0f, 0.1f);
    EXPECT_FALSE(stopped.Active());
}

} // namespace
} // namespace peaks
