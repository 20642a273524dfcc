/*
 * Feeds JSON settings and on/off calls to the audio fixture's sounds object and reads the outcome
 * from its record of started sounds, the music's fade and the saved state. Settings are read
 * first, then the switch is turned on, because a sound asked for while it is off is never
 * recorded. Run moves time on between calls, in seconds, which is what the spacing checks rest on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/audio/audio_fixture.h"
#include "core/audio/track_settings.h"
#include "engine/base/json.h"

namespace peaks {
namespace {

struct Counter : engine::Object {
    void Hit() { ++count; }
    int count = 0;
};

TEST(TrackSettingsTest, ReadsTracksAndRefusesARepeatedName) {
    TracksSettingsDict dict;
    dict.Read(R"({"List": [{"Name": "click", "Volume": 0.6, "Cooldown": 0.1},
                           {"Name": "coins", "Volume": 1, "FadeMusicDuration": 2}]})");
    ASSERT_NE(dict.Find("click"), nullptr);
    EXPECT_FLOAT_EQ(dict.Find("click")->Volume(), 0.6f);
    EXPECT_EQ(dict.Find("click")->FadeMusicDuration(), 0.0f); // missing reads as 0
    EXPECT_FLOAT_EQ(dict.Find("coins")->FadeMusicDuration(), 2.0f);
    EXPECT_EQ(dict.Find("none"), nullptr);
    // Read adds to what the dict already holds, so one "click" in this list still repeats the name
    // from the first Read.
    EXPECT_THROW(dict.Read(R"({"List": [{"Name": "click"}]})"), std::invalid_argument);
    EXPECT_THROW(dict.Read(R"({"List": [{"Name": 5}]})"), std::invalid_argument);
}

TEST_F(AudioTest, CooldownSpacesTheStartsOfOneSound) {
    sounds.Settings.Read(R"({"List": [{"Name": "chime", "Volume": 0.7, "Cooldown": 0.5}]})");
    sounds.SetEnabled(true);
    Run(1);
    sounds.Play("chime");
    sounds.Play("chime"); // same frame
    // 0.3 s is inside the 0.5 s cooldown, so the next call is dropped. The one after it plays
    // because the spacing counts from the last start, not from the last refused call.
    Run(0.3f);
    sounds.Play("chime");
    Run(0.3f);
    sounds.Play("chime"); // 0.6 s after the first
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_FLOAT_EQ(sounds.played[0].volume, 0.7f);

    // Without settings: volume 1, the 0.01 s spacing, and the music left alone.
    sounds.Play("tap", true);
    sounds.Play("tap");
    // The second "tap" came at the same moment and was dropped; the third is just far enough away,
    // giving 2 + 2 = 4 entries.
    Run(0.01f);
    sounds.Play("tap");
    ASSERT_EQ(sounds.played.size(), 4u);
    EXPECT_EQ(sounds.played[2].volume, 1.0f);
    EXPECT_TRUE(sounds.played[2].loop);
    EXPECT_EQ(music.FadeTimer, nullptr);
    EXPECT_TRUE(sounds.IsPlaying("tap"));
}

TEST_F(AudioTest, SomeSoundsDuckTheMusic) {
    sounds.Settings.Read(R"({"List": [{"Name": "fanfare", "Volume": 1, "FadeMusicDuration": 3}]})");
    sounds.SetEnabled(true);
    Run(1);
    sounds.Play("fanfare");
    EXPECT_NE(music.FadeTimer, nullptr);
    Run(0.5f);
    EXPECT_EQ(music.FadeVolume, 0.0f);
}

TEST_F(AudioTest, TheSwitchStopsEverythingAndIsSaved) {
    Counter changes;
    sounds.OnChangeListeners.Add(&changes, &Counter::Hit);
    sounds.Play("tap");
    EXPECT_TRUE(sounds.played.empty()); // off by default
    sounds.SetEnabled(true);
    sounds.SetEnabled(true);
    EXPECT_EQ(sounds.stop_alls, 0);
    sounds.SetEnabled(false);
    EXPECT_EQ(sounds.stop_alls, 1);
    EXPECT_EQ(changes.count, 3); // also when unchanged
    EXPECT_FALSE(sounds.EnabledPreloading());

    auto stored = engine::json::Parse(R"({"enabled": true})")->as_object();
    sounds.ReadStates(&stored);
    EXPECT_TRUE(sounds.Enabled());
    EXPECT_EQ(engine::json::Write(sounds.GetStates()), R"({"enabled":true})");
    // A saving without the switch, or without the sounds at all, leaves them off.
    auto empty = engine::json::Parse("{}")->as_object();
    sounds.ReadStates(&empty);
    EXPECT_FALSE(sounds.Enabled());
    // Switched on again so that the null read has something to turn off.
    sounds.SetEnabled(true);
    sounds.ReadStates(nullptr);
    EXPECT_FALSE(sounds.Enabled());
}

} // namespace
} // namespace peaks
