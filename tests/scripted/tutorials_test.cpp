// The tutorials over real content: their files, the shown list, the overlay's steps and chains,
// and the ways a tutorial could be left hanging: a reset during a hide, an area that can never be
// clicked, an area's one click under several steps, a skip while it still starts; and how the
// overlay's pieces stand: arrows, faces and bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "dialogues_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "scripted/tutorials/tutorial_arrows.h"
#include "scripted/tutorials/tutorial_bubble.h"
#include "scripted/tutorials/tutorial_characters.h"
#include "scripted/tutorials/tutorial_presenter.h"
#include "scripted/tutorials/tutorial_room.h"
#include "scripted/tutorials/tutorial_settings.h"
#include "scripted/tutorials/tutorial_system.h"
#include "scripted/tutorials/tutorial_texts.h"
#include "scripted/tutorials_manager.h"
#include "support/log_capture.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"

namespace test {
namespace {

using peaks::EndCondition;
using peaks::Game;
using peaks::tutorials::TutorialPresenter;
using peaks::tutorials::TutorialSystem;

// The raccoon speaks from the lower left; ids 10 to 12 are a chain of three, one, one lines;
// 20 and 21 say one line each; 30 waits a second before it comes.
std::string Guide(const std::string& bubble = "") {
    return R"({"Type": "Sprite", "Sprite": "tutorial_raccoon", "X": 230, "Y": 800, "Width": 300, "Height": 300)" +
           (bubble.empty() ? std::string() : R"(, "Bubble": {"Text": ")" + bubble + R"(", "Direction": "Right"})") +
           "}";
}
std::string Lines(int n) {
    std::string steps;
    for (int i = 0; i < n; ++i) {
        steps += std::string(i ? ", " : "") + R"({"HeadId": 0, "Bubble": {"Text": "Tutorial_MapPlay"}})";
    }
    return "[" + steps + "]";
}
std::string Tutorial(int id, const std::string& rest) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Characters": [)" + Guide() + "], " + rest + "}";
}

class TutorialsTest : public ScriptedUiTest {
protected:
    void SetUp() override {
        ScriptedUiTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(LoadIds({"TutorialManager", "Tutorial", "TutorialCanvas", "BubbleLeft", "BubbleRight", "Character",
                             "Arrow", "tutorial_raccoon", "map_tutorials_texts"}));
        Game::Tutorial().Init();
        Game::Tutorial().OnCompleteListeners.Add(&completions_, &Count::Up);
    }
    void TearDown() override {
        if (Game::Built() && Game::Tutorial().System) {
            // The overlay's characters let go of their loaders while the resources still stand.
            Game::Tutorial().SkipCurrent();
            Run(0.5f);
            Game::Tutorial().OnCompleteListeners.RemoveAll(&completions_);
        }
        ScriptedUiTest::TearDown();
    }

    static peaks::TutorialsManager& Tutorials() { return Game::Tutorial(); }
    static TutorialSystem& System() { return *Game::Tutorial().System.Peek(); }
    static TutorialPresenter& Presenter() { return *System().Presenter(); }
    void Read(const std::string& tutorials) {
        Tutorials().Settings().ReadText("test_tutorials", R"({"Tutorials": [)" + tutorials + "]}");
    }
    // Frames until the running tutorial is up and watched, at most two seconds.
    bool UntilWatched() {
        for (int i = 0; i < 120; ++i) {
            if (System().HasLoadedTutorials && !System().IsFading && !Presenter().IsFading &&
                !Presenter().IsBubbleScaling)
                return true;
            Frame();
        }
        return false;
    }
    bool OverlayUp() const {
        const engine::Node* node = Presenter().View->TutorialObject();
        return node && node->ActiveSelf();
    }
    glm::vec2 Anywhere() const { return Screen() * 0.1f; }
    // A button in the middle of the interface.
    peaks::KivButton* MakeButton(const std::string& name) {
        engine::Node* node = Game::Interfaces().Panels()->CreateChild(name);
        node->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 200});
        engine::Node* image = node->CreateChild("Image");
        image->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 200});
        image->AddComponent<engine::Image>();
        return node->AddComponent<peaks::KivButton>();
    }

    Count completions_;
};

