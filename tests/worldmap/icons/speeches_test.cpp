/*
 * Checks when a speech on the map may be shown and how the manager spaces speeches out. Single
 * speeches are built against a small world with one hut and asked whether they can show, given an
 * access condition or a list of views they need. The manager is then run on scene time with two
 * speeches that have no lines, so its waits and its choice can be read from the last speech it
 * played.
 */
#include <gtest/gtest.h>

#include "worldmap/characters/characters_fixture.h"
#include "worldmap/icons/loc_speeches_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view.h"

namespace test {
namespace {

class MapSpeechesTest : public CharactersTest {
protected:
    // An empty string leaves the access type at its default, as when the settings give no
    // condition. The world is made anew on each call, so the cases do not affect one another.
    void Make(const std::string& speech) {
        MakeWorld(R"({"Id": "hut", "Type": "Prefab", "X": 0, "Y": 0, "Width": 1, "Height": 1})", R"({"List": []})");
        peaks::LocSpeechJson json;
        if (!speech.empty()) json.Access.Type = speech;
        speech_ = std::make_unique<peaks::LocSpeech>();
        speech_->Init(*world_, json);
    }
    std::unique_ptr<peaks::LocSpeech> speech_;
};

TEST_F(MapSpeechesTest, ASpeechWithoutConditionDependsOnItsViewsAlone) {
    struct Case {
        const char* access;
        bool can_show;
    } cases[] = {{"", true}, {"True", true}, {"False", false}};
    for (const Case& c : cases) {
        Make(c.access);
        EXPECT_EQ(speech_->CanShow(), c.can_show) << "access \"" << c.access << "\"";
    }
}

TEST_F(MapSpeechesTest, ASpeechWaitsForEveryViewItNeedsOnScreen) {
    MakeWorld(R"({"Id": "hut", "Type": "Prefab", "X": 0, "Y": 0, "Width": 1, "Height": 1})", R"({"List": []})");
    peaks::LocSpeechJson json;
    json.VisibleViews = {"hut"};
    peaks::LocSpeech speech;
    speech.Init(*world_, json);
    EXPECT_FALSE(speech.CanShow()) << "the hut is not shown yet";
    // An id that matches no view blocks the speech as well; it is not skipped as if it were met.
    json.VisibleViews = {"nowhere"};
    peaks::LocSpeech lost;
    lost.Init(*world_, json);
    EXPECT_FALSE(lost.CanShow());
}

TEST_F(MapSpeechesTest, ASpeechWithoutLinesEndsAtOnceWithItsCallback) {
    Make("");
    // Static because the callback is a lambda without captures and could not reach a local. The
    // reset below keeps a repeated run from starting at 1.
    static int completed = 0;
    completed = 0;
    speech_->Show(1, engine::Callback<void()>::Free([] { ++completed; }));
    EXPECT_EQ(completed, 1);
}

// Two speeches that may always play, without lines: each ends as it starts, so only the
// manager's timing and its choice are seen.
TEST_F(MapSpeechesTest, TheManagerTakesTurnsOnItsOwnTimetableAndStopsForGood) {
    AddText("t_speech_views", R"({"List": []})");
    AddText("t_speeches", R"({"List": [{"Access": {"Type": "True"}, "Texts": []}, {"Texts": []}]})");
    peaks::MapWorld world;
    world.Init(R"({"Files": {"Views": "t_speech_views", "Speeches": "t_speeches"},
        "Zoom": {"DefaultCameraSize": 5.4, "MaxZoomCamera": 2, "MinZoomCamera": 8, "IsActive": true},
        "FieldSize": {"X": -20, "Y": 10, "Width": 40, "Height": 20, "CameraZ": -10}})");
    peaks::LocSpeechesManager speeches;
    speeches.Init(world);
    ASSERT_EQ(speeches.Speeches().size(), 2u);
    speeches.Start();
    Run(0.95f);
    EXPECT_EQ(speeches.LastSpeech(), nullptr) << "not before 1 s";
    Run(1.1f);
    peaks::LocSpeech* first = speeches.LastSpeech();
    ASSERT_NE(first, nullptr) << "by 2 s";
    Run(10.8f);
    EXPECT_EQ(speeches.LastSpeech(), first) << "the next one waits at least 11 s";
    // About 17.15 s have passed in all, enough for a first speech at 2 s followed by the longest
    // wait of 15 s.
    Run(4.3f);
    peaks::LocSpeech* second = speeches.LastSpeech();
    EXPECT_NE(second, first) << "by 15 s, and never the same twice in a row";
    speeches.Stop();
    EXPECT_FALSE(speeches.Started());
    // Longer than the longest wait of 15 s, so a turn left pending by Stop would have come up.
    Run(20);
    EXPECT_EQ(speeches.LastSpeech(), second) << "a stopped manager schedules nothing";
    speeches.Start();
    // A new start waits 1 to 2 s again, not the long pause. With two speeches and no repeats, the
    // turn must fall to the first.
    Run(2.1f);
    EXPECT_EQ(speeches.LastSpeech(), first) << "the last speech is remembered across a stop";
    speeches.Stop();
}

} // namespace
} // namespace test
