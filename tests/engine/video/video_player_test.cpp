#include <gtest/gtest.h>

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_sound.h"
#include "engine/system/worker.h"
#include "engine/video/video_player.h"
#include "support/log_capture.h"

namespace {

using engine::VideoPlayer;
using test::AppendPages;
using test::MakeSound;

struct Colour {
    uint8_t y, cb, cr;
};
constexpr Colour kRed{81, 90, 240};
constexpr Colour kBlue{41, 240, 110};
constexpr int kSide = 32;
constexpr int kRate = 30;

// A clip of `frames` pictures at 30 per second: red for the first half, blue after; with a
// sound track when asked.
std::vector<uint8_t> MakeClip(int frames, bool with_sound = false) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = kSide;
    info.frame_height = info.pic_height = kSide;
    info.fps_numerator = kRate;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 48;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);

    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);
    std::vector<uint8_t> out;
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // Every stream's first page comes before any other page.
    th_encode_flushheader(encoder, &comment, &packet);
    ogg_stream_packetin(&stream, &packet);
    AppendPages(stream, out, true);
    std::vector<uint8_t> sound_rest;
    if (with_sound) {
        std::vector<uint8_t> sound_first;
        MakeSound(1.0f, sound_first, sound_rest);
        out.insert(out.end(), sound_first.begin(), sound_first.end());
    }
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    AppendPages(stream, out, true);
    th_comment_clear(&comment);

    std::vector<uint8_t> luma(kSide * kSide), cb(kSide * kSide / 4), cr(kSide * kSide / 4);
    for (int i = 0; i < frames; ++i) {
        Colour colour = i < frames / 2 ? kRed : kBlue;
        std::fill(luma.begin(), luma.end(), colour.y);
        std::fill(cb.begin(), cb.end(), colour.cb);
        std::fill(cr.begin(), cr.end(), colour.cr);
        th_ycbcr_buffer planes = {{kSide, kSide, kSide, luma.data()},
                                  {kSide / 2, kSide / 2, kSide / 2, cb.data()},
                                  {kSide / 2, kSide / 2, kSide / 2, cr.data()}};
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, i == frames - 1, &packet) > 0) ogg_stream_packetin(&stream, &packet);
        AppendPages(stream, out, false);
    }
    AppendPages(stream, out, true);
    out.insert(out.end(), sound_rest.begin(), sound_rest.end());
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return out;
}

struct Watcher : engine::Object {
    int ends = 0;
    std::vector<std::string> errors;
    void OnEnd() { ++ends; }
    void OnError(const std::string& message) { errors.push_back(message); }
};

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        player_.SetOnEnd({&watcher_, &Watcher::OnEnd});
        player_.SetOnError({&watcher_, &Watcher::OnError});
    }
    // A frame of the clip: the video's thread decodes what fell due in it, and the picture
    // lands in the next one.
    void Step(double seconds) {
        player_.Advance(seconds);
        engine::Worker::WaitAll();
    }
    // Plays the clip once its first picture is decoded ahead, as a location does after loading.
    void PlayDecodedAhead() {
        engine::Worker::WaitAll();
        player_.Play();
    }
    // Red dominates in the centre pixel.
    bool CentreIsRed() const {
        const auto& p = player_.Pixels();
        size_t at = (static_cast<size_t>(kSide / 2) * kSide + kSide / 2) * 4;
        return p[at] > 200 && p[at + 2] < 80;
    }
    bool CentreIsBlue() const {
        const auto& p = player_.Pixels();
        size_t at = (static_cast<size_t>(kSide / 2) * kSide + kSide / 2) * 4;
        return p[at + 2] > 200 && p[at] < 80;
    }
    Watcher watcher_;
    VideoPlayer player_;
};