TEST_F(TutorialsTest, FilesAreReadOnceSkippingEmptyEntriesAndStoppingAtABadName) {
    LogCapture log;
    Read(R"({"Id": 1, "Steps": )" + Lines(1) + R"(},
        {"Id": 2, "Areas": [{"Type": "Rect", "Arrow": {}}], "Characters": [{"Type": "Sprite", "Bubble": {"Direction": "Right"}}],
         "Steps": [{"HeadId": 0, "Bubble": {}}, {"HeadId": 0, "Bubble": {"Text": "a"}}]},
        {"Id": 3, "StartCondition": "OnLevelStart", "StartLevel": "level_1", "Areas": [{"Type": "Rect"}]},
        {"Id": 4, "EndCondition": "OnNothing", "Areas": [{"Type": "Rect"}]},
        {"Id": 5, "Areas": [{"Type": "Rect"}]})");
    peaks::TutorialSettingsDict& settings = Tutorials().Settings();
    EXPECT_FALSE(settings.Has(1)) << "steps alone are no tutorial";
    ASSERT_TRUE(settings.Has(2));
    const peaks::TutorialSettings& two = *settings.Find(2);
    EXPECT_EQ(two.EndCondition, EndCondition::OnActiveAreaClick);
    EXPECT_FALSE(two.Areas[0].Arrow) << "an empty arrow record is none";
    EXPECT_EQ(two.Steps.size(), 1u) << "a step without text is dropped";
    ASSERT_EQ(two.Characters.size(), 1u);
    EXPECT_FALSE(two.Characters[0].Bubble);
    EXPECT_EQ(settings.GetOnLevelStart("level_1"), 3);
    EXPECT_FALSE(settings.Has(4));
    EXPECT_FALSE(settings.Has(5)) << "the rest of the file after a bad name";
    EXPECT_TRUE(log.Contains("OnNothing"));

    settings.Clear();
    settings.Read("test_tutorials");
    EXPECT_FALSE(settings.Has(2)) << "a file is read once a run, even after a clear";
}

TEST_F(TutorialsTest, TheShownListAnnouncesEveryChangeAndReadsOnlyAList) {
    Count changes;
    Tutorials().OnChangeListeners.Add(&changes, &Count::Up);
    Tutorials().SetShowed(5);
    Tutorials().SetShowed(5);
    EXPECT_EQ(Tutorials().ShowedIds, std::vector<int32_t>{5});
    Tutorials().SetShowed(9, false);
    EXPECT_EQ(changes.n, 3);
    EXPECT_EQ(engine::json::Write(Tutorials().GetStates()), R"({"showed_ids":[5]})");
    const std::pair<const char*, std::vector<int32_t>> cases[] = {
        {R"({"showed_ids": [3, 7]})", {3, 7}}, {R"({"showed_ids": {"a": 1}})", {}}, {R"({})", {}}};
    for (const auto& [state, ids] : cases) {
        const engine::json::object data = engine::json::Parse(state)->as_object();
        Tutorials().ReadStates(&data);
        EXPECT_EQ(Tutorials().ShowedIds, ids) << state;
    }
    Tutorials().OnChangeListeners.RemoveAll(&changes);
}

TEST_F(TutorialsTest, TapsAdvanceTheLinesTheLastEndsItAndTheChainCompletesOnce) {
    Read(Tutorial(10, R"("EndCondition": "OnClickAnywhere", "NextTutorial": 11, "Steps": )" + Lines(3)) + "," +
         Tutorial(11, R"("EndCondition": "OnClickAnywhere", "Steps": )" + Lines(1)));
    Tutorials().Show(10);
    EXPECT_TRUE(Tutorials().Active());
    ASSERT_TRUE(UntilWatched());
    EXPECT_TRUE(OverlayUp());
    EXPECT_FALSE(Game::Mouse().Locked()) << "free while it is up";
    for (int step = 1; step <= 2; ++step) {
        Tap(Anywhere());
        Run(0.8f);
        EXPECT_EQ(Presenter().Characters->CurrentStep(), step);
        EXPECT_EQ(Tutorials().Current(), 10);
    }
    Tap(Anywhere());
    ASSERT_TRUE(UntilWatched());
    EXPECT_EQ(Tutorials().Current(), 11) << "the next of the chain";
    EXPECT_TRUE(Tutorials().IsShowed(10));
    EXPECT_EQ(completions_.n, 0);
    Tap(Anywhere());
    Run(1);
    EXPECT_FALSE(Tutorials().Active());
    EXPECT_EQ(completions_.n, 1);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Game::Mouse().Locked());
}

