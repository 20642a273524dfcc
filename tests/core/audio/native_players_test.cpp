#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/audio/music_manager_native.h"
#include "core/audio/sounds_manager_native.h"
#include "engine/assets/bundle_archive.h"
#include "engine/audio/audio.h"
#include "engine/system/frame_time.h"

namespace peaks {
namespace {

// A quiet 16-bit mono WAV, as the content would hold a clip.
engine::BundleBlobPtr Wav(const std::string& name, float seconds, int rate = 22050) {
    const auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::vector<uint8_t> out(44 + frames * 2);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
    std::memcpy(&out[0], "RIFF", 4);
    put32(4, 36 + frames * 2);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<uint32_t>(rate));
    put32(28, static_cast<uint32_t>(rate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, frames * 2);
    for (uint32_t i = 0; i < frames; ++i) put16(44 + i * 2, static_cast<uint16_t>((i / 40) % 2 ? 300 : -300));
    return std::make_shared<engine::BundleBlob>(engine::BundleBlob{name, std::move(out)});
}

struct NativePlayersTest : ::testing::Test {
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(engine::Audio::Init());
        engine::FrameTime::Reset();
        engine::FrameTime::Advance(1.0f);
        Res::AudioClips().Add("bell", Wav("bell", 5));
        Res::AudioClips().Add("loop", Wav("loop", 2));
    }
    void TearDown() override {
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
    EXPECT_EQ(sounds.Players.size(), 3u);
    EXPECT_EQ(sounds.SourcesPool.Sources.size(), 3u);
    EXPECT_FALSE(sounds.IsPlaying("gong"));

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

} // namespace
} // namespace peaks
