// The acts on a story map in the running game: camera flights and jumps, a character directed
// by a scene, a view's transition and a quest scene that redraws the map.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/rating/app_rating_manager.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "engine/base/json_reader.h"
#include "engine/scene/node.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "popups/level/reward_popup.h"
#include "popups/story/chapter_popup.h"
#include "quests/chapters_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"
#include "scripted/acts/interface_acts.h"
#include "support/log_capture.h"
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
#include "worldmap/views/loc_view_speech.h"
#include "worldmap/views/loc_views_dict.h"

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

// Leaving the map while a resident walks its roaming scene stops the scene where it stands: the
// walk does not count as done, so the scene's next steps never run against the next map, which
// lacks the first map's turtle and has not met its raccoon yet.
TEST_F(MapActsTest, LeavingForTheOtherMapStopsTheResidentsScenesWhereTheyStand) {
    if (!map_) GTEST_SKIP() << "no packed content";
    std::vector<peaks::LocCharMoveBehaviour*> moves;
    for (const char* id : {"raccoon", "turtle", "crab", "quenla"})
        if (auto* resident = map_->Characters().Find(id))
            moves.push_back(resident->FindBehaviour<peaks::LocCharMoveBehaviour>());
    auto walking = [&moves] {
        for (auto* move : moves)
            if (move && move->Moving()) return true;
        return false;
    };
    for (int frame = 0; frame < 1200 && !walking(); ++frame) Frame();
    ASSERT_TRUE(walking()) << "some resident roams the map";
    LogCapture log;
    ASSERT_TRUE(Enter(LocationId::Au19));
    EXPECT_FALSE(log.Contains("Undefined 3d character"));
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

// The chapter and quest rewards of the story's settings: each is granted once, the popup kinds
// wait for the player, and a skip while a popup is up grants nothing more.
TEST_F(MapActsTest, RewardsAreGrantedOnceAndThePopupKindsWaitForThePlayer) {
    if (!map_) GTEST_SKIP() << "no packed content";
    auto close_popups = [this](int expected) {
        for (int frame = 0; frame < 60 * 5 && completed_ < expected; ++frame) {
            Frame();
            if (peaks::Popup* top = Game::Popups().Top(); top && top->GetStage() == peaks::Popup::Stage::Open)
                Game::Keys().OnBackListeners();
        }
    };
    const int32_t coins = Game::Coins().Count();
    auto give = Build(R"({"Type": "GiveChapterReward", "Id": "1", "Value": "1"})");
    give->Start(Counter());
    EXPECT_EQ(Game::Coins().Count(), coins + 150) << "granted as the popup opens";
    EXPECT_EQ(completed_, 0) << "the popup waits";
    close_popups(1);
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(Game::Chapters().RewardAccepted(1, 1)) << "only the taking kind marks it";

    auto final_reward = Build(R"({"Type": "GiveChapterFinalReward", "Id": "1", "Value": "2"})");
    final_reward->Start(Counter());
    EXPECT_EQ(Game::Coins().Count(), coins + 450);
    for (int frame = 0; frame < 60 && !Game::Popups().Top(); ++frame) Frame();
    auto* chapter_form = dynamic_cast<peaks::RewardPopup*>(Game::Popups().Top());
    ASSERT_NE(chapter_form, nullptr);
    EXPECT_EQ(chapter_form->ChapterId, 1) << "the final reward shows in the chapter's form";
    close_popups(2);
    EXPECT_EQ(completed_, 2);

    auto take = Build(R"({"Type": "TakeChapterReward", "Id": "1", "Value": "1"})");
    take->Start(Counter());
    EXPECT_EQ(completed_, 3) << "no popup";
    EXPECT_EQ(Game::Coins().Count(), coins + 600);
    EXPECT_TRUE(Game::Chapters().RewardAccepted(1, 1));
    take->Cancel();
    EXPECT_EQ(Game::Coins().Count(), coins + 600) << "skipped after it ran: nothing more";

    auto quest = Build(R"({"Type": "OpenRewardPopup", "Reward": {"Items": [{"Type": "Coins", "Count": 30}]}})");
    quest->Start(Counter());
    EXPECT_EQ(Game::Coins().Count(), coins + 630);
    for (int frame = 0; frame < 60 && !Game::Popups().Top(); ++frame) Frame();
    ASSERT_NE(Game::Popups().Top(), nullptr);
    quest->Cancel();
    EXPECT_EQ(Game::Coins().Count(), coins + 630) << "skipped while its popup is up: nothing more";
    EXPECT_FALSE(quest->Playing());
    close_popups(99);
    EXPECT_EQ(completed_, 3) << "a skipped act does not complete when its popup closes";
}

// A bubble over a character: it grows there and stays, one with a duration shrinks by itself,
// and a stop during its wait shrinks it without completing.
TEST_F(MapActsTest, ASpeechBubbleShowsOverItsCharacterUntilItIsHidden) {
    if (!map_) GTEST_SKIP() << "no packed content";
    peaks::LocCharacter* quenla = map_->Characters().Find("quenla");
    ASSERT_TRUE(quenla);
    map_->World().SetCameraPosition(glm::vec2(quenla->GetCurrentViewPosition()));
    Run(0.5f);
    // The story's bubbles are plain ones; the acts put words in an emoji bubble.
    peaks::Res::TextFiles().Add("emoji_bubble_views", R"({"List": [{"Id": "emoji_quenla", "Type": "EmojiSpeech",
        "X": 4.9, "Y": 4.1, "Width": 3.2, "Height": 1.2}]})");
    map_->World().Views().AddViews("emoji_bubble_views", &map_->World().Touch(), 5000);
    auto* bubble = dynamic_cast<peaks::LocViewEmojiSpeech*>(map_->World().FindView("emoji_quenla"));
    ASSERT_TRUE(bubble);
    auto load = Build(R"({"Type": "Load", "View": "emoji_quenla"})");
    load->Start(Counter());
    Run(0.5f);
    ASSERT_EQ(completed_, 1);
    completed_ = 0;
    auto scale = [bubble] {
        engine::Node* object = bubble->GetSceneObject();
        return object ? object->LocalScale().x : 0.0f;
    };

    auto show = Build(R"({"Type": "ShowSpeechBubble", "Id": "quenla", "View": "emoji_quenla",
        "Value": "map_loading", "Position": {"x": 0, "y": 1}})");
    // Placed above where the character stands when it is shown (she may walk on meanwhile).
    const float shown_at = quenla->GetCurrentViewPosition().y;
    show->Start(Counter());
    EXPECT_EQ(completed_, 0) << "it grows first";
    EXPECT_NEAR(bubble->Position().y, shown_at + 1, 0.01f);
    Run(1);
    EXPECT_EQ(completed_, 1);
    EXPECT_FLOAT_EQ(scale(), 1);
    Run(2);
    EXPECT_FLOAT_EQ(scale(), 1) << "it stays until a hide";
    auto hide = Build(R"({"Type": "HideSpeechBubble", "View": "emoji_quenla"})");
    hide->Start(Counter());
    Run(1);
    EXPECT_EQ(completed_, 2);
    EXPECT_FLOAT_EQ(scale(), 0);

    auto timed = Build(R"({"Type": "ShowSpeechBubbleWithDuration", "Id": "quenla", "View": "emoji_quenla",
        "Value": "map_loading", "Duration": 2})");
    timed->Start(Counter());
    Run(1);
    EXPECT_FLOAT_EQ(scale(), 1);
    timed->Stop();
    Run(1);
    EXPECT_FLOAT_EQ(scale(), 0) << "stopped while it waited: it shrinks";
    Run(3);
    EXPECT_EQ(completed_, 2);
    timed->Start(Counter());
    Run(2.5f);
    EXPECT_EQ(completed_, 2) << "two seconds up before it shrinks";
    Run(1);
    EXPECT_EQ(completed_, 3);
    EXPECT_FLOAT_EQ(scale(), 0);
}