// The back key waits while a chain goes on to its next tip, as it does under a tip: what it would
// open there would lie under the next one. After the chain's last tip it answers again.
TEST_F(TutorialsTest, TheBackKeyWaitsWhileAChainGoesOnToItsNextTip) {
    Read(Tutorial(66, R"("EndCondition": "OnClickAnywhere", "NextTutorial": 67, "Steps": )" + Lines(1)) + "," +
         Tutorial(67, R"("EndCondition": "OnClickAnywhere", "Steps": )" + Lines(1)));
    Game::Keys().Unlock(peaks::KeysManager::kBackKey);
    Count backs;
    Game::Keys().OnBackListeners.Add(&backs, &Count::Up);
    const auto press_back = [this] {
        engine::Input::Push(engine::InputEvent::KeyPress(peaks::KeysManager::kBackKey));
        Frame();
        engine::Input::Push(engine::InputEvent::KeyRelease(peaks::KeysManager::kBackKey));
        Frame();
    };
    Tutorials().Show(66);
    ASSERT_TRUE(UntilWatched());
    Tap(Anywhere());
    for (int i = 0; i < 120 && Tutorials().Current() != 67; ++i) press_back();
    EXPECT_EQ(Tutorials().Current(), 67);
    EXPECT_EQ(backs.n, 0);
    // The chain's last tip has none to go on to: once it is tapped away the key works again.
    ASSERT_TRUE(UntilWatched());
    Tap(Anywhere());
    for (int i = 0; i < 120 && backs.n == 0; ++i) press_back();
    EXPECT_EQ(backs.n, 1) << "the back key is dead after the chain";
    EXPECT_FALSE(Tutorials().Busy());
    Game::Keys().OnBackListeners.RemoveAll(&backs);
}

TEST_F(TutorialsTest, AStartDuringAHideEndsTheHideAndTheNewTutorialStaysUp) {
    Read(Tutorial(20, R"("EndCondition": "OnClickAnywhere", "Steps": )" + Lines(1)) + "," +
         Tutorial(21, R"("EndCondition": "OnClickAnywhere", "Steps": )" + Lines(1)));
    Tutorials().Show(20);
    ASSERT_TRUE(UntilWatched());
    Tap(Anywhere());
    Frame();
    ASSERT_TRUE(Presenter().IsHiding());
    Tutorials().Show(21);
    EXPECT_FALSE(Presenter().IsHiding());
    ASSERT_TRUE(UntilWatched());
    Run(2);
    EXPECT_EQ(Tutorials().Current(), 21);
    EXPECT_TRUE(OverlayUp()) << "the old hide does not take the new tutorial down";
    EXPECT_FALSE(Presenter().IsFading);
    EXPECT_FALSE(Game::Mouse().Locked());
}

TEST_F(TutorialsTest, AreasThatCanNeverBeClickedLetAnyTapEndTheTutorial) {
    const char* conditions[] = {"OnActiveAreaClick", "OnPressAndRelease", "OnActiveAreaOver"};
    int id = 40;
    for (const char* condition : conditions) {
        SCOPED_TRACE(condition);
        Read(Tutorial(id, std::string(R"("EndCondition": ")") + condition +
                              R"(", "Areas": [{"Type": "CanvasArea", "GameObjectName": "Nowhere", "Active": true},
                               {"Type": "WorldArea", "GameObjectName": "Panels", "Active": true}], "Steps": )" +
                              Lines(1)));
        Tutorials().Show(id);
        ASSERT_TRUE(UntilWatched());
        Run(0.5f);
        EXPECT_EQ(Tutorials().Current(), id) << "nothing was tapped";
        Tap(Anywhere());
        Run(1);
        EXPECT_FALSE(Tutorials().Active());
        ++id;
    }
}

TEST_F(TutorialsTest, AnAreaClickAdvancesOneLineAndLaterLinesTakeATapAnywhere) {
    peaks::KivButton* button = MakeButton("Target");
    engine::Node* panels = Game::Interfaces().Panels();
    Read(Tutorial(50, R"("Areas": [{"Type": "CanvasArea", "GameObjectName": "Target", "Active": true,
                                    "Arrow": {"Type": "Single", "Direction": "Down"}}], "Steps": )" +
                          Lines(2)));
    Tutorials().Show(50);
    ASSERT_TRUE(UntilWatched());
    EXPECT_NE(button->GetNode()->Parent(), panels) << "lifted over the shade";
    Tap(Anywhere());
    Run(0.8f);
    EXPECT_EQ(Presenter().Characters->CurrentStep(), 0) << "a tap beside the area does nothing";
    Tap(Middle());
    Run(1.5f);
    EXPECT_EQ(button->GetNode()->Parent(), panels) << "put back at its click";
    EXPECT_EQ(Presenter().Characters->CurrentStep(), 1) << "one line, not one every frame";
    EXPECT_EQ(Tutorials().Current(), 50);
    Tap(Anywhere());
    Run(1);
    EXPECT_FALSE(Tutorials().Active());
    EXPECT_TRUE(Tutorials().IsShowed(50));
}