// The picture shown first is the clip's own first one, converted whole, and the pictures after
// it are the clip's in their order.
TEST(VideoPlayerPictures, TheFirstPictureIsTheClipsFirstAndTheOthersFollowInOrder) {
    VideoPlayer player;
    player.SetClip("intro", MakeClip(10));
    engine::Worker::WaitAll();
    player.Play();
    ASSERT_TRUE(player.Prepared());
    const std::vector<uint8_t> first = player.Pixels();
    ASSERT_EQ(first.size(), size_t(kSide) * kSide * 4);
    for (size_t at = 0; at < first.size(); at += 4) {
        ASSERT_GT(first[at], 200) << "pixel " << at / 4;
        ASSERT_LT(first[at + 2], 80) << "pixel " << at / 4;
        ASSERT_EQ(first[at + 3], 255) << "pixel " << at / 4;
    }
    // Played again from the start, the clip shows that same first picture.
    for (int i = 0; i < 12; ++i) {
        player.Advance(1.0 / 30);
        engine::Worker::WaitAll();
    }
    EXPECT_NE(player.Pixels(), first);
    player.Stop();
    engine::Worker::WaitAll();
    player.Play();
    engine::Worker::WaitAll();
    player.Advance(0);
    ASSERT_TRUE(player.Prepared());
    EXPECT_EQ(player.Pixels(), first);
}

TEST_F(VideoPlayerTest, PlayPreparesTheFirstPictureThenRunsToTheEndOnce) {
    player_.SetClip("intro", MakeClip(10)); // a third of a second
    EXPECT_FALSE(player_.Prepared());
    PlayDecodedAhead();
    ASSERT_TRUE(player_.Prepared());
    EXPECT_EQ(player_.Width(), kSide);
    EXPECT_EQ(player_.Height(), kSide);
    EXPECT_TRUE(CentreIsRed());

    uint64_t version = player_.PictureVersion();
    Step(0.1);
    Step(0);
    EXPECT_TRUE(CentreIsRed());
    EXPECT_EQ(player_.PictureVersion(), version); // repeated pictures need no new upload
    Step(0.1);                                    // past the middle
    Step(0);
    EXPECT_TRUE(CentreIsBlue());
    EXPECT_GT(player_.PictureVersion(), version);
    EXPECT_EQ(watcher_.ends, 0);
    Step(0.2);
    Step(0);
    EXPECT_EQ(watcher_.ends, 1);
    EXPECT_FALSE(player_.IsPlaying());
    Step(1.0);
    EXPECT_EQ(watcher_.ends, 1);
    EXPECT_TRUE(watcher_.errors.empty());
}

// Played in the frame the clip is set, before its first picture is decoded: the clip starts
// once the picture lands, from its first picture and at time zero.
TEST_F(VideoPlayerTest, PlayedBeforeItsFirstPictureTheClipStartsWithIt) {
    player_.SetClip("intro", MakeClip(10));
    player_.Play();
    EXPECT_TRUE(player_.IsPlaying());
    engine::Worker::WaitAll();
    Step(0);
    ASSERT_TRUE(player_.Prepared());
    EXPECT_DOUBLE_EQ(player_.Time(), 0.0);
    EXPECT_TRUE(CentreIsRed());
    EXPECT_EQ(watcher_.ends, 0);
}

TEST_F(VideoPlayerTest, PauseHoldsThePictureAndStopGoesBackToTheStart) {
    player_.SetClip("intro", MakeClip(10));
    PlayDecodedAhead();
    Step(0.2);
    Step(0);
    EXPECT_TRUE(CentreIsBlue());
    player_.Pause();
    double at = player_.Time();
    Step(1.0);
    EXPECT_DOUBLE_EQ(player_.Time(), at);
    EXPECT_TRUE(CentreIsBlue());
    EXPECT_EQ(watcher_.ends, 0);
    player_.Stop();
    EXPECT_FALSE(player_.Prepared());
    player_.Play();
    engine::Worker::WaitAll();
    Step(0);
    EXPECT_TRUE(CentreIsRed());
    EXPECT_DOUBLE_EQ(player_.Time(), 0.0);
}

