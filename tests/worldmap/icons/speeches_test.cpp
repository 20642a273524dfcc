#include <gtest/gtest.h>

#include "worldmap/characters/characters_fixture.h"
#include "worldmap/icons/loc_speeches_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view.h"

namespace test {
namespace {

class MapSpeechesTest : public CharactersTest {
protected:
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
    json.VisibleViews = {"nowhere"};
    peaks::LocSpeech lost;
    lost.Init(*world_, json);
    EXPECT_FALSE(lost.CanShow());
}

TEST_F(MapSpeechesTest, ASpeechWithoutLinesEndsAtOnceWithItsCallback) {
    Make("");
    static int completed = 0;
    completed = 0;
    speech_->Show(1, engine::Callback<void()>::Free([] { ++completed; }));
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace test