TEST_F(TutorialsTest, AnAreaLeftUnclickedLetsGoOfItsButtonWhenTheTutorialEnds) {
    peaks::KivButton* button = MakeButton("Target");
    const size_t listeners = button->OnClickListeners.Count();
    Read(Tutorial(
        60, R"("Areas": [{"Type": "CanvasArea", "GameObjectName": "Target", "Active": true}], "Steps": )" + Lines(1)));
    Tutorials().Show(60);
    ASSERT_TRUE(UntilWatched());
    EXPECT_EQ(button->OnClickListeners.Count(), listeners + 1);
    Tutorials().SkipCurrent();
    Run(1);
    EXPECT_EQ(button->OnClickListeners.Count(), listeners) << "no dead area hears a later click";
    EXPECT_EQ(button->GetNode()->Parent(), Game::Interfaces().Panels());
    EXPECT_FALSE(Tutorials().IsShowed(60)) << "a skip does not mark it";
}

// Leaving the screen takes the overlay away on the spot and ends the chain there. The tap that
// leaves may be the one the tutorial asked for, answered by its button before the tutorial hears
// it: that one counts as seen. A tutorial merely on screen, or still starting, is dropped unseen.
TEST_F(TutorialsTest, LeavingTheScreenEndsTheTutorialAtOnce) {
    peaks::KivButton* button = MakeButton("Target");
    engine::Node* panels = Game::Interfaces().Panels();
    Read(Tutorial(70, R"("NextTutorial": 71, "Areas": [{"Type": "CanvasArea", "GameObjectName": "Target",
                                                         "Active": true}], "Steps": )" +
                          Lines(1)) +
         "," + Tutorial(71, R"("EndCondition": "OnClickAnywhere", "Steps": )" + Lines(1)) + "," +
         Tutorial(72, R"("StartCondition": "OnWaitSecond", "WaitSecond": 1, "Steps": )" + Lines(1)));
    struct Leaver : engine::Object {
        void Leave(engine::Node*) { Game::Tutorial().EndWithScreen(); }
    } leaver;
    button->OnClickListenersWithName.Add(&leaver, &Leaver::Leave);

    Tutorials().Show(70);
    ASSERT_TRUE(UntilWatched());
    Tap(Middle());
    EXPECT_FALSE(Tutorials().Active());
    EXPECT_FALSE(OverlayUp()) << "no fade over the next screen";
    EXPECT_EQ(button->GetNode()->Parent(), panels);
    EXPECT_EQ(completions_.n, 1);
    Run(1.5f);
    EXPECT_TRUE(Tutorials().IsShowed(70)) << "its own button was tapped";
    EXPECT_FALSE(Tutorials().Active()) << "the chain does not go on on the next screen";
    EXPECT_FALSE(Tutorials().IsShowed(71));
    EXPECT_EQ(completions_.n, 1) << "announced once";
    EXPECT_FALSE(Game::Mouse().Locked());

    Tutorials().Show(71);
    ASSERT_TRUE(UntilWatched());
    Tutorials().EndWithScreen();
    EXPECT_FALSE(OverlayUp());
    Tutorials().Show(72);
    Run(0.5f);
    Tutorials().EndWithScreen();
    Run(1.5f);
    EXPECT_FALSE(Tutorials().Active()) << "one still waiting to start does not come up later";
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Tutorials().IsShowed(71));
    EXPECT_FALSE(Tutorials().IsShowed(72));
    EXPECT_EQ(completions_.n, 3);
}

// A window resized while a tip fades out leaves the button it lifted where its own panel puts
// it for the new shape, beside its twin that was never lifted.
TEST_F(TutorialsTest, AButtonGoesBackWhereItsPanelPutsItAfterAResizeWhileItsTipFadesOut) {
    peaks::KivButton* lifted = MakeButton("Lifted");
    peaks::KivButton* twin = MakeButton("Twin");
    for (peaks::KivButton* button : {lifted, twin}) {
        auto* rect = button->GetNode()->GetComponent<engine::RectTransform>();
        rect->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
        rect->SetAnchoredPosition({-200.0f, button == twin ? -300.0f : 0.0f});
    }
    Read(Tutorial(64, R"("EndCondition": "OnClickAnywhere", "Areas": [
                         {"Type": "CanvasArea", "GameObjectName": "Lifted", "Active": false}], "Steps": )" +
                          Lines(1)));
    Tutorials().Show(64);
    ASSERT_TRUE(UntilWatched());
    Tap(Anywhere());
    Frame();
    ASSERT_TRUE(Presenter().IsHiding());
    Resize(static_cast<int>(Screen().x) + 480, static_cast<int>(Screen().y));
    Run(1);
    ASSERT_FALSE(Tutorials().Active());
    EXPECT_EQ(lifted->GetNode()->Parent(), Game::Interfaces().Panels());
    const auto at = engine::ScreenRectOf(*lifted->GetNode()), beside = engine::ScreenRectOf(*twin->GetNode());
    ASSERT_TRUE(at && beside);
    EXPECT_NEAR(at->x, beside->x, 1.0f) << "it keeps to the right edge as its twin does";
    EXPECT_NEAR(at->y, beside->y + 300.0f, 1.0f);
}