TEST_F(VideoPlayerTest, BrokenClipsReportAnErrorNamingThem) {
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        {'n', 'o', 't', ' ', 'o', 'g', 'g'},
        [] {
            auto cut = MakeClip(10);
            cut.resize(60); // ends inside the first page
            return cut;
        }(),
    };
    for (const auto& bytes : broken) {
        watcher_.errors.clear();
        player_.SetClip("story_clip", bytes);
        PlayDecodedAhead();
        EXPECT_FALSE(player_.Prepared());
        EXPECT_FALSE(player_.IsPlaying());
        ASSERT_EQ(watcher_.errors.size(), 1u);
        EXPECT_NE(watcher_.errors[0].find("story_clip"), std::string::npos) << watcher_.errors[0];
    }
    EXPECT_EQ(watcher_.ends, 0);
}

TEST_F(VideoPlayerTest, SoundTrackPlaysWithThePicturesAndStopsWithThem) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::Audio::Init());
    player_.SetClip("intro", MakeClip(10, true));
    player_.SetDirectAudioMute(1, true); // there is no second track
    EXPECT_FALSE(player_.AudioMuted());
    player_.SetDirectAudioMute(0, true);
    PlayDecodedAhead();
    ASSERT_TRUE(player_.Prepared());
    EXPECT_TRUE(player_.HasSoundTrack());
    EXPECT_TRUE(player_.SoundPlaying()); // muted, but running in step
    player_.Pause();
    EXPECT_FALSE(player_.SoundPlaying());
    player_.Play();
    Step(0.5); // the pictures end first
    Step(0);
    EXPECT_EQ(watcher_.ends, 1);
    EXPECT_FALSE(player_.SoundPlaying());
    player_.ClearClip();
    engine::Audio::Shutdown();
}

std::vector<uint8_t> StoryVideo(const std::string& name) {
    std::ifstream in(std::string(PEAKS_STORY_VIDEOS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The story's clip as committed, in both languages: its pictures move on at the clip's rate
// while its sound plays, and its end comes once, with the sound's.
TEST_F(VideoPlayerTest, TheStoryClipPlaysItsPicturesAndSoundToOneEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::Audio::Init());
    std::vector<std::vector<uint8_t>> captions;
    for (const char* name : {"mult_au19_intro_en.ogg", "mult_au19_intro_ru.ogg"}) {
        SCOPED_TRACE(name);
        watcher_.ends = 0;
        std::vector<uint8_t> bytes = StoryVideo(name);
        ASSERT_FALSE(bytes.empty());
        player_.SetClip(name, std::move(bytes));
        PlayDecodedAhead();
        ASSERT_TRUE(player_.Prepared());
        EXPECT_GE(player_.Width(), 640);
        EXPECT_EQ(player_.Width() * 9, player_.Height() * 16) << "the game's own shape";
        ASSERT_TRUE(player_.Picture());
        EXPECT_TRUE(player_.HasSoundTrack());
        EXPECT_TRUE(player_.SoundPlaying());

        const std::vector<uint8_t> first = player_.Pixels();
        const uint64_t version = player_.PictureVersion();
        for (int i = 0; i < 60; ++i) Step(1.0 / 60);
        EXPECT_GE(player_.PictureVersion() - version, 15u) << "a second brings its pictures";
        EXPECT_NE(player_.Pixels(), first) << "the boat has moved";
        EXPECT_TRUE(player_.SoundPlaying());
        for (int i = 0; i < 120; ++i) Step(1.0 / 60);
        captions.push_back(player_.Pixels()); // the caption is up from 1.5 s

        int frames = 0;
        while (watcher_.ends == 0 && frames < 60 * 20) {
            Step(1.0 / 60);
            ++frames;
        }
        EXPECT_EQ(watcher_.ends, 1);
        EXPECT_NEAR(player_.Time(), 9.0, 0.2) << "the clip's length";
        EXPECT_FALSE(player_.SoundPlaying());
        for (int i = 0; i < 60; ++i) Step(1.0 / 60);
        EXPECT_EQ(watcher_.ends, 1);
        EXPECT_TRUE(watcher_.errors.empty());
    }
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_NE(captions[0], captions[1]) << "each language shows its own words";
    player_.ClearClip();
    engine::Audio::Shutdown();
}

TEST_F(VideoPlayerTest, ClipWithoutSoundHasNoTrack) {
    player_.SetClip("intro", MakeClip(4));
    PlayDecodedAhead();
    EXPECT_FALSE(player_.HasSoundTrack());
}

} // namespace
