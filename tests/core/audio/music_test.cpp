/*
 * Drives the music through fades, change-overs, pauses and ducking, and reads the outcome from
 * FakeMusic. Its played list tells when a track was started and from which position, and its
 * volume is the last level it was sent. Time passes only in Run, so the checks between two Run
 * calls see one fixed moment.
 */
#include <gtest/gtest.h>

#include "core/audio/audio_fixture.h"
#include "engine/base/json.h"

namespace peaks {
namespace {

TEST_F(AudioTest, ATrackFadesInAndPlayingItAgainChangesNothing) {
    music.SetEnabled(true);
    music.Play("theme");
    ASSERT_EQ(music.played.size(), 1u);
    EXPECT_EQ(music.played[0].volume, 0.0f); // starts silent
    EXPECT_EQ(music.played[0].position, 0.0f);
    // The fade-in is still under way after 0.4 s and finished by 0.9 s, when its timer is dropped.
    Run(0.4f);
    EXPECT_GT(music.volume, 0.0f);
    EXPECT_LT(music.volume, 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(music.volume, 0.5f); // the music's overall level
    EXPECT_EQ(music.VolumeTimer, nullptr);
    music.Play("theme");
    EXPECT_EQ(music.played.size(), 1u);
    EXPECT_EQ(music.VolumeTimer, nullptr);
}

TEST_F(AudioTest, TrackSettingsScaleTheMusic) {
    // The track's own level comes from the sounds' settings and multiplies the overall 0.5: 0.4 ×
    // 0.5 = 0.2.
    sounds.Settings.Read(R"({"List": [{"Name": "soft", "Volume": 0.4}]})");
    music.SetEnabled(true);
    music.Play("soft");
    Run(1);
    EXPECT_FLOAT_EQ(music.GetMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(music.volume, 0.2f);
}

TEST_F(AudioTest, SwitchingOnResumesWhereTheTrackWouldBe) {
    // Moves the clock off zero first, so a position counted from the clock's start would give 11
    // instead of 10.
    Run(1);
    music.Play("theme");
    EXPECT_TRUE(music.played.empty()); // off: only made current
    Run(10);
    music.SetEnabled(true);
    ASSERT_EQ(music.played.size(), 1u);
    EXPECT_NEAR(music.played[0].position, 10.0f, 0.02f);
    // Pausing the application stops it and keeps it current.
    music.SetPause(true);
    EXPECT_FALSE(music.sounding);
    Run(2);
    // The two paused seconds count as well: 10 + 2 = 12. Stop, by contrast, clears Name, so the
    // last SetPause(false) has nothing to resume.
    music.SetPause(false);
    ASSERT_EQ(music.played.size(), 2u);
    EXPECT_NEAR(music.played[1].position, 12.0f, 0.02f);
    music.Stop();
    EXPECT_FALSE(music.Name.has_value());
    music.SetPause(false);
    EXPECT_EQ(music.played.size(), 2u);
}

TEST_F(AudioTest, ChangeOverFadesOutThenIn) {
    music.SetEnabled(true);
    music.Play("map");
    Run(1);
    music.Play("level");
    EXPECT_EQ(music.played.size(), 1u); // the old one fades first
    Run(0.4f);
    EXPECT_LT(music.volume, 0.5f);
    // Brings the total to 0.81 s, just past the end of the fade-out, which is when the new track
    // is started.
    Run(0.41f);
    ASSERT_EQ(music.played.size(), 2u);
    EXPECT_EQ(music.played[1].name, "level");
    EXPECT_EQ(music.played[1].position, 0.0f);
    Run(0.8f);
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
}

// Switching off, pausing or stopping during a change-over must keep the music quiet.
TEST_F(AudioTest, NothingStartsAfterTheMusicWasSilencedDuringAChange) {
    using Silence = void (*)(MusicManager&);
    const Silence ways[] = {
        [](MusicManager& m) { m.SetEnabled(false); },
        [](MusicManager& m) { m.SetPause(true); },
        [](MusicManager& m) { m.Stop(); },
    };
    for (Silence silence : ways) {
        // A new object for each way, so the switched-off or paused state of one does not carry
        // over to the next.
        FakeMusic fresh;
        fresh.SetEnabled(true);
        fresh.Play("map");
        Run(1);
        fresh.Play("level");
        Run(0.3f);
        // At 0.3 s the old track is still fading and the new one has not been started; the 2 s
        // that follow would be ample for it to start.
        silence(fresh);
        Run(2);
        EXPECT_EQ(fresh.played.size(), 1u);
        EXPECT_FALSE(fresh.sounding);
        EXPECT_EQ(fresh.VolumeTimer, nullptr);
    }
}

TEST_F(AudioTest, DuckingGoesQuietHoldsAndReturnsOnTime) {
    music.SetEnabled(true);
    music.Play("theme");
    Run(1);
    music.Fade(3);
    // In a long duck the ramps do not grow with the length: the music is silent by 0.33 s,
    // although 33% of 3 s would be 0.99 s.
    Run(0.33f);
    EXPECT_EQ(music.FadeVolume, 0.0f);
    EXPECT_EQ(music.volume, 0.0f);
    Run(2.3f);
    EXPECT_EQ(music.FadeVolume, 0.0f); // still silent at 2.63 s
    Run(0.38f);
    EXPECT_FLOAT_EQ(music.FadeVolume, 1.0f);
    EXPECT_EQ(music.FadeTimer, nullptr);

    music.Fade(0.6f); // ducks over 0.198 s, comes back between 0.402 s and 0.6 s
    // The checks fall at 0.2 s, just after the way down, at 0.4 s, just before the return, at 0.5
    // s, within it, and at 0.61 s, after its end.
    Run(0.2f);
    EXPECT_EQ(music.FadeVolume, 0.0f);
    Run(0.2f);
    EXPECT_EQ(music.FadeVolume, 0.0f);
    Run(0.1f);
    EXPECT_GT(music.FadeVolume, 0.0f);
    EXPECT_LT(music.FadeVolume, 1.0f);
    Run(0.11f);
    EXPECT_FLOAT_EQ(music.FadeVolume, 1.0f);
}

TEST_F(AudioTest, TheMusicSwitchIsSaved) {
    music.ReadStates(nullptr);
    EXPECT_FALSE(music.Enabled());
    auto stored = engine::json::Parse(R"({"enabled": true})")->as_object();
    music.ReadStates(&stored);
    EXPECT_TRUE(music.Enabled());
    EXPECT_EQ(engine::json::Write(music.GetStates()), R"({"enabled":true})");
    auto empty = engine::json::Parse("{}")->as_object();
    // The switch is on at this point, so a state without the key turns it off rather than leaving
    // it alone.
    music.ReadStates(&empty);
    EXPECT_FALSE(music.Enabled());
}

} // namespace
} // namespace peaks