// A tip that only shows a button takes its taps away but leaves it as it looks and stands: an open
// button is not greyed out under the tip, and a locked one is still locked after it.
TEST_F(TutorialsTest, AnInactiveAreaTakesTheTapsButNotTheLookOrTheStateOfItsButton) {
    peaks::KivButton* open = MakeButton("Open");
    peaks::KivButton* locked = MakeButton("Locked");
    locked->GetNode()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({500, 0});
    locked->SetDisabled(true);
    Count clicks;
    open->OnClickListeners.Add(&clicks, &Count::Up);
    open->OnClickDisabledListeners.Add(&clicks, &Count::Up);
    Read(Tutorial(65, R"("EndCondition": "OnClickAnywhere", "Areas": [
                         {"Type": "CanvasArea", "GameObjectName": "Open", "Active": false},
                         {"Type": "CanvasArea", "GameObjectName": "Locked", "Active": false}], "Steps": )" +
                          Lines(1)));
    Tutorials().Show(65);
    ASSERT_TRUE(UntilWatched());
    EXPECT_NE(open->GetNode()->Parent(), Game::Interfaces().Panels()) << "lifted over the shade";
    EXPECT_FALSE(open->Disabled()) << "drawn as it is, not greyed out";
    Tap(Middle());
    Run(1);
    EXPECT_FALSE(Tutorials().Active());
    EXPECT_EQ(clicks.n, 0) << "the tap only ended the tip";
    EXPECT_TRUE(locked->Disabled()) << "still locked";
    EXPECT_FALSE(open->Disabled());
    Tap(Middle());
    Run(0.2f);
    EXPECT_EQ(clicks.n, 1) << "put back, it clicks again";
}

TEST_F(TutorialsTest, ASkipWhileATutorialStillWaitsDropsIt) {
    Read(Tutorial(30, R"("StartCondition": "OnWaitSecond", "WaitSecond": 1, "EndCondition": "OnClickAnywhere",
                         "Steps": )" +
                          Lines(1)));
    Tutorials().Show(30);
    Run(0.2f);
    Tutorials().SkipCurrent();
    EXPECT_EQ(completions_.n, 1);
    Run(2);
    EXPECT_FALSE(Tutorials().Active()) << "it does not come up after its end was announced";
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Game::Mouse().Locked());
}

TEST_F(TutorialsTest, TheFirstLevelTeachesOnEveryStartOtherLevelsOnce) {
    Read(Tutorial(70, R"("StartCondition": "OnLevelStart", "StartLevel": "level_1", "Steps": )" + Lines(1)) + "," +
         Tutorial(71, R"("StartCondition": "OnLevelStart", "StartLevel": "level_2", "Steps": )" + Lines(1)));
    Tutorials().SetShowed(70);
    Tutorials().SetShowed(71);
    EXPECT_TRUE(System().OnLevelStart("level_1"));
    EXPECT_FALSE(System().OnLevelStart("level_2"));
    EXPECT_FALSE(System().OnLevelStart("level_3"));
    Tutorials().SkipCurrent();
}

TEST_F(TutorialsTest, HidingWhenNoBubbleIsUpCallsBackAtOnce) {
    peaks::tutorials::CharactersController characters;
    characters.Init(Presenter().View->TutorialObject());
    peaks::TutorialSettings settings;
    settings.Characters.resize(1);
    settings.Characters[0].Type = peaks::CharacterType::Sprite;
    settings.Characters[0].Sprite = "tutorial_raccoon";
    settings.Characters[0].Bubble = peaks::TutorialBubbleSettings{"Tutorial_MapPlay", peaks::BubbleDirection::Right};
    characters.SetData(settings.Characters, settings.Steps);
    for (int i = 0; i < 60 && characters.IsLoading(); ++i) Frame();
    ASSERT_TRUE(characters.HasBubble());
    struct Calls : engine::Object {
        int n = 0;
        void On() { ++n; }
    } calls;
    characters.HideBubble({&calls, &Calls::On});
    EXPECT_EQ(calls.n, 1) << "the bubble was never shown";
    characters.Clear();
}

