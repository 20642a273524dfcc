// The acts on a story map in the running game: camera flights and jumps, a character directed
// by a scene, a view's transition and a quest scene that redraws the map.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "economy/coins_manager.h"
#include "engine/base/json_reader.h"
#include "popups/story/chapter_popup.h"
#include "quests/upgrades_manager.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"
#include "scripted/acts/interface_acts.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/characters/loc_char_behaviours.h"
#include "worldmap/characters/loc_character_3d.h"
#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/location/themed_location_acts.h"
#include "worldmap/map_fixture.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_anim_modify.h"

namespace test {
namespace {

using peaks::Game;
using peaks::LocationId;

class MapActsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (!open_) return;
        map_ = Enter(LocationId::Au18);
    }

    static std::shared_ptr<peaks::Act> Build(const std::string& json) {
        engine::json::Reader reader("act");
        peaks::ActJson record;
        EXPECT_TRUE(engine::json::ReadText(json, record, reader)) << reader.ErrorText();
        return peaks::ActsFactory::Create(record);
    }
    peaks::Act::Action Counter() {
        return peaks::Act::Action::Free([this] { ++completed_; });
    }
    glm::vec2 Camera() { return map_->World().Camera().GetPositionMap(); }
    std::string MoveBy(glm::vec2 offset) {
        const glm::vec2 to = Camera() + offset;
        return R"({"Type": "MoveTo", "Coords": {"x": )" + std::to_string(to.x) + R"(, "y": )" + std::to_string(to.y) +
               "}}";
    }

    peaks::StoryLocation* map_ = nullptr;
    int completed_ = 0;
};

TEST_F(MapActsTest, AutoMovesStayGlideOrJumpBehindTheChapterPopupByDistance) {
    if (!map_) GTEST_SKIP() << "no packed content";
    map_->World().SetCameraPosition({10, 0});
    Run(0.1f);
    const glm::vec2 start = Camera();
    Build(MoveBy({0.04f, 0}))->Start(Counter());
    EXPECT_EQ(completed_, 1) << "too close to move";
    EXPECT_EQ(Camera(), start);

    // An act runs only while its owner holds it.
    auto glide = Build(MoveBy({0, 0.5f}));
    glide->Start(Counter());
    Run(0.9f);
    EXPECT_EQ(completed_, 1);
    Run(0.4f);
    EXPECT_EQ(completed_, 2) << "a glide of the act's time scale";
    EXPECT_NEAR(Camera().y, start.y + 0.5f, 0.01f);

    // Far away: the map locks, the placeholder opens after the panels' pause, the camera jumps
    // under it, and the act ends a while after the views there have loaded.
    auto jump = Build(MoveBy({-12, 0}));
    jump->Start(Counter());
    EXPECT_TRUE(Game::Mouse().Locked());
    EXPECT_EQ(peaks::ChapterPopup::LastOpenedPopup(), nullptr) << "not before 0.2 s";
    Run(0.25f);
    peaks::ChapterPopup* placeholder = peaks::ChapterPopup::LastOpenedPopup();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NEAR(Camera().x, start.x, 0.01f) << "the camera jumps only once the placeholder covers it";
    for (int frame = 0; frame < 120 && placeholder->GetStage() != peaks::Popup::Stage::Open; ++frame) Frame();
    EXPECT_NEAR(Camera().x, start.x - 12, 0.01f);
    Run(1.0f);
    EXPECT_EQ(completed_, 2) << "the placeholder stays a second after the views loaded";
    Run(2.0f);
    EXPECT_EQ(completed_, 3);
    EXPECT_FALSE(Game::Mouse().Locked());

    // Stopped during the pause: unlocked, and no placeholder.
    auto stopped = Build(MoveBy({12, 0}));
    stopped->Start(Counter());
    Run(0.1f);
    stopped->Stop();
    Run(0.5f);
    EXPECT_FALSE(Game::Mouse().Locked());
    EXPECT_EQ(peaks::ChapterPopup::LastOpenedPopup(), nullptr);
    EXPECT_EQ(completed_, 3);
}