// The timed kinds last their time scale's share: a fade at scale 2 takes 1.5 s, a held
// animation at scale 2 twice its duration, and a stopped hold never completes.
TEST_F(MapActsTest, FadesAndAnimationHoldsLastTheirScaledTime) {
    if (!map_) GTEST_SKIP() << "no packed content";
    auto fade = Build(R"({"Type": "ViewAlphaEffect", "Id": "Appear", "Views": ["au18_pier_ruined"], "TimeScale": 2})");
    fade->Start(Counter());
    Run(1.4f);
    EXPECT_EQ(completed_, 0);
    Run(0.2f);
    EXPECT_EQ(completed_, 1);

    auto hold = Build(R"({"Type": "PlayCharacterAnim", "Id": "raccoon", "Value": "Happy", "Duration": 1,
        "TimeScale": 2})");
    hold->Start(Counter());
    auto* raccoon = dynamic_cast<peaks::LocCharacter3D*>(map_->Characters().Find("raccoon"));
    ASSERT_TRUE(raccoon);
    EXPECT_FLOAT_EQ(raccoon->TimeScale(), 2) << "the character takes the act's time scale";
    Run(1.9f);
    EXPECT_EQ(completed_, 1);
    Run(0.2f);
    EXPECT_EQ(completed_, 2);
    hold->Start(Counter());
    hold->Stop();
    Run(3);
    EXPECT_EQ(completed_, 2);
}

// A go-to completes at once and the switch goes on by itself.
TEST_F(MapActsTest, AGotoCompletesAtOnceAndTheGameSwitchesThere) {
    if (!map_) GTEST_SKIP() << "no packed content";
    auto& locations = Game::Locations();
    auto go = Build(R"({"Type": "Goto", "Value": "Au19"})");
    go->Start(Counter());
    EXPECT_EQ(completed_, 1);
    for (int frame = 0; frame < 600 && locations.GetCurrentLocationId() != LocationId::Au19; ++frame) Frame();
    EXPECT_EQ(locations.GetCurrentLocationId(), LocationId::Au19);
    EXPECT_EQ(locations.CancelGotoId, LocationId::None) << "only a skip before it writes the skip's target";
}

// Once a seasoned player has played a level in this run, the rating act asks and waits for the
// answer; asked, it does not ask again within the cooldown.
TEST_F(MapActsTest, TheRatingActAsksOnlyWhenTheRatingMayBeAsked) {
    if (!map_) GTEST_SKIP() << "no packed content";
    Game::Levels().CheatSetNumCompleted(peaks::AppRatingManager::MinLevelsCompleted);
    Game::Locations().FindOrCreate(LocationId::Solitaire)->EnterCounts = 1;
    ASSERT_TRUE(Game::AppRating().CanShowSetRatingPopup());
    auto ask = Build(R"({"Type": "OpenAppRatingPopup"})");
    ask->Start(Counter());
    EXPECT_EQ(completed_, 0) << "the popup waits for the player";
    for (int frame = 0; frame < 60 * 5 && !completed_; ++frame) {
        Frame();
        if (peaks::Popup* top = Game::Popups().Top(); top && top->GetStage() == peaks::Popup::Stage::Open)
            Game::Keys().OnBackListeners();
    }
    EXPECT_EQ(completed_, 1);
    ask->Start(Counter());
    EXPECT_EQ(completed_, 2) << "asked already: at once";
}

} // namespace
} // namespace test