// An arrow stands at the side of its button that it points at, turned that way and sized for the
// interface, and swings along its direction only, a tenth of a unit either way.
TEST_F(TutorialsTest, AnArrowStandsBesideItsButtonAndSwingsAlongItsDirection) {
    struct Case {
        const char* direction;
        glm::vec3 place; // on the 300 x 200 button, from its middle
        float angle;
        bool along_x;
    } cases[] = {{"Right", {-150, 10, 0}, 90, true}, {"Up", {0, -90, 0}, 180, false}};
    int id = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        peaks::KivButton* button = MakeButton("Target" + std::to_string(id));
        Read(Tutorial(id, R"("EndCondition": "OnClickAnywhere", "Areas": [{"Type": "CanvasArea", "GameObjectName": ")" +
                              button->GetNode()->Name() + R"(", "Active": false, "Arrow": {"Type": "Single",
                              "Direction": ")" +
                              c.direction + R"(", "OffsetY": 10}}], "Steps": )" + Lines(1)));
        Tutorials().Show(id);
        ASSERT_TRUE(UntilWatched());
        peaks::tutorials::ArrowPresenter* arrow = Presenter().Model->Areas.front()->Arrow();
        ASSERT_TRUE(arrow && arrow->View);
        engine::Node* node = arrow->View->GameObject();
        ASSERT_NE(node, nullptr);
        const glm::vec3 placed = button->GetNode()->TransformPoint(c.place);
        EXPECT_NEAR(arrow->View->Position.x, placed.x, 1e-3f);
        EXPECT_NEAR(arrow->View->Position.y, placed.y, 1e-3f);
        EXPECT_NEAR(node->LocalEuler().z, c.angle, 1e-3f);
        EXPECT_EQ(node->LocalScale(), glm::vec3(100, 100, 1));
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < 90; ++i) {
            Frame();
            const glm::vec3 at = node->WorldPosition();
            const float along = c.along_x ? at.x - placed.x : at.y - placed.y;
            const float across = c.along_x ? at.y - placed.y : at.x - placed.x;
            EXPECT_NEAR(across, 0.0f, 1e-3f);
            low = std::min(low, along);
            high = std::max(high, along);
        }
        EXPECT_GE(low, -0.1f - 1e-3f);
        EXPECT_LE(high, 0.1f + 1e-3f);
        EXPECT_GT(high - low, 0.15f) << "it swings";
        Tap(Anywhere());
        Run(1);
        EXPECT_FALSE(Tutorials().Active());
        EXPECT_EQ(Presenter().Model->Areas.size(), 0u) << "the arrow went with its area";
        ++id;
    }
}

// A speaking head keeps its place over its lines; each line shows the face it names, and a face
// the head does not have shows its default one.
TEST_F(TutorialsTest, EachLineShowsItsFaceAndAFaceTheHeadLacksShowsTheDefault) {
    ASSERT_TRUE(LoadIds({peaks::TutorialHeadsFile}));
    peaks::ReadTutorialHeads();
    Read(R"({"Id": 90, "EndCondition": "OnClickAnywhere", "Characters": [{"Type": "EmotionHead",
             "Sprite": "tutorial_raccoon", "X": 230, "Y": 800, "Width": 340, "Height": 340}],
             "Steps": [{"HeadId": 0, "Emotion": "happy", "Bubble": {"Text": "Tutorial_MapPlay"}},
                       {"HeadId": 0, "Emotion": "no_such_face", "Bubble": {"Text": "Tutorial_MapPlay"}}]})");
    Tutorials().Show(90);
    ASSERT_TRUE(UntilWatched());
    const auto& head = *Presenter().Characters->Characters.front()->CharacterView;
    auto face = [&head] {
        const engine::SpriteRenderer* renderer = head.Renderer.Peek();
        return renderer && renderer->GetSprite() ? renderer->GetSprite()->name : std::string();
    };
    EXPECT_EQ(face(), "dialogue_head_raccoon_happy");
    const glm::vec3 place = head.GameObject()->LocalPosition();
    Tap(Anywhere());
    Run(0.8f);
    ASSERT_EQ(Presenter().Characters->CurrentStep(), 1);
    EXPECT_EQ(face(), "dialogue_head_raccoon_default");
    EXPECT_EQ(head.GameObject()->LocalPosition(), place);
}