TEST_F(MapActsTest, ASceneTakesACharacterFromItsWanderingAndWalksItThere) {
    if (!map_) GTEST_SKIP() << "no packed content";
    auto* raccoon = dynamic_cast<peaks::LocCharacter3D*>(map_->Characters().Find("raccoon"));
    ASSERT_TRUE(raccoon);
    auto* wander = raccoon->FindBehaviour<peaks::LocCharWanderBehaviour>();
    ASSERT_TRUE(wander);
    Run(1.0f);
    auto scene = Build(R"({"Type": "Queue", "Children": [
        {"Type": "SetCharacterWanderAvailable", "Id": "raccoon", "Value": "false"},
        {"Type": "TeleportCharacter", "Id": "raccoon", "Position": {"x": 1, "y": 1}, "Fast": true},
        {"Type": "MoveCharacter", "Id": "raccoon", "Position": {"x": 3, "y": 1}, "Duration": 2, "TimeScale": 1.5}]})");
    scene->Start(Counter());
    EXPECT_EQ(wander->CurrentAct(), nullptr) << "its wandering stopped";
    Run(2.9f);
    EXPECT_EQ(completed_, 0);
    EXPECT_GT(raccoon->GetCurrentViewPosition().x, 2.5f);
    Run(0.4f);
    EXPECT_EQ(completed_, 1) << "two seconds at a time scale of 1.5";
    EXPECT_NEAR(raccoon->GetCurrentViewPosition().x, 3, 0.01f);

    // Stopped half way, it stands where it is and the act never completes.
    auto walk = Build(R"({"Type": "MoveCharacter", "Id": "raccoon", "Position": {"x": 7, "y": 1}, "Duration": 2})");
    walk->Start(Counter());
    Run(1.0f);
    walk->Stop();
    const float x = raccoon->GetCurrentViewPosition().x;
    Run(1.5f);
    EXPECT_EQ(completed_, 1);
    EXPECT_FLOAT_EQ(raccoon->GetCurrentViewPosition().x, x);
    EXPECT_GT(x, 4);
    EXPECT_LT(x, 6);

    Build(R"({"Type": "SetCharacterWanderAvailable", "Id": "raccoon"})")->Start(Counter());
    EXPECT_NE(wander->CurrentAct(), nullptr) << "free again, it wanders on";
    const glm::vec3 before = raccoon->GetCurrentViewPosition();
    bool walked = false;
    for (int frame = 0; frame < 600 && !walked; ++frame) {
        Frame();
        walked = glm::distance(before, raccoon->GetCurrentViewPosition()) > 0.5f;
    }
    EXPECT_TRUE(walked) << "its roaming walks it off";
}

// A quest scene as the quest effects play it: the map is locked and its icons hidden, the camera
// flies to the place, the stage is set and the map redraws with its fade, and all is released.
TEST_F(MapActsTest, AQuestSceneRedrawsThePierAndReleasesTheMap) {
    if (!map_) GTEST_SKIP() << "no packed content";
    peaks::MapWorld& world = map_->World();
    auto scene = Build(R"({"Type": "Queue", "Children": [
        {"Type": "MapInputLock"}, {"Type": "HideMapIcons"},
        {"Type": "MoveTo", "View": "au18_pier_restored", "Value": "Camera"},
        {"Type": "SetUpgradeStage", "Id": "1801", "Value": "1"},
        {"Type": "RedrawWithEffects"},
        {"Type": "ShowMapIcons"}, {"Type": "MapInputUnlock"}]})");
    scene->Start(Counter());
    Run(1.1f);
    EXPECT_EQ(Game::Upgrades().GetStage(1801), 1);
    EXPECT_EQ(completed_, 0) << "the redraw plays";
    Run(3);
    EXPECT_EQ(completed_, 1);
    const auto rendered = world.GetRenderingViewsIds();
    EXPECT_NE(std::find(rendered.begin(), rendered.end(), "au18_pier_restored"), rendered.end());
    EXPECT_EQ(std::find(rendered.begin(), rendered.end(), "au18_pier_ruined"), rendered.end());
    EXPECT_FALSE(Game::Mouse().Locked());

    // A transition played at half the time scale runs at double speed.
    auto anim = Build(R"({"Type": "PlayAnim", "View": "au18_temple_appear", "TimeScale": 0.5})");
    anim->Start(Counter());
    auto* temple = dynamic_cast<peaks::LocViewAnimModify*>(world.FindView("au18_temple_appear"));
    ASSERT_TRUE(temple);
    EXPECT_FLOAT_EQ(temple->AnimSpeed(), 2);
    Run(5);
    EXPECT_EQ(completed_, 2);
}

// The skip reaches a called script twice: once from the dictionary, once through the call. The
// reward it had not come to yet is granted once.
TEST_F(MapActsTest, ASkippedCallGrantsTheCalledScriptsRewardOnce) {
    if (!map_) GTEST_SKIP() << "no packed content";
    peaks::ActsDictionary& acts = map_->Acts();
    acts.Init(R"({"List": [
        {"Name": "inner", "Act": {"Type": "Queue", "Children": [{"Type": "Wait", "Duration": 5},
            {"Type": "OpenRewardPopup", "Reward": {"Items": [{"Type": "Coins", "Count": 30}]}}]}},
        {"Name": "outer", "Act": {"Type": "CallAct", "Id": "inner"}}]})");
    const int32_t coins = Game::Coins().Count();
    acts.Start("outer", Counter());
    EXPECT_TRUE(acts.Find("inner")->Playing());
    acts.Cancel();
    EXPECT_EQ(Game::Coins().Count(), coins + 30);
    EXPECT_FALSE(acts.Find("outer")->Playing());
    Run(6);
    EXPECT_EQ(completed_, 0);
}

