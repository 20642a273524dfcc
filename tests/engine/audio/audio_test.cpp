#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_sound.h"
#include "support/log_capture.h"

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;
using engine::Music;

// A 16-bit stereo WAV of a quiet square wave, built in memory.
std::vector<uint8_t> MakeWav(float seconds, int rate = 44100) {
    const uint32_t frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    const uint32_t data_bytes = frames * 4;
    std::vector<uint8_t> out(44 + data_bytes);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
    std::memcpy(&out[0], "RIFF", 4);
    put32(4, 36 + data_bytes);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 2);
    put32(24, static_cast<uint32_t>(rate));
    put32(28, static_cast<uint32_t>(rate) * 4);
    put16(32, 4);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, data_bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        int16_t sample = (i / 50) % 2 ? 800 : -800;
        put16(44 + i * 4, static_cast<uint16_t>(sample));
        put16(46 + i * 4, static_cast<uint16_t>(sample));
    }
    return out;
}

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Audio::Init());
    }
    void TearDown() override { Audio::Shutdown(); }
};

TEST(AudioSilent, NoDeviceRunsSilentWithOnePlainLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::LogCapture log;
    EXPECT_FALSE(Audio::Init());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("running silent"));

    auto clip = AudioClip::FromBytes("click", MakeWav(0.1f));
    ASSERT_TRUE(clip);
    AudioSource source;
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Music::Play("theme", MakeWav(0.1f), true, 0, 0.5f));
    EXPECT_FALSE(Music::IsPlaying());
    Music::Stop();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST_F(AudioTest, UnreadableClipIsNullAndNamed) {
    test::LogCapture log;
    EXPECT_EQ(AudioClip::FromBytes("broken_sound", {1, 2, 3, 4}), nullptr);
    EXPECT_TRUE(log.Contains("broken_sound"));
}

TEST_F(AudioTest, ManyVoicesPlayAtOnceAndGrowThePool) {
    auto clip = AudioClip::FromBytes("tick", MakeWav(1.0f));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 1.0f, 0.001f);
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(std::make_unique<AudioSource>());
        sources.back()->SetClip(clip);
        sources.back()->Play();
    }
    for (auto& source : sources) EXPECT_TRUE(source->IsPlaying());
    EXPECT_GE(Audio::Voices(), 40);
    sources[3]->Stop();
    EXPECT_FALSE(sources[3]->IsPlaying());
    EXPECT_TRUE(sources[4]->IsPlaying());
}

TEST_F(AudioTest, StartOffsetShortensAOneShotAndLoopsGoOn) {
    auto clip = AudioClip::FromBytes("chime", MakeWav(0.4f));
    ASSERT_TRUE(clip);
    AudioSource whole, late, looped, wrapped;
    for (AudioSource* s : {&whole, &late, &looped, &wrapped}) s->SetClip(clip);
    late.SetTime(0.35f);
    looped.SetLoop(true);
    looped.SetTime(0.2f);
    wrapped.SetLoop(true);
    wrapped.SetTime(4.1f); // past the end: taken modulo the length
    for (AudioSource* s : {&whole, &late, &looped, &wrapped}) s->Play();
    Sleep(200);
    EXPECT_TRUE(whole.IsPlaying());
    EXPECT_FALSE(late.IsPlaying());
    Sleep(500);
    EXPECT_FALSE(whole.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_TRUE(wrapped.IsPlaying());
}

TEST_F(AudioTest, FinishedVoiceGoesToOthersWithoutConfusingItsSource) {
    auto short_clip = AudioClip::FromBytes("pop", MakeWav(0.05f));
    auto long_clip = AudioClip::FromBytes("hum", MakeWav(2.0f));
    AudioSource first;
    first.SetClip(short_clip);
    first.Play();
    Sleep(200);
    // The pop's voice is free now; the next sound may take it.
    AudioSource second;
    second.SetClip(long_clip);
    second.Play();
    EXPECT_FALSE(first.IsPlaying());
    first.Stop(); // must not halt the hum
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioTest, MusicPlaysPausesAndStops) {
    EXPECT_TRUE(Music::Play("theme", MakeWav(2.0f), true, 0.5f, 0.2f));
    EXPECT_TRUE(Music::IsPlaying());
    EXPECT_EQ(Music::Name(), "theme");
    Music::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(Music::Volume(), 0.25f);
    Music::SetPaused(true);
    EXPECT_FALSE(Music::IsPlaying());
    Music::SetPaused(false);
    EXPECT_TRUE(Music::IsPlaying());
    Music::Stop(0.3f);
    EXPECT_FALSE(Music::IsPlaying());
    EXPECT_TRUE(Music::Name().empty());

    test::LogCapture log;
    EXPECT_FALSE(Music::Play("bad_theme", {0, 1, 2}, true, 0, 0));
    EXPECT_TRUE(log.Contains("bad_theme"));
}

// What the game's thread reads while a sound decodes on a thread of its own: another sound, a
// track, or samples that it converts through SDL itself, outside the engine, as a picture loading
// there first uses SDL.
enum class Other { Sound, Track, Outside };

// Reads a sound on a thread of its own while this one reads `other` as `kind`, both starting at
// once; true when both decode.
bool ReadOnTwoThreadsAtOnce(const std::vector<uint8_t>& sound, const std::vector<uint8_t>& other, Other kind) {
    std::atomic<int> ready{0};
    const auto together = [&ready] {
        ++ready;
        while (ready.load() < 2) {
        }
    };
    bool sound_read = false;
    std::thread reader([&] {
        together();
        sound_read = AudioClip::FromBytes("sound", sound) != nullptr;
    });
    together();
    bool other_read = false;
    switch (kind) {
        case Other::Sound: other_read = AudioClip::FromBytes("other", other) != nullptr; break;
        case Other::Track: other_read = Music::Play("track", other, true, 0, 0); break;
        case Other::Outside: {
            Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(other.data(), static_cast<int>(other.size())), 1);
            other_read = chunk != nullptr;
            Mix_FreeChunk(chunk);
            break;
        }
    }
    reader.join();
    Music::Stop();
    return sound_read && other_read;
}

// A process that opens the device and reads a sound and `kind` at once; it exits with 0 when both
// decode.
void ReadOnTwoThreadsInAFreshProcess(Other kind) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<uint8_t> sound = test::MakeOgg(0.05f);
    const std::vector<uint8_t> other = test::MakeOgg(0.05f);
    if (!Audio::Init()) std::_Exit(2);
    std::_Exit(ReadOnTwoThreadsAtOnce(sound, other, kind) ? 0 : 1);
}

// What is made ready on first use in a process must be whole for two reads that meet there: a
// sound decoding on the worker while the game's thread reads another, a track, or converts
// samples through SDL on its own (SDL works out the processor's features and its converters on
// first use). A clash shows in a few starts in a thousand, so each round is a process of its own.
TEST(AudioDecodingDeathTest, SoundsAndTracksReadOnTwoThreadsAtOnceAllDecode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr Other kKinds[] = {Other::Sound, Other::Outside, Other::Track, Other::Outside};
    for (int round = 0; round < 180; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EXIT(ReadOnTwoThreadsInAFreshProcess(kKinds[round % 4]), ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