// A bubble takes the size of its text: a short word keeps the narrowest bubble, a long line is
// folded into a box no wider than the widest bubble, and a text with a line break keeps its lines.
TEST_F(TutorialsTest, ABubbleFoldsALongLineAndKeepsShortAndBrokenTextsAsTheyAre) {
    using peaks::tutorials::BubbleView;
    const std::string long_line =
        "Every level you win brings a gem, and every gem mends a piece of the island that the storm broke";
    struct Case {
        std::string text;
        size_t min_lines, max_lines;
        bool narrowest;
    } cases[] = {{"Hi", 1, 1, true}, {long_line, 2, 9, false}, {"Welcome to the island!\nTap Play.", 2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        peaks::tutorials::BubblePresenter bubble;
        bubble.Init(Presenter().View->TutorialObject(), peaks::BubbleDirection::Right);
        BubbleView& view = *bubble.BubbleView;
        ASSERT_TRUE(view.TmpText && view.BubbleSprite);
        view.RenderText(c.text);
        const size_t lines = view.TmpText->ForceLayout().lines.size();
        EXPECT_GE(lines, c.min_lines);
        EXPECT_LE(lines, c.max_lines);
        const glm::vec2 size = view.BubbleSprite->Size();
        EXPECT_GE(size.x, BubbleView::BubbleMinWidth);
        EXPECT_LE(size.x, BubbleView::BubbleMaxWidth + BubbleView::LineSafeMargin + 1e-3f);
        if (c.narrowest) {
            EXPECT_FLOAT_EQ(size.x, BubbleView::BubbleMinWidth);
        }
        bubble.Kill();
    }
}

// The card table's camera looks in perspective. A bubble's text, lifted a hair over its body so
// that it draws above it, still sits in the body's middle on screen, its margins kept on both
// sides, on a bubble far from the screen's middle where a lift would push it most.
TEST_F(TutorialsTest, ABubbleKeepsItsTextInItsMiddleBeforeAPerspectiveCamera) {
    engine::Node* layer = Presenter().View->TutorialObject();
    ASSERT_TRUE(layer && layer->Parent());
    auto* camera = layer->Parent()->GetComponent<engine::Camera>();
    ASSERT_TRUE(camera);
    camera->SetOrthographic(false);
    Presenter().View->FitToCamera();
    for (const auto direction : {peaks::BubbleDirection::Right, peaks::BubbleDirection::Left}) {
        SCOPED_TRACE(static_cast<int>(direction));
        peaks::tutorials::BubblePresenter bubble;
        bubble.Init(layer, direction);
        peaks::tutorials::BubbleView& view = *bubble.BubbleView;
        ASSERT_TRUE(view.TmpText && view.BubbleSprite);
        const float side = direction == peaks::BubbleDirection::Right ? -1.0f : 1.0f;
        view.GameObject()->SetLocalPosition({side * 0.35f * peaks::tutorials::TutorialScreenUnits().x, 2.0f, 0.0f});
        view.RenderText("Hello! Let us clear this table together.\nTap the card.");
        glm::vec3 corners[4];
        view.BubbleSprite->WorldCorners(corners);
        const float body_left = camera->WorldToScreenPoint(corners[0]).x;
        const float body_right = camera->WorldToScreenPoint(corners[2]).x;
        const engine::TextLayout& layout = view.TmpText->ForceLayout();
        const glm::mat4& label = view.TmpText->GetNode()->WorldMatrix();
        const auto screen_x = [&](float x) {
            return camera->WorldToScreenPoint(glm::vec3(label * glm::vec4(x, 0, 0, 1))).x;
        };
        const float text_left = screen_x(layout.bounds_min.x);
        const float text_right = screen_x(layout.bounds_max.x);
        const float margin = view.TmpText->Style().margins.x / layout.size.x * (text_right - text_left);
        EXPECT_NEAR(text_left - body_left, body_right - text_right, 1.0f);
        EXPECT_GE(text_left - body_left, margin - 1.0f);
        bubble.Kill();
    }
}

// A timed tutorial goes at its time, counted from when it is up; a tap on an earlier line moves
// the line on and leaves the time running.
TEST_F(TutorialsTest, ATimedTutorialEndsAtItsTimeWhateverTheLinesSay) {
    Read(Tutorial(95, R"("EndCondition": "OnTimeout", "EndTimeout": 2500, "Steps": )" + Lines(3)));
    Tutorials().Show(95);
    ASSERT_TRUE(UntilWatched());
    Tap(Anywhere());
    Run(1.5f);
    EXPECT_EQ(Presenter().Characters->CurrentStep(), 1);
    EXPECT_EQ(Tutorials().Current(), 95);
    Run(1.1f);
    EXPECT_EQ(Tutorials().Current(), 0) << "its time is up on a line not yet the last";
    Run(1);
    EXPECT_TRUE(Tutorials().IsShowed(95));
    EXPECT_EQ(completions_.n, 1);
}

// The guide's room: the least shift, up before down, that keeps its bubble whole on the screen,
// the guide no further past its edges than it stood, and both clear of the kept boxes; none
// where no such place is.
TEST(TutorialRoom, AGuideMovesTheLeastItCanToKeepClear) {
    using peaks::tutorials::ClearShiftSteps;
    const glm::vec2 screen{1000, 500};
    const engine::ScreenRect bubble{300, 200, 200, 60}, guide{100, 150, 150, 150};
    struct Case {
        const char* what;
        std::vector<engine::ScreenRect> keep;
        std::optional<int> steps;
    } cases[] = {
        {"nothing in the way", {{600, 0, 100, 500}}, 0},
        {"a marker under the bubble's lower half", {{350, 180, 50, 50}}, 3},
        {"a marker under its upper half", {{350, 240, 50, 40}}, -2},
        {"a marker as high as the bubble: up first", {{350, 200, 50, 60}}, 6},
        {"a bar under the guide's feet", {{0, 0, 1000, 190}}, 4},
        {"a bar so high that the bubble would leave the screen", {{0, 0, 1000, 420}}, std::nullopt},
        {"a column the whole screen high", {{320, 0, 20, 500}}, std::nullopt},
        {"a bar down to where the guide stands on the screen's foot", {{0, 150, 1000, 350}}, -15},
        {"a bar that would push the guide past the screen's foot", {{0, 140, 1000, 360}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClearShiftSteps(bubble, guide, c.keep, screen, 10.0f, 30), c.steps);
    }
}

// On screen, the guide makes that room before it comes in: a button of the screen's own lying
// where its bubble would speak sends it up or down, and its bubble opens beside it as before.
TEST_F(TutorialsTest, TheGuideAndItsBubbleKeepClearOfAButtonTheyWouldCover) {
    const std::string guide = R"({"Type": "Sprite", "Sprite": "tutorial_raccoon", "X": 230, "Y": 640, "Width": 300,
        "Height": 300, "Bubble": {"Text": "Tutorial_MapPlay", "Direction": "Right"}})";
    Read(R"({"Id": 96, "EndCondition": "OnClickAnywhere", "Characters": [)" + guide + "]}");
    const auto shown = [this](const char* name) {
        engine::Node* layer = Presenter().View->TutorialObject();
        engine::Node* character = layer ? layer->Find("Character") : nullptr;
        engine::Node* bubble = character ? character->Find("BubbleRight") : nullptr;
        engine::Node* node = std::string(name) == "Character" ? character : bubble ? bubble->FindDeep(name) : nullptr;
        return node ? engine::ScreenRectOf(*node) : std::nullopt;
    };
    Tutorials().Show(96);
    ASSERT_TRUE(UntilWatched());
    const std::optional<engine::ScreenRect> alone = shown("Body");
    ASSERT_TRUE(alone && shown("Character"));
    Tutorials().SkipCurrent();
    Run(0.5f);

    peaks::KivButton* play = MakeButton("BtnPlayPanel");
    auto* rect = play->GetNode()->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({120, 120});
    rect->SetAnchoredPosition(glm::vec2(alone->x + alone->width / 2, alone->y + alone->height / 2) - Screen() / 2.0f);
    Frame();
    const std::optional<engine::ScreenRect> button = engine::ScreenRectOf(*play->GetNode());
    ASSERT_TRUE(button && peaks::tutorials::Overlap(*button, *alone));
    Tutorials().Show(96);
    ASSERT_TRUE(UntilWatched());
    const std::optional<engine::ScreenRect> body = shown("Body"), character = shown("Character");
    ASSERT_TRUE(body && character);
    EXPECT_FALSE(peaks::tutorials::Overlap(*body, *button));
    EXPECT_FALSE(peaks::tutorials::Overlap(*character, *button));
    EXPECT_NEAR(body->x, alone->x, 1.0f) << "it moves up or down only";
    EXPECT_GE(body->y, 0.0f);
    EXPECT_LE(body->y + body->height, Screen().y);
}

} // namespace
} // namespace test