// The kinds that only open what is not built yet, or do little on their own, run to the end of
// one script on the map and leave nothing locked.
TEST_F(MapActsTest, AScriptOfEveryOtherKindRunsToItsEnd) {
    if (!map_) GTEST_SKIP() << "no packed content";
    auto* raccoon = dynamic_cast<peaks::LocCharacter3D*>(map_->Characters().Find("raccoon"));
    ASSERT_TRUE(raccoon);
    auto scene = Build(R"({"Type": "Queue", "Children": [
        {"Type": "HidePanels"}, {"Type": "OpenSkipPanel"},
        {"Type": "SetCharacterWanderAvailable", "Id": "raccoon", "Value": "false"},
        {"Type": "TryStartCharacter", "Id": "raccoon"},
        {"Type": "CharacterDisappear", "Id": "raccoon"}, {"Type": "CharacterAppear", "Id": "raccoon"},
        {"Type": "TeleportCharacter", "Id": "raccoon", "Position": {"x": 2, "y": 1}, "Fast": true},
        {"Type": "MoveCharacterByCurve", "Id": "raccoon", "Position": {"x": 4, "y": 1}, "Offset": {"x": 3, "y": 3},
         "Duration": 1},
        {"Type": "MoveCharacterToArea", "Id": "raccoon", "Value": "au18_village", "Duration": 0.5},
        {"Type": "RotateCharacterToAngle", "Id": "raccoon", "Value": "90", "Duration": 0.3},
        {"Type": "RotateCharacterToPosition", "Id": "raccoon", "View": "au18_pier_restored"},
        {"Type": "RotateCharacterToCharacter", "Id": "raccoon", "Value": "quenla", "Duration": 0.2},
        {"Type": "SetCharacterZ", "Id": "raccoon", "Value": "3"},
        {"Type": "SetCharacterHardDisenabled", "Id": "au18_parrot", "Value": "false"},
        {"Type": "LoadVisibleViews", "Position": {"x": -960, "y": -540}},
        {"Type": "Load", "Views": ["au18_temple_appear"]},
        {"Type": "AddToRender", "View": "au18_temple_appear"}, {"Type": "Redraw"},
        {"Type": "RemoveFromRender", "View": "au18_temple_appear"}, {"Type": "RedrawFast"},
        {"Type": "ViewAlphaEffect", "Id": "Appear", "Views": ["au18_pier_ruined"]},
        {"Type": "HideSpeechBubble", "View": "au18_speech_quenla"},
        {"Type": "ShowSpeechBubbleWithDuration", "Id": "quenla", "View": "au18_speech_quenla", "Duration": 1},
        {"Type": "OpenLoadScreenPopup", "Id": "1"}, {"Type": "CloseLoadScreenPopup"},
        {"Type": "OpenChapterCompletePopup", "Id": "0"},
        {"Type": "MoveToWithText", "Coords": {"x": 30, "y": 0}, "Value": "map_loading"},
        {"Type": "OpenPhotoPopup", "Id": "2"}, {"Type": "OpenDiaryPopup", "Id": "7"},
        {"Type": "OpenInfographicPopup"}, {"Type": "OpenAppRatingPopup"},
        {"Type": "OpenRewardPopupAndTake"},
        {"Type": "ShowMult", "Id": "1"},
        {"Type": "CloseSkipPanel"}, {"Type": "ShowPanelsUnderPopups"}, {"Type": "ShowPanels"},
        {"Type": "SetCharacterWanderAvailable", "Id": "raccoon"}]})");
    scene->Start(Counter());
    // The photo and the infographic wait for the player: the back key closes each once it is up.
    for (int frame = 0; frame < 60 * 20 && !completed_; ++frame) {
        Frame();
        if (peaks::Popup* top = Game::Popups().Top(); top && top->GetStage() == peaks::Popup::Stage::Open)
            Game::Keys().OnBackListeners();
    }
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(Game::Mouse().Locked());
    EXPECT_FALSE(peaks::ActShowMult::Active()) << "the cartoon ended with the map's start";
    EXPECT_EQ(peaks::ChapterPopup::LastOpenedPopup(), nullptr);
}

} // namespace
} // namespace test
